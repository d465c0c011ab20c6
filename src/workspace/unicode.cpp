// UTF-8 decoding and encoding through ICU's macros.
#include "workspace/unicode.h"

#include <algorithm>
#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace dengemat {

std::u32string kodNoktalari(std::string_view metin) {
    std::u32string noktalar;
    noktalar.reserve(metin.size());
    const auto* bayt = reinterpret_cast<const std::uint8_t*>(metin.data());
    const std::size_t uzunluk = metin.size();
    std::size_t konum = 0;
    while (konum < uzunluk) {
        const auto c = static_cast<std::uint8_t>(bayt[konum]);
        if (c < 0x80) { // the common case, and U8_NEXT takes int32 offsets
            noktalar.push_back(c);
            ++konum;
            continue;
        }
        // Decode one sequence from a window of at most 4 bytes.
        const auto pencere = static_cast<std::int32_t>(std::min<std::size_t>(4, uzunluk - konum));
        std::int32_t i = 0;
        UChar32 nokta = 0;
        U8_NEXT(bayt + konum, i, pencere, nokta);
        noktalar.push_back(nokta < 0 ? U'\uFFFD' : static_cast<char32_t>(nokta));
        konum += static_cast<std::size_t>(i);
    }
    return noktalar;
}

std::string utf8Yaz(std::u32string_view noktalar) {
    std::string metin;
    metin.reserve(noktalar.size());
    for (const char32_t c : noktalar) {
        std::uint8_t tampon[4];
        std::int32_t i = 0;
        auto nokta = static_cast<UChar32>(c);
        if (nokta > 0x10FFFF || U_IS_SURROGATE(nokta)) nokta = 0xFFFD; // not a scalar value
        U8_APPEND_UNSAFE(tampon, i, nokta); // 4 bytes always hold one scalar value
        metin.append(reinterpret_cast<const char*>(tampon), static_cast<std::size_t>(i));
    }
    return metin;
}

bool beyazBoslukMu(char32_t c) {
    return c == U'\uFEFF' || u_isUWhiteSpace(static_cast<UChar32>(c));
}

namespace {

bool asciiBoslukMu(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

std::string kirp(std::string_view metin) {
    // Pure ASCII needs no decoding: its only white space is tab to carriage
    // return and the blank. Anything else takes the full path, which also
    // turns invalid bytes into U+FFFD.
    bool ascii = true;
    for (const char c : metin)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
        std::size_t bas = 0;
        std::size_t son = metin.size();
        while (bas < son && asciiBoslukMu(metin[bas]))
            ++bas;
        while (son > bas && asciiBoslukMu(metin[son - 1]))
            --son;
        return std::string(metin.substr(bas, son - bas));
    }
    const std::u32string noktalar = kodNoktalari(metin);
    std::size_t bas = 0;
    std::size_t son = noktalar.size();
    while (bas < son && beyazBoslukMu(noktalar[bas]))
        ++bas;
    while (son > bas && beyazBoslukMu(noktalar[son - 1]))
        --son;
    return utf8Yaz(std::u32string_view(noktalar).substr(bas, son - bas));
}

} // namespace dengemat
