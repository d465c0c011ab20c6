// How DAX names are compared. Variable, table, column and measure names match
// without regard to case, the Turkish way, so "GELİR", "Gelir" and "gelir"
// are one name; and "ı" counts as "i", so "KDV Iade", typed without Turkish
// letters, finds "KDV İade".
// Function names are upper-cased in ASCII only, as they are all ASCII.
#pragma once

#include <string>
#include <string_view>

namespace dengemat::dax {

// The key two names share when they match: Turkish lower case ("I" → "ı",
// "İ" → "i"), then "ı" → "i". The name must be valid UTF-8.
[[nodiscard]] std::string adAnahtari(std::string_view ad);

// ASCII letters in upper case, every other character as it is.
[[nodiscard]] std::string asciiBuyuk(std::string_view ad);

// Equal when upper-cased in ASCII (keywords, function names).
[[nodiscard]] bool asciiEsit(std::string_view sol, std::string_view sag);

} // namespace dengemat::dax
