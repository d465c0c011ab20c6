// The LibreOffice-made workbook fixtures in tests/formats/veri, written by
// tests/araclar/ornek_mizan_uret.sh.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace dengemat::test {

inline std::string formatVerisi(const std::string& ad) {
    std::ifstream dosya(std::string(DENGEMAT_FIXTURES) + "/../formats/veri/" + ad,
                        std::ios::binary);
    return {std::istreambuf_iterator<char>(dosya), {}};
}

} // namespace dengemat::test
