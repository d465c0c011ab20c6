// The cost-of-sales statement of one period: the chart's annex that explains
// group 62 from production costs and inventory changes, with the prior
// period's closing inventories as opening stock, and its tie to group 62.
//
// Amounts here are plain balances (debit positive), so costs and
// inventories are positive. A value that needs the prior period is unknown
// without one; the statement then falls back to the trial balance's own
// 620 and 621 and says so in its notes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/donem_analizi.h"
#include "workspace/kayitlar.h"

namespace dengemat {

struct SmmSatiri {
    std::string id; // stable key of the row, such as "A", "D1", "II", "smmTablo"
    IkiDilliMetin ad;
    std::optional<double> tutar;     // none: unknown, or a heading when seviye is 0
    int seviye = 1;                  // 0 heading or subtotal, 1 line, 2 detail
    std::vector<std::string> kodlar; // accounts behind the row
    bool bilinmiyor = false;         // shown with the chip "bilinmiyor" / "unknown"
    bool turetilmis = false;         // chip "türetilmiş" / "derived"
    std::optional<IkiDilliMetin> aciklama;

    bool operator==(const SmmSatiri&) const = default;
};

struct SmmTablosu {
    std::string donem;       // the period's name
    std::string oncekiDonem; // the prior period's name, empty without one
    std::vector<SmmSatiri> satirlar;
    std::vector<SmmSatiri> faaliyetGiderleri; // expenses outside cost of sales, for information
    bool uretimVar = false;
    bool ticariVar = false;
    bool hizmetVar = false;
    double smmTablo = 0;              // I + II + III + IV + other group-62 accounts
    double smmGelirTablosu = 0;       // balance of group 62
    double fark = 0;                  // smmTablo - smmGelirTablosu
    std::optional<double> mamulFark;  // production-derived I minus 620
    std::optional<double> ticariFark; // with purchases given: derived II minus 621
    std::optional<double> alislar;    // purchases used, given or derived
    bool alislarTuretilmis = false;
    std::vector<IkiDilliMetin> uyarilar;

    bool operator==(const SmmTablosu&) const = default;
};

// Builds the statement. `onceki` is the prior period (null for none, see
// oncekiDonemAnalizi); `alislar` the purchases typed by the user, if any.
// Never fails.
[[nodiscard]] SmmTablosu smmTablosuKur(const DonemAnalizi& donem, const DonemAnalizi* onceki,
                                       std::optional<double> alislar = std::nullopt);

} // namespace dengemat
