// A large company for the benchmarks: 24 periods of 5,000 trial-balance rows
// spread over the chart's accounts, balances from a fixed-seed generator so
// every run reads the same company.
#pragma once

#include <vector>

#include "workspace/kayitlar.h"

namespace dengemat {

[[nodiscard]] std::vector<Donem> buyukSirket();

} // namespace dengemat
