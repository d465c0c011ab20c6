// Rounding to kuruş and the amount tolerances.
#include "workspace/tutar.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace dengemat {
namespace {

// Half up towards +infinity on the binary value of x * 100.
TEST(KurusaYuvarla, Vektorler) {
    const std::pair<double, double> ornekler[] = {
        {0.125, 0.13},   // exact tie rounds up
        {-0.125, -0.12}, // ... towards +infinity, not away from zero
        {0.375, 0.38},
        {-0.375, -0.37},
        {1.005, 1.00}, // 1.005 is 1.00499999... in binary: the house rule gives 1.00
        {2.675, 2.68}, // but 2.675 x 100 rounds to exactly 267.5 in binary
        {1234.5678, 1234.57},
        {-1234.5678, -1234.57},
        {0.004, 0.0},
        {0.0051, 0.01},
        {-0.004, 0.0},
        {0.0, 0.0},
        {99999999.995, 100000000.00},
        {1e20, 1e20},
        {4503599627370497.0, 4503599627370497.0}, // beyond 2^52 nothing to round
        {1.7e308, 1.7e308},                       // no overflow through x * 100
        {-1.7e308, -1.7e308},
    };
    for (const auto& [x, beklenen] : ornekler) {
        EXPECT_EQ(kurusaYuvarla(x), beklenen) << std::hexfloat << x;
    }
    EXPECT_TRUE(std::isnan(kurusaYuvarla(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(kurusaYuvarla(INFINITY), INFINITY);
    EXPECT_EQ(tamaYuvarla(2.5), 3.0);
    EXPECT_EQ(tamaYuvarla(-2.5), -2.0);
    EXPECT_EQ(tamaYuvarla(1234.49), 1234.0);
}

// Zero up to half a kuruş; balanced below one kuruş; one kuruş apart agrees.
TEST(Toleranslar, Sinirlar) {
    EXPECT_TRUE(sifirMi(0.005));
    EXPECT_TRUE(sifirMi(-0.005));
    EXPECT_FALSE(sifirMi(0.0051));
    EXPECT_TRUE(denkMi(0.009));
    EXPECT_TRUE(denkMi(-0.009));
    EXPECT_FALSE(denkMi(0.01));
    EXPECT_FALSE(denkMi(-0.01));
    EXPECT_FALSE(tutarsizMi(100.01, 100.00));
    EXPECT_FALSE(tutarsizMi(-0.01, 0.0));
    EXPECT_TRUE(tutarsizMi(100.02, 100.00));
    EXPECT_TRUE(tutarsizMi(90, 100));
}

} // namespace
} // namespace dengemat
