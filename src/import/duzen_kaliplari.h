// Known column layouts of trial-balance exports, and finding one in a table.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "import/baslik.h"
#include "import/mizan_semasi.h"

namespace dengemat {

// One column of a layout. The field "yok" marks a column that is recognised
// and deliberately not mapped (opening balances, filters).
struct DuzenSutunu {
    std::string alan;
    std::vector<std::string> desenler; // compared with baslikNormal cells as written
    bool zorunlu = false;
};

struct DuzenKalibi {
    std::string id;
    IkiDilliMetin ad;
    std::vector<DuzenSutunu> sutunlar; // in the order they appear
    std::optional<IkiDilliMetin> notu;
};

// The six layouts, in matching order.
[[nodiscard]] const std::vector<DuzenKalibi>& duzenKaliplari();

struct DuzenEslesmesi {
    const DuzenKalibi* duzen = nullptr; // points into duzenKaliplari()
    int baslikSatiri = -1;
    Esleme esleme;
    double puan = 0;                  // 1 for full matches, 0.6 for partial ones, averaged
    std::size_t bulunan = 0;          // columns found
    std::vector<std::size_t> atlanan; // zero-based positions of "yok" columns
};

// The best header row for the layout among the first 40 rows: its columns
// are looked for left to right, each at or after the cell after the last
// one found, first as a whole cell, then as a cell beginning or ending with
// the pattern as a separate word. A missing required column rules the row
// out. None when no row fits.
[[nodiscard]] std::optional<DuzenEslesmesi> duzenEslestir(std::span<const HucreSatiri> satirlar,
                                                          const DuzenKalibi& duzen);

} // namespace dengemat
