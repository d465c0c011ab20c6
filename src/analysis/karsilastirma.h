// Period comparison: the rows of the horizontal and vertical analysis of the
// balance sheet (by section and group) and of the income statement (by line
// and subtotal), between an earlier and a later period.
#pragma once

#include <optional>

#include "analysis/oran.h"
#include <string>
#include <vector>

#include "analysis/donem_analizi.h"
#include "workspace/kayitlar.h"

namespace dengemat {

struct KarsilastirmaSatiri {
    std::string anahtar; // "s1" section, "g10" group, "kA" line, or a total's / subtotal's id
    IkiDilliMetin ad;
    int seviye = 0; // 0 section, total or subtotal; 1 group or line
    double onceki = 0;
    double simdiki = 0;
    double fark = 0;                    // simdiki - onceki
    Degisim degisim;                    // on the figures' size; n/a from or across zero
    std::optional<double> dikeyOnceki;  // onceki / the earlier period's base
    std::optional<double> dikeySimdiki; // simdiki / the later period's base

    bool operator==(const KarsilastirmaSatiri&) const = default;
};

// The two periods of a comparison, earlier first.
struct KarsilastirmaCifti {
    const DonemAnalizi* onceki; // borrowed
    const DonemAnalizi* simdiki;
};

// Orders the active and the comparison period by end date; with equal end
// dates the comparison period is the earlier one.
[[nodiscard]] KarsilastirmaCifti karsilastirmaSirasi(const DonemAnalizi& aktif,
                                                     const DonemAnalizi& karsi);

// Balance-sheet rows: per side, the union of both periods' sections and
// groups (a missing value counts as 0), each section followed by its groups,
// then "AKTİF TOPLAMI" (key aktifToplam) after the assets and "PASİF
// TOPLAMI" (key pasifToplam) after the liabilities. Vertical shares of both
// sides divide by each period's total assets.
[[nodiscard]] std::vector<KarsilastirmaSatiri> bilancoKarsilastir(const DonemAnalizi& onceki,
                                                                  const DonemAnalizi& simdiki);

// Income-statement rows in display order: a line when either period has
// accounts on it, every subtotal. Vertical shares divide by each period's
// own net sales.
[[nodiscard]] std::vector<KarsilastirmaSatiri> gelirKarsilastir(const DonemAnalizi& onceki,
                                                                const DonemAnalizi& simdiki);

} // namespace dengemat
