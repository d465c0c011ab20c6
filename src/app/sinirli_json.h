// Reading the JSON documents the command line takes (periods, lists of
// periods) with limits on size, nesting and value count, so a hostile or
// broken file gives a clear error instead of exhausting memory.
#pragma once

#include "base/hata.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace dengemat {

// Trial balances with every customer as a sub-account reach a few hundred
// thousand rows; more than this is not a trial balance.
inline constexpr std::size_t kEnCokSatir = 500'000;

// The file's JSON, or a bilingual error naming what is wrong.
[[nodiscard]] Sonuc<nlohmann::json> sinirliJsonOku(const std::string& dosyaYolu);

} // namespace dengemat
