// Sheet to rows, the path every trial-balance source takes.
#include "import/sayfa_okuma.h"
#include "import/sayfa_secimi.h"
#include "import/tarama.h"

#include "import/icerik_tahmini.h"

#include <algorithm>

namespace dengemat {

SayfaOkumasi sayfaOku(const Sayfa& sayfa, std::string_view dosyaAdi,
                      std::span<const KayitliEsleme> kayitlilar) {
    SayfaOkumasi okuma;
    std::vector<HucreSatiri> dar;
    const std::span<const HucreSatiri> satirlar = taramaSatirlari(sayfa.satirlar, dar);
    okuma.tespit = kaynakTespit(satirlar, dosyaAdi, sayfa.ad, kayitlilar);
    const MotorSonucu& motor = okuma.tespit.genelMotor;
    okuma.baslikSatiri = motor.baslikSatiri;
    okuma.esleme = motor.esleme;
    okuma.eksik = motor.eksik;
    if (okuma.tespit.otomatikUygula && !motor.kayitli) {
        okuma.baslikSatiri = okuma.tespit.baslikSatiri;
        okuma.esleme = okuma.tespit.esleme;
        okuma.eksik = eksikAlanlar(okuma.esleme, mizanSemasi());
    } else if (motor.baslikSatiri < 0 && !motor.kayitli) {
        // Without a header every amount column scores alike in the engine,
        // so it cannot tell debit from credit; the guess goes by column
        // order and so wins ties.
        Esleme tahmin = icerikTahmini(satirlar);
        if (!tahmin.empty() && tahmin.size() >= okuma.esleme.size()) {
            okuma.esleme = std::move(tahmin);
            okuma.eksik.clear();
            okuma.icerikten = true;
        }
    }
    okuma.onerilenYol = okuma.tespit.onerilenYol;
    okuma.dosyaDonemi = dosyaAdindanDonem(dosyaAdi);
    eslemeyiUygula(okuma, sayfa, okuma.baslikSatiri, okuma.esleme);
    return okuma;
}

void eslemeyiUygula(SayfaOkumasi& okuma, const Sayfa& sayfa, int baslikSatiri, Esleme esleme) {
    const std::span<const HucreSatiri> satirlar(sayfa.satirlar);
    okuma.baslikSatiri = baslikSatiri;
    okuma.eksik = eksikAlanlar(esleme, mizanSemasi());
    okuma.esleme = std::move(esleme);
    const std::size_t ofset = baslikSatiri < 0 ? 0 : static_cast<std::size_t>(baslikSatiri) + 1;
    okuma.kurulan =
        satirlariKur(satirlar.subspan(std::min(ofset, satirlar.size())), okuma.esleme, ofset, &sayfa);
}

std::optional<Onizleme> onizlemeHazirla(std::span<const Sayfa> sayfalar,
                                        std::optional<std::string_view> secilen,
                                        std::string_view dosyaAdi,
                                        std::span<const KayitliEsleme> kayitlilar) {
    const auto secim = sayfaSec(sayfalar, secilen, kayitlilar);
    if (!secim) return std::nullopt;
    return Onizleme{secim->sayfa, sayfaOku(sayfalar[secim->sayfa], dosyaAdi, kayitlilar)};
}

} // namespace dengemat
