// Drill-down view data: the trial-balance rows a statement line was summed
// from, read in the statement's direction.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "analysis/bilanco.h"
#include "analysis/donem_analizi.h"
#include "workspace/dil.h"

namespace dengemat {

// The sub-account rows of a line, in trial-balance order, as a JSON array:
//   [{"kod": "120.01", "ad": "Müşteri A",
//     "tutar": 500.0, "tutarMetni": "500,00",
//     "borc": 800.0 | null, "alacak": 300.0 | null,
//     "borcMetni": "B 800,00" | "Dr 800.00" | null,     // only when both totals exist
//     "alacakMetni": "A 300,00" | "Cr 300.00" | null}]
// `tutar` is the row's balance, negated when the line's amount is not zero
// and of the opposite sign to the account's balance (liabilities, equity and
// income-statement lines), so the rows add up to the line. `ad` is the row's
// own name in both languages. Empty for the period-result line.
[[nodiscard]] nlohmann::json altHesaplar(const TabloHesabi& hesap, Dil dil);

// The same for the line of account `kod` in the period's balance sheet, else
// in its income statement; an empty array when neither lists it.
[[nodiscard]] nlohmann::json altHesaplar(const DonemAnalizi& analiz, std::string_view kod, Dil dil);

} // namespace dengemat
