/*
 * Percent-encodes and decodes texts and checks UTF-8. yuzdeCoz runs gecerliUtf8 on its decoded
 * bytes, so anything it returns is well-formed UTF-8; yuzdeKodla accepts any bytes.
 */
#include "core/yuzde_kodlama.h"

#include <cstdint>

namespace dengemat {
namespace {

// The same set that JavaScript's encodeURIComponent leaves unescaped.
bool korunur(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '!' || c == '~' || c == '*' || c == '\'' || c == '(' ||
           c == ')';
}

// -1 marks a non-hex character; both letter cases are accepted.
int onaltilik(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string yuzdeKodla(std::string_view metin) {
    static constexpr char rakamlar[] = "0123456789ABCDEF";
    std::string sonuc;
    sonuc.reserve(metin.size());
    for (const char ch : metin) {
        const auto c = static_cast<unsigned char>(ch);
        if (korunur(c)) {
            sonuc.push_back(ch);
        } else {
            sonuc.push_back('%');
            // Upper-case hex from the high and low nibble: the UTF-8 bytes 0xC5 0x9F give
            // "%C5%9F", a space gives "%20".
            sonuc.push_back(rakamlar[c >> 4]);
            sonuc.push_back(rakamlar[c & 0xF]);
        }
    }
    return sonuc;
}

std::optional<std::string> yuzdeCoz(std::string_view kodlu) {
    std::string sonuc;
    sonuc.reserve(kodlu.size());
    for (size_t i = 0; i < kodlu.size(); ++i) {
        if (kodlu[i] != '%') {
            sonuc.push_back(kodlu[i]);
            continue;
        }
        // A '%' needs two more characters: "%4" or a trailing "%" yields none.
        if (i + 2 >= kodlu.size()) return std::nullopt;
        const int yuksek = onaltilik(kodlu[i + 1]);
        const int alcak = onaltilik(kodlu[i + 2]);
        if (yuksek < 0 || alcak < 0) return std::nullopt;
        // "%c5" and "%C5" both give byte 0xC5; '+' is kept as is, not read as a space.
        sonuc.push_back(static_cast<char>(yuksek * 16 + alcak));
        i += 2;
    }
    // %XX can produce any byte, so the whole decoded result is validated.
    if (!gecerliUtf8(sonuc)) return std::nullopt;
    return sonuc;
}

bool gecerliUtf8(std::string_view metin) {
    size_t i = 0;
    while (i < metin.size()) {
        const auto c = static_cast<unsigned char>(metin[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t uzunluk = 0;
        std::uint32_t kod = 0;
        // The lead byte fixes the sequence length and its payload bits; a stray continuation byte
        // (10xxxxxx) or 0xF8 and above falls to the else and fails.
        if ((c & 0xE0) == 0xC0) {
            uzunluk = 2;
            kod = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            uzunluk = 3;
            kod = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            uzunluk = 4;
            kod = c & 0x07;
        } else {
            return false;
        }
        if (i + uzunluk > metin.size()) return false;
        for (size_t k = 1; k < uzunluk; ++k) {
            const auto devam = static_cast<unsigned char>(metin[i + k]);
            if ((devam & 0xC0) != 0x80) return false;
            kod = (kod << 6) | (devam & 0x3F);
        }
        // Rejects overlong forms, code points above 0x10FFFF, and surrogates: C0 80 decodes to 0,
        // below 0x80, so it fails.
        const std::uint32_t enAz = uzunluk == 2 ? 0x80 : uzunluk == 3 ? 0x800 : 0x10000;
        if (kod < enAz || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return false;
        i += uzunluk;
    }
    return true;
}

} // namespace dengemat
