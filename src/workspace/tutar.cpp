// Amount rounding and tolerances.
#include "workspace/tutar.h"

#include <cmath>

namespace dengemat {

namespace {
// Far below a kuruş, far above the noise of adding a few million 2-decimal amounts.
constexpr double kIkiliGurultu = 1e-9;
// From 2^52 up every double is a whole number, so rounding changes nothing,
// and x * 100 could overflow near the top of the range.
constexpr double kHepTam = 4503599627370496.0;
} // namespace

double kurusaYuvarla(double x) {
    if (!std::isfinite(x) || std::fabs(x) >= kHepTam) return x;
    return std::floor(x * 100.0 + 0.5) / 100.0;
}

double tamaYuvarla(double x) {
    if (!std::isfinite(x) || std::fabs(x) >= kHepTam) return x;
    return std::floor(x + 0.5);
}

bool sifirMi(double x) {
    return std::fabs(x) <= kSifirToleransi;
}

bool denkMi(double toplam) {
    return std::fabs(toplam) < kDenklikToleransi;
}

bool tutarsizMi(double a, double b) {
    return std::fabs(a - b) > kTutarsizlikToleransi + kIkiliGurultu;
}

} // namespace dengemat
