// Finding the header row of a table and the signature that names its layout.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "formats/hucre.h"
#include "import/mizan_semasi.h"

namespace dengemat {

using HucreSatiri = std::vector<HucreDegeri>;

// The zero-based header row among the first 40 rows, or -1: the row with the
// most cells whose best metinBenzerligi against any synonym of the schema is
// at least 0.75, at least two such cells; the upper row on equal counts.
// Rows with fewer than two non-empty cells are not considered.
[[nodiscard]] int baslikSatiriBul(std::span<const HucreSatiri> satirlar, const AlanSemasi& sema);

// The header cells through baslikNormal, empty ones dropped, joined by "|".
[[nodiscard]] std::string baslikImzasi(const HucreSatiri& baslik);

} // namespace dengemat
