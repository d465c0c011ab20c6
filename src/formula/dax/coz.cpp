// Limits, then tokens, then the parser.
#include "formula/dax/coz.h"

#include <algorithm>

#include "formula/dax/mesajlar.h"
#include "formula/dax/parser.h"
#include "formula/dax/sinirlar.h"
#include "formula/dax/token.h"

namespace dengemat::dax {

Sonuc<DaxIfade> daxCoz(std::string_view metin) {
    // Characters are the bytes that start a UTF-8 sequence; a broken
    // sequence is the scanner's to refuse.
    const auto karakterler = std::count_if(metin.begin(), metin.end(), [](char bayt) {
        return (static_cast<unsigned char>(bayt) & 0xC0) != 0x80;
    });
    if (static_cast<std::size_t>(karakterler) > enUzunMetin) return metinCokUzun();
    auto tokenler = tokenlaraAyir(metin);
    if (!tokenler) return tokenler.hata();
    return DaxParser(std::move(*tokenler)).parse();
}

} // namespace dengemat::dax
