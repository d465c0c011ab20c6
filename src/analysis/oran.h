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

// The change of a figure between two periods, measured on its size: a cost
// shown as (3,000) that becomes (1,500) changed by -50 %, as a reader of the
// figures sees it. A change from zero, or across zero, has no percentage:
// `anlamsiz` marks it so it can be shown as "n/a" rather than as a blank.
struct Degisim {
    std::optional<double> oran;
    bool anlamsiz = false;

    bool operator==(const Degisim&) const = default;
};

[[nodiscard]] inline Degisim degisimHesapla(double onceki, double simdiki) {
    const bool oncekiSifir = std::fabs(onceki) < kEnKucukPayda;
    const bool simdikiSifir = std::fabs(simdiki) < kEnKucukPayda;
    if (oncekiSifir) return {std::nullopt, !simdikiSifir};
    if (!simdikiSifir && (onceki < 0) != (simdiki < 0)) return {std::nullopt, true};
    return {(std::fabs(simdiki) - std::fabs(onceki)) / std::fabs(onceki), false};
}

// (now - before) / |before|, the relative change of a figure; none from a
// base too close to zero.
[[nodiscard]] inline std::optional<double> goreliDegisim(double simdiki, double onceki) {
    const std::optional<double> d = oranHesapla(simdiki - onceki, std::fabs(onceki));
    return d && std::isfinite(*d) ? d : std::nullopt;
}

} // namespace dengemat
