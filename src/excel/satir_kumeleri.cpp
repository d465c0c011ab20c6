/*
 * Turns evaluated row sets into one long table with one row per item and period (set, order, id,
 * item, period, amount), relates its period column to the model's period table and adds a single
 * SUM measure over the amounts. mevcutTablolar flattens every model table into the column-typed
 * shape that user tables are compared against. satirKumeleriniEkle takes the model by value and
 * returns it, untouched on every early exit.
 */
#include "excel/satir_kumeleri.h"

#include <algorithm>

#include "excel/model_adlari.h"
#include "formula/dax/ad.h"
#include "workspace/tutar.h"

namespace dengemat {

AnalizModeli satirKumeleriniEkle(AnalizModeli model, const std::vector<DegerlenmisKume>& kumeler) {
    const bool en = model.dil == Dil::en;
    const std::string tabloAdi = en ? "RowSet" : "SatirKumesi";
    ModelTablosu tablo{tabloAdi,
                       {{en ? "Set" : "Küme", SutunTuru::metin},
                        {en ? "Order" : "Sıra", SutunTuru::tamsayi},
                        {en ? "Id" : "Kimlik", SutunTuru::metin},
                        {en ? "Item" : "Kalem", SutunTuru::metin},
                        {en ? "Period" : "Dönem", SutunTuru::metin},
                        {en ? "Amount" : "Tutar", SutunTuru::ondalik}},
                       {}};
    // With no periods no row can be made, so the model comes back as it came in.
    if (model.donemler.empty()) return model;
    for (const DegerlenmisKume& kume : kumeler) {
        const std::string kumeAdi = en && kume.enAd ? *kume.enAd : kume.ad;
        for (std::size_t i = 0; i < kume.satirlar.size(); ++i) {
            const KumeSatiri& s = kume.satirlar[i];
            // Heading, spacer and failed rows carry no amount, but they still count toward the
            // order that i + 1 gives.
            if (s.tip == "baslik" || s.tip == "bosluk" || s.hatali) continue;
            for (const Donem& d : model.donemler) {
                const auto tutar = s.tutarlar.find(d.id);
                // A period missing from the map and a period whose value is empty both leave no
                // row.
                if (tutar == s.tutarlar.end() || !tutar->second) continue;
                // The order is the position in the set, skipped rows included; in a set of
                // heading, A and B, item A gets order 2.
                tablo.satirlar.push_back({kumeAdi, static_cast<double>(i + 1), s.id,
                                          en ? s.etiket.en : s.etiket.tr, d.ad,
                                          kurusaYuvarla(*tutar->second)});
            }
        }
    }
    // Names the engine would take for one another count as taken.
    const std::string anahtar = dax::adAnahtari(tabloAdi);
    const bool varMi =
        std::any_of(model.tablolar.begin(), model.tablolar.end(),
                    [&](const ModelTablosu& t) { return dax::adAnahtari(t.ad) == anahtar; });
    // Adding nothing beats adding an empty table, or one whose name clashes with an existing
    // table.
    if (tablo.satirlar.empty() || varMi) return model;
    // This is read before the table is moved at the push_back below; back() is the amount column.
    const std::string tutarSutunu = tablo.sutunlar.back().ad;
    // Index 4 is the period column, so this depends on the column order built above.
    model.iliskiler.push_back({tabloAdi, tablo.sutunlar[4].ad,
                               std::string(modelAdi("donem", model.dil)),
                               std::string(modelAdi("dDonem", model.dil))});
    model.tablolar.push_back(std::move(tablo));
    model.olculer.push_back(Olcu{
        "satirKumesiTutar", OlcuKategorisi::gelir, tabloAdi,
        en ? "Row Set Amount" : "Satır Kümesi Tutarı",
        "SUM(" + daxSutun(tabloAdi, tutarSutunu) + ")", OlcuBicimi::para,
        IkiDilliMetin{"Kullanıcının tanımladığı satır kümesindeki tutar (Satır kümeleri ekranı).",
                      "The amount of the user-defined row set (Row sets screen)."}});
    return model;
}

std::vector<EkTablo> mevcutTablolar(const AnalizModeli& model) {
    std::vector<EkTablo> tablolar;
    for (const ModelTablosu& t : model.tablolar) {
        EkTablo e;
        e.ad = t.ad;
        for (const ModelSutunu& s : t.sutunlar)
            e.sutunlar.push_back({s.ad, s.tur == SutunTuru::tarih   ? "tarih"
                                        : s.tur == SutunTuru::metin ? "metin"
                                                                    : "sayi"});
        e.satirlar = t.satirlar;
        tablolar.push_back(std::move(e));
    }
    return tablolar;
}

} // namespace dengemat
