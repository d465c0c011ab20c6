// The dashboard's summary of the active period: key figures with their
// change against the period before, the largest balances and changes, the
// trend over all periods and what needs attention. A pure function of the
// analyses; nothing is stored.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/bulgular.h"
#include "analysis/donem_analizi.h"
#include "workspace/kayitlar.h"

namespace dengemat {

struct PanoKutusu {
    std::string id; // toplamAktif, netSatis, netKar, ozkaynak or a ratio's id
    IkiDilliMetin etiket;
    std::optional<double> deger;
    std::string birim;                   // tutar, or the ratio's unit
    std::optional<double> degisim;       // (now - before) / |before|
    std::string durum;                   // iyi, dikkat, notr; a ratio's own status
    std::optional<IkiDilliMetin> dipnot; // why not compared, or why empty

    bool operator==(const PanoKutusu&) const = default;
};

struct PanoHesabi {
    std::string kod;
    std::string ad;
    double tutar = 0;              // the amount in the active period
    std::optional<double> degisim; // the change in amount (largest changes only)
    std::optional<double> oran;    // (now - before) / |before|

    bool operator==(const PanoHesabi&) const = default;
};

struct PanoTrendi {
    std::string ad;
    double aktif = 0;
    double netSatis = 0;
    double netKar = 0;

    bool operator==(const PanoTrendi&) const = default;
};

struct PanoDikkat {
    std::size_t kritik = 0; // the period's findings
    std::size_t uyari = 0;
    std::size_t erken = 0;          // early warnings of all periods
    std::vector<IkiDilliMetin> ilk; // up to three titles

    bool operator==(const PanoDikkat&) const = default;
};

struct PanoOzeti {
    std::string donemAdi;
    std::string karsiAdi; // empty without a period before
    bool demo = false;
    std::vector<PanoKutusu> kutular;
    std::vector<PanoHesabi> enBuyuk;
    std::vector<PanoHesabi> enCokDegisen;
    std::vector<PanoTrendi> trend;
    std::optional<IkiDilliMetin> uzunlukNotu;
    PanoDikkat uyari;
    std::size_t hesaplanamayan = 0;

    bool operator==(const PanoOzeti&) const = default;
};

// `analizler` in donemSirala order; `aktif` one of them (borrowed). The
// period compared with is the one just before it in that order.
[[nodiscard]] PanoOzeti panoOzeti(std::span<const DonemAnalizi> analizler,
                                  const DonemAnalizi& aktif,
                                  std::span<const YamaKurali> kurallar = {});

} // namespace dengemat
