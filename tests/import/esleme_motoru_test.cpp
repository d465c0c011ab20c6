/*
 * Checks the general mapping engine, which finds the header row under title rows and maps each
 * schema field to a column with a confidence and a bilingual reason. It uses a saved mapping when
 * its signature matches and lists what is missing. The tests also check icerikTahmini, which maps
 * columns from the shape of the cells alone.
 */
#include "import/esleme_motoru.h"

#include <gtest/gtest.h>

#include "import/icerik_tahmini.h"
#include "test_tablo.h"

namespace dengemat {
namespace {

using test::tablo;

// Finds the suggestion for one field. On a miss it records a failure and returns a function-level
// static empty suggestion, so the returned reference stays valid.
const AlanOnerisi& oneri(const MotorSonucu& sonuc, const std::string& alan) {
    for (const AlanOnerisi& o : sonuc.oneriler)
        if (o.alan == alan) return o;
    ADD_FAILURE() << "no suggestion for " << alan;
    static const AlanOnerisi bos;
    return bos;
}

// Title rows above the header, English and Turkish headers, two-row headers.
TEST(GenelEslemeMotoru, MapsHeadersBelowTitleRows) {
    const auto satirlar = tablo({
        {"ÖRNEK TİCARET A.Ş.", ""},
        {"Mizan 01.01.2025 - 30.06.2025", ""},
        {"", "", "", "", "", ""},
        {"Hesap Kodu", "Hesap Adı", "Borç", "Alacak", "Borç Bakiye", "Alacak Bakiye"},
        {"100", "Kasa", "1.000,00", "250,00", "750,00", ""},
        {"320.01", "Satıcılar", "0", "2.500,00", "", "2.500,00"},
    });
    const MotorSonucu sonuc = genelEslemeMotoru(satirlar, mizanSemasi(), {});
    // Two title rows and a blank row come first, so the header is row 3.
    EXPECT_EQ(sonuc.baslikSatiri, 3);
    EXPECT_EQ(sonuc.esleme, (Esleme{{"kod", 0},
                                    {"ad", 1},
                                    {"borc", 2},
                                    {"alacak", 3},
                                    {"borcBakiye", 4},
                                    {"alacakBakiye", 5}}));
    EXPECT_TRUE(sonuc.eksik.empty());
    EXPECT_FALSE(sonuc.kayitli);
    // The signature is the header texts in lowercase with Turkish letters folded, joined by '|':
    // "Hesap Adı" becomes "hesap adi" and "Borç" becomes "borc".
    EXPECT_EQ(sonuc.imza, "hesap kodu|hesap adi|borc|alacak|borc bakiye|alacak bakiye");
    EXPECT_EQ(oneri(sonuc, "kod").neden.tr,
              "Başlık \"Hesap Kodu\" ≈ \"hesap kodu\" · içerik %100 uygun");
    // The single balance field gets no column here, and its reason says so.
    EXPECT_EQ(oneri(sonuc, "bakiye").neden.en, "Not mapped");
    EXPECT_FALSE(oneri(sonuc, "bakiye").sutun);
}

// "Borç Alacak Borç Alacak" under "Tutar | Bakiye": the right pair holds balances.
TEST(GenelEslemeMotoru, SecondDebitCreditPairGoesToBalances) {
    const auto satirlar = tablo({
        {"", "", "Tutar", "Tutar", "Bakiye", "Bakiye"},
        {"Hesap Kodu", "Hesap Adı", "Borç", "Alacak", "Borç", "Alacak"},
        {"100", "Kasa", "10", "5", "5", ""},
        {"320", "Satıcılar", "0", "8", "", "8"},
    });
    const MotorSonucu sonuc = genelEslemeMotoru(satirlar, mizanSemasi(), {});
    EXPECT_EQ(sonuc.baslikSatiri, 1);
    EXPECT_EQ(sonuc.esleme, (Esleme{{"kod", 0},
                                    {"ad", 1},
                                    {"borc", 2},
                                    {"alacak", 3},
                                    {"borcBakiye", 4},
                                    {"alacakBakiye", 5}}));
    // The balance pair is the second Borç/Alacak occurrence, and the English reason names it as
    // such.
    EXPECT_NE(oneri(sonuc, "borcBakiye").neden.en.find("(second occurrence)"), std::string::npos);
}

TEST(GenelEslemeMotoru, SavedMappingWinsAndLosesColumnsPastTheEnd) {
    const auto satirlar = tablo({{"Kod", "Hesap Tanımı", "Tutar"}, {"100", "Kasa", "5"}});
    // The saved entry's signature equals this sheet's header signature, so the engine uses it; the
    // entry maps yon to column 7, past the sheet's three columns.
    const KayitliEsleme kayit{"kod|hesap tanimi|tutar",
                              "mizan",
                              {{"kod", 0}, {"ad", 1}, {"bakiye", 2}, {"yon", 7}},
                              {"Kod", "Hesap Tanımı", "Tutar"},
                              "ocak",
                              "2026-01-01T00:00:00.000Z"};
    const MotorSonucu sonuc = genelEslemeMotoru(satirlar, mizanSemasi(), std::span(&kayit, 1));
    EXPECT_TRUE(sonuc.kayitli);
    // The out-of-range yon is dropped and the in-range columns are kept, each with confidence 1.0
    // and the saved name in its reason.
    EXPECT_EQ(sonuc.esleme, (Esleme{{"kod", 0}, {"ad", 1}, {"bakiye", 2}}));
    EXPECT_EQ(oneri(sonuc, "ad").neden.tr, "Kayıtlı eşleme: \"ocak\"");
    EXPECT_EQ(oneri(sonuc, "ad").guven, 1.0);
    EXPECT_EQ(oneri(sonuc, "yon").neden.tr, "Eşlenmedi");
}

TEST(GenelEslemeMotoru, ReportsWhatIsMissing) {
    const auto satirlar = tablo({{"Açıklama", "Tarih"}, {"Kira", "2025-01-01"}});
    const MotorSonucu sonuc = genelEslemeMotoru(satirlar, mizanSemasi(), {});
    // Missing items come in order: the code first, then the amount group, where any one amount
    // column would be enough.
    ASSERT_EQ(sonuc.eksik.size(), 2u);
    EXPECT_EQ(sonuc.eksik[0].tr, "Hesap Kodu eşlenmedi");
    EXPECT_EQ(sonuc.eksik[1].en, "Amount columns: at least one must be mapped");
}

TEST(GenelEslemeMotoru, WithoutHeaderScoresContentOnly) {
    const auto satirlar = tablo({
        {"100", "Kasa", 10, 5},
        {"102.01", "Banka", 20, 0},
        {"120", "Alıcılar", 30, 1},
    });
    const MotorSonucu sonuc = genelEslemeMotoru(satirlar, mizanSemasi(), {});
    // With no header row the index is -1, the signature is empty and only content is scored.
    EXPECT_EQ(sonuc.baslikSatiri, -1);
    EXPECT_EQ(sonuc.imza, "");
    EXPECT_EQ(sonuc.esleme.at("kod"), 0u);
    EXPECT_EQ(oneri(sonuc, "kod").neden.tr, "Başlık yok — içerik %100 uygun");
}

TEST(IcerikTahmini, MapsByShapeOfCells) {
    const struct {
        const char* neden;
        std::vector<HucreSatiri> satirlar;
        Esleme beklenen;
    } durumlar[] = {
        {"four amount columns",
         tablo({{"100", "Kasa", "10", "5", "5", ""},
                {"102.01", "Banka", "20", "", "20", ""},
                {"320", "Satıcılar", 0, 9, "", 9}}),
         {{"kod", 0},
          {"ad", 1},
          {"borc", 2},
          {"alacak", 3},
          {"borcBakiye", 4},
          {"alacakBakiye", 5}}},
        {"two amount columns",
         tablo({{"Kasa", "100", "10", "5"}, {"Banka", "102", "20", ""}}),
         {{"kod", 1}, {"ad", 0}, {"borc", 2}, {"alacak", 3}}},
        {"one amount column",
         tablo({{"100", "Kasa", "1.000,00 B"}, {"320", "Satıcı", "50 A"}}),
         {{"kod", 0}, {"ad", 1}, {"bakiye", 2}}},
        {"no code column", tablo({{"Kasa", "10"}, {"Banka", "20"}}), {}},
    };
    // A code column is found by content even when it is second; a single amount column whose
    // values carry B or A becomes the balance; without a code column nothing is mapped.
    for (const auto& d : durumlar)
        EXPECT_EQ(icerikTahmini(d.satirlar), d.beklenen) << d.neden;
}

} // namespace
} // namespace dengemat
