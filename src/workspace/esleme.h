// The account-code mapping table built from the enabled content patches.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "workspace/kayitlar.h"

namespace dengemat {

// One {onek, ana} entry of a patch: a dotless code prefix and its main account.
struct HesapEslemeGirdisi {
    std::string onek;
    std::string ana; // empty: rows under the prefix belong to no account
};

// What the table needs of an installed patch.
struct EslemeYamasi {
    std::string id;
    bool acik = true; // enabled
    std::vector<HesapEslemeGirdisi> hesapEsleme;
};

// Walks the enabled patches in list order; a later patch overrides an earlier
// one, and a prefix set by more than one patch is recorded in `cakisma`.
[[nodiscard]] HesapEslemeTablosu eslemeTablosuKur(std::span<const EslemeYamasi> yamalar);

// The distinct prefix lengths of a table, longest first.
[[nodiscard]] std::vector<std::size_t>
onekUzunluklari(const std::map<std::string, std::string>& tablo);

} // namespace dengemat
