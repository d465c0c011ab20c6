/*
 * Implements the `model`, `olcu`, `olcu-sina` and `dax-cevir` verbs. The period files and the
 * user-table JSON files go through analizModeliOku. It checks the language, reads the periods with
 * donemleriOku, builds the model with modelKur, and only then reads and merges the user tables.
 * fiilModel prints that model as JSON through modelJson or as a short text summary. fiilOlcu
 * parses the filters, picks the measures, builds one DAX model and evaluates every picked measure,
 * either once or once per period. Each verb body runs inside korumali, so an exception becomes one
 * bilingual line on err and exit code 2.
 */
#include "app/fiil_model.h"

#include "app/fiil_analiz.h"
#include "app/fiil_ortak.h"

#include <algorithm>
#include <chrono>
#include <ostream>

#include <nlohmann/json.hpp>

#include "base/dosya.h"
#include "base/sinirli_json.h"
#include "excel/analiz_modeli.h"
#include "excel/dax_cevir.h"
#include "excel/ek_tablolar.h"
#include "excel/model_adlari.h"
#include "excel/olcu_hesapla.h"
#include "excel/olcu_katalogu.h"
#include "excel/olcu_sinama.h"
#include "formula/dax/model_json.h"

namespace dengemat {

namespace {

using nlohmann::json;

// Gives the JSON name of a column type. The final empty return covers a value outside the four
// enumerators, which yields an empty name.
std::string_view turAdi(SutunTuru tur) {
    switch (tur) {
    case SutunTuru::metin:
        return "metin";
    case SutunTuru::ondalik:
        return "ondalik";
    case SutunTuru::tamsayi:
        return "tamsayi";
    case SutunTuru::tarih:
        return "tarih";
    }
    return {};
}

// A double becomes a JSON number and a string becomes a JSON string. Any other alternative of the
// cell variant is written as null.
json hucreJson(const ModelHucresi& h) {
    if (const auto* x = std::get_if<double>(&h)) return *x;
    if (const auto* m = std::get_if<std::string>(&h)) return *m;
    return nullptr;
}

// Builds the `model --json` object. A relationship is written as two two-element arrays, each
// [table, column]. A period without a month writes "ay": null. dil is "en" only for Dil::en; every
// other language writes "tr".
json modelJson(const AnalizModeli& m) {
    json tablolar = json::array();
    for (const ModelTablosu& t : m.tablolar) {
        json sutunlar = json::array();
        for (const ModelSutunu& s : t.sutunlar)
            sutunlar.push_back({{"ad", s.ad}, {"tur", turAdi(s.tur)}});
        json satirlar = json::array();
        for (const auto& satir : t.satirlar) {
            json hucreler = json::array();
            for (const ModelHucresi& h : satir)
                hucreler.push_back(hucreJson(h));
            satirlar.push_back(std::move(hucreler));
        }
        tablolar.push_back({{"ad", t.ad}, {"sutunlar", sutunlar}, {"satirlar", satirlar}});
    }
    json iliskiler = json::array();
    for (const ModelIliskisi& i : m.iliskiler)
        iliskiler.push_back(
            {{"kaynak", {i.kaynakTablo, i.kaynakSutun}}, {"hedef", {i.hedefTablo, i.hedefSutun}}});
    json donemler = json::array();
    for (const Donem& d : m.donemler)
        donemler.push_back({{"id", d.id},
                            {"ad", d.ad},
                            {"bitis", d.bitis},
                            {"ay", d.ay ? json(*d.ay) : json(nullptr)}});
    json olculer = json::array();
    for (const Olcu& o : m.olculer)
        olculer.push_back({{"id", o.id},
                           {"kategori", kategoriAdi(o.kategori)},
                           {"tablo", o.tablo},
                           {"ad", o.ad},
                           {"dax", o.dax},
                           {"bicim", bicimAdi(o.bicim)},
                           {"aciklama", {{"tr", o.aciklama.tr}, {"en", o.aciklama.en}}}});
    return {{"dil", m.dil == Dil::en ? "en" : "tr"},
            {"tablolar", tablolar},
            {"iliskiler", iliskiler},
            {"donemler", donemler},
            {"olculer", olculer}};
}

// Hands the verb options to analizModeliOku, passing the options' json flag on as jsonCikti.
Sonuc<AnalizModeli> modelOku(const std::vector<std::string>& dosyalar,
                             const ModelFiiliSecenekleri& s, std::ostream& err) {
    return analizModeliOku(dosyalar, s.dil, s.ekTablolar, s.json, err);
}

// "Tablo[Sütun]=a|b": the column's values separated by "|".
Sonuc<OlcuSuzgeci> suzgecOku(const std::string& metin) {
    // Trace of "Bilanco[Hesap]=a|b": ac is 7 and the "]=" search starts at ac, which gives kapa
    // 13. The table is substr(0,7) = "Bilanco", the column is substr(8, 13-7-1) = "Hesap", and the
    // rest is "a|b". ac == 0 is rejected because it would leave an empty table name.
    const std::size_t ac = metin.find('[');
    const std::size_t kapa = metin.find("]=", ac == std::string::npos ? 0 : ac);
    if (ac == std::string::npos || ac == 0 || kapa == std::string::npos)
        return Hata{"Süzgeç Tablo[Sütun]=a|b biçiminde yazılır",
                    "A filter is written Table[Column]=a|b", metin};
    OlcuSuzgeci s{metin.substr(0, ac), metin.substr(ac + 1, kapa - ac - 1), {}};
    std::string kalan = metin.substr(kapa + 2);
    // Splits the rest on '|'. "a|b" gives two values, "a||b" gives an empty middle value, and an
    // empty rest gives one empty value. At the last piece ayrac is npos, so the substr takes
    // everything to the end.
    for (std::size_t bas = 0;;) {
        const std::size_t ayrac = kalan.find('|', bas);
        s.degerler.push_back(kalan.substr(bas, ayrac - bas));
        if (ayrac == std::string::npos) break;
        bas = ayrac + 1;
    }
    return s;
}

// A result with no value becomes null; otherwise dax::daxDegerJson chooses the JSON form.
json degerJson(const OlcuSonucu& s) {
    return s.deger ? dax::daxDegerJson(*s.deger) : json(nullptr);
}

} // namespace

Sonuc<std::vector<Donem>> donemleriOku(const std::vector<std::string>& dosyalar, bool jsonCikti,
                                       std::ostream& err) {
    // With no files it returns an empty period list without reading anything, so a company without
    // periods still gets a model.
    if (dosyalar.empty()) return std::vector<Donem>{};
    return analizDonemleriOku(dosyalar, {}, err, jsonCikti);
}

// Builds one flat array: a file holding an array adds its elements one by one, and any other JSON
// value is added as a single table. Each read is capped at 256 MiB. The first file that fails to
// read or parse ends the whole call.
Sonuc<json> ekTabloDosyalariOku(const std::vector<std::string>& yollar) {
    json tablolar = json::array();
    for (const std::string& yol : yollar) {
        // A user table is a company's data: as large as a company file.
        auto metin = normalDosyaOku(yol, 256ULL * 1024 * 1024);
        if (!metin) return metin.hata();
        auto belge = sinirliJsonCoz(*metin);
        // A parse error is returned with the file path as its detail; a read error is passed on as
        // it came.
        if (!belge) return Hata{belge.hata().tr, belge.hata().en, yol};
        if (belge->is_array()) {
            for (json& t : *belge)
                tablolar.push_back(std::move(t));
        } else {
            tablolar.push_back(std::move(*belge));
        }
    }
    return tablolar;
}

Sonuc<AnalizModeli> analizModeliOku(const std::vector<std::string>& dosyalar,
                                    const std::string& dil,
                                    const std::vector<std::string>& ekTablolar, bool jsonCikti,
                                    std::ostream& err) {
    if (const auto h = dilHatasi(dil)) return *h;
    auto donemler = donemleriOku(dosyalar, jsonCikti, err);
    if (!donemler) return donemler.hata();
    auto model = modelKur(*donemler, dilOku(dil));
    // If the model failed, or no user-table files were given, the model is returned as it is and
    // no JSON file is opened.
    if (!model || ekTablolar.empty()) return model;
    auto tablolar = ekTabloDosyalariOku(ekTablolar);
    if (!tablolar) return tablolar.hata();
    return ekTablolariEkle(std::move(*model), ekTablolarOku(*tablolar));
}

int fiilModel(const std::vector<std::string>& dosyalar, const ModelFiiliSecenekleri& s,
              std::ostream& out, std::ostream& err) {
    return korumali(err, [&] {
        const auto model = modelOku(dosyalar, s, err);
        if (!model) return hataVer(err, model.hata());
        if (s.json) {
            out << jsonYaz(modelJson(*model)) << '\n';
            return 0;
        }
        // Text mode prints "name: row count" for each table, then "id<TAB>name" for each measure
        // in catalog order.
        for (const ModelTablosu& t : model->tablolar)
            out << t.ad << ": " << t.satirlar.size() << '\n';
        for (const Olcu& o : model->olculer)
            out << o.id << '\t' << o.ad << '\n';
        return 0;
    });
}

int fiilOlcu(const std::vector<std::string>& dosyalar, const ModelFiiliSecenekleri& s,
             std::ostream& out, std::ostream& err) {
    return korumali(err, [&] {
        const auto model = modelOku(dosyalar, s, err);
        if (!model) return hataVer(err, model.hata());
        std::vector<OlcuSuzgeci> suzgecler;
        // All filters are parsed before any measure id is looked up. The first bad filter or
        // unknown id ends the verb with exit 2.
        for (const std::string& metin : s.suzgecler) {
            auto suzgec = suzgecOku(metin);
            if (!suzgec) return hataVer(err, suzgec.hata());
            suzgecler.push_back(std::move(*suzgec));
        }
        // Holds pointers into model->olculer, in --olcu order with any duplicates kept. Without
        // --olcu it holds every catalog measure. The model must stay alive for as long as these
        // pointers are used.
        std::vector<const Olcu*> secilen;
        for (const std::string& id : s.olcular) {
            const auto o = std::find_if(model->olculer.begin(), model->olculer.end(),
                                        [&](const Olcu& x) { return x.id == id; });
            if (o == model->olculer.end())
                return hataVer(err, Hata{"Bilinmeyen ölçü", "Unknown measure", id});
            secilen.push_back(&*o);
        }
        if (s.olcular.empty())
            for (const Olcu& o : model->olculer)
                secilen.push_back(&o);
        // The DAX model is built once and shared by every measure and every period.
        const auto dm = daxModeli(*model);
        if (!dm) return hataVer(err, dm.hata());

        // Evaluates each picked measure by its name under the filters f. A failing measure keeps
        // its message under "hata" and the loop goes on to the next measure.
        const auto hesapla = [&](const std::vector<OlcuSuzgeci>& f) {
            json liste = json::array();
            for (const Olcu* o : secilen) {
                const OlcuSonucu sonuc = olcuHesapla(*dm, o->ad, f);
                json satir = {{"id", o->id}, {"ad", o->ad}, {"deger", degerJson(sonuc)}};
                if (sonuc.hata) satir["hata"] = *sonuc.hata;
                liste.push_back(std::move(satir));
            }
            return liste;
        };
        json sonuc;
        if (s.herDonem) {
            sonuc = json::array();
            const Dil dil = model->dil;
            for (const Donem& d : model->donemler) {
                // Per-period mode copies the user filters and appends one more filter: the period
                // table's period column, named by modelAdi in the model's language, restricted to
                // this period's name. For example, two periods and three measures give an array of
                // two objects, each holding three results.
                std::vector<OlcuSuzgeci> f = suzgecler;
                f.push_back({std::string(modelAdi("donem", dil)),
                             std::string(modelAdi("dDonem", dil)),
                             {d.ad}});
                sonuc.push_back({{"donem", d.ad}, {"olculer", hesapla(f)}});
            }
        } else {
            sonuc = hesapla(suzgecler);
        }
        if (s.json) {
            out << jsonYaz(sonuc) << '\n';
            return 0;
        }
        // One line per result: prefix, id, tab, name, tab, then either the error text or the
        // value. A string value is printed without quotes, any other value as its JSON dump, and
        // null leaves the field empty.
        const auto satirlar = [&](const json& liste, const std::string& onek) {
            for (const json& o : liste) {
                out << onek << o["id"].get<std::string>() << '\t' << o["ad"].get<std::string>()
                    << '\t';
                if (o.contains("hata")) {
                    out << o["hata"].get<std::string>();
                } else if (!o["deger"].is_null()) {
                    out << (o["deger"].is_string() ? o["deger"].get<std::string>()
                                                   : o["deger"].dump());
                }
                out << '\n';
            }
        };
        if (s.herDonem) {
            for (const json& d : sonuc)
                satirlar(d["olculer"], d["donem"].get<std::string>() + '\t');
        } else {
            satirlar(sonuc, "");
        }
        return 0;
    });
}

int fiilOlcuSina(const std::vector<std::string>& dosyalar, const ModelFiiliSecenekleri& s,
                 std::ostream& out, std::ostream& err) {
    // Builds no model through analizModeliOku. It reads the periods and the user tables itself and
    // hands them, with the candidate measure, to olcuSina. An empty --ek-tablo list simply yields
    // an empty table array.
    return korumali(err, [&] {
        if (const auto h = dilHatasi(s.dil)) return hataVer(err, *h);
        const auto donemler = donemleriOku(dosyalar, s.json, err);
        if (!donemler) return hataVer(err, donemler.hata());
        const auto tablolar = ekTabloDosyalariOku(s.ekTablolar);
        if (!tablolar) return hataVer(err, tablolar.hata());
        dax::DaxButce butce;
        // Evaluation of the candidate measure gets a deadline ten seconds from now.
        butce.sonAn = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        const OlcuSinamasi sonuc = olcuSina(*donemler, dilOku(s.dil), ekTablolarOku(*tablolar),
                                            {s.tablo, s.ad, s.dax}, butce);
        if (s.json) {
            out << jsonYaz({{"basari", sonuc.basari}, {"mesaj", sonuc.mesaj}}) << '\n';
        } else {
            out << sonuc.mesaj << '\n';
        }
        // A measure that fails the trial exits with 1, which keeps it apart from the exit code 2
        // of bad input.
        return sonuc.basari ? 0 : 1;
    });
}

int fiilDaxCevir(const std::string& dil, const std::string& metin, std::ostream& out,
                 std::ostream& err) {
    return korumali(err, [&] {
        // Unlike dilHatasi, this check also rejects an empty language.
        if (dil != "tr" && dil != "en")
            return hataVer(err, Hata{"Bilinmeyen dil", "Unknown language", dil + " (tr, en)"});
        out << daxCevir(metin, dilOku(dil)) << '\n';
        return 0;
    });
}

} // namespace dengemat
