// The per-period analysis bundle: a period with its resolution, balance
// sheet and income statement, and the choice of the prior period that
// opening inventories and the depreciation change are read from.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/bilanco.h"
#include "analysis/gelir_tablosu.h"
#include "workspace/kayitlar.h"
#include "workspace/kod.h"

namespace dengemat {

// Everything later analyses start from. A plain value: the statements carry
// copies of the accounts they were made from, so nothing points into `cozum`.
struct DonemAnalizi {
    Donem donem;
    HesapCozumu cozum;
    Bilanco bilanco;
    GelirTablosu gelir;

    bool operator==(const DonemAnalizi&) const = default;
};

// Resolves the period under the mapping table and builds both statements.
[[nodiscard]] DonemAnalizi donemAnalizEt(Donem donem,
                                         const HesapEslemeTablosu& tablo = bosEslemeTablosu());

// Analyses every period, in donemSirala order.
[[nodiscard]] std::vector<DonemAnalizi>
donemleriAnalizEt(std::vector<Donem> donemler,
                  const HesapEslemeTablosu& tablo = bosEslemeTablosu());

// The end date the prior period must have: the last day of the month before
// the first month this period's income statement covers (June with 6 months
// gives 31 December of the year before). None when `bitis` is not an ISO date.
[[nodiscard]] std::optional<std::string> oncekiDonemBitisi(const Donem& donem);

// The prior period of a period: the one that ends where it starts (see
// oncekiDonemBitisi), so that a cumulative June is never paired with a
// cumulative March. Among several such periods the last in donemSirala
// order. Null when the period is unknown or no period ends there.
// The pointer is borrowed from `analizler`.
[[nodiscard]] const DonemAnalizi* oncekiDonemAnalizi(std::span<const DonemAnalizi> analizler,
                                                     std::string_view donemId);

// Why no prior period was taken although earlier periods exist: names the
// date needed and the latest earlier period, which ends elsewhere. None when
// a prior period exists or no period ends earlier.
[[nodiscard]] std::optional<IkiDilliMetin>
oncekiDonemUyarisi(std::span<const DonemAnalizi> analizler, std::string_view donemId);

// The analysis with that id, or null; borrowed from `analizler`.
[[nodiscard]] const DonemAnalizi* analizBul(std::span<const DonemAnalizi> analizler,
                                            std::string_view donemId);

// As a user names a period: its id, else the first with that name.
[[nodiscard]] const DonemAnalizi* analizAdlaBul(std::span<const DonemAnalizi> analizler,
                                                std::string_view idVeyaAd);

} // namespace dengemat
