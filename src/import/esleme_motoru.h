// The generic mapping engine: which column holds which field, from header
// words and column contents, or from a mapping the user saved for the same
// header.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "import/baslik.h"
#include "import/mizan_semasi.h"
#include "import/sutun_profili.h"

namespace dengemat {

// A mapping the user confirmed, found again by its header signature.
struct KayitliEsleme {
    std::string imza;
    std::string sema;
    Esleme esleme;
    std::vector<std::string> basliklar;
    std::string ad;    // file name without extension
    std::string tarih; // time stamp

    bool operator==(const KayitliEsleme&) const = default;
};

struct AlanOnerisi {
    std::string alan;
    std::optional<std::size_t> sutun;
    double guven = 0; // 0..1
    IkiDilliMetin neden;

    bool operator==(const AlanOnerisi&) const = default;
};

struct MotorSonucu {
    std::string sema;
    int baslikSatiri = -1;
    std::vector<SutunProfili> sutunlar;
    Esleme esleme;
    std::vector<AlanOnerisi> oneriler; // one per field, in schema order
    std::string imza;                  // "" without a header row
    bool kayitli = false;              // a saved mapping was used
    std::vector<IkiDilliMetin> eksik;  // what is missing, as warnings
};

// Maps the columns of a table. A saved mapping for this schema and header
// signature wins, minus fields pointing past the last column; otherwise each
// (field, column) pair is scored on header similarity and content and the
// best pairs are assigned greedily, a second matching debit or credit column
// to the right of the first going to the balance field. Never fails.
[[nodiscard]] MotorSonucu genelEslemeMotoru(std::span<const HucreSatiri> satirlar,
                                            const AlanSemasi& sema,
                                            std::span<const KayitliEsleme> kayitlilar);

// The missing-field warnings for a mapping.
[[nodiscard]] std::vector<IkiDilliMetin> eksikAlanlar(const Esleme& esleme, const AlanSemasi& sema);

} // namespace dengemat
