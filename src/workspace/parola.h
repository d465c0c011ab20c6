// Password rules and strength for locked company files and backups.
#pragma once

#include "workspace/kayitlar.h"

#include <optional>
#include <string_view>

namespace dengemat {

// The first rule the password breaks, or none when it passes all of them.
[[nodiscard]] std::optional<IkiDilliMetin> parolaKuraliDenetle(std::string_view parola);

// 0 (shorter than 8) to 3 (long, with several kinds of characters).
[[nodiscard]] int parolaGucu(std::string_view parola);

// "çok kısa", "zayıf", "iyi", "güçlü" and their English forms.
[[nodiscard]] IkiDilliMetin parolaGucuAdi(int guc);

} // namespace dengemat
