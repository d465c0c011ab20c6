// Short builders for tables in the import tests: "" is an empty cell, a
// number is a number cell, any other text a text cell.
#pragma once

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "import/baslik.h"

namespace dengemat::test {

struct H {
    HucreDegeri deger;
    H(const char* metin) {
        if (*metin != '\0') deger = std::string(metin);
    }
    H(double sayi) : deger(sayi) {}
    H(int sayi) : deger(static_cast<double>(sayi)) {}
};

inline std::vector<HucreSatiri> tablo(std::initializer_list<std::initializer_list<H>> satirlar) {
    std::vector<HucreSatiri> sonuc;
    for (const auto& satir : satirlar) {
        HucreSatiri hucreler;
        for (const H& h : satir)
            hucreler.push_back(h.deger);
        sonuc.push_back(std::move(hucreler));
    }
    return sonuc;
}

} // namespace dengemat::test
