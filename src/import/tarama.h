// How much of a sheet detection looks at.
#pragma once

#include <span>
#include <vector>

#include "import/baslik.h"

namespace dengemat {

// Columns the header search, profiles, layouts and content guess look at.
// Real trial balances have a few dozen; a sheet thousands of columns wide
// would keep the header search busy for minutes. Columns further right can
// still be mapped by hand.
inline constexpr std::size_t kTaramaSutunlari = 256;

// The sheet's rows as detection sees them: the rows themselves, or, when any
// is wider than kTaramaSutunlari, copies cut to that width kept in `depo`.
[[nodiscard]] inline std::span<const HucreSatiri>
taramaSatirlari(const std::vector<HucreSatiri>& satirlar, std::vector<HucreSatiri>& depo) {
    bool genis = false;
    for (const HucreSatiri& satir : satirlar)
        genis = genis || satir.size() > kTaramaSutunlari;
    if (!genis) return satirlar;
    depo.reserve(satirlar.size());
    for (const HucreSatiri& satir : satirlar)
        depo.emplace_back(satir.begin(),
                          satir.begin() + static_cast<std::ptrdiff_t>(
                                              std::min(satir.size(), kTaramaSutunlari)));
    return depo;
}

} // namespace dengemat
