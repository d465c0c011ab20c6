/*
 * Turns the analysis model into a DAX engine model and evaluates one measure on it. daxModeli
 * copies tables cell by cell, plus relationships and measures, into a definition and builds it
 * with DaxModel::kur. olcuHesapla first writes a DAX expression through olcuIfadesi, then runs it
 * with evalDax under the given budget.
 */
#include "excel/olcu_hesapla.h"

#include "excel/model_adlari.h"
#include "formula/dax/dax.h"

namespace dengemat {

Sonuc<dax::DaxModel> daxModeli(const AnalizModeli& model) {
    dax::DaxModelTanimi tanim;
    for (const ModelTablosu& t : model.tablolar) {
        dax::DaxTabloTanimi tablo{t.ad, {}, {}};
        for (const ModelSutunu& s : t.sutunlar)
            tablo.sutunlar.push_back(s.ad);
        tablo.rows.reserve(t.satirlar.size());
        for (const auto& satir : t.satirlar) {
            dax::DaxSatir degerler;
            degerler.reserve(satir.size());
            // A double becomes a number and a string becomes text; any other cell becomes a
            // default-constructed DaxDeger.
            for (const ModelHucresi& h : satir) {
                if (const auto* x = std::get_if<double>(&h)) {
                    degerler.push_back(dax::DaxDeger::sayi(*x));
                } else if (const auto* m = std::get_if<std::string>(&h)) {
                    degerler.push_back(dax::DaxDeger::metin(*m));
                } else {
                    degerler.emplace_back();
                }
            }
            tablo.rows.push_back(std::move(degerler));
        }
        tanim.tables.push_back(std::move(tablo));
    }
    for (const ModelIliskisi& i : model.iliskiler)
        tanim.relationships.push_back({i.kaynakTablo, i.kaynakSutun, i.hedefTablo, i.hedefSutun});
    for (const Olcu& o : model.olculer)
        tanim.measures.emplace_back(o.ad, o.dax);
    // When the build fails, the result is an error carrying both Turkish and English messages plus
    // the engine's own text.
    auto dm = dax::DaxModel::kur(std::move(tanim));
    if (!dm)
        return Hata{"Çözümleme modeli DAX motoruna yüklenemedi",
                    "The analysis model could not be loaded into the DAX engine",
                    dm.hata().metin()};
    return std::move(*dm);
}

std::string olcuIfadesi(const std::string& olcuAdi, const std::vector<OlcuSuzgeci>& suzgecler) {
    std::string filtreler;
    for (const OlcuSuzgeci& s : suzgecler) {
        // A filter with no values is skipped. One filter on Donem and Period with {"Q1", "Q2"}
        // gives CALCULATE([name], Donem[Period] IN {"Q1", "Q2"}).
        if (s.degerler.empty()) continue;
        filtreler += ", " + daxSutun(s.tablo, s.sutun);
        if (s.degerler.size() == 1) {
            filtreler += " = " + daxMetin(s.degerler[0]);
            continue;
        }
        filtreler += " IN {";
        for (std::size_t i = 0; i < s.degerler.size(); ++i)
            filtreler += (i == 0 ? "" : ", ") + daxMetin(s.degerler[i]);
        filtreler += "}";
    }
    if (filtreler.empty()) return daxOlcu(olcuAdi);
    return "CALCULATE(" + daxOlcu(olcuAdi) + filtreler + ")";
}

OlcuSonucu olcuHesapla(const dax::DaxModel& daxModel, const std::string& olcuAdi,
                       const std::vector<OlcuSuzgeci>& suzgecler, const dax::DaxButce& butce) {
    const dax::DaxSkalerSonuc sonuc =
        dax::evalDax(olcuIfadesi(olcuAdi, suzgecler), daxModel, butce);
    // An error takes precedence; a blank value returns neither a value nor an error.
    if (sonuc.error) return {std::nullopt, sonuc.error};
    if (sonuc.value.bosMu()) return {};
    return {sonuc.value, std::nullopt};
}

} // namespace dengemat
