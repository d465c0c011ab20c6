// Mapping a table that has no header row, from its contents alone.
#pragma once

#include <span>

#include "import/baslik.h"
#include "import/mizan_semasi.h"

namespace dengemat {

// Over the first 60 rows (n = rows looked at, blank ones included): the code
// column is the first where at least n/2 cells are account codes (none: an
// empty mapping); the name column the first other one where at least n/2
// cells are texts that do not read as amounts; every other column where at
// least 0.8 n cells are amounts or empty, one at least an amount, holds
// amounts. Four or more amount columns give debit, credit, debit balance and
// credit balance; two or three give debit and credit; one gives the balance.
[[nodiscard]] Esleme icerikTahmini(std::span<const HucreSatiri> satirlar);

} // namespace dengemat
