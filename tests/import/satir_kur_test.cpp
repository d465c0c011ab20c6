/*
 * Tests satirlariKur, which turns rows of cells into trial-balance rows and error rows, given an
 * Esleme from field names to column indexes. The third argument counts the sheet rows above the
 * data: a data row is reported at that count plus its index plus one, or is looked up in the
 * sheet's satirNumaralari when a Sayfa is passed. The cases check which balance rule wins when
 * several amount fields are mapped and how codes and names are taken from cells. They also check
 * that an unreadable amount or a formula saved without its result becomes an error row rather than
 * a zero balance.
 */
#include "import/satir_kur.h"

#include <gtest/gtest.h>

#include "test_tablo.h"

namespace dengemat {
namespace {

using test::tablo;

// Balance by the first rule whose fields are mapped, for one data row.
TEST(SatirlariKur, BalancePriorityAndSides) {
    // Three mappings: one balance with a side column, debit and credit totals, and all six amount
    // fields at once.
    const Esleme tekBakiyeYonlu{{"kod", 0}, {"bakiye", 1}, {"yon", 2}};
    const Esleme toplamlar{{"kod", 0}, {"borc", 1}, {"alacak", 2}};
    const Esleme hepsi{{"kod", 0},        {"borc", 1},         {"alacak", 2},
                       {"borcBakiye", 3}, {"alacakBakiye", 4}, {"bakiye", 5}};
    const struct {
        const char* neden;
        Esleme esleme;
        std::vector<HucreSatiri> satir;
        // Balances are debit-positive. Side A on 1.000 gives -1000 and B gives +1000. The totals
        // case is 1234.56 - 34.56 = 1200. In the all-fields case the credit-balance cell "3" gives
        // -3, although debit 10, credit 5 and balance 99 are also filled.
        double bakiye;
    } durumlar[] = {
        {"side column A", tekBakiyeYonlu, tablo({{"100", "1.000", "A"}}), -1000},
        {"side column B", tekBakiyeYonlu, tablo({{"100", "1.000", "B"}}), 1000},
        {"side column credit word", tekBakiyeYonlu, tablo({{"100", "1.000", "Alacak"}}), -1000},
        {"cell marker beats side column", tekBakiyeYonlu, tablo({{"100", "500 A", "B"}}), -500},
        {"negative with debit side is debit", tekBakiyeYonlu, tablo({{"100", "-5", "B"}}), 5},
        {"no side keeps sign", tekBakiyeYonlu, tablo({{"100", "(7,5)", ""}}), -7.5},
        {"empty balance is zero", tekBakiyeYonlu, tablo({{"100", "", ""}}), 0},
        {"totals", toplamlar, tablo({{"100", "1.234,56", "34,56"}}), 1200},
        {"balance columns win", hepsi, tablo({{"100", 10, 5, "", "3", "99"}}), -3},
        {"rounded to kuruş", toplamlar, tablo({{"100", 0.004, 0.0}}), 0},
    };
    for (const auto& d : durumlar) {
        // With no rows above the data, the single row is data row 0.
        const auto sonuc = satirlariKur(d.satir, d.esleme, 0);
        ASSERT_EQ(sonuc.satirlar.size(), 1u) << d.neden;
        EXPECT_EQ(sonuc.satirlar[0].bakiye, d.bakiye) << d.neden;
        EXPECT_TRUE(sonuc.hatalar.empty()) << d.neden;
    }
}

TEST(SatirlariKur, CodesNamesAndMissingTotals) {
    const auto satirlar = tablo({
        {"120.01 Alıcılar", "", "10"},
        {"", "Ara toplam", "99"}, // no code: skipped silently
        {102.01, "Banka", "-"},
        {"600 Satışlar", "Yurt içi", "5 A"},
        {"120 01 003", "", "1"}, // blank-separated code: not split
    });
    // Four rows lie above the data. The name column wins over a name written after the code, as in
    // "600 Satışlar" with "Yurt içi". A code cell without one is split into code and name only at
    // a dot-separated code.
    const auto sonuc = satirlariKur(satirlar, {{"kod", 0}, {"ad", 1}, {"bakiye", 2}}, 4);
    // Five rows go in and four come out: the row without a code is dropped and reports no error.
    ASSERT_EQ(sonuc.satirlar.size(), 4u);
    EXPECT_TRUE(sonuc.hatalar.empty());
    EXPECT_EQ(sonuc.satirlar[3].kod, "120 01 003");
    EXPECT_EQ(sonuc.satirlar[3].ad, "");
    EXPECT_EQ(sonuc.satirlar[0],
              (MizanSatiri{"120.01", "Alıcılar", std::nullopt, std::nullopt, 10}));
    // The number cell 102.01 becomes the code "102.01", and "-" in the balance column gives a zero
    // balance.
    EXPECT_EQ(sonuc.satirlar[1], (MizanSatiri{"102.01", "Banka", std::nullopt, std::nullopt, 0}));
    EXPECT_EQ(sonuc.satirlar[2], (MizanSatiri{"600", "Yurt içi", std::nullopt, std::nullopt, -5}));

    // A mapped but empty debit cell is kept as 0.0 rather than left unset.
    const auto toplamli =
        satirlariKur(tablo({{"100", "", "4"}}), {{"kod", 0}, {"borc", 1}, {"alacak", 2}}, 0);
    ASSERT_EQ(toplamli.satirlar.size(), 1u);
    EXPECT_EQ(toplamli.satirlar[0].borc, 0.0) << "a mapped empty debit is 0, not none";
    EXPECT_EQ(toplamli.satirlar[0].alacak, 4.0);
}

// An unreadable amount must not come in as zero: the row is listed with its
// one-based sheet row and left out.
TEST(SatirlariKur, UnreadableAmountsAreErrorRowsWithSheetRowNumbers) {
    // With five rows above the data, these rows are sheet rows 6 to 9. The last three fail: a
    // letter O inside a number, a spreadsheet error text, and 1e308 minus -1e308, which overflows
    // to infinity.
    const auto satirlar = tablo({
        {"100", "Kasa", "1.000", ""},
        {"102", "Banka", "1.0O0", ""}, // letter O for zero
        {"120", "Alıcılar", "", "#DEĞER!"},
        {"320", "Satıcılar", 1e308, -1e308}, // overflows to infinity
    });
    const auto sonuc =
        satirlariKur(satirlar, {{"kod", 0}, {"ad", 1}, {"borc", 2}, {"alacak", 3}}, 5);
    ASSERT_EQ(sonuc.satirlar.size(), 1u);
    EXPECT_EQ(sonuc.satirlar[0].kod, "100");
    ASSERT_EQ(sonuc.hatalar.size(), 3u);
    EXPECT_EQ(sonuc.hatalar[0].satir, 7u) << "header on row 5, second data row is sheet row 7";
    EXPECT_EQ(sonuc.hatalar[0].neden.tr, "\"102\" satırında tutar okunamadı");
    EXPECT_EQ(sonuc.hatalar[0].neden.en, "Could not read amounts on row \"102\"");
    EXPECT_EQ(sonuc.hatalar[1].satir, 8u);
    EXPECT_EQ(sonuc.hatalar[2].satir, 9u);

    // When no amount field is mapped, the row gets no balance, is left out, and appears as one
    // error.
    const auto bakiyesiz = satirlariKur(tablo({{"100", "Kasa"}}), {{"kod", 0}, {"ad", 1}}, 0);
    EXPECT_TRUE(bakiyesiz.satirlar.empty()) << "no amount field mapped: no balance";
    ASSERT_EQ(bakiyesiz.hatalar.size(), 1u);

    // A junk cell in a column the balance is not taken from does not matter.
    const auto kullanilmayan =
        satirlariKur(tablo({{"100", "5", "", "x"}}),
                     {{"kod", 0}, {"borcBakiye", 1}, {"alacakBakiye", 2}, {"bakiye", 3}}, 0);
    // The filled debit-balance column decides the balance here, so the junk "x" in the plain
    // balance column is never read.
    EXPECT_EQ(kullanilmayan.satirlar.size(), 1u);
}

// A formula saved without its result reads as an empty cell; on a mapped
// column it is an error row naming the cells, at the sheet's own row number.
TEST(SatirlariKur, ResultlessFormulasAreErrorRowsNamingTheirCells) {
    // Row index 0 is the header. Row 2 has code "102" and empty amounts, and row 3 is wholly
    // empty.
    Sayfa sayfa{"S", tablo({{"Hesap Kodu", "Borç", "Alacak", "Not"},
                            {"100", 1500, 200, ""},
                            {"102", "", "", ""},
                            {"", "", "", ""}})};
    // Each entry is the sheet row of the row at that index, so row index 2 is sheet row 7 and row
    // index 3 is sheet row 9.
    sayfa.satirNumaralari = {1, 2, 7, 9}; // blank rows 3-6 and 8 were dropped
    // The key takes the row index into satirlar and a zero-based column, so (2, 1) names cell B7
    // through satirNumaralari. Column 3 is D, which is not mapped.
    for (const std::size_t sutun : {1u, 2u, 3u})
        sayfa.sonucsuzFormuller.insert(Sayfa::gorunenAnahtari(2, sutun));
    sayfa.sonucsuzFormuller.insert(Sayfa::gorunenAnahtari(3, 1));
    const Esleme esleme{{"kod", 0}, {"borc", 1}, {"alacak", 2}};
    // The header is skipped, and 1 makes data row i use satirNumaralari[1 + i]: the "102" row
    // gives 7 and the empty row gives 9.
    const auto kurulan = satirlariKur(std::span(sayfa.satirlar).subspan(1), esleme, 1, &sayfa);
    ASSERT_EQ(kurulan.satirlar.size(), 1u);
    ASSERT_EQ(kurulan.hatalar.size(), 2u);
    EXPECT_EQ(kurulan.hatalar[0], (SatirHatasi{7,
                                               {"Kayıtlı sonucu olmayan formül: B7, C7",
                                                "Formula saved without its result: B7, C7"}}))
        << "the unmapped column D is no concern";
    EXPECT_EQ(kurulan.hatalar[1].satir, 9u) << "reported even without a code";
}

} // namespace
} // namespace dengemat
