// The delimited-text state machine.
#include "formats/csv_bol.h"

#include <array>
#include <cstddef>

#include "formats/sinirlar.h"

namespace dengemat {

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
    for (std::size_t aday = 1; aday < kAdaylar.size(); ++aday)
        if (sayilar[aday] > sayilar[enIyi]) enIyi = aday;
    return kAdaylar[enIyi];
}

Sonuc<MetinSatirlari> csvBol(std::string_view metin) {
    const char ayirici = ayiriciSec(metin);
    MetinSatirlari satirlar;
    std::vector<std::string> satir;
    std::string alan;
    bool tirnakta = false;
    bool bekleyen = false; // something read since the last row ended

    std::size_t hucreler = 0; // every cell costs memory, the empty ones too
    const auto alanBitir = [&]() -> bool {
        satir.push_back(std::move(alan));
        alan.clear();
        return satir.size() <= sinir::kSutunlar && ++hucreler <= sinir::kHucreler;
    };
    const auto satirBitir = [&]() -> bool {
        if (!alanBitir()) return false;
        satirlar.push_back(std::move(satir));
        satir.clear();
        bekleyen = false;
        return satirlar.size() <= sinir::kSatirlar;
    };
    const Hata sinirAsildi{"Dosyada çok fazla satır, sütun ya da hücre var",
                           "The file has too many rows, columns or cells",
                           std::to_string(sinir::kSatirlar) + " / " +
                               std::to_string(sinir::kSutunlar) + " / " +
                               std::to_string(sinir::kHucreler)};

    for (std::size_t konum = 0; konum < metin.size(); ++konum) {
        const char c = metin[konum];
        if (tirnakta) {
            if (c != '"') {
                alan.push_back(c);
            } else if (konum + 1 < metin.size() && metin[konum + 1] == '"') {
                alan.push_back('"');
                ++konum;
            } else {
                tirnakta = false;
            }
            continue;
        }
        bekleyen = true;
        if (c == '"') {
            tirnakta = true;
        } else if (c == ayirici) {
            if (!alanBitir()) return sinirAsildi;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && konum + 1 < metin.size() && metin[konum + 1] == '\n') ++konum;
            if (!satirBitir()) return sinirAsildi;
        } else {
            alan.push_back(c);
        }
    }
    if (bekleyen || tirnakta || !satir.empty() || !alan.empty()) {
        if (!satirBitir()) return sinirAsildi;
    }
    return satirlar;
}

} // namespace dengemat
