// The multi-step income statement of one period: twelve lines (A ... J, L, K)
// and six subtotals from net sales to net profit, plus the class-7 cost that
// is still unallocated and whether closing entries were made.
//
// A line's amount is minus the account balance: income positive, expenses
// and deductions negative.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/bilanco.h"
#include "workspace/kayitlar.h"

namespace dengemat {

// One line of the statement.
struct GelirKalemi {
    std::string kod; // the line letter
    std::string tr;
    std::string en;
    double tutar = 0;
    std::vector<TabloHesabi> hesaplar; // account-code order, each at minus its balance

    bool operator==(const GelirKalemi&) const = default;
};

// One subtotal.
struct AraToplam {
    std::string id; // netSatis, brutKar, faaliyetKari, olaganKar, vergiOncesi, netKar
    std::string tr;
    std::string en;
    double tutar = 0;

    bool operator==(const AraToplam&) const = default;
};

// One entry of the display order: a line or a subtotal, named by its letter
// or its id (the records themselves live once, in `kalemler` and
// `araToplamlar`).
struct SiraOgesi {
    std::string tur;     // "kalem" or "ara"
    std::string anahtar; // line letter, or subtotal id

    bool operator==(const SiraOgesi&) const = default;
};

struct GelirTablosu {
    std::vector<GelirKalemi> kalemler;             // A B C D E F G H I J L K, always all twelve
    std::map<std::string, AraToplam> araToplamlar; // the six, by id
    std::vector<SiraOgesi> sira;                   // 18 entries, each line then its subtotal
    double yansitilmamis = 0;     // balance of class 7 (debit positive), whatever its size
    bool kapanisYapilmis = false; // 690 or 692 is not zero

    bool operator==(const GelirTablosu&) const = default;
};

// Builds the statement: groups 60-68 on their lines, 691 on K and the rest of
// group 69 on L (before tax), and the class-7 balance on line E when it is
// not zero. Net profit equals the balance sheet's period result. Never fails.
[[nodiscard]] GelirTablosu gelirTablosuKur(const HesapCozumu& cozum);

// A line's letter and names.
struct GelirKalemAdi {
    std::string_view kod;
    std::string_view tr;
    std::string_view en;
};
// The line of a main-account code: 691 on K, other class-6 codes by their
// group; none for any other code.
[[nodiscard]] std::optional<GelirKalemAdi> hesabinGelirKalemi(std::string_view hesapKodu);
// The line of a letter (E, the unallocated class-7 costs, included).
[[nodiscard]] std::optional<GelirKalemAdi> gelirKalemiAdi(std::string_view harf);

// The line with that letter, or null.
[[nodiscard]] const GelirKalemi* gelirKalemi(const GelirTablosu& gelir, std::string_view kod);

// The amount of a subtotal by id, 0 when there is none.
[[nodiscard]] double araToplamTutari(const GelirTablosu& gelir, std::string_view id);

} // namespace dengemat
