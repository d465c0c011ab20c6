// The search every finder of the program uses: one column, one of five
// operators, Turkish lower case on both sides, numbers compared as numbers,
// and a stable sort by a column. The text is matched literally, never as a
// pattern.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/dil.h"

namespace dengemat {

// A cell: the text shown, and the number behind it when it is one.
struct AramaHucresi {
    std::string metin;
    std::optional<double> sayi;
};
using AramaSatiri = std::vector<AramaHucresi>;

enum class AramaIslec { baslar, icerir, esit, buyuk, kucuk };

// "baslar", "icerir", "esit", "buyuk", "kucuk"; none for anything else.
[[nodiscard]] std::optional<AramaIslec> aramaIslecOku(std::string_view ad);

struct AramaOlcutu {
    std::size_t sutun = 0;
    AramaIslec islec = AramaIslec::icerir;
    std::string metin; // as typed; a number is read in `dil`
    Dil dil = Dil::tr;
};

struct AramaSiralamasi {
    std::size_t sutun = 0;
    bool azalan = false;
};

inline constexpr std::size_t kAramaSiniri = 1000;

struct AramaSonucu {
    std::vector<std::size_t> satirlar; // indices into the rows, at most kAramaSiniri
    std::size_t eslesen = 0;
    std::size_t toplam = 0;
    bool kesildi = false; // more matched than are listed
};

// An empty search text matches every row.
[[nodiscard]] AramaSonucu ara(std::span<const AramaSatiri> satirlar,
                              const std::optional<AramaOlcutu>& olcut,
                              const std::optional<AramaSiralamasi>& siralama,
                              std::size_t sinir = kAramaSiniri);

// "İlk 1.000 satır gösteriliyor — aramayı daraltın." and the footer
// "<matches> / <total> kayıt".
[[nodiscard]] std::string aramaNotu(Dil dil);
[[nodiscard]] std::string aramaAltbilgisi(const AramaSonucu& sonuc, Dil dil);

} // namespace dengemat
