// Opens the session on the data folder chosen by --veri, DENGEMAT_VERI or
// the XDG default, with the user key, the system clock and random source.
#pragma once

#include "session/oturum.h"

#include <optional>
#include <string>

namespace dengemat {

[[nodiscard]] Sonuc<std::unique_ptr<Oturum>>
uygulamaOturumuAc(const std::optional<std::string>& veri);

} // namespace dengemat
