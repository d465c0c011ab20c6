// The system's reasons for a failed file operation in both languages, so a
// screen never shows an untranslated system message for the common cases.
#pragma once

#include "base/hata.h"

#include <string_view>

namespace dengemat {

// The reason for an errno value, as "tr / en"; the system's own text for a
// value without a translation.
[[nodiscard]] std::string sistemNedeni(int kod);

// The same for the bare system message a file function answered with (the
// text of strerror); any other text is returned as it is.
[[nodiscard]] std::string sistemNedeni(std::string_view mesaj);

} // namespace dengemat
