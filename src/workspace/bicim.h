// Display of amounts, plain numbers, percentages and figures with a unit, in
// Turkish ("1.234,56") or US ("1,234.56") number formatting.
//
// Rounding to the shown decimals is done here, half up as kurusaYuvarla does
// (floor(x * 10^d + 0.5)), never through printf or a stream, which round
// ties to even.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/sayi_metni.h"
#include "workspace/dil.h"

namespace dengemat {

// Shown for a missing or non-finite value.
inline constexpr std::string_view kBosDeger = "—";

// Amount: the absolute value with exactly `ondalik` decimals and digit
// grouping, in parentheses when x < -0.004 (so -0.003 shows as "0,00").
[[nodiscard]] std::string tutarBicimle(std::optional<double> x, Dil dil, int ondalik = 2);

// Plain number: as tutarBicimle, with a minus sign instead of parentheses.
[[nodiscard]] std::string sayiBicimle(std::optional<double> x, Dil dil, int ondalik = 2);

// A number to be edited: every decimal it carries (at least two, at most
// six), grouped, with a minus sign whenever the digits shown are not all
// zero, so that reading the text back gives the value (to six decimals).
[[nodiscard]] std::string duzenlemeBicimle(double x, Dil dil);

// Ratio as a percentage: x * 100 with `ondalik` decimals, "%12,3" in Turkish
// and "12.3%" in English.
[[nodiscard]] std::string yuzdeBicimle(std::optional<double> x, Dil dil, int ondalik = 1);

// A figure by its unit: "yuzde" percentage, "gun" whole days with " gün" /
// " days", "tutar" amount without decimals, any other unit a number with 2
// decimals followed by "×".
[[nodiscard]] std::string birimliBicimle(std::optional<double> x, std::string_view birim, Dil dil);

} // namespace dengemat
