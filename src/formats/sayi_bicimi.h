// The text a number shows under a fixed-digit number format. An account code
// typed as 120.10 is stored as the number 120.1; its "0.00" format is what
// keeps the last digit, so the readers record the shown text beside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dengemat {

// A format of only zeros and a decimal point: "0.00" is {1, 2}, "000" {3, 0}.
struct SabitBicim {
    std::size_t tamsayiBasamagi = 1; // integer digits shown at least, zero-padded
    std::size_t ondalikBasamagi = 0; // decimals shown always

    bool operator==(const SabitBicim&) const = default;
};

// The fixed-digit form of a workbook format code: zeros, optionally a point
// and more zeros, after an optional locale tag ("[$-41F]0.00"). None for
// everything else, General and amount formats included (grouping, '#', '%',
// exponents, quoted text, dates and times, sections, colours, conditions):
// for those the value is what counts.
[[nodiscard]] std::optional<SabitBicim> sabitBicimCoz(std::string_view kod);

// The number as the format shows it, with '.' as decimal point and no
// grouping: first kept to 15 significant digits as a spreadsheet keeps it,
// then rounded half away from zero. 120.1 under {1, 2} is "120.10".
[[nodiscard]] std::string sabitBicimle(double sayi, SabitBicim bicim);

// The shortest text that reads back as the same double: "120.1", "100".
[[nodiscard]] std::string enKisaMetin(double sayi);

// The text to record for a number cell of an xlsx file: the number under
// its format when that differs from its shortest text; none otherwise.
[[nodiscard]] std::optional<std::string> bicimliGorunenMetin(double sayi, SabitBicim bicim);

// The text to record for a number cell of an ods file, from the text the
// file shows for it: digits with at most one '.' or ',' (a ',' becomes '.'),
// that is the number at that many digits ("120,10" for 120.1, "005" for 5)
// and differs from its shortest text. None otherwise: a sign, grouping
// ("1.234" for 1234) or any other text records nothing.
[[nodiscard]] std::optional<std::string> gosterilenGorunenMetin(double sayi,
                                                                std::string_view gosterilen);

} // namespace dengemat
