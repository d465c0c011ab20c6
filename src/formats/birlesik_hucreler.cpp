/*
 * Fills each merged range's empty cells with its top-left value and display text. The sheet's rows
 * are indexed by their own row numbers, so a range's top row is found by binary search and only
 * rows the sheet kept are filled. Every cell added, as padding or as a copied value, is charged to
 * the budget. The running visit count caps overlapping ranges at the workbook cell limit.
 */
#include "formats/birlesik_hucreler.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "formats/kitap_hatalari.h"
#include "formats/sinirlar.h"

namespace dengemat {

Durum birlesikleriDoldur(Sayfa& sayfa, std::span<const BirlesikAralik> araliklar,
                         HucreButcesi& butce) {
    if (araliklar.empty() || sayfa.satirlar.empty()) return basarili();
    // (row number, row index), by number.
    std::vector<std::pair<std::size_t, std::size_t>> sira;
    sira.reserve(sayfa.satirlar.size());
    for (std::size_t i = 0; i < sayfa.satirlar.size(); ++i)
        sira.emplace_back(sayfa.satirNumarasi(i), i);
    std::ranges::sort(sira);

    std::size_t ziyaret = 0; // overlapping ranges may visit a cell many times
    for (const BirlesikAralik& a : araliklar) {
        // Corners may arrive in either order; the last column is capped at the sheet's column
        // limit.
        const std::size_t ilkSatir = std::min(a.ilkSatir, a.sonSatir);
        const std::size_t sonSatir = std::max(a.ilkSatir, a.sonSatir);
        const std::size_t ilkSutun = std::min(a.ilkSutun, a.sonSutun);
        const std::size_t sonSutun =
            std::min(std::max(a.ilkSutun, a.sonSutun), sinir::kSutunlar - 1);
        const auto kaynak = std::ranges::lower_bound(sira, std::pair{ilkSatir, std::size_t{0}});
        // A range whose top row was not kept has no source value and is skipped.
        if (kaynak == sira.end() || kaynak->first != ilkSatir) continue;
        const std::size_t kaynakSira = kaynak->second;
        if (ilkSutun >= sayfa.satirlar[kaynakSira].size()) continue;
        // Copied, not referenced: the padding below may resize the source row.
        const HucreDegeri deger = sayfa.satirlar[kaynakSira][ilkSutun];
        if (hucreBosMu(deger)) continue;
        const std::string* gorunenBul = sayfa.gorunenMetin(kaynakSira, ilkSutun);
        const std::string gorunen = gorunenBul != nullptr ? *gorunenBul : std::string();
        const auto* metin = std::get_if<std::string>(&deger);
        const std::size_t metinBayti = metin != nullptr ? metin->size() : 0;

        for (auto s = kaynak; s != sira.end() && s->first <= sonSatir; ++s) {
            auto& satir = sayfa.satirlar[s->second];
            const std::size_t genislik = sonSutun - ilkSutun + 1;
            // Written as a subtraction so that adding the width cannot overflow; ziyaret never
            // exceeds kHucreler.
            if (genislik > sinir::kHucreler - ziyaret)
                return bozukKitap(sayfa.ad + ": birleştirilmiş aralıklar çok büyük / merged ranges "
                                             "too large");
            ziyaret += genislik;
            if (satir.size() <= sonSutun) {
                // Padding a short row charges the new empty cells; copied text is charged per cell
                // below.
                if (Durum d = butce.ekle(sayfa.ad, sonSutun + 1 - satir.size(), 0); !d) return d;
                satir.resize(sonSutun + 1);
            }
            for (std::size_t sutun = ilkSutun; sutun <= sonSutun; ++sutun) {
                if (s->second == kaynakSira && sutun == ilkSutun) continue;
                // Cells that already hold a value keep it.
                if (!hucreBosMu(satir[sutun])) continue;
                if (Durum d = butce.ekle(sayfa.ad, 0, metinBayti); !d) return d;
                satir[sutun] = deger;
                if (!gorunen.empty())
                    sayfa.gorunenMetinler[Sayfa::gorunenAnahtari(s->second, sutun)] = gorunen;
            }
        }
    }
    return basarili();
}

} // namespace dengemat
