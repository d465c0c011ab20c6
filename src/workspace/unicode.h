// UTF-8 plumbing for the text rules: code points in and out, and which code
// points count as white space.
#pragma once

#include <string>
#include <string_view>

namespace dengemat {

// Decodes UTF-8; each invalid sequence becomes U+FFFD.
[[nodiscard]] std::u32string kodNoktalari(std::string_view metin);

// Encodes code points as UTF-8.
[[nodiscard]] std::string utf8Yaz(std::u32string_view noktalar);

// Unicode white space, plus the byte-order mark that spreadsheets leave in
// front of texts.
[[nodiscard]] bool beyazBoslukMu(char32_t c);

// The text without white space at either end.
[[nodiscard]] std::string kirp(std::string_view metin);

} // namespace dengemat
