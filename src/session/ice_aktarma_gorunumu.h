// What the import screen shows of a file read for import: the detection
// panel, the mapping table with its column choices, the file itself and the
// rows it gives. Built from the held state; changes nothing.
#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "formats/hucre.h"
#include "import/sayfa_okuma.h"
#include "workspace/dil.h"
#include "workspace/kayitlar.h"

namespace dengemat {

// A file read for import and not yet added, with the user's changes.
// The period settings as the user left them on the import screen, kept with
// the file so that coming back shows them again.
struct TutulanDonem {
    int yil = 0;
    int ay = 12;
    int kapsam = 12;
    std::string ad;
    bool adElle = false;
};

struct DosyaOkumasi {
    std::string dosyaAdi;
    std::vector<Sayfa> sayfalar;
    std::size_t sayfa = 0;             // the sheet shown
    SayfaOkumasi okuma;                // its detection and the rows under the working mapping
    std::set<std::string> elleSecilen; // fields the user set by hand
    std::optional<TutulanDonem> tutulanDonem;

    [[nodiscard]] const Sayfa& gosterilen() const { return sayfalar[sayfa]; }
    // The saved mapping the engine found is what the rows are read with.
    [[nodiscard]] bool kayitliKullaniliyor() const;
};

// Rows the file view shows; more would only slow the page.
inline constexpr std::size_t kDosyaGorunumuSatiri = 2000;
// Rows the row preview lists.
inline constexpr std::size_t kOnizlemeSatiri = 200;

// The row preview every import tab shows: balance, counts from the
// resolution, and the first rows with figures in the interface language.
[[nodiscard]] nlohmann::json satirOnizlemesi(const std::vector<MizanSatiri>& satirlar, Dil dil);

// The first row errors as the screen lists them, with their number.
[[nodiscard]] nlohmann::json satirHatalari(const std::vector<SatirHatasi>& hatalar);

// Everything the "From file" tab shows.
[[nodiscard]] nlohmann::json dosyaOkumasiGorunumu(const DosyaOkumasi& okuma, Dil dil);

} // namespace dengemat
