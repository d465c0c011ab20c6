// Amount rules shared by every figure: rounding to kuruş and the tolerances
// that decide "zero", "balanced" and "disagrees".
//
// Amounts are doubles in the company's currency, debit positive. All rounding
// goes through kurusaYuvarla so that every screen and export agrees.
#pragma once

namespace dengemat {

// An amount shows as zero up to half a kuruş.
inline constexpr double kSifirToleransi = 0.005;
// A trial balance is balanced when its sum of balances is below one kuruş.
inline constexpr double kDenklikToleransi = 0.01;
// A parent row disagrees with its sub-accounts beyond one kuruş.
inline constexpr double kTutarsizlikToleransi = 0.01;

// Rounds to 2 decimals half up towards +infinity: floor(x * 100 + 0.5) / 100,
// so 2.5 kuruş becomes 3 and -2.5 becomes -2. The product x * 100 is taken in
// binary, so 1.005 (stored as 1.00499999...) gives 1.00; that is the house
// rule and every display rounding follows it. Non-finite values pass through.
[[nodiscard]] double kurusaYuvarla(double x);

// Rounds to whole units the same way (floor(x + 0.5)).
[[nodiscard]] double tamaYuvarla(double x);

// |x| <= 0.005.
[[nodiscard]] bool sifirMi(double x);

// |toplam| < 0.01.
[[nodiscard]] bool denkMi(double toplam);

// |a - b| > 0.01, with the binary noise of two 2-decimal amounts ignored so
// that amounts exactly one kuruş apart agree.
[[nodiscard]] bool tutarsizMi(double a, double b);

} // namespace dengemat
