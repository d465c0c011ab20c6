/*
 * Checks the fixed layout templates and duzenEslestir. duzenEslestir tries one template against a
 * sheet's rows and gives the header row, the field-to-column mapping, a score and the skipped
 * columns. It gives nothing when a required column is missing or out of order. Tests look
 * templates up by id through kalip.
 */
#include "import/duzen_kaliplari.h"

#include <gtest/gtest.h>

#include "test_tablo.h"

namespace dengemat {
namespace {

using test::tablo;

// Returns the template with that id. On an unknown id it records a failure and still returns the
// first template, so the test goes on holding a valid reference.
const DuzenKalibi& kalip(const std::string& id) {
    for (const DuzenKalibi& duzen : duzenKaliplari())
        if (duzen.id == id) return duzen;
    ADD_FAILURE() << "no layout " << id;
    return duzenKaliplari().front();
}

// The list is compared in order as well as content, because this order is the one the layouts are
// matched in.
TEST(DuzenKaliplari, SixLayoutsInMatchingOrder) {
    std::vector<std::string> idler;
    for (const DuzenKalibi& duzen : duzenKaliplari())
        idler.push_back(duzen.id);
    EXPECT_EQ(idler, (std::vector<std::string>{"kesinMizan", "devirli", "klasik6", "ciftBaslik6",
                                               "klasik5", "anahtar5"}));
}

// The header can sit below a title row (row 1) as well as on row 0; columns a template knows but
// never maps, such as the filter column or the opening pair, are listed in atlanan.
TEST(DuzenEslestir, KnownExportsMatchTheirLayout) {
    const struct {
        const char* neden;
        const char* duzen;
        std::vector<HucreSatiri> satirlar;
        int baslikSatiri;
        Esleme esleme;
        double puan;
        std::vector<std::size_t> atlanan;
    } durumlar[] = {
        {"final trial balance: the filter column is skipped, balances from the remainders",
         "kesinMizan",
         tablo({{"FİRMA A.Ş.", ""},
                {"Hesap Kodu", "Hesap Açıklaması", "Dahil Edilecek Hesaplar", "Borç Toplamı",
                 "Alacak Toplamı", "Borç Kalanı", "Alacak Kalanı"}}),
         1,
         {{"kod", 0},
          {"ad", 1},
          {"borc", 3},
          {"alacak", 4},
          {"borcBakiye", 5},
          {"alacakBakiye", 6}},
         1.0,
         {2}},
        {"opening columns are recognised and never mapped",
         "devirli",
         tablo({{"Hesap Kodu", "Hesap Adı", "Devir Borç", "Devir Alacak", "Borç", "Alacak",
                 "Borç Bakiye", "Alacak Bakiye"}}),
         0,
         {{"kod", 0},
          {"ad", 1},
          {"borc", 4},
          {"alacak", 5},
          {"borcBakiye", 6},
          {"alacakBakiye", 7}},
         1.0,
         {2, 3}},
        {"two-row header: the second pair holds balances",
         "ciftBaslik6",
         tablo({{"", "", "Tutar", "Tutar", "Bakiye", "Bakiye"},
                {"Hesap Kodu", "Hesap Adı", "Borç", "Alacak", "Borç", "Alacak"}}),
         1,
         {{"kod", 0},
          {"ad", 1},
          {"borc", 2},
          {"alacak", 3},
          {"borcBakiye", 4},
          {"alacakBakiye", 5}},
         1.0,
         {}},
        {"partial matches score 0.6",
         "klasik5",
         tablo({{"Hesap Kodu", "Hesap Adı", "Borç TL", "Alacak TL", "Bakiye TL"}}),
         0,
         {{"kod", 0}, {"ad", 1}, {"borc", 2}, {"alacak", 3}, {"bakiye", 4}},
         (1 + 1 + 0.6 * 3) / 5,
         {}},
    };
    for (const auto& d : durumlar) {
        const auto eslesme = duzenEslestir(d.satirlar, kalip(d.duzen));
        ASSERT_TRUE(eslesme) << d.neden;
        EXPECT_EQ(eslesme->duzen->id, d.duzen) << d.neden;
        EXPECT_EQ(eslesme->baslikSatiri, d.baslikSatiri) << d.neden;
        EXPECT_EQ(eslesme->esleme, d.esleme) << d.neden;
        // In the partial case three of the five columns match at 0.6, so the score is (1 + 1 + 0.6
        // × 3) / 5 = 0.56.
        EXPECT_DOUBLE_EQ(eslesme->puan, d.puan) << d.neden;
        EXPECT_EQ(eslesme->atlanan, d.atlanan) << d.neden;
    }
}

TEST(DuzenEslestir, MissingRequiredColumnRulesTheLayoutOut) {
    const auto besli = tablo({{"Hesap Kodu", "Hesap Adı", "Borç", "Alacak", "Bakiye"}});
    EXPECT_FALSE(duzenEslestir(besli, kalip("klasik6"))) << "no balance pair";
    EXPECT_FALSE(duzenEslestir(besli, kalip("devirli"))) << "no opening columns";
    // Order matters: debit must come after the code.
    EXPECT_FALSE(
        duzenEslestir(tablo({{"Borç", "Alacak", "Bakiye", "Hesap Kodu"}}), kalip("klasik5")));
    // A code header alone rules out anahtar5, even with a code in the row below it.
    EXPECT_FALSE(duzenEslestir(tablo({{"Hesap Kodu"}, {"100"}}), kalip("anahtar5")));
}

} // namespace
} // namespace dengemat
