// One trial balance saved by LibreOffice as xlsx, xls, ods and four text
// variants (tests/araclar/ornek_mizan_uret.sh writes them into
// tests/formats/veri): read through the file readers and the sheet reader,
// every format must give the same rows.
#include "formats/dosya_oku.h"
#include "import/sayfa_okuma.h"

#include <gtest/gtest.h>

#include "formats/veri_yolu.h"

namespace dengemat {
namespace {

std::vector<MizanSatiri> satirlar(const std::string& dosyaAdi) {
    const auto sayfalar = dosyaSayfalariOku(dosyaAdi, test::formatVerisi(dosyaAdi));
    EXPECT_TRUE(sayfalar) << dosyaAdi << ": " << sayfalar.hata().metin();
    if (!sayfalar || sayfalar->empty()) return {};
    const SayfaOkumasi okuma = sayfaOku(sayfalar->front(), dosyaAdi, {});
    EXPECT_TRUE(okuma.kurulan.hatalar.empty()) << dosyaAdi;
    return okuma.kurulan.satirlar;
}

TEST(AyniMizan, EveryFormatGivesTheSameRows) {
    const std::vector<MizanSatiri> ods = satirlar("ayni_mizan.ods");
    ASSERT_EQ(ods.size(), 13u);
    const struct {
        std::size_t sira;
        MizanSatiri satir;
    } ornekler[] = {
        {0, {"100", "Kasa", 15250.75, 12000.00, 3250.75}},
        {1, {"102.01", "Bankalar Ziraat Şubesi", 125000.40, 98765.15, 26235.25}},
        {2, {"120.10", "Alıcılar Yurt İçi", 48200.00, 30150.50, 18049.50}},
        {3, {"136", "Diğer Çeşitli Alacaklar", 1250.00, 1250.00, 0.0}},
        {4, {"153", "Ticari Mallar", 60000.00, 0.0, 60000.00}},
        {7, {"320", "Satıcılar", 22500.00, 41275.60, -18775.60}},
        {8, {"360", "Ödenecek Vergi ve Fonlar", 3100.00, 4912.35, -1812.35}},
    };
    for (const auto& ornek : ornekler)
        EXPECT_EQ(ods.at(ornek.sira), ornek.satir) << ornek.satir.kod;

    // The xls file too: its code 120.1 shows as typed, 120.10, through the
    // cell's number format.
    for (const char* dosyaAdi :
         {"ayni_mizan.xlsx", "ayni_mizan.xls", "ayni_mizan_tr.csv", "ayni_mizan_en.csv",
          "ayni_mizan_1254.csv", "ayni_mizan_utf16.txt"})
        EXPECT_EQ(satirlar(dosyaAdi), ods) << dosyaAdi;
}

} // namespace
} // namespace dengemat
