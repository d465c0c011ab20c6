// The `analiz` verb: period documents in, statements out. Every failure is
// one bilingual line on stderr and exit code 2; nothing here may crash on a
// hostile file.
#include "app/fiil_analiz.h"

#include <filesystem>
#include <new>
#include <optional>
#include <ostream>
#include <set>

#include <nlohmann/json.hpp>

#include "analysis/analiz_json.h"
#include "analysis/bilanco_gorunumu.h"
#include "analysis/donem_analizi.h"
#include "analysis/gelir_gorunumu.h"
#include "base/dosya.h"
#include "workspace/donem_kurallari.h"
#include "workspace/kayitlar_json.h"
#include "workspace/unicode.h"

namespace dengemat {

namespace {

using nlohmann::json;

// A period document is a few dozen bytes per row; 512 MiB is far beyond any
// real trial balance and keeps the whole read within memory.
constexpr std::uintmax_t kEnBuyukDosya = 512ull * 1024 * 1024;
// Trial balances with every customer as a sub-account reach a few hundred
// thousand rows; more than this in one period is not a trial balance.
constexpr std::size_t kEnCokSatir = 500'000;
// JSON values per file, objects and arrays included; the parsed tree takes
// around 100 bytes per value, so this bounds it near 400 MB.
constexpr std::size_t kEnCokJsonDegeri = 4'000'000;
// A period document nests four levels deep, an array of them five.
constexpr int kEnDerinJson = 32;

// A first pass that builds nothing: checks the syntax, the nesting and the
// number of values, so the tree is only built for a document of sane size.
class JsonDenetcisi final : public json::json_sax_t {
public:
    std::optional<Hata> hata;

