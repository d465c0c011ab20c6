// karsilastirmaGorunumu.
#include "analysis/karsilastirma_gorunumu.h"

#include "analysis/gorunum_ortak.h"
#include "analysis/karsilastirma.h"
#include "workspace/donem_kurallari.h"

namespace dengemat {

using nlohmann::json;

namespace {

json tablo(std::string_view anahtar, std::string baslik, std::string_view dikeyOnek,
           const std::vector<KarsilastirmaSatiri>& satirlar, const KarsilastirmaCifti& cift,
           Dil dil) {
    const std::string& o = cift.onceki->donem.ad;
    const std::string& s = cift.simdiki->donem.ad;
    json sutunlar = {{"ad", gorunum::sec("Kalem", "Line", dil)},
                     {"onceki", o},
                     {"simdiki", s},
                     {"fark", gorunum::sec("Fark", "Difference", dil)},
                     {"degisim", gorunum::sec("Değişim", "Change", dil)},
                     {"dikeyOnceki", std::string(dikeyOnek) + " " + o},
                     {"dikeySimdiki", std::string(dikeyOnek) + " " + s}};
    json dizi = json::array();
    for (const KarsilastirmaSatiri& k : satirlar) {
        json j = {{"anahtar", k.anahtar}, {"ad", gorunum::sec(k.ad, dil)}, {"seviye", k.seviye}};
        gorunum::tutarYaz(j, "onceki", k.onceki, dil);
        gorunum::tutarYaz(j, "simdiki", k.simdiki, dil);
        gorunum::tutarYaz(j, "fark", k.fark, dil);
        gorunum::degisimYaz(j, "degisim", k.degisim, dil);
        gorunum::yuzdeYaz(j, "dikeyOnceki", k.dikeyOnceki, dil);
        gorunum::yuzdeYaz(j, "dikeySimdiki", k.dikeySimdiki, dil);
        dizi.push_back(std::move(j));
    }
    return {{"anahtar", anahtar},
            {"baslik", std::move(baslik)},
            {"sutunlar", std::move(sutunlar)},
            {"satirlar", std::move(dizi)}};
}

} // namespace

json karsilastirmaGorunumu(std::span<const DonemAnalizi> analizler, const DonemAnalizi* aktif,
                           const DonemAnalizi* karsi, Dil dil) {
    if (aktif == nullptr || karsi == nullptr) {
        json secenekler = json::array();
        for (const DonemAnalizi& a : analizler) {
            if (aktif == nullptr || a.donem.id != aktif->donem.id)
                secenekler.push_back(gorunum::donemOzeti(&a));
        }
        if (secenekler.empty() || analizler.size() < 2) {
            return {
                {"durum", "tekDonem"},
                {"mesaj", gorunum::sec("Dönem karşılaştırması için ikinci bir mizan yükleyin.",
                                       "Load a second trial balance to compare periods.", dil)}};
        }
        return {{"durum", "secim"},
                {"mesaj",
                 gorunum::sec("Karşılaştırılacak dönemi seçin", "Choose a period to compare", dil)},
                {"secenekler", std::move(secenekler)}};
    }

    const KarsilastirmaCifti cift = karsilastirmaSirasi(*aktif, *karsi);
    const std::vector<KarsilastirmaSatiri> bilanco =
        bilancoKarsilastir(*cift.onceki, *cift.simdiki);
    // The balance-sheet rows run assets, their total, liabilities, their total.
    std::vector<KarsilastirmaSatiri> aktifSatirlari;
    std::vector<KarsilastirmaSatiri> pasifSatirlari;
    bool aktifBitti = false;
    for (const KarsilastirmaSatiri& s : bilanco) {
        (aktifBitti ? pasifSatirlari : aktifSatirlari).push_back(s);
        if (s.anahtar == "aktifToplam") aktifBitti = true;
    }

    json tablolar = json::array();
    tablolar.push_back(tablo(
        "aktif", gorunum::sec("Aktif — yatay ve dikey", "Assets — horizontal and vertical", dil),
        "% TA", aktifSatirlari, cift, dil));
    tablolar.push_back(
        tablo("pasif",
              gorunum::sec("Pasif — yatay ve dikey", "Liabilities — horizontal and vertical", dil),
              "% TA", pasifSatirlari, cift, dil));
    tablolar.push_back(tablo("gelir",
                             gorunum::sec("Gelir tablosu — yatay ve dikey",
                                          "Income statement — horizontal and vertical", dil),
                             "% NS", gelirKarsilastir(*cift.onceki, *cift.simdiki), cift, dil));

    json uyari = nullptr;
    const int oncekiAy = donemAyi(cift.onceki->donem);
    const int simdikiAy = donemAyi(cift.simdiki->donem);
    if (oncekiAy != simdikiAy) {
        const std::string o = std::to_string(oncekiAy);
        const std::string s = std::to_string(simdikiAy);
        uyari =
            gorunum::sec("Gelir tabloları " + o + " ve " + s +
                             " ayı kapsıyor — gelir kalemlerinin yatay değişimi aynı süreyi "
                             "karşılaştırmıyor.",
                         "Income statements cover " + o + " and " + s +
                             " months — horizontal change of income lines is not like-for-like.",
                         dil);
    }
    return {{"durum", "hazir"},
            {"onceki", gorunum::donemOzeti(cift.onceki)},
            {"simdiki", gorunum::donemOzeti(cift.simdiki)},
            {"uyari", std::move(uyari)},
            {"tablolar", std::move(tablolar)}};
}

} // namespace dengemat
