// Splitting delimited text (CSV, tab-separated, semicolon lists) into cells.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/hata.h"
#include "formats/sinirlar.h"

namespace dengemat {

using MetinSatirlari = std::vector<std::vector<std::string>>;

// The delimiter of a text: of ";", tab, "," and "|", the one that occurs
// most often in the first five lines; on a tie the earlier in that order.
[[nodiscard]] char ayiriciSec(std::string_view metin);

// Walks the text cell by cell: `alan(std::string&)` for each cell (which it
// may move from), `satirSonu()` after each row. Outside quotes a double
// quote opens a quoted field, the delimiter ends a field and LF, CR or CRLF
// ends a row; inside quotes "" is one quote, a lone quote closes the field
// and everything else, delimiters and line breaks included, is kept. A last
// row without a line break is kept; an empty line is a row of one empty
// cell. Fails, before calling anything, when the text has more rows, cells
// in a row or cells in all than the readers accept (formats/sinirlar.h): a
// file of separators is millions of empty cells.
template <typename Alan, typename SatirSonu>
[[nodiscard]] Durum csvTara(std::string_view metin, Alan&& alan, SatirSonu&& satirSonu);

// The text split into rows of text cells, as csvTara walks it.
[[nodiscard]] Sonuc<MetinSatirlari> csvBol(std::string_view metin);

namespace csv_ic {

// One pass of the state machine; `bildir` false only counts.
template <bool bildir, typename Alan, typename SatirSonu>
Durum yuru(std::string_view metin, char ayirici, Alan& alanOlay, SatirSonu& satirOlay) {
    std::string alan;
    bool tirnakta = false;
    bool bekleyen = false; // something read since the last row ended
    std::size_t satirHucresi = 0, satirlar = 0, hucreler = 0;
    const auto alanBitir = [&]() -> bool {
        if (++satirHucresi > sinir::kSutunlar || ++hucreler > sinir::kHucreler) return false;
        if constexpr (bildir) alanOlay(alan);
        alan.clear();
        return true;
    };
    const auto satirBitir = [&]() -> bool {
        if (!alanBitir()) return false;
        if constexpr (bildir) satirOlay();
        satirHucresi = 0;
        bekleyen = false;
        return ++satirlar <= sinir::kSatirlar;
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
                if constexpr (bildir) alan.push_back(c);
            } else if (konum + 1 < metin.size() && metin[konum + 1] == '"') {
                if constexpr (bildir) alan.push_back('"');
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
        } else if constexpr (bildir) {
            alan.push_back(c);
        }
    }
    if (bekleyen || tirnakta || satirHucresi > 0)
        if (!satirBitir()) return sinirAsildi;
    return basarili();
}

} // namespace csv_ic

template <typename Alan, typename SatirSonu>
Durum csvTara(std::string_view metin, Alan&& alan, SatirSonu&& satirSonu) {
    const char ayirici = ayiriciSec(metin);
    // Counted first, so a hostile file is refused before it costs memory.
    if (Durum d = csv_ic::yuru<false>(metin, ayirici, alan, satirSonu); !d) return d;
    return csv_ic::yuru<true>(metin, ayirici, alan, satirSonu);
}

} // namespace dengemat
