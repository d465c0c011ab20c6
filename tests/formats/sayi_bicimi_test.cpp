// Fixed-digit number formats: which codes count, the text a number shows
// under them (spreadsheet rounding included) and when a shown text is kept.
#include "formats/sayi_bicimi.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

TEST(SayiBicimi, OnlyZerosAndAPointAreCodeFormats) {
    const struct {
        const char* kod;
        std::optional<SabitBicim> bicim;
    } durumlar[] = {
        {"0", SabitBicim{1, 0}},
        {"0.00", SabitBicim{1, 2}},
        {"000", SabitBicim{3, 0}},
        {"00.000", SabitBicim{2, 3}},
        {"[$-41F]0.00", SabitBicim{1, 2}},
        {"[$-409]000", SabitBicim{3, 0}},
        {"General", std::nullopt},
        {"", std::nullopt},
        {"#,##0.00", std::nullopt},
        {"0,000", std::nullopt},
        {"#0.00", std::nullopt},
        {"0.0#", std::nullopt},
        {"0%", std::nullopt},
        {"0.00E+00", std::nullopt},
        {"0.00;-0.00", std::nullopt},
        {"[Red]0.00", std::nullopt},
        {"[>100]0.00", std::nullopt},
        {"[$€-41F]0.00", std::nullopt},
        {"[$-]0.00", std::nullopt},
        {"0.00\"TL\"", std::nullopt},
        {"0.00_)", std::nullopt},
        {"dd/mm/yyyy", std::nullopt},
        {"0.", std::nullopt},
        {".00", std::nullopt},
        {"0.0.0", std::nullopt},
        {"0000000000000000000000000000000", std::nullopt}, // 31 zeros
    };
    for (const auto& durum : durumlar)
        EXPECT_EQ(sabitBicimCoz(durum.kod), durum.bicim) << durum.kod;
}

// Rounding works on the 15 significant digits a spreadsheet keeps, half away
// from zero, so 2.675 shows 2.68 although the double lies just below it.
TEST(SayiBicimi, ShowsNumbersAsTheSpreadsheetDoes) {
    const struct {
        double sayi;
        SabitBicim bicim;
        const char* metin;
    } durumlar[] = {
        {120.1, {1, 2}, "120.10"},
        {5, {3, 0}, "005"},
        {1234, {3, 0}, "1234"},
        {0.5, {1, 2}, "0.50"},
        {0.004, {1, 2}, "0.00"},
        {0.005, {1, 2}, "0.01"},
        {2.675, {1, 2}, "2.68"},
        {0.125, {1, 2}, "0.13"},
        {-2.5, {1, 0}, "-3"},
        {9.996, {1, 2}, "10.00"},
        {99.5, {3, 0}, "100"},
        {0.1 + 0.2, {1, 2}, "0.30"},
        {-5, {1, 2}, "-5.00"},
        {0, {2, 1}, "00.0"},
        {1e20, {1, 0}, "100000000000000000000"},
        {123456789012345678.0, {1, 0}, "123456789012346000"},
    };
    for (const auto& durum : durumlar)
        EXPECT_EQ(sabitBicimle(durum.sayi, durum.bicim), durum.metin) << durum.sayi;
}

TEST(SayiBicimi, ShortestTextReadsBackTheSameNumber) {
    EXPECT_EQ(enKisaMetin(120.1), "120.1");
    EXPECT_EQ(enKisaMetin(100), "100");
    EXPECT_EQ(enKisaMetin(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(bicimliGorunenMetin(120.1, {1, 2}), "120.10");
    EXPECT_EQ(bicimliGorunenMetin(120.25, {1, 2}), std::nullopt) << "nothing lost";
}

// The text an ods file shows is kept only when it is the number at that
// many digits and says more than the number's own text.
TEST(SayiBicimi, ShownTextOfAnOdsNumber) {
    const struct {
        double sayi;
        const char* gosterilen;
        std::optional<std::string> kayit;
    } durumlar[] = {
        {120.1, "120,10", "120.10"},
        {120.1, "120.10", "120.10"},
        {5, "005", "005"},
        {120.4, "120", "120"},
        {120.1, "120,1", std::nullopt}, // the number's own text
        {1234, "1.234", std::nullopt},  // grouping, not decimals
        {1234567, "1.234.567", std::nullopt},
        {-5, "-5,00", std::nullopt},
        {0.15, "15%", std::nullopt},
        {120.1, "120,10 TL", std::nullopt},
        {120.1, "", std::nullopt},
        {120.1, "120,", std::nullopt},
        {120.1, ",10", std::nullopt},
        {120.1, "121,10", std::nullopt}, // not this number
    };
    for (const auto& durum : durumlar)
        EXPECT_EQ(gosterilenGorunenMetin(durum.sayi, durum.gosterilen), durum.kayit)
            << durum.gosterilen;
}

} // namespace
} // namespace dengemat
