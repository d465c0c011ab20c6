// Strict UTF-8 decoding and encoding (RFC 3629).
#include "formula/dax/utf8.h"

namespace dengemat::dax {

std::optional<KodNoktasi> kodNoktasiOku(std::string_view metin) {
    if (metin.empty()) return std::nullopt;
    const auto bayt = [&](std::size_t sira) { return static_cast<unsigned char>(metin[sira]); };
    const unsigned char ilk = bayt(0);
    if (ilk < 0x80) return KodNoktasi{ilk, 1};
    std::size_t uzunluk = 0;
    char32_t deger = 0;
    char32_t enKucuk = 0; // below this the sequence is overlong
    // The lead byte's high bits give the length; continuation bytes (10xxxxxx) and bytes from 0xF8
    // up match no branch and are refused.
    if ((ilk & 0xE0) == 0xC0) {
        uzunluk = 2, deger = ilk & 0x1Fu, enKucuk = 0x80;
    } else if ((ilk & 0xF0) == 0xE0) {
        uzunluk = 3, deger = ilk & 0x0Fu, enKucuk = 0x800;
    } else if ((ilk & 0xF8) == 0xF0) {
        uzunluk = 4, deger = ilk & 0x07u, enKucuk = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused rather than read past it.
    if (metin.size() < uzunluk) return std::nullopt;
    for (std::size_t sira = 1; sira < uzunluk; ++sira) {
        if ((bayt(sira) & 0xC0) != 0x80) return std::nullopt;
        deger = (deger << 6) | (bayt(sira) & 0x3Fu);
    }
    // Overlong forms fail the minimum: C0 80 decodes to 0, below 0x80. Lead bytes F5 to F7 pass
    // the masks but give values above 0x10FFFF.
    if (deger < enKucuk || deger > 0x10FFFF || (deger >= 0xD800 && deger <= 0xDFFF))
        return std::nullopt;
    return KodNoktasi{deger, uzunluk};
}

void utf8Ekle(std::string& hedef, char32_t nokta) {
    const auto ekle = [&](char32_t parca) { hedef.push_back(static_cast<char>(parca)); };
    // The length is picked from the value alone, with no check, so callers must pass a code point
    // as the decoder returns one.
    if (nokta < 0x80) {
        ekle(nokta);
    } else if (nokta < 0x800) {
        ekle(0xC0 | (nokta >> 6));
        ekle(0x80 | (nokta & 0x3F));
    } else if (nokta < 0x10000) {
        ekle(0xE0 | (nokta >> 12));
        ekle(0x80 | ((nokta >> 6) & 0x3F));
        ekle(0x80 | (nokta & 0x3F));
    } else {
        ekle(0xF0 | (nokta >> 18));
        ekle(0x80 | ((nokta >> 12) & 0x3F));
        ekle(0x80 | ((nokta >> 6) & 0x3F));
        ekle(0x80 | (nokta & 0x3F));
    }
}

bool gecerliUtf8Mi(std::string_view metin) {
    // An empty text is valid; each step removes one decoded character.
    while (!metin.empty()) {
        const auto nokta = kodNoktasiOku(metin);
        if (!nokta) return false;
        metin.remove_prefix(nokta->uzunluk);
    }
    return true;
}

} // namespace dengemat::dax
