// Calendar dates and time stamps as ISO 8601 texts.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "workspace/dil.h"

namespace dengemat {

// The last day of a month as "YYYY-MM-DD", leap years included. A month
// outside 1..12 rolls over into the neighbouring years (13 is January of
// the next year, 0 December of the previous one).
[[nodiscard]] std::string ayinSonGunu(int yil, int ay);

// A UTC time stamp with milliseconds: "2026-06-30T08:15:00.000Z".
[[nodiscard]] std::string zamanDamgasi(std::chrono::system_clock::time_point an);

// A date as the user reads it: "31.12.2024" in Turkish, "2024-12-31" in
// English. Takes the date part of any ISO text; anything else is returned
// as it is, so nothing is hidden.
[[nodiscard]] std::string tarihBicimle(std::string_view iso, Dil dil);

// A time stamp (as zamanDamgasi writes it) in local time, to the minute:
// "16.12.2026 08:09" / "2026-12-16 08:09". `yerelFark` is the local offset
// from UTC at that moment; anything unreadable is returned as it is.
[[nodiscard]] std::string zamanBicimle(std::string_view damga, Dil dil,
                                       std::chrono::minutes yerelFark);

// Seconds since 1970 read as a time point, for file times.
[[nodiscard]] std::string zamanBicimle(std::chrono::system_clock::time_point an, Dil dil,
                                       std::chrono::minutes yerelFark);

} // namespace dengemat
