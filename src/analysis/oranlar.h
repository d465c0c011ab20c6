// The ratio set of one period: 22 ratios in four groups computed from the
// balance sheet and the income statement, each with its formula text, a
// status band and, when it has no value, the reason; and the DuPont
// decomposition of the return on equity.
//
// Balances are period-end figures; flows (sales, cost of sales, profit) are
// annualised ×12/ay for the turnover and return ratios. Nothing here fails:
// a division by a denominator below 1e-9 or a non-finite result is an empty
// value with its reason.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/donem_analizi.h"
#include "workspace/kayitlar.h"

namespace dengemat {

// The figures every ratio is computed from, as the statements present them
// (liabilities and equity positive when normal).
struct OranTemeli {
    double donenVarlik = 0;
    double duranVarlik = 0;
    double toplamAktif = 0;
    double kvyk = 0;
    double uvyk = 0;
    double ozkaynak = 0; // period result included
    double hazirDeger = 0;
    double menkulKiymet = 0;
    double ticariAlacak = 0;
    double stok = 0;
    double ticariBorc = 0;
    double maliBorc = 0; // groups 30 + 40
    double netSatis = 0;
    double smm = 0; // positive for a normal cost
    double brutKar = 0;
    double faaliyetKari = 0;
    double finansmanGideri = 0; // positive for a normal cost
    double vergiOncesiKar = 0;
    double netKar = 0;
    double birikmisKar = 0; // groups 54 + 57 + 58 + 59
    int ay = 12;            // 12 when missing or 0, then held to 1..12

    bool operator==(const OranTemeli&) const = default;
};

// One field of the base: its member name, labels and value.
struct TemelAlani {
    std::string_view id;
    IkiDilliMetin etiket;
    double (*deger)(const OranTemeli&);
};
[[nodiscard]] std::span<const TemelAlani> temelAlanlari();
[[nodiscard]] const TemelAlani* temelAlani(std::string_view id);

struct OranSonucu {
    std::string id;
    IkiDilliMetin ad;
    std::string grup;  // likidite, yapi, faaliyet, karlilik
    std::string birim; // kat, yuzde, tutar, gun
    IkiDilliMetin formul;
    std::optional<double> deger;
    std::string durum; // iyi, dikkat, zayif, notr
    std::optional<IkiDilliMetin> yorum;
    std::optional<IkiDilliMetin> sebep; // only when deger is empty

    bool operator==(const OranSonucu&) const = default;
};

struct OranSeti {
    OranTemeli temel;
    std::vector<OranSonucu> oranlar; // the 22, in list order

    bool operator==(const OranSeti&) const = default;
};

struct DuPontSonucu {
    std::optional<double> netMarj;
    std::optional<double> aktifDevir;
    std::optional<double> ozkaynakCarpani;
    std::optional<double> roe;
    std::optional<double> carpim;
    std::optional<IkiDilliMetin> sebep;

    bool operator==(const DuPontSonucu&) const = default;
};

// One entry of the fixed list, without its computation: what screens and
// reports name and explain.
struct OranBilgisi {
    std::string_view id;
    IkiDilliMetin ad;
    std::string_view grup;
    std::string_view birim;
    IkiDilliMetin formul;
    std::vector<std::string_view> kullanilan; // OranTemeli fields, as "Figures used"
};
[[nodiscard]] std::span<const OranBilgisi> oranBilgileri();
[[nodiscard]] const OranBilgisi* oranBilgisi(std::string_view id);

// Group names and status labels.
[[nodiscard]] IkiDilliMetin oranGrubuAdi(std::string_view grup);
[[nodiscard]] IkiDilliMetin oranDurumuAdi(std::string_view durum);
inline constexpr std::string_view kOranGruplari[] = {"likidite", "yapi", "faaliyet", "karlilik"};

[[nodiscard]] OranTemeli oranTemeliKur(const DonemAnalizi& analiz);
[[nodiscard]] OranSeti oranlariHesapla(const OranTemeli& temel);
[[nodiscard]] OranSeti oranlariHesapla(const DonemAnalizi& analiz);
[[nodiscard]] DuPontSonucu duPontHesapla(const OranTemeli& temel);

} // namespace dengemat
