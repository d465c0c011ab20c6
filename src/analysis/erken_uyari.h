// Early warnings: what is trending the wrong way across the periods rather
// than in one of them. A least-squares slope of a few key figures, a
// projection of how many periods remain until a threshold, sales against
// expenses per month, and the accounts whose movement stands out or never
// moves. Pure functions of the period analyses; nothing here fails.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/donem_analizi.h"
#include "workspace/kayitlar.h"

namespace dengemat {

struct EgilimNoktasi {
    std::string donem; // the period's name
    double deger = 0;  // rounded to 4 decimals

    bool operator==(const EgilimNoktasi&) const = default;
};

struct UyariHesabi {
    std::string kod;
    std::string ad;
    double deger = 0;

    bool operator==(const UyariHesabi&) const = default;
};

struct ErkenUyari {
    std::string id;
    IkiDilliMetin baslik;
    std::string seviye; // kritik, uyari, izle
    IkiDilliMetin ozet;
    std::vector<EgilimNoktasi> egilim;
    std::optional<IkiDilliMetin> tahmin;
    IkiDilliMetin oneri;
    std::string ekran; // oranlar, bilanco, nakit, gelir, karsilastirma
    std::vector<UyariHesabi> hesaplar;
    std::optional<std::string> dax;

    bool operator==(const ErkenUyari&) const = default;
};

// Least squares against the positions 0..n-1; 0 with fewer than two values.
[[nodiscard]] double egim(std::span<const double> degerler);

// Periods until a falling series reaches `esik` at its slope: none with
// fewer than three values or a slope that does not fall, 0 when the last
// value is already at or below the threshold.
[[nodiscard]] std::optional<double> esigeKalan(std::span<const double> degerler, double esik);

// The warnings of the analyses (in donemSirala order), sorted by level and
// stable within it. The list of the largest changes is information, not a
// warning, and comes from enCokDegisenler.
[[nodiscard]] std::vector<ErkenUyari> erkenUyarilar(std::span<const DonemAnalizi> analizler);

// The ten accounts that moved most between the last two periods; none with
// fewer than two periods or when nothing moved.
[[nodiscard]] std::optional<ErkenUyari> enCokDegisenler(std::span<const DonemAnalizi> analizler);

// Level labels: "kritik" / "critical", "uyarı" / "warning", "izle" / "watch".
[[nodiscard]] IkiDilliMetin erkenUyariSeviyesiAdi(std::string_view seviye);

} // namespace dengemat
