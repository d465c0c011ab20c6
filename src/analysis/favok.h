// EBITDA ("FAVÖK") of one period: operating profit plus a depreciation
// amount taken from the expense accounts the user marked, or else from the
// increase in accumulated depreciation since the prior period; with margins,
// annualised figures and the reason when no depreciation could be found.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/donem_analizi.h"
#include "workspace/kayitlar.h"

namespace dengemat {

// One account or code that made up the depreciation.
struct FavokGirdisi {
    std::string kod;
    IkiDilliMetin ad;
    double tutar = 0;

    bool operator==(const FavokGirdisi&) const = default;
};

struct FavokSonucu {
    std::string donem; // the period's name
    int ay = 12;       // month count used for annualising
    double faaliyetKari = 0;
    double netSatis = 0;
    std::optional<double> amortisman;
    std::optional<double> favok; // operating profit + depreciation
    std::string yontem;          // "isaretli", "birikmisFark" or "yok"
    IkiDilliMetin yontemAd;
    IkiDilliMetin yontemAciklama;
    std::string sebepKodu; // "girdiYok", "farkYok", "farkEksi"; empty with a depreciation
    std::optional<IkiDilliMetin> sebep;
    std::vector<FavokGirdisi> girdiler;
    std::optional<double> marj;          // favok / net sales
    std::optional<double> faaliyetMarji; // operating profit / net sales
    std::optional<double> yillikFavok;   // x 12 / ay
    std::optional<double> yillikFaaliyetKari;
    std::vector<IkiDilliMetin> notlar;

    bool operator==(const FavokSonucu&) const = default;
};

struct FavokSecenekleri {
    // Codes or code prefixes as typed (FirmaVerisi::amortismanHesaplari).
    std::vector<std::string> amortismanHesaplari;
    const DonemAnalizi* onceki = nullptr; // prior period (oncekiDonemAnalizi), borrowed
};

// Depreciation from the marked accounts when they carry a debit balance,
// else from the increase in accounts 257, 268, 278 and 299 since the prior
// period; without either, EBITDA stays empty with its reason. Never fails.
[[nodiscard]] FavokSonucu favokHesapla(const DonemAnalizi& donem,
                                       const FavokSecenekleri& secenekler);

// Whether a trial-balance row falls under a marked code: the same code, or a
// sub-account of it by whole dot-separated segments, so that 770.1 covers
// 770.1.01 but not 770.10. Separators may differ ("770 05" marks 770.05);
// a row written without any separator has no segments and is matched by
// digit prefix.
[[nodiscard]] bool isaretliKodKapsar(std::string_view isaretli, std::string_view satirKodu);

// Suggestions for the marked list: leaf rows of classes 6 and 7 whose name
// speaks of depreciation, amortisation or depletion and whose code is not
// marked yet; the first 8 in trial-balance order.
[[nodiscard]] std::vector<MizanSatiri> amortismanOnerileri(const DonemAnalizi& donem,
                                                           std::span<const std::string> isaretli);

} // namespace dengemat
