// karsilastirmaGorunumu.
#include "analysis/karsilastirma_gorunumu.h"

#include "analysis/enflasyon.h"
#include "analysis/gorunum_ortak.h"
#include "analysis/karsilastirma.h"
#include "workspace/bicim.h"
#include "workspace/donem_kurallari.h"

namespace dengemat {

using nlohmann::json;

namespace {

// Builds one horizontal-and-vertical table from comparison rows that are already in display order.
// The two period names become the headers of the figure columns and, after `dikeyOnek`, of the
// vertical-share columns. For example, prefix "% TA" and period name "2025/12" give the header "%
// TA 2025/12". Rows are emitted in input order and none are dropped.
json tablo(std::string_view anahtar, std::string baslik, std::string_view dikeyOnek,
           const std::vector<KarsilastirmaSatiri>& satirlar, const KarsilastirmaCifti& cift,
           Dil dil) {
    // Both names are read through the ordered pair, so "onceki" always heads the earlier period's
    // column, whichever of the two is the active period.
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
        // `seviye` is passed through unchanged, so the client sees the comparison row's own level
        // (0 or 1).
        json j = {{"anahtar", k.anahtar}, {"ad", gorunum::sec(k.ad, dil)}, {"seviye", k.seviye}};
        gorunum::tutarYaz(j, "onceki", k.onceki, dil);
        gorunum::tutarYaz(j, "simdiki", k.simdiki, dil);
        gorunum::tutarYaz(j, "fark", k.fark, dil);
        // The change goes through its own writer because a `Degisim` is not a plain amount; it may
        // have no value for changes from or across zero.
        gorunum::degisimYaz(j, "degisim", k.degisim, dil);
        // The vertical shares are optional and are handed over as they are. What is written for a
        // missing share depends on `yuzdeYaz`.
        gorunum::yuzdeYaz(j, "dikeyOnceki", k.dikeyOnceki, dil);
        gorunum::yuzdeYaz(j, "dikeySimdiki", k.dikeySimdiki, dil);
        dizi.push_back(std::move(j));
    }
    return {{"anahtar", anahtar},
            {"baslik", std::move(baslik)},
            {"sutunlar", std::move(sutunlar)},
            {"satirlar", std::move(dizi)}};
}

// Builds a table with the same shape as `tablo`, but for the inflation-restated rows, with nominal
// and real columns. Its column headers come from the `EnflasyonSonucu` period names, not from the
// comparison pair.
json duzeltilmisTablo(std::string_view anahtar, std::string baslik,
                      const std::vector<DuzeltilmisSatir>& satirlar, const EnflasyonSonucu& e,
                      Dil dil) {
    json dizi = json::array();
    for (const DuzeltilmisSatir& d : satirlar) {
        // The two sign flags are set here rather than by the formatters. `nominalEksi` is true
        // only for a strictly negative change. `reelEksi` is false when the real change is absent,
        // so a missing value never reads as a loss.
        json j = {{"anahtar", d.anahtar},
                  {"ad", gorunum::sec(d.ad, dil)},
                  {"seviye", d.seviye},
                  {"nominalEksi", d.nominalFark < 0},
                  {"reelEksi", d.reelFark && *d.reelFark < 0}};
        gorunum::tutarYaz(j, "nominalOnceki", d.nominalOnceki, dil);
        gorunum::tutarYaz(j, "duzeltilmisOnceki", d.duzeltilmisOnceki, dil);
        gorunum::tutarYaz(j, "simdiki", d.simdiki, dil);
        gorunum::tutarYaz(j, "nominalFark", d.nominalFark, dil);
        gorunum::yuzdeYaz(j, "nominalYuzde", d.nominalYuzde, dil);
        gorunum::tutarYaz(j, "reelFark", d.reelFark, dil);
        gorunum::yuzdeYaz(j, "reelYuzde", d.reelYuzde, dil);
        dizi.push_back(std::move(j));
    }
    // The "nominal" header has the same suffix in both languages, and both percentage columns are
    // headed just "%".
    return {{"anahtar", anahtar},
            {"baslik", std::move(baslik)},
            {"sutunlar",
             {{"ad", gorunum::sec("Kalem", "Line", dil)},
              {"nominal", e.oncekiDonem + " (nominal)"},
              {"duzeltilmis", e.oncekiDonem + gorunum::sec(" (düzeltilmiş)", " (restated)", dil)},
              {"simdiki", e.simdikiDonem},
              {"nominalFark", gorunum::sec("Nominal fark", "Nominal change", dil)},
              {"nominalYuzde", "%"},
              {"reelFark", gorunum::sec("Reel fark", "Real change", dil)},
              {"reelYuzde", "%"}}},
            {"satirlar", std::move(dizi)}};
}

// Builds the inflation card. It restates the earlier period for the requested index series and
// reports the coefficient, warnings and restated tables. A card is produced even when restatement
// is not possible; "kullanilabilir" and "sebep" then tell the client why.
json enflasyonKarti(const KarsilastirmaCifti& cift, const std::string& endeks, Dil dil) {
    DuzeltmeSecenekleri secenekler;
    // A code that `endeksSerisi` does not know is replaced by "yiufe" before restating. The series
    // looked up on the next lines therefore matches the one actually used.
    secenekler.endeks = endeksSerisi(endeks) != nullptr ? endeks : "yiufe";
    const EnflasyonSonucu e = enflasyonDuzelt(*cift.onceki, *cift.simdiki, secenekler);
    const EndeksSerisi& seri = *endeksSerisi(secenekler.endeks);

    json seriler = json::array();
    // Every known series is offered for the picker, each labelled as its name followed by " · "
    // and its base.
    for (const EndeksSerisi& s : endeksSerileri())
        seriler.push_back({{"kod", s.kod}, {"ad", gorunum::sec(s.ad, dil) + " · " + s.baz}});
    json cipler = json::array();
    // There are two chips only when the coefficient and both index values are all set. The first
    // chip reads "earlier month = index → later month = index", with two decimals. The second
    // shows the coefficient to four decimals and the inflation to two.
    if (e.katsayi && e.endeksOnceki && e.endeksSimdiki) {
        cipler.push_back(e.ayOnceki + " = " + sayiBicimle(e.endeksOnceki, dil, 2) + " → " +
                         e.aySimdiki + " = " + sayiBicimle(e.endeksSimdiki, dil, 2));
        cipler.push_back(gorunum::sec("katsayı ", "coefficient ", dil) +
                         sayiBicimle(e.katsayi, dil, 4) +
                         gorunum::sec(" · enflasyon ", " · inflation ", dil) +
                         yuzdeBicimle(e.enflasyon, dil, 2));
    } else {
        // Otherwise there is a single chip: the result's reason if it has one, or else a fixed "no
        // index" text.
        cipler.push_back(e.sebep ? gorunum::sec(*e.sebep, dil)
                                 : gorunum::sec("Endeks bulunamadı.", "No index found.", dil));
    }
    json uyarilar = json::array();
    for (const IkiDilliMetin& u : e.uyarilar)
        uyarilar.push_back(gorunum::sec(u, dil));
    json tablolar = json::array();
    // Without a usable restatement, "tablolar" stays an empty array instead of being left out.
    if (e.kullanilabilir) {
        tablolar.push_back(duzeltilmisTablo(
            "aktif", gorunum::sec("Aktif — nominal ve reel", "Assets — nominal and real", dil),
            e.aktif, e, dil));
        tablolar.push_back(duzeltilmisTablo(
            "pasif", gorunum::sec("Pasif — nominal ve reel", "Liabilities — nominal and real", dil),
            e.pasif, e, dil));
        tablolar.push_back(
            duzeltilmisTablo("gelir",
                             gorunum::sec("Gelir tablosu — nominal ve reel",
                                          "Income statement — nominal and real", dil),
                             e.gelir, e, dil));
    }
    // "sebep" is written as JSON null when there is no reason, so the key is always present. The
    // "kaynak" line joins the series source, code, first and last month and retrieval text.
    return {
        {"baslik", gorunum::sec("Enflasyona göre düzelt", "Restate for inflation", dil)},
        {"altBaslik", gorunum::sec("Önceki dönemin tutarları cari dönemin satın alma gücüne "
                                   "çevrilir.",
                                   "The earlier period is converted into the purchasing power of "
                                   "the current period.",
                                   dil)},
        {"anahtarEtiketi", gorunum::sec("Önceki dönemi enflasyona göre düzelt",
                                        "Restate the earlier period for inflation", dil)},
        {"kullanilabilir", e.kullanilabilir},
        {"sebep", e.sebep ? json(gorunum::sec(*e.sebep, dil)) : json(nullptr)},
        {"endeksEtiketi", gorunum::sec("Endeks", "Index", dil)},
        {"seriler", std::move(seriler)},
        {"seri", seri.kod},
        {"cipler", std::move(cipler)},
        {"kaynak", gorunum::sec(seri.kaynak, dil) + " · " + seri.seriKodu + " · " + seri.ilkAy +
                       " – " + seri.sonAy + gorunum::sec(" · alınma ", " · retrieved ", dil) +
                       seri.alinma},
        {"uyarilar", std::move(uyarilar)},
        {"not", gorunum::sec(e.not_, dil)},
        {"tablolar", std::move(tablolar)}};
}

} // namespace

