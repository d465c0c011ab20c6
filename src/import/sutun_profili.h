// What each column of a table holds, measured over a sample of its rows.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "import/baslik.h"

namespace dengemat {

// One column. Each ratio is matching non-empty cells / max(1, non-empty
// cells), except bosOrani.
struct SutunProfili {
    std::size_t index = 0;
    std::string baslik;                // header cell as text, "" without a header row
    std::string normal;                // its baslikNormal
    std::vector<std::string> ornekler; // first 4 non-empty values as text
    double sayiOrani = 0;              // numbers and amount-like texts
    double tarihOrani = 0;             // dates and day serials
    double kodOrani = 0;               // account codes
    double kodAdOrani = 0;             // "code name" in one cell
    double metinOrani = 0;             // texts with a letter that are not side words
    double yonOrani = 0;               // side words
    double bosOrani = 0;               // 1 - non-empty cells / max(1, rows looked at)

    bool operator==(const SutunProfili&) const = default;
};

// Rows a profile looks at below the header row (or from the top).
inline constexpr std::size_t kProfilSatiri = 200;

// One profile per column of the widest row, over at most 200 rows below the
// header row (the first 200 rows when baslikSatiri is -1).
[[nodiscard]] std::vector<SutunProfili> sutunProfilleri(std::span<const HucreSatiri> satirlar,
                                                        int baslikSatiri);

} // namespace dengemat
