// The period a file name points at: "mizan_2025_06.xlsx" is June 2025.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace dengemat {

struct YilAy {
    int yil = 0;
    int ay = 12;

    bool operator==(const YilAy&) const = default;
};

// Over baslikNormal of the name: the first four-digit year 2000-2099 (none:
// none); the month is the first Turkish month name found, in calendar
// order, else a number 1-12 right after the year or right before it with at
// most two non-digits between, else 12.
[[nodiscard]] std::optional<YilAy> dosyaAdindanDonem(std::string_view dosyaAdi);

// Where the period settings start: this year (UTC), the month before this
// one, at least 1 (in January: January).
[[nodiscard]] YilAy varsayilanDonem(std::chrono::system_clock::time_point simdi);

} // namespace dengemat
