// Calendar dates and time stamps as ISO 8601 texts.
#pragma once

#include <chrono>
#include <string>

namespace dengemat {

// The last day of a month as "YYYY-MM-DD", leap years included. A month
// outside 1..12 rolls over into the neighbouring years (13 is January of
// the next year, 0 December of the previous one).
[[nodiscard]] std::string ayinSonGunu(int yil, int ay);

// A UTC time stamp with milliseconds: "2026-06-30T08:15:00.000Z".
[[nodiscard]] std::string zamanDamgasi(std::chrono::system_clock::time_point an);

} // namespace dengemat
