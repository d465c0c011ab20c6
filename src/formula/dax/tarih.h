// Dates in DAX values are texts. A text is read as a date when it begins
// with year, "-" or "/", month, "-" or "/", day ("2026-1-5", "2026/01/05",
// "2026-01-05T00:00") or is day "." month "." four-digit year
// ("5.1.2026"); anything else is not a date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dengemat::dax {

// The date's day number: days since 1970-01-01 (negative before). None when
// the text is not a date or names a day that does not exist (2026-02-30).
[[nodiscard]] std::optional<std::int64_t> tarihGunu(std::string_view metin);

// "YYYY-MM-DD" of a day number.
[[nodiscard]] std::string tarihMetni(std::int64_t gun);

} // namespace dengemat::dax
