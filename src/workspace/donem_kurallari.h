// Rules over a company's period list: order, the active and comparison
// periods, adding imported periods and editing one. Pure functions: they take
// the list and return the new one.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/kayitlar.h"

namespace dengemat {

// Ordered by `bitis` ascending, then by `ad` (text order); stable otherwise.
[[nodiscard]] std::vector<Donem> donemSirala(std::vector<Donem> donemler);

// The active period: the setting when it names an existing period, else the
// last period in donemSirala order, else none.
[[nodiscard]] std::optional<std::string> aktifDonemKimligi(std::span<const Donem> donemler,
                                                           const std::optional<std::string>& aktif);

// The comparison period: the setting only when it names an existing period
// other than the active one; otherwise none.
[[nodiscard]] std::optional<std::string>
karsiDonemKimligi(std::span<const Donem> donemler, const std::optional<std::string>& aktifKimlik,
                  const std::optional<std::string>& karsi);

struct DonemEklemeSonucu {
    std::vector<Donem> donemler;
    std::optional<std::string> aktif; // the new active period; none when nothing was added
};

// Adds imported periods: a real (non-sample) period removes every sample
// period first; an existing period with the same name and the same sample
// flag as an incoming one is replaced; the incoming periods are appended and
// the last of them in donemSirala order becomes active.
[[nodiscard]] DonemEklemeSonucu donemleriEkle(std::vector<Donem> mevcut,
                                              std::vector<Donem> gelenler);

// Removes every sample period ("Remove DEMO data").
[[nodiscard]] std::vector<Donem> ornekleriKaldir(std::vector<Donem> donemler);

[[nodiscard]] bool ornekVarMi(std::span<const Donem> donemler);

// Changes made on the period card or in the list; none leaves a member as it is.
struct DonemDegisikligi {
    std::optional<std::string> ad = std::nullopt;                    // blank keeps the old name
    std::optional<int> ay = std::nullopt;                            // held to 1..12
    std::optional<std::vector<MizanSatiri>> satirlar = std::nullopt; // an empty grid saves nothing
};

[[nodiscard]] Donem donemDuzenle(Donem donem, const DonemDegisikligi& degisiklik);

// Months the income statement covers, held to 1..12; missing reads as 12.
[[nodiscard]] int donemAyi(const Donem& donem);

// Default name from the end date: "2026-06-30" gives "2026/06".
[[nodiscard]] std::string varsayilanDonemAdi(std::string_view bitis);

} // namespace dengemat
