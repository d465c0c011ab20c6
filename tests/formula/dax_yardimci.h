// Short forms for the DAX tests: a text's tree as one line, or its message.
#pragma once

#include <string>
#include <string_view>

#include "formula/dax/coz.h"
#include "formula/dax/yazdir.h"

namespace dengemat::dax::test {

// The tree's line, or "HATA: " and the message.
inline std::string agac(std::string_view dax) {
    const auto sonuc = daxCoz(dax);
    return sonuc ? yazdir(*sonuc) : "HATA: " + sonuc.hata().metin();
}

// The message, or "(hata yok)" when the text parses.
inline std::string hata(std::string_view dax) {
    const auto sonuc = daxCoz(dax);
    return sonuc ? std::string("(hata yok) ") + yazdir(*sonuc) : sonuc.hata().metin();
}

} // namespace dengemat::dax::test
