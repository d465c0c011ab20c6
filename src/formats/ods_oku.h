// Reading OpenDocument spreadsheets (.ods) into sheets of raw cells: numbers,
// percentages and currency as numbers, dates and times as day serials,
// booleans as TRUE/FALSE, everything else as the text the cell shows.
#pragma once

#include <string_view>
#include <vector>

#include "base/hata.h"
#include "formats/hucre.h"

namespace dengemat {

// One sheet per table in document order; rows with no value are dropped.
// Repeated cells and rows are expanded, except empty ones, which only move
// the position (files end with a million empty rows). A number shown with
// more digits than its value keeps that text in gorunenMetinler.
// Fails with "tr / en: detail" on a damaged or hostile archive, a password-
// protected file, a repeated value past the row or column limit, and a
// workbook over the cell or text limits (formats/sinirlar.h).
[[nodiscard]] Sonuc<std::vector<Sayfa>> odsOku(std::string_view baytlar);

} // namespace dengemat