    bool null() override { return deger(); }
    bool boolean(bool) override { return deger(); }
    bool number_integer(number_integer_t) override { return deger(); }
    bool number_unsigned(number_unsigned_t) override { return deger(); }
    bool number_float(number_float_t, const string_t&) override { return deger(); }
    bool string(string_t&) override { return deger(); }
    bool binary(binary_t&) override { return deger(); }
    bool start_object(std::size_t) override { return ic(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return dis(); }
    bool start_array(std::size_t) override { return ic(); }
    bool end_array() override { return dis(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& istisna) override {
        hata = Hata{"Dosya JSON olarak okunamadı", "File is not valid JSON", istisna.what()};
        return false;
    }

private:
    std::size_t degerSayisi_ = 0;
    int derinlik_ = 0;

    bool deger() {
        if (++degerSayisi_ <= kEnCokJsonDegeri) return true;
        hata = Hata{"Belge çok büyük", "Document is too large",
                    "> " + std::to_string(kEnCokJsonDegeri) + " JSON"};
        return false;
    }
    bool ic() {
        if (++derinlik_ > kEnDerinJson) {
            hata = Hata{"Belge çok derin", "Document is nested too deeply",
                        "> " + std::to_string(kEnDerinJson)};
            return false;
        }
        return deger();
    }
    bool dis() {
        --derinlik_;
        return true;
    }
};

int hataVer(std::ostream& err, const Hata& hata) {
    err << hata.metin() << '\n';
    return 2;
}

// The error with the file named in front of its detail.
Hata dosyayla(const Hata& hata, const std::string& yol) {
    Hata h = hata;
    h.detay = hata.detay.empty() ? yol : yol + ": " + hata.detay;
    return h;
}

Sonuc<std::string> sinirliDosyaOku(const std::string& yol) {
    const Hata okunamadi{"Dosya okunamadı", "File could not be read", {}};
    std::error_code hataKodu;
    const auto durum = std::filesystem::status(yol, hataKodu);
    if (!std::filesystem::exists(durum)) return Hata{"Dosya bulunamadı", "File not found", yol};
    if (!std::filesystem::is_regular_file(durum))
        return okunamadi.ile(yol + ": normal bir dosya değil / not a regular file");
    const std::uintmax_t boyut = std::filesystem::file_size(yol, hataKodu);
    if (hataKodu) return okunamadi.ile(yol + ": " + hataKodu.message());
    if (boyut > kEnBuyukDosya) {
        return Hata{"Dosya çok büyük", "File is too large",
                    yol + ": " + std::to_string(boyut) + " > " + std::to_string(kEnBuyukDosya) +
                        " bayt/bytes"};
    }
    Sonuc<std::string> icerik = dosyaOku(yol);
    if (!icerik) return okunamadi.ile(yol + ": " + icerik.hata().metin());
    if (icerik->size() > kEnBuyukDosya) return Hata{"Dosya çok büyük", "File is too large", yol};
    return icerik;
}

Sonuc<std::vector<Donem>> dosyaDonemleri(const std::string& yol) {
    Sonuc<std::string> metin = sinirliDosyaOku(yol);
    if (!metin) return metin.hata();
    JsonDenetcisi denetci;
    if (!json::sax_parse(*metin, &denetci)) {
        return dosyayla(denetci.hata.value_or(
                            Hata{"Dosya JSON olarak okunamadı", "File is not valid JSON", {}}),
                        yol);
    }
    json belge;
    try {
        belge = json::parse(*metin);
    } catch (const json::exception& h) {
        return dosyayla(Hata{"Dosya JSON olarak okunamadı", "File is not valid JSON", h.what()},
                        yol);
    }
    metin = std::string(); // free the text before building the periods
    std::vector<Donem> donemler;
    if (belge.is_array()) {
        Sonuc<std::vector<Donem>> liste = donemlerJsondan(belge);
        if (!liste) return dosyayla(liste.hata(), yol);
        donemler = std::move(*liste);
    } else if (belge.is_object()) {
        Sonuc<Donem> donem = donemJsondan(belge);
        if (!donem) return dosyayla(donem.hata(), yol);
        donemler.push_back(std::move(*donem));
    } else {
        return Hata{"Dönem belgesi bir dönem ya da dönem dizisi olmalı",
                    "A period document must be a period or an array of periods", yol};
    }
    for (const Donem& d : donemler) {
        if (d.satirlar.size() > kEnCokSatir) {
            return Hata{"Dönemde çok fazla satır var", "The period has too many rows",
                        yol + ": " + std::to_string(d.satirlar.size()) + " > " +
                            std::to_string(kEnCokSatir)};
        }
    }
    return donemler;
}

// Pads or cuts a text to `genislik` code points, so UTF-8 names line up.
std::string sutun(std::string_view metin, std::size_t genislik, bool sagaYasla = false) {
    std::u32string noktalar = kodNoktalari(metin);
    if (noktalar.size() > genislik) {
        noktalar.resize(genislik - 1);
        noktalar.push_back(U'…');
    }
    const std::u32string dolgu(genislik - noktalar.size(), U' ');
    return utf8Yaz(sagaYasla ? dolgu + noktalar : noktalar + dolgu);
}

constexpr std::size_t kAdGenisligi = 58;
constexpr std::size_t kTutarGenisligi = 20;
constexpr std::size_t kPayGenisligi = 9;

void tabloSatiri(std::ostream& out, std::size_t girinti, const json& j) {
    out << std::string(girinti, ' ')
        << sutun(j.at("etiket").get<std::string>(), kAdGenisligi - girinti)
        << sutun(j.at("tutarMetni").get<std::string>(), kTutarGenisligi, true)
        << sutun(j.at("payMetni").get<std::string>(), kPayGenisligi, true) << '\n';
}

void rozetleriYaz(std::ostream& out, const json& rozetler) {
    for (const json& r : rozetler)
        out << "  [" << r.at("metin").get<std::string>() << "]\n";
}

void bilancoYaz(std::ostream& out, const json& g, Dil dil) {
    out << (dil == Dil::en ? "BALANCE SHEET" : "BİLANÇO") << '\n';
    rozetleriYaz(out, g.at("rozetler"));
    for (const json& taraf : g.at("taraflar")) {
        out << taraf.at("baslik").get<std::string>() << '\n';
        for (const json& bolum : taraf.at("bolumler")) {
            tabloSatiri(out, 2, bolum);
            for (const json& grup : bolum.at("gruplar")) {
                tabloSatiri(out, 4, grup);
                for (const json& hesap : grup.at("hesaplar"))
                    tabloSatiri(out, 6, hesap);
            }
        }
        tabloSatiri(out, 2, taraf.at("toplamSatiri"));
    }
}

void gelirYaz(std::ostream& out, const json& g, Dil dil) {
    out << (dil == Dil::en ? "INCOME STATEMENT" : "GELİR TABLOSU") << '\n';
    rozetleriYaz(out, g.at("rozetler"));
    for (const json& satir : g.at("gelir").at("satirlar")) {
        const bool ara = satir.at("tur") == "ara";
        tabloSatiri(out, 2, satir);
        if (ara) continue;
        for (const json& hesap : satir.at("hesaplar"))
            tabloSatiri(out, 4, hesap);
    }
}

void tabloYaz(std::ostream& out, const std::vector<DonemAnalizi>& analizler, Dil dil) {
    bool ilk = true;
    for (const DonemAnalizi& a : analizler) {
        if (!ilk) out << '\n';
        ilk = false;
        const Donem& d = a.donem;
        out << "== " << (dil == Dil::en ? "Period" : "Dönem") << ": " << d.ad << " · " << d.bitis
            << " · " << donemAyi(d) << (dil == Dil::en ? " months" : " ay") << " · " << d.kaynak
            << " ==\n";
        bilancoYaz(out, bilancoGorunumu(a, nullptr, dil), dil);
        gelirYaz(out, gelirGorunumu(analizler, a, nullptr, {}, dil), dil);
    }
}

json jsonYaz(const std::vector<DonemAnalizi>& analizler) {
    json dizi = json::array();
    for (const DonemAnalizi& a : analizler) {
        const Donem& d = a.donem;
        dizi.push_back({{"donem",
                         {{"id", d.id},
                          {"ad", d.ad},
                          {"bitis", d.bitis},
                          {"ay", donemAyi(d)},
                          {"kaynak", d.kaynak}}},
                        {"bilanco", bilancoJsona(a.bilanco)},
                        {"gelir", gelirTablosuJsona(a.gelir)}});
    }
    return dizi;
}

} // namespace

Sonuc<std::vector<Donem>> analizDonemleriOku(const std::vector<std::string>& dosyalar) {
    if (dosyalar.empty()) return Hata{"Dönem dosyası verilmedi", "No period file was given", {}};
    std::vector<Donem> donemler;
    std::set<std::string> kimlikler;
    for (const std::string& yol : dosyalar) {
        Sonuc<std::vector<Donem>> okunan = dosyaDonemleri(yol);
        if (!okunan) return okunan.hata();
        for (Donem& d : *okunan) {
            if (d.kaynak.empty()) d.kaynak = std::filesystem::path(yol).filename().string();
            if (d.id.empty()) d.id = "donem-" + std::to_string(donemler.size() + 1);
            if (!kimlikler.insert(d.id).second) {
                return Hata{"Aynı dönem kimliği birden çok kez geçiyor",
                            "The same period id occurs more than once", yol + ": " + d.id};
            }
            donemler.push_back(std::move(d));
        }
    }
    return donemler;
}

int fiilAnaliz(const std::vector<std::string>& dosyalar, bool jsonCikti, const std::string& dil,
               std::ostream& out, std::ostream& err) {
    try {
        if (!dil.empty() && dil != "tr" && dil != "en")
            return hataVer(err, Hata{"Bilinmeyen dil", "Unknown language", dil + " (tr, en)"});
        Sonuc<std::vector<Donem>> donemler = analizDonemleriOku(dosyalar);
        if (!donemler) return hataVer(err, donemler.hata());
        const std::vector<DonemAnalizi> analizler = donemleriAnalizEt(std::move(*donemler));
        if (jsonCikti) {
            // Texts came from validated UTF-8 files or from us; replace, never throw.
            out << jsonYaz(analizler).dump(2, ' ', false, json::error_handler_t::replace) << '\n';
        } else {
            tabloYaz(out, analizler, dilOku(dil));
        }
        return 0;
    } catch (const std::bad_alloc&) {
        return hataVer(err, Hata{"Bellek yetmedi", "Out of memory", {}});
    } catch (const std::exception& h) {
        return hataVer(err, Hata{"Beklenmeyen hata", "Unexpected error", h.what()});
    }
}

} // namespace dengemat
