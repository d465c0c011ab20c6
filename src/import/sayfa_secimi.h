// Choosing the sheet of a workbook that holds the trial balance.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "formats/hucre.h"
#include "import/esleme_motoru.h"

namespace dengemat {

// The mapping a sheet is read with before any layout: the engine's, or for a
// headerless sheet without a saved mapping the content guess when it maps at
// least as many fields (nothing is then missing).
struct MotorEslemesi {
    Esleme esleme;
    std::vector<IkiDilliMetin> eksik;
    bool icerikten = false; // the content guess was taken
};
[[nodiscard]] MotorEslemesi motorEslemesi(const MotorSonucu& motor,
                                          std::span<const HucreSatiri> satirlar);

struct SayfaSecimi {
    std::size_t sayfa = 0; // index into the sheets given
    MotorSonucu motor;
    Esleme esleme; // the engine's mapping, or the content guess's
    std::vector<IkiDilliMetin> eksik;
    bool icerikten = false; // the content guess was taken
    double puan = 0;
    bool gizli = false; // a hidden sheet not chosen by name: any visible one comes first
};

// Maps every sheet (only the named one when a name is given) and keeps the
// best: mapped fields, +3 with a header row, +5 with a saved mapping, -3 per
// missing entry, + min(3, rows / 50); the earlier sheet on equal scores;
// visible sheets before hidden ones. A
// headerless sheet without a saved mapping takes the content guess when it
// maps at least as many fields. None when there is no sheet, or no sheet of
// the given name.
[[nodiscard]] std::optional<SayfaSecimi> sayfaSec(std::span<const Sayfa> sayfalar,
                                                  std::optional<std::string_view> secilen,
                                                  std::span<const KayitliEsleme> kayitlilar);

} // namespace dengemat
