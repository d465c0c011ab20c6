#include "import/sayfa_okuma.h"

#include <gtest/gtest.h>

#include "test_tablo.h"

namespace dengemat {
namespace {

using test::tablo;

// Regression: a file with no header whose first column holds "100",
// "102.01", "120" is mapped from its contents.
TEST(SayfaOku, HeaderlessSheetFallsBackToTheContentGuess) {
    const Sayfa sayfa{"mizan_2025_06.csv", tablo({{"100", "Kasa", "1.000,00", "0"},
                                                  {"102.01", "Banka", "2.000,00", "500,00"},
                                                  {"120", "Alıcılar", "300", ""}})};
    const SayfaOkumasi okuma = sayfaOku(sayfa, sayfa.ad, {});
    EXPECT_EQ(okuma.motor().baslikSatiri, -1);
    EXPECT_TRUE(okuma.icerikten);
    EXPECT_TRUE(okuma.eksik.empty());
    EXPECT_EQ(okuma.esleme, (Esleme{{"kod", 0}, {"ad", 1}, {"borc", 2}, {"alacak", 3}}));
    ASSERT_EQ(okuma.kurulan.satirlar.size(), 3u);
    EXPECT_EQ(okuma.kurulan.satirlar[1].bakiye, 1500);
    EXPECT_EQ(okuma.dosyaDonemi, (YilAy{2025, 6}));
    EXPECT_EQ(okuma.onerilenYol, "mizan");
}

TEST(SayfaOku, RowNumbersCountFromTheTopOfTheSheet) {
    const Sayfa sayfa{"m.csv", tablo({{"Firma A.Ş.", ""},
                                      {"Hesap Kodu", "Hesap Adı", "Bakiye"},
                                      {"100", "Kasa", "5"},
                                      {"101", "Çekler", "beş"}})};
    const SayfaOkumasi okuma = sayfaOku(sayfa, sayfa.ad, {});
    EXPECT_FALSE(okuma.icerikten);
    ASSERT_EQ(okuma.kurulan.hatalar.size(), 1u);
    EXPECT_EQ(okuma.kurulan.hatalar[0].satir, 4u);
    EXPECT_FALSE(okuma.dosyaDonemi);
}

} // namespace
} // namespace dengemat

namespace dengemat {
namespace {

// Detection looks at the leftmost columns only, so a sheet thousands of
// columns wide is mapped quickly; a column past them is still mapped by hand.
TEST(SayfaOku, WideSheetIsDetectedOnItsLeftColumnsAndMappedByHand) {
    Sayfa sayfa{"genis.csv", tablo({{"Hesap Kodu", "Hesap Adı", "Borç", "Alacak"},
                                    {"100", "Kasa", "10", "0"},
                                    {"500", "Sermaye", "0", "10"}})};
    for (auto& satir : sayfa.satirlar)
        satir.resize(3000, HucreDegeri{std::string("x")});
    sayfa.satirlar[0][2999] = std::string("Bakiye");
    sayfa.satirlar[1][2999] = std::string("7");
    SayfaOkumasi okuma = sayfaOku(sayfa, sayfa.ad, {});
    EXPECT_EQ(okuma.esleme, (Esleme{{"kod", 0}, {"ad", 1}, {"borc", 2}, {"alacak", 3}}));
    ASSERT_EQ(okuma.kurulan.satirlar.size(), 2u);

    eslemeyiUygula(okuma, sayfa, 0, {{"kod", 0}, {"bakiye", 2999}});
    ASSERT_EQ(okuma.kurulan.hatalar.size(), 1u); // "x" under Sermaye is no amount
    ASSERT_EQ(okuma.kurulan.satirlar.size(), 1u);
    EXPECT_EQ(okuma.kurulan.satirlar[0].bakiye, 7);
}

} // namespace
} // namespace dengemat
