// `dengemat mizan-oku FILE [--sayfa NAME] [--json]`: reads a trial-balance
// text file (CSV, tab-separated, "Unicode Text"), maps its columns and
// prints the mapping, the period it would add and the rows left out.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace dengemat {

// The verb body. With `json` one object {"tespit", "esleme", "donem",
// "hatalar"}: tespit is the program and layout detection (program, duzen,
// guven, uyusma, adaylar, notlar, ...) with the generic engine's header row,
// signature, suggestions and what is missing, and the row-style guess;
// esleme is the mapping the rows were built with; donem is a Donem with its
// rows, dated from the file name (else the month before the current one);
// hatalar lists the rows left out with one-based sheet row numbers.
// Otherwise a readable summary. An unreadable file or an unknown sheet
// prints one bilingual line on `err` and returns 2; a file from which no
// row could be built prints the result, says so on `err` and returns 1;
// else 0.
int fiilMizanOku(const std::string& dosya, const std::optional<std::string>& sayfa, bool json,
                 std::ostream& out, std::ostream& err);

} // namespace dengemat
