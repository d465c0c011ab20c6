// Reading amounts as accounting programs write them: "1.234,56", "1,234.56",
// "(1.234,56)", "1.234,56 B", "12,5%", "₺ 1.000 TL".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/hucre.h"

namespace dengemat {

// A number text in the given language ("tr" or "en"); none when it is not one.
[[nodiscard]] std::optional<double> sayiMetniOku(std::string_view metin, std::string_view dil);

struct MizanTutari {
    std::optional<double> deger;
    std::optional<char> yon; // 'B' debit, 'A' credit, as marked after the amount
};

[[nodiscard]] MizanTutari mizanTutariOku(const HucreDegeri& hucre);

} // namespace dengemat
