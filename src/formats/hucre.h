// Cells and sheets as every reader hands them on: raw values, no meaning yet.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace dengemat {

// A cell: a number, a text, or nothing. Workbook dates stay day serials.
using HucreDegeri = std::variant<std::monostate, double, std::string>;

// One sheet of a file. For a text file the name is the file name. Rows may
// differ in length; a missing cell reads as empty.
struct Sayfa {
    std::string ad;
    std::vector<std::vector<HucreDegeri>> satirlar;

    bool operator==(const Sayfa&) const = default;
};

// True for the empty cell and for a text of zero length.
[[nodiscard]] inline bool hucreBosMu(const HucreDegeri& hucre) {
    if (std::holds_alternative<std::monostate>(hucre)) return true;
    const auto* metin = std::get_if<std::string>(&hucre);
    return metin != nullptr && metin->empty();
}

} // namespace dengemat
