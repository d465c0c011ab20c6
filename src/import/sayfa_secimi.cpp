// Sheet choice by how well each sheet maps.
#include "import/sayfa_secimi.h"
#include "import/tarama.h"

#include <algorithm>

#include "import/icerik_tahmini.h"

namespace dengemat {

std::optional<SayfaSecimi> sayfaSec(std::span<const Sayfa> sayfalar,
                                    std::optional<std::string_view> secilen,
                                    std::span<const KayitliEsleme> kayitlilar) {
    std::optional<SayfaSecimi> enIyi;
    for (std::size_t sira = 0; sira < sayfalar.size(); ++sira) {
        const Sayfa& sayfa = sayfalar[sira];
        if (secilen && sayfa.ad != *secilen) continue;
        std::vector<HucreSatiri> dar;
        const std::span<const HucreSatiri> satirlar = taramaSatirlari(sayfa.satirlar, dar);
        SayfaSecimi secim;
        secim.sayfa = sira;
        secim.motor = genelEslemeMotoru(satirlar, mizanSemasi(), kayitlilar);
        secim.esleme = secim.motor.esleme;
        secim.eksik = secim.motor.eksik;
        if (secim.motor.baslikSatiri < 0 && !secim.motor.kayitli) {
            Esleme tahmin = icerikTahmini(satirlar);
            if (!tahmin.empty() && tahmin.size() >= secim.esleme.size()) {
                secim.esleme = std::move(tahmin);
                secim.eksik.clear();
                secim.icerikten = true;
            }
        }
        secim.puan = static_cast<double>(secim.esleme.size()) +
                     (secim.motor.baslikSatiri >= 0 ? 3 : 0) + (secim.motor.kayitli ? 5 : 0) -
                     3 * static_cast<double>(secim.eksik.size()) +
                     std::min(3.0, static_cast<double>(sayfa.satirlar.size()) / 50);
        if (!enIyi || secim.puan > enIyi->puan) enIyi = std::move(secim);
    }
    return enIyi;
}

} // namespace dengemat
