// Version-4 UUID texts from caller-supplied random bytes.
#include "workspace/kimlik.h"

#include <array>

namespace dengemat {

std::string yeniKimlik(const RastgeleDoldur& rastgele) {
    std::array<std::uint8_t, 16> bayt{};
    rastgele(bayt);
    // Forcing the top nibble of byte 6 and the top two bits of byte 8 sets the pattern's 4 and y,
    // so y is always 8, 9, a or b.
    bayt[6] = static_cast<std::uint8_t>((bayt[6] & 0x0F) | 0x40); // version 4
    bayt[8] = static_cast<std::uint8_t>((bayt[8] & 0x3F) | 0x80); // RFC 4122 variant
    constexpr char kOnaltilik[] = "0123456789abcdef";
    std::string metin;
    metin.reserve(36);
    for (std::size_t i = 0; i < bayt.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8-4-4-4-12 hex digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) metin.push_back('-');
        metin.push_back(kOnaltilik[bayt[i] >> 4]);
        metin.push_back(kOnaltilik[bayt[i] & 0x0F]);
    }
    return metin;
}

} // namespace dengemat
