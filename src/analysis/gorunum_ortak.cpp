// View-data helpers.
#include "analysis/gorunum_ortak.h"

#include "workspace/bicim.h"
#include "workspace/cozum.h"
#include "workspace/donem_kurallari.h"
#include "workspace/kod.h"

namespace dengemat::gorunum {

using nlohmann::json;

std::string sec(const IkiDilliMetin& metin, Dil dil) {
    // Dil::en picks English; any other value falls back to Turkish.
    return dil == Dil::en ? metin.en : metin.tr;
}

std::string sec(std::string_view tr, std::string_view en, Dil dil) {
    return std::string(dil == Dil::en ? en : tr);
}

json secimliMetin(const std::optional<IkiDilliMetin>& metin, Dil dil) {
    return metin ? json(sec(*metin, dil)) : json(nullptr);
}

void tutarYaz(json& j, const std::string& ad, std::optional<double> x, Dil dil) {
    // An empty x writes JSON null for the value, and the text comes from tutarBicimle with the
    // same empty value.
    j[ad] = x ? json(*x) : json(nullptr);
    j[ad + "Metni"] = tutarBicimle(x, dil);
}

void yuzdeYaz(json& j, const std::string& ad, std::optional<double> x, Dil dil, int ondalik) {
    j[ad] = x ? json(*x) : json(nullptr);
    j[ad + "Metni"] = yuzdeBicimle(x, dil, ondalik);
}

void degisimYaz(json& j, const std::string& ad, const Degisim& degisim, Dil dil) {
    // The percentage is written first; when the change is meaningless only the text is replaced,
    // and the value member keeps degisim.oran.
    yuzdeYaz(j, ad, degisim.oran, dil);
    if (degisim.anlamsiz) j[ad + "Metni"] = sec("a.d.", "n/a", dil);
}

json donemOzeti(const DonemAnalizi* analiz) {
    // A null pointer gives JSON null, so a missing period serialises as null.
    if (analiz == nullptr) return nullptr;
    const Donem& d = analiz->donem;
    return {{"id", d.id}, {"ad", d.ad}, {"bitis", d.bitis}, {"ay", donemAyi(d)}};
}

json rozet(std::string_view anahtar, std::string metin, std::string_view tur) {
    return {{"anahtar", anahtar}, {"metin", std::move(metin)}, {"tur", tur}};
}

std::string hesapAdi(const TabloHesabi& hesap, Dil dil) {
    if (!hesap.kaynak) {
        // Without a source account, only the fixed period-result code is translated; any other
        // code keeps its stored name.
        return hesap.kod == kDonemKariKodu ? sec(kDonemKariAdi, kDonemKariAdiEn, dil) : hesap.ad;
    }
    return hesapGorunenAdi(*hesap.kaynak, dil);
}

bool altHesaplariVar(const TabloHesabi& hesap) {
    if (!hesap.kaynak) return false;
    const auto& altlar = hesap.kaynak->altlar;
    // A single sub-row whose normalised code equals the main code is the main account itself, so
    // it does not count as opening.
    return altlar.size() > 1 || (altlar.size() == 1 && kodNormalle(altlar[0].kod) != hesap.kod);
}

std::string tersIsaretli(std::string ad, bool ters) {
    if (!ters) return ad;
    // One marker, at the end, written one way: a made-up name may carry its
    // group's "(-)" in the middle ("Satış İndirimleri (-) — 612").
    for (const std::string_view isaret : {"(-)", "(−)"})
        for (std::size_t yer = ad.find(isaret); yer != std::string::npos; yer = ad.find(isaret))
            ad.erase(yer, isaret.size());
    // Drops leading spaces and collapses runs of spaces, so the double space left above becomes
    // one, giving "Satış İndirimleri — 612 (−)".
    std::string sonuc;
    for (const char c : ad)
        if (c != ' ' || (!sonuc.empty() && sonuc.back() != ' ')) sonuc.push_back(c);
    while (!sonuc.empty() && sonuc.back() == ' ')
        sonuc.pop_back();
    return sonuc + " (−)";
}

} // namespace dengemat::gorunum
