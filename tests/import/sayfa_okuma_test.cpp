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
