// Excel 97-2003 workbooks written by LibreOffice (tests/araclar/
// ornek_mizan_uret.sh), read back through FreeXL: cell kinds, dates as the
// serials the spreadsheet shows, formula results in the cells FreeXL leaves
// empty, locked and broken files, and the temporary file FreeXL needs left
// nowhere.
#include "formats/xls_oku.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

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

// FreeXL skips formula cells; their cached results fill them, on the right
// sheet, and a row holding only formulas is kept.
TEST(XlsOku, FormulaCellsReadTheirCachedResults) {
    const auto sayfalar = xlsOku(formatVerisi("xls_formulleri.xls"));
    ASSERT_TRUE(sayfalar) << sayfalar.hata().metin();
    ASSERT_EQ(sayfalar->size(), 2u);
    const Sayfa& mizan = (*sayfalar)[0];
    ASSERT_EQ(mizan.satirlar.size(), 4u) << "the blank row is dropped, the formula row kept";
    EXPECT_EQ(mizan.satirlar[1],
              (std::vector<HucreDegeri>{100.0, std::string("Kasa"), 15250.75, 12000.0, 3250.75}));
    // =A2&"x", =C2>D2, =1/0, ="" and ='Diğer'.A1*2.
    EXPECT_EQ(mizan.satirlar[2],
              (std::vector<HucreDegeri>{std::string("100x"), std::string("TRUE"),
                                        std::string("#DIV/0!"), HucreDegeri(), 43.0}));
    ASSERT_EQ(mizan.satirlar[3].size(), 3u);
    EXPECT_EQ(std::get<std::string>(mizan.satirlar[3][0]).size(), 10000u);
    EXPECT_EQ(mizan.satirlar[3][2], HucreDegeri(27250.75));
    EXPECT_EQ((*sayfalar)[1], (Sayfa{"Diğer", {{21.5, 5.375}}}));

    const auto kucuk = xlsOku(formatVerisi("xls_formul_kucuk.xls"));
    ASSERT_TRUE(kucuk) << kucuk.hata().metin();
    EXPECT_EQ((*kucuk)[0].satirlar,
              (std::vector<std::vector<HucreDegeri>>{{100.0, 500.25, 100.0, 400.25},
                                                     {320.0, 10.0, 60.5, -50.5}}));
    const auto difatla = xlsOku(formatVerisi("xls_difat.xls"));
    ASSERT_TRUE(difatla) << difatla.hata().metin();
    EXPECT_EQ(*difatla, *sayfalar);
}

// The FORMULA record of E2 moved onto C2, which holds a number: FreeXL's
// value stays and E2 is empty.
TEST(XlsOku, FormulaResultNeverReplacesAValue) {
    std::string bayt = formatVerisi("xls_formulleri.xls");
    const std::string_view e2{"\x01\x00\x04\x00", 4}; // row 1, column 4
    std::size_t yer = 0;
    std::size_t bulunan = 0;
    for (std::size_t aday = 0; aday + 8 <= bayt.size(); ++aday)
        if (bayt.compare(aday, 2, std::string_view("\x06\x00", 2)) == 0 &&
            bayt.compare(aday + 4, 4, e2) == 0) {
            yer = aday;
            ++bulunan;
        }
    ASSERT_EQ(bulunan, 1u) << "one FORMULA record for E2";
    bayt[yer + 6] = 2; // column C
    const auto sayfalar = xlsOku(bayt);
    ASSERT_TRUE(sayfalar) << sayfalar.hata().metin();
    EXPECT_EQ((*sayfalar)[0].satirlar[1],
              (std::vector<HucreDegeri>{100.0, std::string("Kasa"), 15250.75, 12000.0}));
}

// A text result whose STRING record is gone: the file is refused rather
// than read with the cell empty.
TEST(XlsOku, RefusesFormulaResultsItCannotRead) {
    std::string bayt = formatVerisi("xls_formulleri.xls");
    const std::size_t yer = bayt.find(std::string_view("\x07\x02\x07\x00\x04\x00\x00"
                                                       "100x",
                                                       11));
    ASSERT_NE(yer, std::string::npos) << "the STRING record of =A2&\"x\"";
    bayt[yer + 1] = 0x1F; // an unknown record type
    const auto sonuc = xlsOku(bayt);
    ASSERT_FALSE(sonuc);
    EXPECT_EQ(sonuc.hata().metin(),
              "Çalışma kitabı okunamadı / The workbook could not be read: formül sonuçları "
              "okunamadı, dosyayı xlsx olarak kaydedin / formula results could not be read, save "
              "the file as xlsx (Mizan: STRING kaydı yok / STRING record missing)");
}

TEST(XlsOku, RefusesLockedAndBrokenFiles) {
    const std::pair<std::string, std::string> durumlar[] = {
        {formatVerisi("xls_sifreli.xls"),
         "Çalışma kitabı parola korumalı; parolasız kaydedip yeniden deneyin / The workbook is "
         "password-protected; save it without a password and try again"},
        {"Hesap Kodu;Hesap Adı\n100;Kasa\n",
         "Çalışma kitabı okunamadı / The workbook could not be read: xls değil / not an xls file "
         "(FreeXL -7)"},
        {formatVerisi("xls_turleri.xls").substr(0, 1500),
         "Çalışma kitabı okunamadı / The workbook could not be read: dosya kesik / the file is cut "
         "short (FreeXL -8)"},
        {"", "Çalışma kitabı okunamadı / The workbook could not be read: xls değil / not an xls "
             "file (FreeXL -7)"},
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
