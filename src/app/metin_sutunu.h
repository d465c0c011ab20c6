// Padding texts to a column width for the verbs' readable tables.
#pragma once

#include "workspace/unicode.h"

#include <string>
#include <string_view>

namespace dengemat {

// Pads or cuts a text to `genislik` code points, so UTF-8 names line up.
inline std::string sutun(std::string_view metin, std::size_t genislik, bool sagaYasla = false) {
    std::u32string noktalar = kodNoktalari(metin);
    if (noktalar.size() > genislik) {
        noktalar.resize(genislik - 1);
        noktalar.push_back(U'…');
    }
    const std::u32string dolgu(genislik - noktalar.size(), U' ');
    return utf8Yaz(sagaYasla ? dolgu + noktalar : noktalar + dolgu);
}

} // namespace dengemat
