// Percent-encoding of UTF-8 texts, as carried in the path header of raw file
// writes (a header can only hold ASCII).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dengemat {

// Encodes every byte other than A-Z a-z 0-9 - _ . ! ~ * ' ( ) as %XX.
std::string yuzdeKodla(std::string_view metin);

// Decodes %XX sequences. None for a broken sequence or a result that is not
// valid UTF-8.
std::optional<std::string> yuzdeCoz(std::string_view kodlu);

// True when `metin` is well-formed UTF-8 (no overlongs, no surrogates).
bool gecerliUtf8(std::string_view metin);

} // namespace dengemat
