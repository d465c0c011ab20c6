// Sample data: two balanced periods of a made-up trading company, for trying
// the program without a file of one's own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/kayitlar.h"

namespace dengemat {

// The periods "2025/12" (12 months) and "2026/06" (6 months), source "DEMO",
// marked as sample data, loaded at `simdi` (an ISO time stamp), with ids
// from `kimlikUret`. Each trial balance balances: a "570" row takes minus
// the sum of the listed balances; bank, customer and supplier sub-accounts
// get a parent row that agrees with them.
[[nodiscard]] std::vector<Donem> ornekDonemler(std::string_view simdi,
                                               const std::function<std::string()>& kimlikUret);

} // namespace dengemat
