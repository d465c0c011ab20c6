// The checks of one period: what in its trial balance needs attention, data
// first (balance, parent/child, rows outside the chart, reverse balances),
// then financial indicators; plus the findings of rules that enabled
// content patches carry. Informational only; nothing here fails.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "analysis/donem_analizi.h"
#include "analysis/oranlar.h"
#include "workspace/kayitlar.h"

namespace dengemat {

// Where a finding's button leads: `mizan` the period's trial balance for
// editing, `denetim` the period card's check tab, `ekran` the screen in
// `ekran`, `hesap` the account card of `kod`.
struct BulguEylemi {
    std::string tur;
    std::string ekran;
    std::string kod;

    bool operator==(const BulguEylemi&) const = default;
};

struct Bulgu {
    std::string id;
    std::string seviye; // kritik, uyari, bilgi
    IkiDilliMetin baslik;
    IkiDilliMetin aciklama;
    std::optional<std::string> hesap;
    std::optional<IkiDilliMetin> cozum;
    std::vector<BulguEylemi> eylemler;

    bool operator==(const Bulgu&) const = default;
};

// One condition of a patch rule. Unknown kinds and operators, and a missing
// or non-numeric `deger`, never hold.
struct YamaKosulu {
    std::string tur; // bakiye, grupToplam, oran, tersBakiye, hesapVar, formul
    std::string kod;
    std::string grup;
    std::string pay;
    std::string payda;
    std::string kar; // <, <=, >, >=, =, !=
    std::optional<double> deger;
    std::optional<bool> olmali;

    bool operator==(const YamaKosulu&) const = default;
};

struct YamaKurali {
    std::string yama; // the patch's identifier
    std::string id;
    std::string seviye;
    IkiDilliMetin baslik;
    IkiDilliMetin aciklama;
    std::optional<IkiDilliMetin> cozum;
    std::optional<std::string> hesap;
    std::vector<YamaKosulu> kosullar;

    bool operator==(const YamaKurali&) const = default;
};

// A condition as a patch writes it; members of the wrong type count as absent.
[[nodiscard]] YamaKosulu yamaKosuluJsondan(const nlohmann::json& j);

[[nodiscard]] bool kosulSaglaniyor(const YamaKosulu& kosul, const HesapCozumu& cozum);

// The built-in checks in their order, then the rules' findings in rule order,
// the whole list sorted by level and stable within it.
[[nodiscard]] std::vector<Bulgu> bulgulariTopla(const DonemAnalizi& analiz, const OranTemeli& temel,
                                                std::span<const YamaKurali> kurallar = {});

// Level labels and the navigation count (findings that are not `bilgi`).
[[nodiscard]] IkiDilliMetin bulguSeviyesiAdi(std::string_view seviye);
[[nodiscard]] std::size_t dikkatGerekenSayisi(std::span<const Bulgu> bulgular);

// The button label of an action.
[[nodiscard]] IkiDilliMetin eylemEtiketi(const BulguEylemi& eylem);

} // namespace dengemat
