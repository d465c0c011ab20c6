// Company list rules.
#include "workspace/firma_kurallari.h"

#include <algorithm>

#include "workspace/unicode.h"

namespace dengemat {

Firma yeniFirma(std::string_view ad, std::string_view vkn, std::size_t mevcutFirmaSayisi,
                std::string id, std::string simdi) {
    Firma f;
    f.id = std::move(id);
    f.ad = kirp(ad);
    if (f.ad.empty()) f.ad = "Firma";
    f.vkn = kirp(vkn);
    // The colour cycles through the palette by the number of companies that already exist. With
    // the eight colours listed, a ninth company (8 existing) gets index 0 again, and a tenth gets
    // index 1, "#2563eb".
    f.renk = std::string(kFirmaRenkleri[mevcutFirmaSayisi % std::size(kFirmaRenkleri)]);
    // `simdi` is copied here before it is moved into `degisme` on the next line. Swapping the two
    // lines would leave `olusturma` holding a moved-from string.
    f.olusturma = simdi;
    f.degisme = std::move(simdi);
    return f;
}

std::vector<SonAcilan> sonAcilanlaraEkle(std::vector<SonAcilan> liste, SonAcilan yeni) {
    // Drops any older entry with the same path first, so a reopened file moves to the front
    // instead of appearing twice. When trimming, the oldest entries at the back are the ones cut
    // off.
    std::erase_if(liste, [&](const SonAcilan& s) { return s.yol == yeni.yol; });
    liste.insert(liste.begin(), std::move(yeni));
    if (liste.size() > kEnCokSonAcilan) liste.resize(kEnCokSonAcilan);
    return liste;
}

bool kaydedilmemisDegisiklikVar(const Firma& firma) {
    // A company with no save time counts as unsaved, and the `||` short-circuit means `kaydedildi`
    // is only dereferenced when it holds a value.
    return !firma.kaydedildi || firma.degisme > *firma.kaydedildi;
}

} // namespace dengemat
