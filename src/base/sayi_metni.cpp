/*
 * Writes a double as the shortest text that reads back to it, with fixed words for NaN, the
 * infinities and both zeros.
 */
#include "base/sayi_metni.h"

#include <array>
#include <charconv>
#include <cmath>

namespace dengemat {

std::string sayiMetni(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
    if (x == 0.0) return "0"; // also -0
    std::array<char, 32> tampon{};
    const auto son = std::to_chars(tampon.data(), tampon.data() + tampon.size(), x).ptr;
    return std::string(tampon.data(), son);
}

} // namespace dengemat
