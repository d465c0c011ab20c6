/*
 * Checks two guesses made before a sheet is read: the period a file name points to, and whether a
 * sheet's rows look like a trial balance ("mizan"), a financial statement ("mali-tablo") or
 * neither ("bilinmiyor").
 */
#include <gtest/gtest.h>

#include "import/dosya_adi_donem.h"
#include "import/satir_duzeni.h"
#include "test_tablo.h"

namespace dengemat {
namespace {

// A year with no usable month gives month 12, as "mizan-2025" and "2025 13" show; 1999 and a
// five-digit number give no period.
TEST(DosyaAdindanDonem, YearAndMonthFromTheName) {
    const struct {
        const char* ad;
        std::optional<YilAy> beklenen;
    } durumlar[] = {
        {"mizan_2025_06.xlsx", YilAy{2025, 6}},
        {"Mizan Aralık 2025.xlsx", YilAy{2025, 12}},
        {"mizan-2025.xlsx", YilAy{2025, 12}},
        {"MİZAN ŞUBAT 2024.csv", YilAy{2024, 2}},
        {"03-2026 mizan.csv", YilAy{2026, 3}},
        {"2025.6.csv", YilAy{2025, 6}},
        {"2025 13.csv", YilAy{2025, 12}},  // 13 is no month
        {"2025_123.csv", YilAy{2025, 12}}, // a longer number is no month
        {"mizan 1999.xlsx", std::nullopt},
        {"mizan 20250.xlsx", std::nullopt}, // five digits are no year
        {"mizan.xlsx", std::nullopt},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(dosyaAdindanDonem(d.ad), d.beklenen) << d.ad;
}

TEST(SatirDuzeniTahmini, CodesOrStatementMarks) {
    using test::tablo;
    const struct {
        const char* neden;
        std::vector<HucreSatiri> satirlar;
        const char* beklenen;
    } durumlar[] = {
        {"trial balance", tablo({{"Hesap Kodu", "Ad"}, {"100", "Kasa"}, {"", 102.0, "Banka"}}),
         "mizan"},
        {"balance sheet",
         tablo({{"I - DÖNEN VARLIKLAR", ""},
                {"A. Hazır Değerler", "5"},
                {"1. Kasa", "3"},
                {"IV.", ""},
                {"100", ""}}),
         "mali-tablo"},
        {"ties go to the trial balance", tablo({{"II- X"}, {"100"}}), "mizan"},
        {"neither", tablo({{"Açıklama"}, {"12.50"}}), "bilinmiyor"},
        {"a number followed by a digit is no mark", tablo({{"1.5 milyon"}}), "bilinmiyor"},
    };
    // In the tie case "II- X" is one statement mark and "100" is one code, so both sides weigh the
    // same and the trial balance wins.
    for (const auto& d : durumlar)
        EXPECT_EQ(satirDuzeniTahmini(d.satirlar), d.beklenen) << d.neden;
}

} // namespace
} // namespace dengemat
