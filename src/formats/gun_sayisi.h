// Dates, times and durations written as text, turned into workbook day
// serials: whole days since 1899-12-30, the time of day as a fraction. The
// ods and xls readers get dates as text; the import expects serials, as xlsx
// files store them.
#pragma once

#include <optional>
#include <string_view>

namespace dengemat {

// "YYYY-MM-DD", optionally followed by 'T' or a blank and a time as for
// saatGunKesri. With `artikYilHatasi` the serial is the one a spreadsheet
// shows in its 1900 date system, which counts a 29 February 1900 that never
// was: that day is 60 and earlier days are one less than their distance from
// 1899-12-30 (1900-01-01 is 1). None for anything else, an impossible date
// included.
[[nodiscard]] std::optional<double> tarihGunSayisi(std::string_view metin, bool artikYilHatasi);

// "HH:MM:SS" with optional fraction of a second, hours 0-24, as a fraction
// of a day. None for anything else.
[[nodiscard]] std::optional<double> saatGunKesri(std::string_view metin);

// An ISO 8601 duration as ods time values write it ("PT12H30M00S",
// "-P1DT2H", "PT0.5S") in days. None for anything else, years and months
// included, since their length in days is not fixed.
[[nodiscard]] std::optional<double> sureGunSayisi(std::string_view metin);

} // namespace dengemat
