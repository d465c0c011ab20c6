// The analysis model of the active company as an immutable snapshot, and
// the measure commands that read it.
#include "session/oturum.h"

#include <algorithm>
#include <chrono>

#include "excel/ek_tablolar.h"
#include "excel/olcu_katalogu.h"
#include "formula/dax/model_json.h"

namespace dengemat {

using nlohmann::json;

Sonuc<std::shared_ptr<const ModelAnligi>> Oturum::modelAnligi() {
    // A snapshot is current only while company, language, periods and extra tables all equal what
    // is held now.
    const auto guncelMi = [this](const ModelAnligi& a) {
        return a.firmaId == aktifFirma_.value_or("") && a.dil == dilOku(ayarlar_.dil) &&
               a.kaynak == aktifVeri_.donemler && a.ekTablolar == aktifVeri_.ekTablolar;
    };
    {
        const std::scoped_lock kilit(kilit_);
        if (modelAnligi_ && guncelMi(*modelAnligi_)) return modelAnligi_;
    }
    // One build at a time; a caller that waited may find it done.
    const std::scoped_lock kurma(modelKurmaKilidi_);
    std::string firmaId;
    Dil dil = Dil::tr;
    std::vector<Donem> donemler;
    json ekTablolar;
    {
        const std::scoped_lock kilit(kilit_);
        if (modelAnligi_ && guncelMi(*modelAnligi_)) return modelAnligi_;
        firmaId = aktifFirma_.value_or("");
        dil = dilOku(ayarlar_.dil);
        donemler = aktifVeri_.donemler;
        ekTablolar = aktifVeri_.ekTablolar;
    }
    // Building runs outside kilit_; a failure returns its error and leaves the cached snapshot
    // untouched.
    auto temel = modelKur(donemler, dil);
    if (!temel) return temel.hata();
    AnalizModeli model = ekTablolariEkle(std::move(*temel), ekTablolarOku(ekTablolar));
    auto dm = daxModeli(model);
    if (!dm) return dm.hata();
    auto anlik = std::make_shared<const ModelAnligi>(
        ModelAnligi{std::move(firmaId), dil, std::move(donemler), std::move(ekTablolar),
                    std::move(model), std::move(*dm)});
    const std::scoped_lock kilit(kilit_);
    // If data changed during the build, the stored snapshot fails guncelMi on the next call and is
    // rebuilt.
    modelAnligi_ = anlik;
    return anlik;
}

Sonuc<json> Oturum::olcuListesi() {
    auto anlik = modelAnligi();
    if (!anlik) return anlik.hata();
    // The language comes from the snapshot, not the current settings, so labels match the model
    // that was listed.
    const Dil dil = (*anlik)->dil;
    json olculer = json::array();
    for (const Olcu& o : (*anlik)->model.olculer)
        olculer.push_back({{"id", o.id},
                           {"ad", o.ad},
                           {"tablo", o.tablo},
                           {"kategori", kategoriAdi(o.kategori)},
                           {"kategoriEtiketi", kategoriEtiketi(o.kategori, dil)},
                           {"bicim", bicimAdi(o.bicim)},
                           {"aciklama", dil == Dil::en ? o.aciklama.en : o.aciklama.tr},
                           {"dax", o.dax}});
    return json{{"dil", dil == Dil::en ? "en" : "tr"}, {"olculer", std::move(olculer)}};
}

Sonuc<json> Oturum::olcuDegeri(const std::string& id, const std::vector<OlcuSuzgeci>& suzgecler) {
    auto anlik = modelAnligi();
    if (!anlik) return anlik.hata();
    const auto& olculer = (*anlik)->model.olculer;
    const auto o =
        std::find_if(olculer.begin(), olculer.end(), [&](const Olcu& x) { return x.id == id; });
    // An unknown id is an error, while a measure that fails to compute is a success carrying hata
    // and a null value.
    if (o == olculer.end()) return Hata{"Bilinmeyen ölçü", "Unknown measure", id};
    // The screens wait for the answer: a costly user measure stops in time.
    dax::DaxButce butce;
    // Each evaluation gets a ten-second deadline.
    butce.sonAn = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const OlcuSonucu sonuc = olcuHesapla((*anlik)->dax, o->ad, suzgecler, butce);
    if (sonuc.hata) return json{{"id", id}, {"deger", nullptr}, {"hata", *sonuc.hata}};
    return json{{"id", id},
                {"deger", sonuc.deger ? dax::daxDegerJson(*sonuc.deger) : json(nullptr)}};
}

Sonuc<json> Oturum::olcuSina(const OlcuAdayi& aday, bool ekle) {
    std::vector<Donem> donemler;
    json ekTablolar;
    Dil dil = Dil::tr;
    {
        const std::scoped_lock kilit(kilit_);
        // Without an active company nothing is tested.
        if (!aktifFirma_) return Hata{"etkin firma yok", "no active company", ""};
        donemler = aktifVeri_.donemler;
        ekTablolar = aktifVeri_.ekTablolar;
        dil = dilOku(ayarlar_.dil);
    }
    // Tried outside the lock: a costly text must not hold up the screens.
    dax::DaxButce butce;
    butce.sonAn = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const OlcuSinamasi s =
        dengemat::olcuSina(donemler, dil, ekTablolarOku(ekTablolar), aday, butce);
    // Storing happens only for a successful test that was asked to be added.
    if (s.basari && ekle) {
        const std::scoped_lock kilit(kilit_);
        // What was tried must still be what is stored.
        if (aktifVeri_.donemler != donemler || aktifVeri_.ekTablolar != ekTablolar)
            return Hata{"Firma verisi sınama sırasında değişti; yeniden sınayın",
                        "The company data changed during the test; test again", ""};
        // The candidate is added to the copied extra tables and written; a write failure is
        // returned as the error.
        if (auto y = ekTablolariYaz(olcuyuSakla(std::move(ekTablolar), aday)); !y) return y.hata();
    }
    return json{{"basari", s.basari}, {"mesaj", s.mesaj}};
}

} // namespace dengemat
