// Shapes of cell contents that tell columns apart: account codes, amounts,
// dates, balance-side words. Each test takes the cell as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "formats/hucre.h"

namespace dengemat {

// A cell as trimmed text: a number in its shortest decimal form ("100",
// "102.01"), a text trimmed, none as "".
[[nodiscard]] std::string hucreMetni(const HucreDegeri& hucre);

// An account code: a digit 1-9, two more digits, then groups of an optional
// separator (dot, blank, hyphen, underscore) and digits. The whole text.
[[nodiscard]] bool hesapKoduGibi(std::string_view metin);

// An account code as a code column holds it: the code shape, exactly three
// digits before any separator, and a main account the chart knows (classes 8
// and 9 are the company's own). Amounts such as "1500" or "12345.67" fit the
// bare shape, so columns are judged by this one.
[[nodiscard]] bool hesapKoduHucresi(std::string_view metin);

// Code and name in one cell, "120.01 Alıcılar": a code whose separators are
// dot, hyphen or underscore only, blanks, then a non-blank text. Gives the
// code and the trimmed name, or none.
[[nodiscard]] std::optional<std::pair<std::string, std::string>>
kodVeAdAyir(std::string_view metin);

// A text that looks like an amount: an optional sign or opening parenthesis,
// digits, dots, commas and blanks, an optional closing parenthesis, an
// optional trailing minus, an optional suffix b, a, tl or try in any case;
// at least one digit.
[[nodiscard]] bool tutarMetniGibi(std::string_view metin);

// A date: yyyy-mm-dd, or d.m.yy with 1-2, 1-2 and 2-4 digits, separated by
// ".", "/" or "-"; or a whole number 20000-80000 (a workbook day serial).
[[nodiscard]] bool tarihGibi(const HucreDegeri& hucre);

// A balance-side word: after baslikNormal one of b, a, d, c, borc, alacak,
// dr, cr, debit, credit, borclu, alacakli.
[[nodiscard]] bool yonKelimesiMi(std::string_view metin);

// Holds a Latin or Turkish letter.
[[nodiscard]] bool harfIceriyor(std::string_view metin);

} // namespace dengemat
