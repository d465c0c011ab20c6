// Reading xlsx and xlsm workbooks into sheets of raw cells: shared and
// inline strings (rich runs joined), numbers (dates stay day serials), cached
// formula results, booleans and error values as their text.
#pragma once

#include "base/hata.h"
#include "formats/hucre.h"

#include <string_view>
#include <vector>

namespace dengemat {

// One sheet per worksheet in workbook order; rows with no value are dropped.
// Fails with "tr / en: detail" on a damaged or hostile archive: not a zip,
// entries over the size limits, missing workbook parts, broken XML.
[[nodiscard]] Sonuc<std::vector<Sayfa>> xlsxOku(std::string_view baytlar);

} // namespace dengemat
