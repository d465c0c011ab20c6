/*
 * Reads the company data's user tables, derives their automatic measures and merges them into an
 * analysis model. ekTablolarOku treats any malformed member as absent. ekTablolariEkle then
 * appends the new tables, keeps the ticked links whose ends exist and adds the measures. Clashes
 * of table names, table pairs and measure names are judged by adKumesi keys, not by raw equality.
 * katla and kimlikGibiAd decide which number columns look like identifiers, and such columns get
 * no automatic sum.
 */
#include "excel/ek_tablolar.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "excel/dax_cevir.h"
#include "excel/model_adlari.h"
#include "formula/dax/ad.h"
#include "workspace/metin.h"

namespace dengemat {

namespace {

using nlohmann::json;

// A missing or non-string member reads as an empty string; an empty table name then drops the
// whole table.
std::string metinUye(const json& j, const char* ad) {
    const auto u = j.find(ad);
    return u != j.end() && u->is_string() ? u->get<std::string>() : std::string();
}

// Turkish lower case, "ı" as "i", every run of other than letters and
// digits one blank, trimmed: "Vergi No." → "vergi no".
std::string katla(std::string_view ad) {
    // Bytes at or above 0x80 are kept as letters, so Turkish letters other than the dotless i pass
    // through unchanged after lower-casing.
    std::string kucuk = turkceKucukHarf(ad);
    std::string sonuc;
    for (std::size_t i = 0; i < kucuk.size(); ++i) {
        const auto c = static_cast<unsigned char>(kucuk[i]);
        if (c == 0xC4 && i + 1 < kucuk.size() && static_cast<unsigned char>(kucuk[i + 1]) == 0xB1) {
            sonuc += 'i';
            ++i;
        } else if (std::isalnum(c) || c >= 0x80) {
            sonuc += static_cast<char>(c);
        } else if (!sonuc.empty() && sonuc.back() != ' ') {
            sonuc += ' ';
        }
    }
    while (!sonuc.empty() && sonuc.back() == ' ')
        sonuc.pop_back();
    return sonuc;
}

// Padding both sides with blanks matches whole words only. For example, "kod" matches in "stok
// kod" but not inside "barkod".
bool kelimeIcerir(const std::string& metin, std::string_view kelime) {
    const std::string aranan = " " + std::string(kelime) + " ";
    return (" " + metin + " ").find(aranan) != std::string::npos;
}

bool biter(std::string_view metin, std::string_view son) {
    return metin.size() >= son.size() && metin.substr(metin.size() - son.size()) == son;
}

bool altMetinVar(const std::string& metin, std::initializer_list<std::string_view> parcalar) {
    return std::any_of(parcalar.begin(), parcalar.end(),
                       [&](std::string_view p) { return metin.find(p) != std::string::npos; });
}

std::string adKumesi(std::string_view ad) {
    return dax::adAnahtari(ad);
}

} // namespace

// Three tests are tried in turn: a listed word anywhere, a last word such as id or no, then a
// suffix of the blank-free name. Example: "CariID" folds to "cariid", which is longer than 3 and
// ends in "id", so it counts. "kid" is too short for the suffix test.
bool kimlikGibiAd(std::string_view ad) {
    const std::string k = katla(ad);
    for (const std::string_view kelime :
         {"kod",       "kodu",      "vergi",    "vergino",   "tckn",       "tc",
          "iban",      "barkod",    "seri",     "gsm",       "telefon",    "tel",
          "sicil",     "plaka",     "fatura",   "fatura no", "siparis no", "musteri no",
          "cari kod",  "hesap kod", "stok kod", "poz no",    "faturano",   "siparisno",
          "musterino", "carikod",   "hesapkod", "stokkod",   "pozno"})
        if (kelimeIcerir(k, kelime)) return true;
    for (const std::string_view son : {" id", " no", " num", " kodu", " kod"})
        if (biter(" " + k, son)) return true;
    std::string bitisik;
    for (const char c : k)
        if (c != ' ') bitisik += c;
    if (bitisik.size() > 3)
        for (const std::string_view son : {"id", "no", "kod", "kodu", "key", "num"})
            if (biter(bitisik, son)) return true;
    return false;
}

// A cell holds a number as a double and a string as text; null, booleans and other kinds stay
// empty. A row that is not an array becomes a row of empty cells.
std::vector<EkTablo> ekTablolarOku(const json& ekTablolar) {
    std::vector<EkTablo> tablolar;
    if (!ekTablolar.is_array()) return tablolar;
    for (const json& j : ekTablolar) {
        if (!j.is_object()) continue;
        EkTablo t;
        t.ad = metinUye(j, "ad");
        if (t.ad.empty()) continue;
        if (const auto s = j.find("sutunlar"); s != j.end() && s->is_array())
            for (const json& sutun : *s)
                if (sutun.is_object())
                    t.sutunlar.push_back({metinUye(sutun, "ad"), metinUye(sutun, "tur")});
        if (const auto s = j.find("satirlar"); s != j.end() && s->is_array())
            for (const json& satir : *s) {
                // The row is sized to the column count first, so a short row is padded with empty
                // cells and extra values are dropped.
                std::vector<ModelHucresi> hucreler(t.sutunlar.size());
                if (satir.is_array())
                    for (std::size_t i = 0; i < std::min(satir.size(), hucreler.size()); ++i) {
                        if (satir[i].is_number()) hucreler[i] = satir[i].get<double>();
                        if (satir[i].is_string()) hucreler[i] = satir[i].get<std::string>();
                    }
                t.satirlar.push_back(std::move(hucreler));
            }
        if (const auto s = j.find("iliskiler"); s != j.end() && s->is_array())
            for (const json& il : *s)
                if (il.is_object())
                    t.iliskiler.push_back({metinUye(il, "kaynakSutun"), metinUye(il, "hedefTablo"),
                                           metinUye(il, "hedefSutun"), metinUye(il, "yon"),
                                           il.value("onayli", json(false)).is_boolean() &&
                                               il.value("onayli", false)});
        if (const auto s = j.find("olculer"); s != j.end() && s->is_array())
            for (const json& o : *s)
                if (o.is_object())
                    t.olculer.push_back({metinUye(o, "ad"), metinUye(o, "dax"),
                                         metinUye(o, "bicim"),
                                         o.value("otomatik", json(false)).is_boolean() &&
                                             o.value("otomatik", false)});
        tablolar.push_back(std::move(t));
    }
    return tablolar;
}

std::vector<EkTabloOlcusu> otomatikOlculer(const EkTablo& tablo) {
    std::vector<EkTabloOlcusu> olculer;
    for (const EkTabloSutunu& s : tablo.sutunlar) {
        // Only columns typed sayi get a sum. The format is para when the lower-cased name has a
        // money word and no quantity word. For example, "Tutar" gives para, but "Tüketim Tutarı"
        // gives sayi.
        if (s.tur != "sayi" || kimlikGibiAd(s.ad)) continue;
        const std::string k = turkceKucukHarf(s.ad);
        const bool para =
            altMetinVar(k, {"tutar", "bütçe", "butce", "maliyet", "fiyat", "ücret", "ucret",
                            "bedel", "gelir", "gider", "ciro", "amount", "budget", "cost", "price",
                            "revenue", "fee"}) &&
            !altMetinVar(k, {"miktar", "adet", "tüketim", "tuketim", "ton", "kg", "m3", "m²", "m2",
                             "metre", "quantity", "qty", "count", "volume", "consumption"});
        olculer.push_back({"Toplam " + s.ad, "SUM(" + daxSutun(tablo.ad, s.ad) + ")",
                           para ? "para" : "sayi", true});
    }
    // The row count is always added last, even for a table without any number column.
    olculer.push_back(
        {tablo.ad + " Satır Sayısı", "COUNTROWS(" + daxTabloAdi(tablo.ad) + ")", "sayi", true});
    return olculer;
}

// Steps run in order: tables, links, then measures. Links and measures only consider the tables
// accepted here, held in eklenen as pointers into the argument, which outlives the call.
AnalizModeli ekTablolariEkle(AnalizModeli model, const std::vector<EkTablo>& tablolar) {
    const Dil dil = model.dil;
    // Seeded with the model's own table keys, so a user table named like a base table in the model
    // language is skipped.
    std::set<std::string> tabloAdlari;
    for (const ModelTablosu& t : model.tablolar)
        tabloAdlari.insert(adKumesi(t.ad));
    std::vector<const EkTablo*> eklenen;
    for (const EkTablo& t : tablolar) {
        // A table without columns, or one whose key was already taken, is skipped; the first of
        // two equal names wins.
        if (t.sutunlar.empty() || !tabloAdlari.insert(adKumesi(t.ad)).second) continue;
        eklenen.push_back(&t);
        ModelTablosu mt{t.ad, {}, t.satirlar};
        for (const EkTabloSutunu& s : t.sutunlar)
            mt.sutunlar.push_back({s.ad, s.tur == "sayi"    ? SutunTuru::ondalik
                                         : s.tur == "tarih" ? SutunTuru::tarih
                                                            : SutunTuru::metin});
        model.tablolar.push_back(std::move(mt));
    }

    // Ticked links whose tables and columns exist, the first between two tables.
    const auto sutunVar = [&](const std::string& tablo, const std::string& sutun) {
        const auto t = std::find_if(model.tablolar.begin(), model.tablolar.end(),
                                    [&](const ModelTablosu& x) { return x.ad == tablo; });
        return t != model.tablolar.end() &&
               std::any_of(t->sutunlar.begin(), t->sutunlar.end(),
                           [&](const ModelSutunu& s) { return s.ad == sutun; });
    };
    std::set<std::pair<std::string, std::string>> baglananlar;
    for (const EkTablo* t : eklenen)
        for (const EkTabloIliskisi& il : t->iliskiler) {
            if (!il.onayli) continue;
            // A link aimed at a base table may name it in either language. The model-language name
            // is used, and only a base table's column is translated.
            const std::optional<std::string> modelTablosu = tabloAdiCevir(il.hedefTablo, dil);
            const std::string hedefTablo = modelTablosu.value_or(il.hedefTablo);
            const std::string hedefSutun =
                modelTablosu ? sutunAdiCevir(il.hedefSutun, dil).value_or(il.hedefSutun)
                             : il.hedefSutun;
            // ekBir puts the user table on the one side. Any other value, including an empty one,
            // keeps it on the many side.
            ModelIliskisi yeni = il.yon == "ekBir"
                                     ? ModelIliskisi{hedefTablo, hedefSutun, t->ad, il.kaynakSutun}
                                     : ModelIliskisi{t->ad, il.kaynakSutun, hedefTablo, hedefSutun};
            // By value: minmax of temporaries would hand back dangling references.
            std::pair<std::string, std::string> cift{adKumesi(yeni.kaynakTablo),
                                                     adKumesi(yeni.hedefTablo)};
            // Sorting the pair makes A–B and B–A the same link. The pair is recorded only after
            // both ends are found to exist, so a broken link does not block a later valid one.
            if (cift.second < cift.first) std::swap(cift.first, cift.second);
            if (baglananlar.count(cift) != 0) continue;
            if (!sutunVar(yeni.kaynakTablo, yeni.kaynakSutun) ||
                !sutunVar(yeni.hedefTablo, yeni.hedefSutun))
                continue;
            baglananlar.insert(cift);
            model.iliskiler.push_back(std::move(yeni));
        }

    // Measures: automatic ones made afresh, then the user's own.
    std::set<std::string> olcuAdlari;
    for (const Olcu& o : model.olculer)
        olcuAdlari.insert(adKumesi(o.ad));
    for (const EkTablo* t : eklenen) {
        std::vector<EkTabloOlcusu> olculer = otomatikOlculer(*t);
        // Stored automatic measures are dropped and regenerated; only user-written ones are kept.
        for (const EkTabloOlcusu& o : t->olculer)
            if (!o.otomatik) olculer.push_back(o);
        for (const EkTabloOlcusu& o : olculer) {
            std::string ad = o.ad;
            // Example: "Toplam Tutar" for table Satış, on a clash, becomes "Toplam Tutar (Satış)",
            // then "Toplam Tutar (Satış 2)", and so on until the key is free.
            for (int n = 1; olcuAdlari.count(adKumesi(ad)) != 0; ++n)
                ad = o.ad + " (" + t->ad + (n == 1 ? "" : " " + std::to_string(n)) + ")";
            olcuAdlari.insert(adKumesi(ad));
            const OlcuBicimi bicim = o.bicim == "para"    ? OlcuBicimi::para
                                     : o.bicim == "yuzde" ? OlcuBicimi::yuzde
                                                          : OlcuBicimi::ondalik;
            IkiDilliMetin aciklama =
                o.otomatik ? IkiDilliMetin{"Ek tablo " + t->ad + " için otomatik ölçü.",
                                           "Automatic measure for the extra table " + t->ad + "."}
                           : IkiDilliMetin{"Kullanıcının yazdığı ölçü (" + t->ad + ").",
                                           "User-written measure (" + t->ad + ")."};
            // The id uses the final name. Automatic DAX is built from the user table's own names
            // and is kept as is. User DAX is translated into the model language. Any format other
            // than para or yuzde, sayi included, becomes ondalik.
            model.olculer.push_back(Olcu{"ek:" + t->ad + ":" + ad, OlcuKategorisi::temel, t->ad, ad,
                                         o.otomatik ? o.dax : daxCevir(o.dax, dil), bicim,
                                         std::move(aciklama)});
        }
    }
    return model;
}

} // namespace dengemat
