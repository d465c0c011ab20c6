// UTF-8 for the DAX reader. A text is checked before its pieces go into
// trees and messages, which end up in JSON: a broken byte must be refused
// where it is found, not later by the JSON writer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dengemat::dax {

struct KodNoktasi {
    char32_t deger;
    std::size_t uzunluk; // bytes it took
};

// The code point at the start of `metin`; none for an empty text, a broken,
// truncated or overlong sequence, a surrogate or a value above U+10FFFF.
[[nodiscard]] std::optional<KodNoktasi> kodNoktasiOku(std::string_view metin);

// Appends the UTF-8 form of a valid code point.
void utf8Ekle(std::string& hedef, char32_t nokta);

// True when the whole text is valid UTF-8.
[[nodiscard]] bool gecerliUtf8Mi(std::string_view metin);

} // namespace dengemat::dax
