// Display of amounts, numbers and percentages; our own decimal rounding.
#include "workspace/bicim.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

namespace dengemat {
namespace {

// One row of a table-driven case: the value (empty for a missing amount), the language, the number
// of decimals and the expected text.
struct BicimOrnegi {
    std::optional<double> x;
    Dil dil;
    int ondalik;
    const char* beklenen;
};

// NaN, like the infinities and a missing value, is expected to print as a dash.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(TutarBicimle, Vektorler) {
    // Turkish rows use dots for thousands and a comma for decimals; English rows do the reverse.
    // The -0.004 and -0.0041 rows fix where parentheses begin, even though both round to 0,00.
    const BicimOrnegi ornekler[] = {
        {-1234.56, Dil::tr, 2, "(1.234,56)"},
        {-1234.5, Dil::tr, 2, "(1.234,50)"},
        {-1234.5, Dil::en, 2, "(1,234.50)"},
        {1234567.891, Dil::en, 2, "1,234,567.89"},
        {1234567.891, Dil::tr, 2, "1.234.567,89"},
        {-0.003, Dil::tr, 2, "0,00"}, // no parentheses down to -0.004
        {-0.004, Dil::tr, 2, "0,00"},
        {-0.0041, Dil::tr, 2, "(0,00)"},
        {0.0, Dil::tr, 2, "0,00"},
        {-0.0, Dil::tr, 2, "0,00"},
        {0.125, Dil::tr, 2, "0,13"}, // half up, not to even
        {0.375, Dil::en, 2, "0.38"},
        {1.005, Dil::tr, 2, "1,00"},       // the binary value is below the tie
        {999.995, Dil::tr, 2, "1.000,00"}, // the carry runs into the thousands
        {1234.5, Dil::tr, 0, "1.235"},
        {-1234.5, Dil::tr, 0, "(1.235)"},
        {999.5, Dil::en, 0, "1,000"},
        {100, Dil::en, 0, "100"},
        {0.0005, Dil::en, 3, "0.001"},
        {12.3456, Dil::en, 4, "12.3456"},
        {5, Dil::en, -1, "5"}, // decimals below 0 are taken as 0
        {1e15, Dil::en, 2, "1,000,000,000,000,000.00"},
        {1e20, Dil::tr, 2, "100.000.000.000.000.000.000,00"},
        {std::nullopt, Dil::tr, 2, "—"},
        {kNaN, Dil::tr, 2, "—"},
        {INFINITY, Dil::en, 2, "—"},
        {-INFINITY, Dil::en, 2, "—"},
    };
    // The failure message prints the input, or 0 for a missing value, together with the decimal
    // count, so a failing row can be found.
    for (const BicimOrnegi& o : ornekler) {
        EXPECT_EQ(tutarBicimle(o.x, o.dil, o.ondalik), o.beklenen)
            << (o.x ? *o.x : 0.0) << " decimals " << o.ondalik;
    }
    EXPECT_EQ(tutarBicimle(-1234.56, Dil::tr), "(1.234,56)"); // 2 decimals by default
}

// Plain numbers carry a leading minus instead of parentheses. 0.05 with one decimal rounds half up
// to 0.1.
TEST(SayiBicimle, Vektorler) {
    const BicimOrnegi ornekler[] = {
        {-1234.5, Dil::tr, 2, "-1.234,50"}, {-0.003, Dil::tr, 2, "0,00"},
        {1234.5, Dil::en, 1, "1,234.5"},    {0.05, Dil::en, 1, "0.1"},
        {std::nullopt, Dil::en, 2, "—"},
    };
    for (const BicimOrnegi& o : ornekler) {
        EXPECT_EQ(sayiBicimle(o.x, o.dil, o.ondalik), o.beklenen) << (o.x ? *o.x : 0.0);
    }
}

// The input is a fraction that is multiplied by 100 before formatting. Turkish puts the percent
// sign before the number and English puts it after. For example, 12.5 with no decimals becomes
// 1250 and is shown as %1.250.
TEST(YuzdeBicimle, Vektorler) {
    const BicimOrnegi ornekler[] = {
        {0.123, Dil::tr, 1, "%12,3"},    {0.123, Dil::en, 1, "12.3%"},
        {-0.05, Dil::tr, 1, "%-5,0"},    {-0.05, Dil::en, 1, "-5.0%"},
        {12.5, Dil::tr, 0, "%1.250"},    {0.00125, Dil::en, 2, "0.13%"},
        {std::nullopt, Dil::tr, 1, "—"}, {kNaN, Dil::en, 1, "—"},
        {1e307, Dil::en, 1, "—"}, // x * 100 is no longer finite
    };
    for (const BicimOrnegi& o : ornekler) {
        EXPECT_EQ(yuzdeBicimle(o.x, o.dil, o.ondalik), o.beklenen) << (o.x ? *o.x : 0.0);
    }
    EXPECT_EQ(yuzdeBicimle(0.123, Dil::tr), "%12,3"); // 1 decimal by default
}

// The unit string picks the form: percent with one decimal, whole days with a word for the
// language, amounts with no decimals and parentheses when negative, or a multiplier with two
// decimals and ×. An empty unit falls to the multiplier form and keeps a minus sign.
TEST(BirimliBicimle, Vektorler) {
    struct Ornek {
        std::optional<double> x;
        const char* birim;
        Dil dil;
        const char* beklenen;
    };
    const Ornek ornekler[] = {
        {0.5, "yuzde", Dil::tr, "%50,0"},     {45.5, "gun", Dil::tr, "46 gün"},
        {45.4, "gun", Dil::en, "45 days"},    {1234567.5, "tutar", Dil::tr, "1.234.568"},
        {-1234, "tutar", Dil::en, "(1,234)"}, {1.235, "kat", Dil::en, "1.24×"},
        {-1.5, "", Dil::tr, "-1,50×"},        {std::nullopt, "gun", Dil::tr, "—"},
    };
    for (const Ornek& o : ornekler) {
        EXPECT_EQ(birimliBicimle(o.x, o.birim, o.dil), o.beklenen) << o.birim;
    }
}

// The shortest text that reads back to the same double.
TEST(SayiMetni, EnKisaVeGeriOkunur) {
    // Negative zero prints as 0, 1e21 switches to exponent form, and non-finite values print as
    // words rather than as a dash.
    const std::pair<double, const char*> ornekler[] = {
        {0.1, "0.1"},
        {1.005, "1.005"},
        {100, "100"},
        {-2.5, "-2.5"},
        {-0.0, "0"},
        {1e21, "1e+21"},
        {123456789012.0, "123456789012"},
        {0.1 + 0.2, "0.30000000000000004"},
        {5e-324, "5e-324"},
        {kNaN, "NaN"},
        {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& [x, beklenen] : ornekler)
        EXPECT_EQ(sayiMetni(x), beklenen);
    // Beyond the table, the largest finite double and the smallest normal double must both parse
    // back exactly through strtod.
    for (const double x :
         {0.1, 1.0 / 3.0, -1234.5678, 1.7976931348623157e308, 2.2250738585072014e-308}) {
        EXPECT_EQ(std::strtod(sayiMetni(x).c_str(), nullptr), x) << sayiMetni(x);
    }
}

} // namespace
} // namespace dengemat
