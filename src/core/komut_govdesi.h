// A JSON command body turned into the command's arguments, the one step of
// a request that reads bytes from outside before any command runs.
#pragma once

#include "base/hata.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace dengemat {

// The arguments in `govde`, read within the bounded reader's limits; an
// empty body is an empty object. A refusal names the command `ad`: past the
// limits it keeps the reader's error (jsonSiniriAsildi tells it apart),
// anything else is "geçersiz JSON / invalid JSON".
[[nodiscard]] Sonuc<nlohmann::json> komutArgumanlari(std::string_view ad, std::string_view govde);

} // namespace dengemat
