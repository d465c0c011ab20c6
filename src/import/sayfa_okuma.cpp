// Sheet to rows, the path every trial-balance source takes.
#include "import/sayfa_okuma.h"
#include "import/sayfa_secimi.h"
#include "import/tarama.h"

#include <algorithm>

namespace dengemat {

namespace {

// Rows below the header row (all rows without one), with sheet row numbers.
void satirlariKurYeniden(SayfaOkumasi& okuma, const Sayfa& sayfa) {
    // The full rows are used, not the scan-width copies, so columns right of the scan limit that
    // were mapped by hand are still read.
    const std::span<const HucreSatiri> satirlar(sayfa.satirlar);
    // Header row 3 gives ofset 4: data starts on the fifth sheet row, and passing ofset makes
    // error rows match the sheet; without a header (-1) ofset is 0.
    const std::size_t ofset =
        okuma.baslikSatiri < 0 ? 0 : static_cast<std::size_t>(okuma.baslikSatiri) + 1;
    // std::min keeps subspan in range when the header is the last row; no rows are then built.
    okuma.kurulan = satirlariKur(satirlar.subspan(std::min(ofset, satirlar.size())), okuma.esleme,
                                 ofset, &sayfa);
}

} // namespace

SayfaOkumasi sayfaOku(const Sayfa& sayfa, std::string_view dosyaAdi,
                      std::span<const KayitliEsleme> kayitlilar) {
    SayfaOkumasi okuma;
    std::vector<HucreSatiri> dar;
    // dar owns the cut copies when a row is too wide, so it must outlive satirlar.
    const std::span<const HucreSatiri> satirlar = taramaSatirlari(sayfa.satirlar, dar);
    okuma.tespit = kaynakTespit(satirlar, dosyaAdi, sayfa.ad, kayitlilar);
    // motor refers into okuma.tespit, so it stays valid while okuma is filled.
    const MotorSonucu& motor = okuma.tespit.genelMotor;
    if (okuma.tespit.otomatikUygula && !motor.kayitli) {
        okuma.baslikSatiri = okuma.tespit.baslikSatiri;
        okuma.esleme = okuma.tespit.esleme;
        okuma.eksik = eksikAlanlar(okuma.esleme, mizanSemasi());
    } else {
        MotorEslemesi esleme = motorEslemesi(motor, satirlar);
        okuma.baslikSatiri = motor.baslikSatiri;
        okuma.esleme = std::move(esleme.esleme);
        okuma.eksik = std::move(esleme.eksik);
        okuma.icerikten = esleme.icerikten;
    }
    okuma.onerilenYol = okuma.tespit.onerilenYol;
    okuma.dosyaDonemi = dosyaAdindanDonem(dosyaAdi);
    // Built last, once baslikSatiri and esleme are final, since the rows are read under both.
    satirlariKurYeniden(okuma, sayfa);
    return okuma;
}

void eslemeyiUygula(SayfaOkumasi& okuma, const Sayfa& sayfa, int baslikSatiri, Esleme esleme) {
    okuma.baslikSatiri = baslikSatiri;
    // eksik is computed before esleme is moved into okuma.
    okuma.eksik = eksikAlanlar(esleme, mizanSemasi());
    okuma.esleme = std::move(esleme);
    satirlariKurYeniden(okuma, sayfa);
}

std::optional<Onizleme> onizlemeHazirla(std::span<const Sayfa> sayfalar,
                                        std::optional<std::string_view> secilen,
                                        std::string_view dosyaAdi,
                                        std::span<const KayitliEsleme> kayitlilar) {
    // Only a choice among several sheets needs every sheet mapped; reading
    // the one sheet maps it anyway.
    std::optional<std::size_t> sira;
    // A name not in the workbook gives none rather than the best scoring sheet.
    if (secilen) {
        const auto bulunan = std::find_if(sayfalar.begin(), sayfalar.end(),
                                          [&](const Sayfa& s) { return s.ad == *secilen; });
        if (bulunan != sayfalar.end()) sira = static_cast<std::size_t>(bulunan - sayfalar.begin());
    } else if (sayfalar.size() == 1) {
        sira = 0;
    } else if (const auto secim = sayfaSec(sayfalar, std::nullopt, kayitlilar)) {
        sira = secim->sayfa;
    }
    if (!sira) return std::nullopt;
    return Onizleme{*sira, sayfaOku(sayfalar[*sira], dosyaAdi, kayitlilar)};
}

} // namespace dengemat
