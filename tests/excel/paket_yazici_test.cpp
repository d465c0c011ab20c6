// The package writer's refusals, word for word and before any byte is
// written, and a run that is stopped.
#include <gtest/gtest.h>

#include <sstream>

#include "excel/paket_yazici.h"

namespace dengemat {
namespace {

// Every workbook built here names its dashboard sheet "Pano", and the clash case below depends on
// that name.
KitapGirdisi kitap(std::vector<ModelTablosu> tablolar) {
    KitapGirdisi k;
    k.panoAdi = "Pano";
    k.tablolar = std::move(tablolar);
    return k;
}

// Each column gets the ondalik type, and no rows are added. The default single "Tutar" column is
// what the measure "tutar" collides with further down.
ModelTablosu tablo(std::string ad, std::vector<std::string> sutunlar = {"Tutar"}) {
    ModelTablosu t{std::move(ad), {}, {}};
    for (std::string& s : sutunlar)
        t.sutunlar.push_back({std::move(s), SutunTuru::ondalik});
    return t;
}

// An empty return means paketYaz succeeded, so the accepting cases compare with "". On refusal it
// also checks that the stream stayed empty, so every check must finish before any output starts.
std::string red(const KitapGirdisi& k) {
    std::ostringstream cikti;
    const auto sonuc = paketYaz(k, {}, cikti);
    if (sonuc) return "";
    EXPECT_TRUE(cikti.str().empty()) << "nothing is written before the checks pass";
    return sonuc.hata().metin();
}

TEST(PaketYazici, RefusesBadNamesAndCellsWordForWord) {
    const std::string tabloMesaji =
        "Excel tablo adı geçersiz (harfle başlamalı, boşluk/özel karakter olmamalı) / invalid "
        "Excel table name (must start with a letter, no spaces or special characters): ";
    // Some names are refused with the table-name message, with the name appended: those shaped
    // like an A1 or R1C1 cell reference in either letter case, and those with a space, a leading
    // digit, a hyphen, or no characters at all.
    for (const char* ad : {"AB12", "xfd1", "R", "c", "R1C1", "r2c", "RC", "a b", "1abc", "a-b", ""})
        EXPECT_EQ(red(kitap({tablo(ad)})), tabloMesaji + ad) << ad;
    // A leading underscore and a dot inside are accepted. ABCD1 passes because ABCD lies past the
    // last column XFD, which is also why it fails as a cell address below.
    for (const char* ad : {"_Bütçe", "Tablo.2", "ABCD1", "Rapor"})
        EXPECT_EQ(red(kitap({tablo(ad)})), "") << ad;
    EXPECT_EQ(red(kitap({tablo("Çok_uzun_bir_tablo_adı_otuz_bir_karakteri_aşar")})),
              "sayfa adı olamaz (≤31 karakter, [ ] : * ? / \\ yok) / cannot be a sheet name (max "
              "31 chars, no [ ] : * ? / \\): Çok_uzun_bir_tablo_adı_otuz_bir_karakteri_aşar");
    // This name does not start with a letter, yet the sheet-name refusal is the one returned.
    EXPECT_EQ(red(kitap({tablo("\\yol")})),
              "sayfa adı olamaz (≤31 karakter, [ ] : * ? / \\ yok) / cannot be a sheet name (max "
              "31 chars, no [ ] : * ? / \\): \\yol");
    // İl and il count as the same name, and the later spelling is the one reported.
    EXPECT_EQ(red(kitap({tablo("İl"), tablo("il")})),
              "aynı adlı iki tablo / duplicate table name: il");
    EXPECT_EQ(red(kitap({tablo("T", {"Tutar", "TUTAR"})})),
              "T tablosunda aynı adlı iki sütun / duplicate column in table T: TUTAR");
    // The measure "tutar" equals the column "Tutar" once case is ignored, and the error names it
    // as table[measure].
    KitapGirdisi olcu = kitap({tablo("T")});
    olcu.olculer.push_back({"T", "tutar", "1", OlcuBicimi::genel});
    EXPECT_EQ(red(olcu), "ölçü adı sütun adıyla aynı olamaz (Power Pivot kuralı) / measure name "
                         "cannot equal a column name (Power Pivot rule): T[tutar]");
    KitapGirdisi pano = kitap({tablo("PANO")});
    pano.hucreler.push_back({"A2", std::string("x"), {}, {}, {}, {}, false});
    EXPECT_EQ(red(pano), "pano sayfa adı bir tabloyla çakışıyor / dashboard sheet name clashes "
                         "with a table: Pano");
    // These addresses are refused: row 0, a leading digit, a column past XFD, row 1048577, a
    // range, and an empty address.
    for (const char* adres : {"A0", "1A", "ABCD1", "A1048577", "XFE1", "A1:B2", ""}) {
        KitapGirdisi k = kitap({tablo("T")});
        k.hucreler.push_back({adres, 1.0, {}, {}, {}, {}, false});
        EXPECT_EQ(red(k), std::string("hücre adresi geçersiz / invalid cell address: ") + adres);
    }
    KitapGirdisi uzun = kitap({tablo("T")});
    // 32,768 characters is one past the limit. The location reads as table T, row 2, for the first
    // data row.
    uzun.tablolar[0].satirlar.push_back({std::string(32768, 'x')});
    EXPECT_EQ(red(uzun), "Excel bir hücrede en çok 32.767 karakter taşır / Excel holds at most "
                         "32,767 characters in a cell: T 2");
}

TEST(PaketYazici, MeasureCellsAndCancel) {
    KitapGirdisi k = kitap({tablo("T")});
    // The fourth field is the measure name, as the later assignment shows, and no measure called
    // Yok exists yet.
    k.hucreler.push_back({"B3", {}, {}, std::string("Yok"), {}, {}, false});
    std::ostringstream cikti;
    auto sonuc = paketYaz(k, {}, cikti);
    ASSERT_FALSE(sonuc);
    EXPECT_EQ(sonuc.hata().metin(), "ölçü yok / measure not found: Yok");

    k.olculer.push_back({"T", "Toplam", "SUM(T[Tutar])", OlcuBicimi::para});
    k.hucreler[0].olcu = "Toplam";
    // With the measure now defined, the error moves to the filter's field, which table T lacks.
    k.hucreler[0].filtreler.push_back({"T", "Yok", "a"});
    sonuc = paketYaz(k, {}, cikti);
    ASSERT_FALSE(sonuc);
    EXPECT_EQ(sonuc.hata().metin(), "CUBEVALUE süzgeci: alan yok / field not found T[Yok]");

    k.hucreler[0].filtreler.clear();
    // $B$3 names the same cell as B3, where the measure cell sits, so the plain value there is
    // refused as overlapping.
    k.hucreler.push_back({"$B$3", 2.0, {}, {}, {}, {}, false});
    sonuc = paketYaz(k, {}, cikti);
    ASSERT_FALSE(sonuc);
    EXPECT_EQ(sonuc.hata().metin(), "hücre bir pivotla çakışıyor / cell overlaps a pivot: $B$3");
    EXPECT_TRUE(cikti.str().empty());

    // The flag is already set when paketYaz starts, so even this valid workbook ends in the
    // cancellation error.
    std::atomic<bool> dur{true};
    PaketSecenekleri s;
    s.iptal = &dur;
    KitapGirdisi bos = kitap({tablo("T")});
    sonuc = paketYaz(bos, s, cikti);
    ASSERT_FALSE(sonuc);
    EXPECT_TRUE(vazgecildiMi(sonuc.hata()));
}

} // namespace
} // namespace dengemat
