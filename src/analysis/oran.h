// Division for shares, changes and margins: a denominator this close to zero
// is no base, and the ratio is left empty rather than shown as a huge number.
#pragma once

#include <cmath>
#include <optional>

namespace dengemat {

inline constexpr double kEnKucukPayda = 1e-9;

[[nodiscard]] inline std::optional<double> oranHesapla(double pay, double payda) {
    if (std::fabs(payda) < kEnKucukPayda) return std::nullopt;
    return pay / payda;
}

} // namespace dengemat
