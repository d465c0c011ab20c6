// Building the mapping table and its conflict list.
#include "workspace/esleme.h"

#include <algorithm>
#include <functional>
#include <set>

namespace dengemat {

// A set ordered by greater drops duplicate lengths and yields them longest first: prefixes "1",
// "12", "120" and "150" give 3, 2, 1.
std::vector<std::size_t> onekUzunluklari(const std::map<std::string, std::string>& tablo) {
    std::set<std::size_t, std::greater<>> uzunluklar;
    for (const auto& [onek, ana] : tablo)
        uzunluklar.insert(onek.size());
    return {uzunluklar.begin(), uzunluklar.end()};
}

HesapEslemeTablosu eslemeTablosuKur(std::span<const EslemeYamasi> yamalar) {
    HesapEslemeTablosu sonuc;
    std::map<std::string, std::vector<std::string>> koyanlar; // prefix -> setters, first first
    for (const EslemeYamasi& yama : yamalar) {
        if (!yama.acik) continue;
        for (const HesapEslemeGirdisi& girdi : yama.hesapEsleme) {
            sonuc.tablo[girdi.onek] = girdi.ana;
            std::vector<std::string>& ids = koyanlar[girdi.onek];
            // Each patch is counted once per prefix, so a patch listing the same prefix twice is
            // not a conflict.
            if (std::find(ids.begin(), ids.end(), yama.id) == ids.end()) ids.push_back(yama.id);
        }
    }
    for (auto& [onek, ids] : koyanlar) {
        if (ids.size() > 1) sonuc.cakisma.emplace(onek, std::move(ids));
    }
    // Taken from the final table, after every override.
    sonuc.uzunluklar = onekUzunluklari(sonuc.tablo);
    return sonuc;
}

} // namespace dengemat
