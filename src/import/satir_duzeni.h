// Telling a trial balance from a financial statement by how its rows begin.
#pragma once

#include <span>
#include <string>

#include "import/baslik.h"

namespace dengemat {

// "mizan" when at least as many rows start with an account code as with a
// statement mark ("I -", "A.", "12."), "mali-tablo" when the marks are more,
// "bilinmiyor" when neither occurs. Each row counts by its first non-empty
// cell.
[[nodiscard]] std::string satirDuzeniTahmini(std::span<const HucreSatiri> satirlar);

} // namespace dengemat
