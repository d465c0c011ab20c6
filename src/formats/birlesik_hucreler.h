// Merged cells: a workbook keeps a merged range's value in its top-left cell
// only, while an export's two-row header merges "Hesap Kodu" down over both
// rows. Carrying the value over the range lets each row read as it is seen.
#pragma once

#include <cstddef>
#include <span>

#include "base/hata.h"
#include "formats/hucre.h"
#include "formats/hucre_butcesi.h"

namespace dengemat {

// One merged range: the sheet's own one-based row numbers, zero-based columns.
struct BirlesikAralik {
    std::size_t ilkSatir = 1;
    std::size_t ilkSutun = 0;
    std::size_t sonSatir = 1;
    std::size_t sonSutun = 0;
};

// Copies each range's top-left value (and the text its format shows) into
// the range's empty cells on rows the sheet kept. Counts what it adds in the
// budget; fails, on a range set that would visit more cells than a
// workbook may hold, with a file error.
[[nodiscard]] Durum birlesikleriDoldur(Sayfa& sayfa, std::span<const BirlesikAralik> araliklar,
                                       HucreButcesi& butce);

} // namespace dengemat
