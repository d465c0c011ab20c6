// Splitting delimited text (CSV, tab-separated, semicolon lists) into cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/hata.h"

namespace dengemat {

using MetinSatirlari = std::vector<std::vector<std::string>>;

// The delimiter of a text: of ";", tab, "," and "|", the one that occurs
// most often in the first five lines; on a tie the earlier in that order.
[[nodiscard]] char ayiriciSec(std::string_view metin);

// The text split into rows of text cells. Outside quotes a double quote
// opens a quoted field, the delimiter ends a field and LF, CR or CRLF ends a
// row; inside quotes "" is one quote, a lone quote closes the field and
// everything else, delimiters and line breaks included, is kept. A last row
// without a line break is kept; an empty line is a row of one empty cell.
// Fails only when the text has more rows or cells in a row than the readers
// accept (formats/sinirlar.h).
[[nodiscard]] Sonuc<MetinSatirlari> csvBol(std::string_view metin);

} // namespace dengemat
