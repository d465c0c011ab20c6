/*
 * Moves trial-balance text into the six-column grid and the grid into rows. izgarayaYapistir
 * splits the text with csvBol, drops trailing blank rows and, when basliklaYerlesim takes the
 * first row for column titles, places each column under its title and skips that row; otherwise
 * cells land by position from the target cell. izgaraSatirlari turns the grid into cells under a
 * fixed mapping and builds rows with satirlariKur.
 */
#include "import/yapistirma.h"

#include <algorithm>
#include <optional>

#include "formats/csv_bol.h"
#include "formats/sinirlar.h"
#include "workspace/metin.h"
#include "workspace/unicode.h"

namespace dengemat {

namespace {

// A title as compared: blanks, "_", "-", ".", "/", "(" and ")" removed, lower
// case (marks folded too, so "Borc" names "Borç").
std::string basligiKatla(std::string_view metin) {
    std::string sonuc;
    for (const char c : kirp(metin))
        if (std::string_view(" _-./()").find(c) == std::string_view::npos)
            sonuc.push_back(c);
    return turkceKatla(sonuc);
}

// The column each cell of a pasted first row names, when enough of them do:
// at least min(2, filled cells) and at least 60% of the filled cells.
std::optional<std::vector<std::optional<std::size_t>>>
basliklaYerlesim(const std::vector<std::string>& ilkSatir) {
    std::array<std::string, kIzgaraSutunu> katli;
    for (std::size_t i = 0; i < kIzgaraSutunu; ++i)
        katli[i] = basligiKatla(izgaraBasliklari()[i]);
    std::vector<std::optional<std::size_t>> yerler(ilkSatir.size());
    std::size_t dolu = 0, taninan = 0;
    for (std::size_t i = 0; i < ilkSatir.size(); ++i) {
        if (kirp(ilkSatir[i]).empty()) continue;
        ++dolu;
        const auto bulunan = std::find(katli.begin(), katli.end(), basligiKatla(ilkSatir[i]));
        if (bulunan == katli.end()) continue;
        ++taninan;
        yerler[i] = static_cast<std::size_t>(bulunan - katli.begin());
    }
    // With three filled cells two must match (20 >= 18); a single filled cell needs its one match;
    // five filled cells need three.
    if (dolu == 0 || taninan < std::min<std::size_t>(2, dolu) || taninan * 10 < dolu * 6)
        return std::nullopt;
    return yerler;
}

} // namespace

const std::array<std::string_view, kIzgaraSutunu>& izgaraBasliklari() {
    static const std::array<std::string_view, kIzgaraSutunu> basliklar = {
        "Hesap Kodu", "Hesap Adı", "Borç", "Alacak", "Borç Bakiye", "Alacak Bakiye"};
    return basliklar;
}

Sonuc<MizanIzgarasi> izgarayaYapistir(MizanIzgarasi izgara, std::string_view metin, std::size_t satir,
                               std::size_t sutun) {
    auto bolunen = csvBol(std::string(metin));
    if (!bolunen) return bolunen.hata();
    std::vector<std::vector<std::string>>& satirlar = *bolunen;
    // A copied range ends in a line break: no empty row for it.
    while (!satirlar.empty() && std::all_of(satirlar.back().begin(), satirlar.back().end(),
                                            [](const std::string& h) { return kirp(h).empty(); }))
        satirlar.pop_back();
    // A paste of blank lines leaves the grid as it was.
    if (satirlar.empty()) return izgara;

    std::vector<std::optional<std::size_t>> yerler;
    std::size_t ilk = 0;
    if (auto adla = basliklaYerlesim(satirlar.front())) {
        yerler = std::move(*adla);
        ilk = 1;
    }
    // Three data rows pasted at row 38 need 41 rows; the grid grows to that and never shrinks.
    const std::size_t gereken = satir + (satirlar.size() - ilk);
    // Checked before resizing, so a paste past the limit leaves the grid unchanged.
    if (gereken > sinir::kSatirlar)
        return Hata{"Yapıştırılan satırlar çok fazla", "Too many rows pasted",
                    std::to_string(gereken) + " > " + std::to_string(sinir::kSatirlar)};
    if (izgara.size() < gereken) izgara.resize(gereken);
    for (std::size_t r = ilk; r < satirlar.size(); ++r) {
        MizanIzgaraSatiri& hedef = izgara[satir + r - ilk];
        const std::vector<std::string>& kaynak = satirlar[r];
        for (std::size_t c = 0; c < kaynak.size(); ++c) {
            // Under titles each cell goes to its title's column and sutun is ignored; cells under
            // unknown titles or past the title row's width are dropped. By position, cells beyond
            // the sixth column are dropped.
            const std::optional<std::size_t> yer =
                ilk == 1 ? (c < yerler.size() ? yerler[c] : std::nullopt)
                         : std::optional<std::size_t>(sutun + c);
            if (yer && *yer < kIzgaraSutunu) hedef[*yer] = kirp(kaynak[c]);
        }
    }
    return izgara;
}

KurulanSatirlar izgaraSatirlari(const MizanIzgarasi& izgara) {
    std::vector<HucreSatiri> satirlar;
    satirlar.reserve(izgara.size());
    bool bakiyeVar = false;
    for (const MizanIzgaraSatiri& s : izgara) {
        HucreSatiri hucreler;
        for (const std::string& h : s)
            hucreler.push_back(kirp(h).empty() ? HucreDegeri{} : HucreDegeri{h});
        // One filled balance cell anywhere maps both balance columns for every row, and the
        // balance then comes from them, not from debit minus credit.
        bakiyeVar = bakiyeVar || !kirp(s[4]).empty() || !kirp(s[5]).empty();
        satirlar.push_back(std::move(hucreler));
    }
    Esleme esleme = {{"kod", 0}, {"ad", 1}, {"borc", 2}, {"alacak", 3}};
    if (bakiyeVar) {
        esleme["borcBakiye"] = 4;
        esleme["alacakBakiye"] = 5;
    }
    return satirlariKur(satirlar, esleme, 0);
}

} // namespace dengemat
