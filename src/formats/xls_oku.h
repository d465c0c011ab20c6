// Reading Excel 97-2003 workbooks (.xls) into sheets of raw cells through
// FreeXL: numbers, texts, dates and times turned back into day serials, and
// the cached results of formula cells, which FreeXL skips.
#pragma once

#include <string_view>
#include <vector>

#include "base/hata.h"
#include "formats/hucre.h"

namespace dengemat {

// One sheet per worksheet in workbook order; rows with no value are dropped.
// FreeXL reads files only, so the bytes pass through a private temporary
// file that is unlinked as soon as FreeXL has it open. Fails with "tr / en:
// detail" for what is not an xls workbook, a password-protected one, one
// whose formula results cannot be read, a sheet over the row or column
// limits and a workbook over the cell or text limits.
[[nodiscard]] Sonuc<std::vector<Sayfa>> xlsOku(std::string_view baytlar);

} // namespace dengemat
