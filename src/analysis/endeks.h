// The official monthly price indices the comparison restates with, carried
// inside the program: Yİ-ÜFE and TÜFE on the 2003=100 base and TÜFE on the
// 2025=100 base. A month that is not held is not known; nothing is ever
// interpolated.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "workspace/kayitlar.h"

namespace dengemat {

struct EndeksSerisi {
    std::string kod; // yiufe, tufe, tufe2025
    IkiDilliMetin ad;
    std::string baz;
    std::string seriKodu; // the central bank's EVDS code
    IkiDilliMetin kaynak;
    std::string alinma; // when the table was assembled
    std::string ilkAy;  // first and last month held
    std::string sonAy;
    std::map<std::string, double> degerler; // "YYYY-MM" → value
};

// In their fixed order, Yİ-ÜFE first.
[[nodiscard]] std::span<const EndeksSerisi> endeksSerileri();
[[nodiscard]] const EndeksSerisi* endeksSerisi(std::string_view kod);

// "YYYY-MM" from the first seven characters of a date, else "".
[[nodiscard]] std::string endeksAyi(std::string_view tarih);

// A user's own index: month → value.
using OzelEndeks = std::map<std::string, double>;

// The user index's value for the month when it is a positive finite
// number, else the series' value, else none.
[[nodiscard]] std::optional<double> endeksDegeri(const EndeksSerisi& seri, const std::string& ay,
                                                 const OzelEndeks* ozel = nullptr);

} // namespace dengemat
