// Text decoding: UTF-16 by byte-order mark, strict UTF-8, else windows-1254.
#include "formats/metin_coz.h"

#include <array>
#include <cstdint>

namespace dengemat {

namespace {

// U+FFFD, the Unicode replacement character.
constexpr char32_t kYerine = U'\uFFFD';

std::string utf16Coz(std::string_view baytlar, bool kucukSonlu) {
    std::string metin;
    metin.reserve(baytlar.size());
    const auto birim = [&](std::size_t konum) -> char32_t {
        const auto ilk = static_cast<unsigned char>(baytlar[konum]);
        const auto ikinci = static_cast<unsigned char>(baytlar[konum + 1]);
        // Example, little endian: bytes 41 00 give unit 0x0041; big endian reads the same bytes as
        // 0x4100.
        return kucukSonlu ? static_cast<char32_t>(ilk | (ikinci << 8))
                          : static_cast<char32_t>((ilk << 8) | ikinci);
    };
    std::size_t konum = 0;
    while (konum + 1 < baytlar.size()) {
        const char32_t ust = birim(konum);
        konum += 2;
        // A high surrogate joins the next unit only when that unit is a low surrogate; otherwise
        // the high one goes out alone and the next unit is read on its own. Example: D83D DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (ust >= 0xD800 && ust <= 0xDBFF && konum + 1 < baytlar.size()) {
            const char32_t alt = birim(konum);
            if (alt >= 0xDC00 && alt <= 0xDFFF) {
                konum += 2;
                utf8Ekle(metin, 0x10000 + ((ust - 0xD800) << 10) + (alt - 0xDC00));
                continue;
            }
        }
        utf8Ekle(metin, ust); // a lone surrogate turns into U+FFFD there
    }
    // An odd byte count leaves one byte that cannot form a unit.
    if (konum < baytlar.size()) utf8Ekle(metin, kYerine); // odd last byte
    return metin;
}

// windows-1254 bytes 0x80-0x9F; 0 marks the unassigned ones.
constexpr std::array<char16_t, 32> kC1 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};

// Bytes below 0x80 map to themselves, 0x80-0x9F come from kC1 with its zero entries turned into
// U+FFFD, and from 0xA0 up the byte is the code point except for the six cases in the switch.
char32_t cp1254(unsigned char bayt) {
    if (bayt < 0x80) return bayt;
    if (bayt < 0xA0) return kC1[bayt - 0x80] == 0 ? kYerine : kC1[bayt - 0x80];
    switch (bayt) { // where the Turkish page departs from Latin-1
    case 0xD0:
        return U'Ğ';
    case 0xDD:
        return U'İ';
    case 0xDE:
        return U'Ş';
    case 0xF0:
        return U'ğ';
    case 0xFD:
        return U'ı';
    case 0xFE:
        return U'ş';
    default:
        return bayt;
    }
}

} // namespace

void utf8Ekle(std::string& hedef, char32_t nokta) {
    // Replacing before encoding means the output is always well-formed UTF-8, whatever code point
    // comes in.
    if (nokta > 0x10FFFF || (nokta >= 0xD800 && nokta <= 0xDFFF)) nokta = kYerine;
    const auto bayt = [](char32_t deger) {
        return static_cast<char>(static_cast<unsigned char>(deger));
    };
    // The byte count follows the range. Example: U+011F is 0x11F, so 0xC0 | 4 = 0xC4, then 0x80 |
    // 0x1F = 0x9F.
    if (nokta < 0x80) {
        hedef.push_back(bayt(nokta));
    } else if (nokta < 0x800) {
        hedef.push_back(bayt(0xC0 | (nokta >> 6)));
        hedef.push_back(bayt(0x80 | (nokta & 0x3F)));
    } else if (nokta < 0x10000) {
        hedef.push_back(bayt(0xE0 | (nokta >> 12)));
        hedef.push_back(bayt(0x80 | ((nokta >> 6) & 0x3F)));
        hedef.push_back(bayt(0x80 | (nokta & 0x3F)));
    } else {
        hedef.push_back(bayt(0xF0 | (nokta >> 18)));
        hedef.push_back(bayt(0x80 | ((nokta >> 12) & 0x3F)));
        hedef.push_back(bayt(0x80 | ((nokta >> 6) & 0x3F)));
        hedef.push_back(bayt(0x80 | (nokta & 0x3F)));
    }
}

bool gecerliUtf8Mi(std::string_view baytlar) {
    std::size_t konum = 0;
    const std::size_t uzunluk = baytlar.size();
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(baytlar[i]); };
    while (konum < uzunluk) {
        const unsigned char ilk = b(konum);
        if (ilk < 0x80) {
            ++konum;
            continue;
        }
        std::size_t ek = 0;
        unsigned char enAz = 0x80;  // bounds of the second byte, which rule out
        unsigned char enCok = 0xBF; // overlong forms, surrogates and > U+10FFFF
        // Lead bytes 0xC0 and 0xC1 (only overlong forms), 0xF5 and up, and bare continuation bytes
        // all fall to the final else.
        if (ilk >= 0xC2 && ilk <= 0xDF) {
            ek = 1;
        } else if (ilk >= 0xE0 && ilk <= 0xEF) {
            ek = 2;
            // E0 needs a second byte of at least A0, or the form is overlong; ED stops at 9F, or
            // it would encode a surrogate; F0 and F4 bound the four-byte range in the same way.
            if (ilk == 0xE0) enAz = 0xA0;
            if (ilk == 0xED) enCok = 0x9F;
        } else if (ilk >= 0xF0 && ilk <= 0xF4) {
            ek = 3;
            if (ilk == 0xF0) enAz = 0x90;
            if (ilk == 0xF4) enCok = 0x8F;
        } else {
            return false;
        }
        // A sequence that would run past the end is a cut-off character and makes the whole input
        // invalid.
        if (konum + ek >= uzunluk) return false;
        if (b(konum + 1) < enAz || b(konum + 1) > enCok) return false;
        for (std::size_t i = 2; i <= ek; ++i)
            if ((b(konum + i) & 0xC0) != 0x80) return false;
        konum += ek + 1;
    }
    return true;
}

std::string metinCoz(std::string_view baytlar) {
    // The UTF-16 marks are tested first; FF and FE can never start valid UTF-8, so the order
    // decides nothing for valid UTF-8 text.
    if (baytlar.starts_with("\xFF\xFE")) return utf16Coz(baytlar.substr(2), true);
    if (baytlar.starts_with("\xFE\xFF")) return utf16Coz(baytlar.substr(2), false);
    if (gecerliUtf8Mi(baytlar)) {
        // The UTF-8 byte-order mark is stripped only once the whole input is known to be valid
        // UTF-8.
        if (baytlar.starts_with("\xEF\xBB\xBF")) baytlar.remove_prefix(3);
        return std::string(baytlar);
    }
    std::string metin;
    // Each byte from 0x80 up grows to two or three UTF-8 bytes; the extra quarter is only a first
    // guess at the size.
    metin.reserve(baytlar.size() + baytlar.size() / 4);
    for (const char c : baytlar)
        utf8Ekle(metin, cp1254(static_cast<unsigned char>(c)));
    return metin;
}

} // namespace dengemat
