// The balance sheet of one period: assets (classes 1, 2) and liabilities and
// equity (classes 3, 4, 5), each broken down by class, group and main
// account, with the unclosed result of classes 6 and 7 added to equity.
//
// By default a plain presentation by class: no account changes side because
// of its balance. Contra accounts and accounts on their unusual side stay in
// their own group with a negative amount; the checks report them. On
// request, accounts on the wrong side are shown on the other side, as an
// accountant presents them (see BilancoSecenekleri).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/kayitlar.h"

namespace dengemat {

// Pseudo-code of the line that carries the period result into group 59.
inline constexpr std::string_view kDonemKariKodu = "5DK";
inline constexpr std::string_view kDonemKariAdi = "Dönem Kârı/Zararı (gelir tablosundan)";
inline constexpr std::string_view kDonemKariAdiEn =
    "Profit/loss for the period (from income statement)";

// One statement line for one main account; the income statement uses it too.
struct TabloHesabi {
    std::string kod;   // main-account code, or kDonemKariKodu
    std::string ad;    // the resolved account's name; kDonemKariAdi for the result
    double tutar = 0;  // balance in the statement's direction, 2 decimals
    bool ters = false; // contra account (chart flag); false for the result line
    // The account the line was made from, sub-account rows included; a copy,
    // so the statement stands on its own. None for the result line.
    std::optional<AnaHesap> kaynak;

    bool operator==(const TabloHesabi&) const = default;
};

// One two-digit group.
struct BilancoGrubu {
    std::string kod; // first two characters of its accounts' codes
    std::string tr;  // chart name, "Grup <kod>" when unknown
    std::string en;
    double tutar = 0;                  // sum of its lines
    std::vector<TabloHesabi> hesaplar; // in account-code order

    bool operator==(const BilancoGrubu&) const = default;
};

// One section = one chart class.
struct BilancoBolumu {
    std::string sinif; // "1" ... "5"
    std::string bolum; // donen, duran, kvyk, uvyk, ozkaynak
    std::string tr;
    std::string en;
    double tutar = 0; // sum of its groups
    // By group code; a group 59 created for the period result stands last.
    std::vector<BilancoGrubu> gruplar;

    bool operator==(const BilancoBolumu&) const = default;
};

// An account shown on the other side of the balance sheet.
struct TersSiniflama {
    std::string kod;       // main account
    std::string ad;        // its resolved name
    std::string hedefGrup; // the group it is shown under
    double tutar = 0;      // its amount there, positive

    bool operator==(const TersSiniflama&) const = default;
};

struct BilancoSecenekleri {
    // A bank account in credit goes under short-term financial debt (30),
    // customers in credit under advances received (34, 44), suppliers in
    // debit under advances given (15, 25); any other asset in credit under
    // other payables (33, 43), any other liability in debit under other
    // receivables (13, 23). Equity stays where it is.
    bool tersBakiyeSinifla = false;
};

struct Bilanco {
    std::vector<BilancoBolumu> aktif; // classes 1, 2
    std::vector<BilancoBolumu> pasif; // classes 3, 4, 5
    double aktifToplam = 0;
    double pasifToplam = 0; // with the period result when it was added
    // Minus the balance of classes 6 and 7 (profit positive), whatever its
    // size; it enters equity only when it is not zero at kuruş precision.
    double donemKariEklenen = 0;
    double fark = 0; // aktifToplam - pasifToplam; the balance of classes 1-7
    std::vector<TersSiniflama> siniflananlar; // in code order; empty unless asked

    bool operator==(const Bilanco&) const = default;
};

// Builds the balance sheet: assets at their balance, liabilities and equity
// at minus their balance, every class 1-5 account listed once (zero balances
// too), all five sections always present, classes 8 and 9 left out. Never
// fails.
[[nodiscard]] Bilanco bilancoKur(const HesapCozumu& cozum, BilancoSecenekleri secenekler = {});

// The total of the section of a class digit, 0 when there is none.
[[nodiscard]] double bolumToplami(const Bilanco& bilanco, std::string_view sinif);

// The total of the first group with that code on the asset side, then on the
// liabilities side; 0 when there is none.
[[nodiscard]] double grupToplami(const Bilanco& bilanco, std::string_view grup);

// Every account line of both sides, assets first, in statement order; the
// result line included. Borrowed from `bilanco`.
[[nodiscard]] std::vector<const TabloHesabi*> bilancoHesaplari(const Bilanco& bilanco);

} // namespace dengemat
