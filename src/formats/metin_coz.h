// Turning the bytes of a text file into UTF-8, whatever program wrote it.
#pragma once

#include <string>
#include <string_view>

namespace dengemat {

// The bytes as UTF-8 text:
//  - a UTF-16 byte-order mark (FF FE little endian, FE FF big endian), as
//    spreadsheets write "Unicode Text", decodes the rest as UTF-16; unpaired
//    surrogates and an odd last byte become U+FFFD;
//  - strictly valid UTF-8 is kept, without a leading byte-order mark;
//  - anything else is windows-1254, the Turkish Windows code page; its five
//    unassigned bytes become U+FFFD.
// Never fails: every byte sequence is some text.
[[nodiscard]] std::string metinCoz(std::string_view baytlar);

// Appends a code point as UTF-8; a surrogate or anything past U+10FFFF
// becomes U+FFFD.
void utf8Ekle(std::string& hedef, char32_t nokta);

// True when the bytes are strictly valid UTF-8 (no overlong forms, no
// surrogates, nothing past U+10FFFF, no cut-off sequence).
[[nodiscard]] bool gecerliUtf8Mi(std::string_view baytlar);

} // namespace dengemat
