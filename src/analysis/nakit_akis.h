// The cash-flow statement by the indirect method, from an opening balance
// sheet and a closing one with its income statement. Every balance-sheet
// account of either period falls in exactly one place, and the sections
// reconcile with the change in group 10 whenever both balance sheets
// balance. Inconsistencies become notes; nothing here fails.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/donem_analizi.h"
#include "analysis/favok.h"
#include "workspace/kayitlar.h"

namespace dengemat {

struct NakitHesapHareketi {
    std::string kod;
    IkiDilliMetin ad; // "<code> <name>"
    double onceki = 0;
    double simdiki = 0;
    double degisim = 0; // simdiki - onceki
    double etki = 0;    // effect on cash: -degisim for assets, +degisim otherwise

    bool operator==(const NakitHesapHareketi&) const = default;
};

struct NakitSatiri {
    std::string id;
    IkiDilliMetin ad;
    double tutar = 0;
    int seviye = 1; // 0 subtotal, 1 line or group, 2 group under working capital
    std::vector<NakitHesapHareketi> hesaplar;

    bool operator==(const NakitSatiri&) const = default;
};

struct NakitBolumu {
    std::string id; // isletme, yatirim, finansman, siniflandirilmamis
    IkiDilliMetin ad;
    std::vector<NakitSatiri> satirlar;
    double toplam = 0;

    bool operator==(const NakitBolumu&) const = default;
};

struct NakitAkisTablosu {
    std::string oncekiDonem;
    std::string simdikiDonem;
    std::vector<NakitBolumu> bolumler;
    double isletme = 0;
    double yatirim = 0;
    double finansman = 0;
    double siniflandirilmamisToplam = 0;
    double netDegisim = 0;
    double netKar = 0;
    double amortisman = 0;
    double karsiliklar = 0;
    std::optional<double> favokAmortismani;
    double nakitBasi = 0;
    double nakitSonu = 0;
    double nakitDegisimi = 0;
    double fark = 0; // net change - change in cash
    std::vector<NakitHesapHareketi> nakitHesaplari;
    std::vector<IkiDilliMetin> uyarilar;

    bool operator==(const NakitAkisTablosu&) const = default;
};

// The category of a balance-sheet account: nakit, amortisman, karsilik,
// isletmeVarlik, isletmeBorc, yatirim, finansmanBorc, ozkaynak or
// siniflandirilmamis.
[[nodiscard]] std::string nakitKategorisi(std::string_view kod, std::string_view grup);

// Without `favok` the EBITDA result is computed for the later period with
// the earlier one as prior and no marked accounts.
[[nodiscard]] NakitAkisTablosu nakitAkisKur(const DonemAnalizi& onceki, const DonemAnalizi& simdiki,
                                            std::optional<FavokSonucu> favok = std::nullopt);

// The default pair (opening, closing): with a comparison period other than
// the active one, the one ending earlier opens (the comparison period on
// equal dates); otherwise the active period closes and its prior period
// (oncekiDonemAnalizi) opens. None when there is no such pair.
[[nodiscard]] std::optional<std::pair<const DonemAnalizi*, const DonemAnalizi*>>
varsayilanNakitCifti(std::span<const DonemAnalizi> analizler, const DonemAnalizi* aktif,
                     const DonemAnalizi* karsi);

} // namespace dengemat
