// Excel 97-2003 workbooks written by LibreOffice (tests/araclar/
// ornek_mizan_uret.sh), read back through FreeXL: cell kinds, dates as the
// serials the spreadsheet shows, locked and broken files, and the temporary
// file FreeXL needs left nowhere.
#include "formats/xls_oku.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "formats/veri_yolu.h"
#include "ortak/gecici_klasor.h"

namespace dengemat {
namespace {

using test::formatVerisi;

TEST(XlsOku, CellKindsAndDateSerials) {
    const auto sayfalar = xlsOku(formatVerisi("xls_turleri.xls"));
    ASSERT_TRUE(sayfalar) << sayfalar.hata().metin();
    ASSERT_EQ(sayfalar->size(), 2u);
    const Sayfa& turler = (*sayfalar)[0];
    EXPECT_EQ(turler.ad, "Türler");
    ASSERT_EQ(turler.satirlar.size(), 2u) << "the blank row is dropped";
    EXPECT_EQ(turler.satirlar[0],
              (std::vector<HucreDegeri>{42.0, -1234.5, HucreDegeri(), std::string("Çağrı Işık")}));
    // 2024-01-31, the same at 18:00, 06:00, and 1900-03-01, the first day
    // after the leap day the 1900 date system counts.
    EXPECT_EQ(turler.satirlar[1], (std::vector<HucreDegeri>{45322.0, 45322.75, 0.25, 61.0}));
    EXPECT_TRUE(turler.gorunenMetinler.empty()) << "FreeXL gives no number formats";
    EXPECT_EQ((*sayfalar)[1], (Sayfa{"İkinci", {{std::string("son")}}}));
}

TEST(XlsOku, RefusesLockedAndBrokenFiles) {
    const std::pair<std::string, std::string> durumlar[] = {
        {formatVerisi("xls_sifreli.xls"),
         "Çalışma kitabı parola korumalı; parolasız kaydedip yeniden deneyin / The workbook is "
         "password-protected; save it without a password and try again"},
        {"Hesap Kodu;Hesap Adı\n100;Kasa\n",
         "Çalışma kitabı okunamadı / The workbook could not be read: FreeXL"},
        {formatVerisi("xls_turleri.xls").substr(0, 1500),
         "Çalışma kitabı okunamadı / The workbook could not be read: FreeXL"},
        {"", "Çalışma kitabı okunamadı / The workbook could not be read: FreeXL"},
    };
    for (const auto& [bayt, hata] : durumlar) {
        const auto sonuc = xlsOku(bayt);
        ASSERT_FALSE(sonuc) << hata;
        EXPECT_EQ(sonuc.hata().metin().substr(0, hata.size()), hata);
    }
}

// FreeXL opens files by path: the bytes go to a private file in $TMPDIR,
// which is gone once reading ends, whether it worked or not.
TEST(XlsOku, LeavesNoTemporaryFileBehind) {
    test::GeciciKlasor klasor;
    const char* onceki = std::getenv("TMPDIR");
    const std::string eski = onceki != nullptr ? onceki : "";
    ::setenv("TMPDIR", klasor.yol().c_str(), 1);
    const bool okundu = static_cast<bool>(xlsOku(formatVerisi("xls_turleri.xls")));
    const bool reddedildi = !xlsOku("çöp");
    if (onceki != nullptr)
        ::setenv("TMPDIR", eski.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_TRUE(okundu);
    EXPECT_TRUE(reddedildi);
    EXPECT_TRUE(std::filesystem::is_empty(klasor.yol()));
}

} // namespace
} // namespace dengemat
