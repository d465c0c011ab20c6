// Column lookup in a table value.
#include "formula/dax/tablo.h"

#include "formula/dax/ad.h"

namespace dengemat::dax {

std::optional<std::size_t> sutunAra(const std::vector<std::string>& sutunlar, std::string_view ad) {
    for (std::size_t i = 0; i < sutunlar.size(); ++i)
        if (sutunlar[i] == ad) return i;
    // Reached only when no name matches exactly, so an exact match at any index beats an earlier
    // key match; among key matches the lowest index wins.
    const std::string anahtar = adAnahtari(ad);
    for (std::size_t i = 0; i < sutunlar.size(); ++i)
        if (adAnahtari(sutunlar[i]) == anahtar) return i;
    return std::nullopt;
}

} // namespace dengemat::dax
