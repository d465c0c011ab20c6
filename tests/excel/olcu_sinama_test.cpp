// The user-measure test: every outcome of "Sına" in both languages, a clash
// with an automatic measure, the workbook's column rule, a budget that runs
// out, and what "Sına ve ekle" keeps.
#include <gtest/gtest.h>

#include <chrono>

#include "excel/olcu_sinama.h"

namespace dengemat {
namespace {

using nlohmann::json;

MizanSatiri satir(std::string kod, double bakiye) {
    return MizanSatiri{std::move(kod), {}, std::max(bakiye, 0.0), std::max(-bakiye, 0.0), bakiye};
}

std::vector<Donem> donemler() {
    Donem d;
    d.id = "d1";
    d.ad = "2025/12";
    d.bitis = "2025-12-31";
    d.satirlar = {satir("100", 1234.5), satir("600", -1234.5)};
    return {d};
}

const json tablolarJson = json::array(
    {{{"ad", "Butce"},
      {"sutunlar", {{{"ad", "Hesap Kodu"}, {"tur", "metin"}}, {{"ad", "Bütçe"}, {"tur", "sayi"}}}},
      {"satirlar", json::array({json::array({"100", 1000}), json::array({"600", 2000.125})})},
      {"olculer",
       {{{"ad", "Eski"}, {"dax", "1"}, {"bicim", "para"}, {"otomatik", false}, {"not", "kept"}}}},
      {"renk", "kept"}}});

OlcuSinamasi sina(const OlcuAdayi& aday, Dil dil, const dax::DaxButce& butce = {}) {
    return olcuSina(donemler(), dil, ekTablolarOku(tablolarJson), aday, butce);
}

TEST(OlcuSinama, OutcomesInBothLanguages) {
    struct Durum {
        OlcuAdayi aday;
        Dil dil;
        bool basari;
        std::string mesaj;
    };
    const Durum durumlar[] = {
        // Two decimals at most, grouped in the language's way.
        {{"Butce", " Sapma ", " [Toplam Bütçe] * 1 "}, Dil::tr, true, "Sonuç: 3.000,13"},
        {{"Butce", "Sapma", "[Toplam Bütçe]"}, Dil::en, true, "Result: 3,000.13"},
        {{"Butce", "Sapma", "[Toplam Bütçe] - [Net Satışlar]"}, Dil::tr, true, "Sonuç: 1.765,63"},
        // A Turkish text works in an English model: names are translated.
        {{"Butce", "Sapma", "[Net Satışlar]"}, Dil::en, true, "Result: 1,234.5"},
        {{"Butce", "Metin", "\"a;b\""}, Dil::tr, true, "Sonuç: a;b"},
        {{"Butce", "Doğru", "1 = 1"}, Dil::en, true, "Result: true"},
        {{"Butce", "Boş", "BLANK()"}, Dil::tr, true, "Sonuç: null"},
        {{"Butce", "Bölüm", "DIVIDE(1, 0)"}, Dil::tr, true, "Sonuç: null"},
        // Replacing a stored measure of the same name is no clash.
        {{"Butce", "Eski", "2"}, Dil::tr, true, "Sonuç: 2"},
        {{"Butce", "Bozuk", "SUM(Butce[Bütçe]"},
         Dil::tr,
         false,
         "Hata: DAX: \")\" bekleniyordu, \"son\" bulundu"},
        {{"Butce", "Bilinmeyen", "[Yok Böyle]"},
         Dil::en,
         false,
         "Error: DAX: \"[Yok Böyle]\" ne ölçü ne de satır bağlamında sütun"},
        // Named like a catalog measure, or like the table's automatic one.
        {{"Butce", "Net Satışlar", "1"}, Dil::tr, false, "Ölçü eklenemedi (ad çakışması?)."},
        {{"Butce", "Toplam Bütçe", "2"},
         Dil::en,
         false,
         "The measure could not be added (name clash?)."},
        {{"Butce", "bütçe", "1"},
         Dil::tr,
         false,
         "Hata: ölçü adı sütun adıyla aynı olamaz (Power Pivot kuralı) / measure name cannot "
         "equal a column name (Power Pivot rule): Butce[bütçe]"},
        {{"Yok", "A", "1"}, Dil::en, false, "Error: table not found: Yok"},
        // Nothing happens while either box is empty.
        {{"Butce", "  ", "1"}, Dil::tr, false, ""},
        {{"Butce", "A", " "}, Dil::tr, false, ""},
    };
    for (const Durum& d : durumlar) {
        const OlcuSinamasi s = sina(d.aday, d.dil);
        EXPECT_EQ(s.basari, d.basari) << d.aday.ad << ": " << s.mesaj;
        EXPECT_EQ(s.mesaj, d.mesaj) << d.aday.ad;
    }
}

TEST(OlcuSinama, CostlyMeasureStopsAtItsBudget) {
    dax::DaxButce butce;
    butce.sonAn = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    const auto bas = std::chrono::steady_clock::now();
    // Thirty nested walks over a two-row table: a billion steps.
    std::string pahali = "1";
    for (int i = 0; i < 30; ++i)
        pahali = "SUMX(Butce, " + pahali + ")";
    const OlcuSinamasi s = sina({"Butce", "Pahalı", pahali}, Dil::tr, butce);
    EXPECT_FALSE(s.basari);
    EXPECT_TRUE(s.mesaj.starts_with("Hata: DAX: ")) << s.mesaj;
    EXPECT_LT(std::chrono::steady_clock::now() - bas, std::chrono::seconds(5));
}

TEST(OlcuSinama, KeepingReplacesByNameAndLeavesTheRest) {
    const json kayit = olcuyuSakla(tablolarJson, {"Butce", " Eski ", " 3 "});
    const json& olculer = kayit[0]["olculer"];
    ASSERT_EQ(olculer.size(), 1u);
    EXPECT_EQ(olculer[0],
              json({{"ad", "Eski"}, {"dax", "3"}, {"bicim", "sayi"}, {"otomatik", false}}));
    EXPECT_EQ(kayit[0]["renk"], "kept");
    const json ikinci = olcuyuSakla(kayit, {"Butce", "Yeni", "4"});
    EXPECT_EQ(ikinci[0]["olculer"].size(), 2u);
    EXPECT_EQ(olcuyuSakla(tablolarJson, {"Yok", "A", "1"}), tablolarJson);
}

} // namespace
} // namespace dengemat
