// Sheet choice by how well each sheet maps.
#include "import/sayfa_secimi.h"
#include "import/tarama.h"

#include <algorithm>

#include "import/icerik_tahmini.h"

namespace dengemat {

MotorEslemesi motorEslemesi(const MotorSonucu& motor, std::span<const HucreSatiri> satirlar) {
    MotorEslemesi sonuc{motor.esleme, motor.eksik};
    if (motor.baslikSatiri >= 0 || motor.kayitli) return sonuc;
    // Without a header every amount column scores alike in the engine, so it
    // cannot tell debit from credit; the guess goes by column order and so
    // wins ties.
    Esleme tahmin = icerikTahmini(satirlar);
    if (!tahmin.empty() && tahmin.size() >= sonuc.esleme.size())
        sonuc = {std::move(tahmin), {}, true};
    return sonuc;
}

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
        MotorEslemesi esleme = motorEslemesi(secim.motor, satirlar);
        secim.esleme = std::move(esleme.esleme);
        secim.eksik = std::move(esleme.eksik);
        secim.icerikten = esleme.icerikten;
        secim.puan = static_cast<double>(secim.esleme.size()) +
                     (secim.motor.baslikSatiri >= 0 ? 3 : 0) + (secim.motor.kayitli ? 5 : 0) -
                     3 * static_cast<double>(secim.eksik.size()) +
                     std::min(3.0, static_cast<double>(sayfa.satirlar.size()) / 50);
        // A hidden sheet (a lookup list, an old copy) is taken only when no
        // visible sheet is left to take or when it was chosen by name.
        secim.gizli = sayfa.gizli && !secilen;
        const auto once = [](const SayfaSecimi& a, const SayfaSecimi& b) {
            return a.gizli != b.gizli ? !a.gizli : a.puan > b.puan;
        };
        if (!enIyi || once(secim, *enIyi)) enIyi = std::move(secim);
    }
    return enIyi;
}

} // namespace dengemat
