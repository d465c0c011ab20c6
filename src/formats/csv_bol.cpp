// The delimiter choice and the text-cell form of the splitter.
#include "formats/csv_bol.h"

#include <array>
#include <utility>

namespace dengemat {

// Counts each candidate in the text up to the fifth line break, quoted fields included.
char ayiriciSec(std::string_view metin) {
    constexpr std::array<char, 4> kAdaylar = {';', '\t', ',', '|'};
    std::array<std::size_t, 4> sayilar{};
    std::size_t satir = 0;
    for (const char c : metin) {
        if (c == '\n' && ++satir == 5) break;
        for (std::size_t aday = 0; aday < kAdaylar.size(); ++aday)
            sayilar[aday] += c == kAdaylar[aday] ? 1 : 0;
    }
    std::size_t enIyi = 0;
    // A strict comparison keeps the earlier candidate on a tie, so text with no candidate at all
    // gives ";".
    for (std::size_t aday = 1; aday < kAdaylar.size(); ++aday)
        if (sayilar[aday] > sayilar[enIyi]) enIyi = aday;
    return kAdaylar[enIyi];
}

Sonuc<MetinSatirlari> csvBol(std::string_view metin) {
    MetinSatirlari satirlar;
    std::vector<std::string> satir;
    Durum d = csvTara(
        metin, [&](std::string& alan) { satir.push_back(std::move(alan)); },
        [&]() {
            // The moved-from row is cleared so it starts empty for the next row.
            satirlar.push_back(std::move(satir));
            satir.clear();
        });
    // csvTara fails before calling the handlers, so no partial rows are returned.
    if (!d) return d.hata();
    return satirlar;
}

} // namespace dengemat