// Has two modes. If either period pointer is null, it returns a period-selection or single-period
// prompt. If both are given, it orders them and builds the assets, liabilities and
// income-statement tables, the month-coverage warning and the inflation card.
json karsilastirmaGorunumu(std::span<const DonemAnalizi> analizler, const DonemAnalizi* aktif,
                           const DonemAnalizi* karsi, Dil dil, const std::string& endeks) {
    if (aktif == nullptr || karsi == nullptr) {
        json secenekler = json::array();
        for (const DonemAnalizi& a : analizler) {
            // The options are every analysis except the active one, in span order. When there is
            // no active period, all analyses are offered.
            if (aktif == nullptr || a.donem.id != aktif->donem.id)
                secenekler.push_back(gorunum::donemOzeti(&a));
        }
        // Falls back to the single-period message when nothing can be chosen. For example, with
        // one analysis that is the active one, the options are empty. With one analysis and no
        // active period, there is one option, but the size is below two.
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

    // Which period is earlier depends only on end dates, not on which one the user made active.
    const KarsilastirmaCifti cift = karsilastirmaSirasi(*aktif, *karsi);
    const std::vector<KarsilastirmaSatiri> bilanco =
        bilancoKarsilastir(*cift.onceki, *cift.simdiki);
    // The balance-sheet rows run assets, their total, liabilities, their total.
    std::vector<KarsilastirmaSatiri> aktifSatirlari;
    std::vector<KarsilastirmaSatiri> pasifSatirlari;
    bool aktifBitti = false;
    // Every row up to and including the "aktifToplam" row goes to assets, and every later row goes
    // to liabilities. Without an "aktifToplam" row, all rows stay in assets.
    for (const KarsilastirmaSatiri& s : bilanco) {
        (aktifBitti ? pasifSatirlari : aktifSatirlari).push_back(s);
        if (s.anahtar == "aktifToplam") aktifBitti = true;
    }

    json tablolar = json::array();
    // Both balance-sheet tables use the "% TA" prefix because both sides divide by each period's
    // total assets.
    tablolar.push_back(tablo(
        "aktif", gorunum::sec("Aktif — yatay ve dikey", "Assets — horizontal and vertical", dil),
        "% TA", aktifSatirlari, cift, dil));
    tablolar.push_back(
        tablo("pasif",
              gorunum::sec("Pasif — yatay ve dikey", "Liabilities — horizontal and vertical", dil),
              "% TA", pasifSatirlari, cift, dil));
    // The income-statement table divides by each period's own net sales, hence "% NS".
    tablolar.push_back(tablo("gelir",
                             gorunum::sec("Gelir tablosu — yatay ve dikey",
                                          "Income statement — horizontal and vertical", dil),
                             "% NS", gelirKarsilastir(*cift.onceki, *cift.simdiki), cift, dil));

    json uyari = nullptr;
    // Compares the number of months each income statement covers. For 12 versus 6, the warning
    // reads "Income statements cover 12 and 6 months"; with equal counts, "uyari" stays null.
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
    // The ready state always carries the inflation card, even when the card itself reports that
    // restatement is not possible.
    return {{"durum", "hazir"},
            {"onceki", gorunum::donemOzeti(cift.onceki)},
            {"simdiki", gorunum::donemOzeti(cift.simdiki)},
            {"uyari", std::move(uyari)},
            {"tablolar", std::move(tablolar)},
            {"enflasyon", enflasyonKarti(cift, endeks, dil)}};
}

} // namespace dengemat
