// The account finder's list and the account card: everything about one main
// account across all periods — where it sits in the statements, its balance
// history, its sub-accounts, the figures and ratios it feeds and the
// findings that name it. Numbers come with their texts in the language.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/donem_analizi.h"
#include "reports/arama.h"
#include "workspace/dil.h"

namespace dengemat {

struct HesapListesiGirdisi {
    std::string kod;
    std::string ad; // from the reference period, else the first period holding it
    std::string sinif;
    std::string grup;
    double son = 0; // its balance in the reference period, 0 when absent there
    int donemSayisi = 0;

    bool operator==(const HesapListesiGirdisi&) const = default;
};

// The active period, or the last when the active one is not found; null
// without periods. Borrowed from `analizler`.
[[nodiscard]] const DonemAnalizi* referansDonemi(std::span<const DonemAnalizi> analizler,
                                                 std::string_view aktifId);

// Every main-account code of every period, by code.
[[nodiscard]] std::vector<HesapListesiGirdisi> hesapListesi(std::span<const DonemAnalizi> analizler,
                                                            const DonemAnalizi* referans);

// The finder's rows as the search reads them: code, name, group, balance,
// class, periods (the last two hidden on screen).
[[nodiscard]] std::vector<AramaSatiri>
hesapAramaSatirlari(std::span<const HesapListesiGirdisi> liste, Dil dil);

// {"sutunlar": [{"ad", "baslik", "gizli"}], "satirlar": [{"kod", "ad", "sinif", "grup",
//  "son", "sonMetni", "donemSayisi"}], "not" (or null), "altbilgi"}
[[nodiscard]] nlohmann::json hesapListesiGorunumu(std::span<const DonemAnalizi> analizler,
                                                  std::string_view aktifId,
                                                  const std::optional<AramaOlcutu>& olcut,
                                                  const std::optional<AramaSiralamasi>& siralama,
                                                  Dil dil);

// "Borç" / "Debit" or "Alacak" / "Credit".
[[nodiscard]] IkiDilliMetin normalBakiye(std::string_view kod);

// "Bilanço → Aktif → 1 … → 12 …", the income-statement line, or why it
// reaches no statement.
[[nodiscard]] IkiDilliMetin tablodakiYeri(std::string_view kod, const GelirTablosu* gelir);

// The OranTemeli figures an account feeds, by its group then its class.
[[nodiscard]] std::vector<std::string_view> beslenenTutarlar(std::string_view kod);

// The card of the main account of `kod` ("120.01" opens 120); none when that
// account occurs in no period. Members: "genel", "donemBakiyeleri",
// "altHesaplar", "etki" ({"yeri", "tutarlar", "oranlar"}), "bulgular",
// "gezinti" ({"ilk", "onceki", "sonraki", "son"}).
[[nodiscard]] std::optional<nlohmann::json> hesapKarti(std::span<const DonemAnalizi> analizler,
                                                       std::string_view aktifId,
                                                       std::string_view kod, Dil dil);

} // namespace dengemat
