/*
 * Turns what a sheet's import found into nlohmann::json and reads saved mappings back from it.
 * tespitJsona flattens one SayfaOkumasi, mostly its KaynakTespiti, plus the engine result and a
 * few values of the reading itself. Every optional value and absent layout pointer is written as
 * JSON null rather than dropped. Mappings go through eslemeJsona as field→column objects.
 * kayitliEslemelerJsona and kayitliEslemelerJsondan are a pair: the reader looks up exactly the
 * keys the writer emits, so a key renamed in one must be renamed in the other.
 */
#include "import/okuma_json.h"

#include "workspace/kayitlar_json.h"

namespace dengemat {

using nlohmann::json;

namespace {

json metinlerJsona(const std::vector<IkiDilliMetin>& metinler) {
    json dizi = json::array();
    for (const IkiDilliMetin& metin : metinler)
        dizi.push_back(ikiDilliMetinJsona(metin));
    return dizi;
}

} // namespace

// std::map iterates sorted by field id, so keys come out in alphabetical order and never repeat.
json eslemeJsona(const Esleme& esleme) {
    json belge = json::object();
    for (const auto& [alan, sutun] : esleme)
        belge[alan] = sutun;
    return belge;
}

// "baslikSatiri" and "onerilenYol" come from the reading, not the detection. "eslemeKaynagi"
// becomes "icerik" whenever okuma.icerikten is set, and this overrides the detection's
// "program"/"genel".
json tespitJsona(const SayfaOkumasi& okuma, const std::string& sayfaAdi) {
    const KaynakTespiti& tespit = okuma.tespit;
    const MotorSonucu& motor = okuma.motor();
    json oneriler = json::array();
    for (const AlanOnerisi& oneri : motor.oneriler) {
        // A suggestion without a column is written as null, so readers can tell "no column" from
        // column 0.
        oneriler.push_back({{"alan", oneri.alan},
                            {"sutun", oneri.sutun ? json(*oneri.sutun) : json(nullptr)},
                            {"guven", oneri.guven},
                            {"neden", ikiDilliMetinJsona(oneri.neden)}});
    }
    json adaylar = json::array();
    for (const DuzenAdayi& aday : tespit.adaylar) {
        adaylar.push_back({{"program", aday.program},
                           {"duzen", aday.duzen},
                           {"puan", aday.puan},
                           {"dogrulama", aday.dogrulama ? json(*aday.dogrulama) : json(nullptr)}});
    }
    json kanit = json::array();
    for (const KanitNotu& not_ : tespit.kanit)
        kanit.push_back({{"tur", not_.tur},
                         {"kaynak", not_.kaynak},
                         {"aciklama", ikiDilliMetinJsona(not_.aciklama)}});
    return {{"sayfa", sayfaAdi},
            {"program", tespit.program},
            {"programAdi", ikiDilliMetinJsona(tespit.programAdi)},
            {"duzen", tespit.duzen ? json(tespit.duzen->id) : json(nullptr)},
            {"duzenAdi", tespit.duzen ? ikiDilliMetinJsona(tespit.duzen->ad) : json(nullptr)},
            {"baslikSatiri", okuma.baslikSatiri},
            {"eslemeKaynagi", okuma.icerikten ? std::string("icerik") : tespit.eslemeKaynagi},
            {"programEslemesi", eslemeJsona(tespit.programEslemesi)},
            {"guven", tespit.guven},
            {"dogrulama", tespit.dogrulama ? json(*tespit.dogrulama) : json(nullptr)},
            {"kanit", std::move(kanit)},
            {"otomatikUygula", tespit.otomatikUygula},
            {"uyusma", tespit.uyusma},
            {"genelEsleme", eslemeJsona(tespit.genelEsleme)},
            {"adaylar", std::move(adaylar)},
            {"notlar", metinlerJsona(tespit.notlar)},
            {"onerilenYol", okuma.onerilenYol},
            {"imza", motor.imza},
            {"kayitli", motor.kayitli},
            {"oneriler", std::move(oneriler)},
            {"eksik", metinlerJsona(okuma.eksik)}};
}

json kayitliEslemelerJsona(const std::vector<KayitliEsleme>& eslemeler) {
    json dizi = json::array();
    for (const KayitliEsleme& e : eslemeler)
        dizi.push_back({{"imza", e.imza},
                        {"sema", e.sema},
                        {"esleme", eslemeJsona(e.esleme)},
                        {"basliklar", e.basliklar},
                        {"ad", e.ad},
                        {"tarih", e.tarih}});
    return dizi;
}

// A non-array document gives an empty list. An entry is skipped when it is not an object or when
// its imza or sema is missing, not a string or empty. ad and tarih default to "". Inside "esleme",
// only unsigned integers are kept, so a field mapped to -1 or 2.5 is dropped while the rest of the
// entry survives. Non-string headers are dropped the same way.
std::vector<KayitliEsleme> kayitliEslemelerJsondan(const json& belge) {
    std::vector<KayitliEsleme> eslemeler;
    if (!belge.is_array()) return eslemeler;
    const auto metin = [](const json& j, const char* ad) {
        const auto u = j.find(ad);
        return u != j.end() && u->is_string() ? u->get<std::string>() : std::string();
    };
    for (const json& j : belge) {
        if (!j.is_object()) continue;
        KayitliEsleme e;
        e.imza = metin(j, "imza");
        e.sema = metin(j, "sema");
        e.ad = metin(j, "ad");
        e.tarih = metin(j, "tarih");
        if (e.imza.empty() || e.sema.empty()) continue;
        if (const auto u = j.find("esleme"); u != j.end() && u->is_object())
            for (const auto& [alan, sutun] : u->items())
                if (sutun.is_number_unsigned()) e.esleme[alan] = sutun.get<std::size_t>();
        if (const auto u = j.find("basliklar"); u != j.end() && u->is_array())
            for (const json& b : *u)
                if (b.is_string()) e.basliklar.push_back(b.get<std::string>());
        eslemeler.push_back(std::move(e));
    }
    return eslemeler;
}

} // namespace dengemat
