// Period list rules.
#include "workspace/donem_kurallari.h"

#include <algorithm>

#include "workspace/unicode.h"

namespace dengemat {

namespace {

// A missing setting never matches; otherwise this is true when some period carries exactly that
// id.
bool varMi(std::span<const Donem> donemler, const std::optional<std::string>& kimlik) {
    return kimlik && std::any_of(donemler.begin(), donemler.end(),
                                 [&](const Donem& d) { return d.id == *kimlik; });
}

// End dates compare as text, which orders dates written like "2026-06-30" by time; equal ends fall
// back to the name.
bool oncedir(const Donem& a, const Donem& b) {
    if (a.bitis != b.bitis) return a.bitis < b.bitis;
    return a.ad < b.ad;
}

} // namespace

std::vector<Donem> donemSirala(std::vector<Donem> donemler) {
    std::stable_sort(donemler.begin(), donemler.end(), oncedir);
    return donemler;
}

std::optional<std::string> aktifDonemKimligi(std::span<const Donem> donemler,
                                             const std::optional<std::string>& aktif) {
    if (varMi(donemler, aktif)) return aktif;
    if (donemler.empty()) return std::nullopt;
    // The last in order; among equals the one added last, as a stable sort leaves it.
    const Donem* son = &donemler.front();
    // Starting at the front, a period replaces the current pick whenever it does not sort before
    // it, so a tie goes to the later entry: of two periods with equal end and name, the second in
    // the list is chosen.
    for (const Donem& d : donemler) {
        if (!oncedir(d, *son)) son = &d;
    }
    return son->id;
}

std::optional<std::string> karsiDonemKimligi(std::span<const Donem> donemler,
                                             const std::optional<std::string>& aktifKimlik,
                                             const std::optional<std::string>& karsi) {
    // A comparison period equal to the active one would compare the period with itself, so it is
    // dropped.
    if (!varMi(donemler, karsi) || karsi == aktifKimlik) return std::nullopt;
    return karsi;
}

DonemEklemeSonucu donemleriEkle(std::vector<Donem> mevcut, std::vector<Donem> gelenler) {
    if (gelenler.empty()) return {std::move(mevcut), std::nullopt};
    const bool gercekVar =
        std::any_of(gelenler.begin(), gelenler.end(), [](const Donem& d) { return !d.demo; });
    // Samples go only when a real period arrives; an import of samples alone keeps the earlier
    // samples beside it.
    if (gercekVar) mevcut = ornekleriKaldir(std::move(mevcut));
    std::erase_if(mevcut, [&](const Donem& eski) {
        return std::any_of(gelenler.begin(), gelenler.end(), [&](const Donem& yeni) {
            return yeni.ad == eski.ad && yeni.demo == eski.demo;
        });
    });
    // This is taken from the incoming list alone, before the loop moves their ids out. The new
    // active period is therefore always one just imported, even when an existing period ends
    // later.
    const std::optional<std::string> aktif = aktifDonemKimligi(gelenler, std::nullopt);
    for (Donem& d : gelenler)
        mevcut.push_back(std::move(d));
    return {std::move(mevcut), aktif};
}

std::vector<Donem> ornekleriKaldir(std::vector<Donem> donemler) {
    std::erase_if(donemler, [](const Donem& d) { return d.demo; });
    return donemler;
}

bool ornekVarMi(std::span<const Donem> donemler) {
    return std::any_of(donemler.begin(), donemler.end(), [](const Donem& d) { return d.demo; });
}

Donem donemDuzenle(Donem donem, const DonemDegisikligi& degisiklik) {
    if (degisiklik.ad) {
        std::string ad = kirp(*degisiklik.ad);
        if (!ad.empty()) donem.ad = std::move(ad);
    }
    // Out-of-range months are pulled to the nearest bound: 0 becomes 1, 13 becomes 12.
    if (degisiklik.ay) donem.ay = std::clamp(*degisiklik.ay, 1, 12);
    if (degisiklik.satirlar && !degisiklik.satirlar->empty()) donem.satirlar = *degisiklik.satirlar;
    return donem;
}

int donemAyi(const Donem& donem) {
    return donem.ay ? std::clamp(*donem.ay, 1, 12) : 12;
}

std::string varsayilanDonemAdi(std::string_view bitis) {
    // Shorter text cannot hold a year and month and comes back unchanged; otherwise characters 0-3
    // and 5-6 are joined, skipping the separator at 4.
    if (bitis.size() < 7) return std::string(bitis);
    return std::string(bitis.substr(0, 4)) + "/" + std::string(bitis.substr(5, 2));
}

} // namespace dengemat
