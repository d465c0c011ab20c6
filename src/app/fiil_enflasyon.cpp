/*
 * Implements two verbs: enflasyon, which restates one period against another using a price index
 * or a given coefficient, and endeks, which lists the built-in index series. For enflasyon,
 * options are parsed and checked first, then every file is read and analysed together. Then the
 * active period and its counterpart are chosen, put in onceki/simdiki order by
 * karsilastirmaSirasi, and passed to enflasyonDuzelt. The result prints as JSON or as
 * nominal-and-real tables.
 */
#include "app/fiil_enflasyon.h"

#include "app/fiil_analiz.h"
#include "app/fiil_ortak.h"
#include "app/metin_sutunu.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "analysis/analiz_json.h"
#include "analysis/donem_analizi.h"
#include "analysis/enflasyon.h"
#include "analysis/karsilastirma.h"
#include "workspace/bicim.h"

namespace dengemat {

namespace {

using nlohmann::json;

// A number as a program argument: "." decimals, nothing after it.
std::optional<double> sayiOku(std::string_view metin) {
    // from_chars with its default format: "." decimals and exponents are accepted, while leading
    // spaces, a '+' sign and trailing text are refused; "1.5x" gives nullopt. There is no range
    // check here, so zero or negative values pass.
    double x = 0;
    const auto [son, hata] = std::from_chars(metin.data(), metin.data() + metin.size(), x);
    if (hata != std::errc() || son != metin.data() + metin.size()) return std::nullopt;
    return x;
}

// Each --ozel-endeks entry splits at its first '=': "2024-03=150.5" stores 150.5 under "2024-03".
// An entry without '=' or with a bad number is refused, the key's form is not checked here, and a
// repeated key keeps its last value. The assembled options are then checked as a whole by
// duzeltmeSecenekleriDenetle.
Sonuc<DuzeltmeSecenekleri> secenekleriOku(const EnflasyonFiiliSecenekleri& f) {
    DuzeltmeSecenekleri s;
    s.endeks = f.seri;
    if (f.katsayi) {
        const std::optional<double> k = sayiOku(*f.katsayi);
        if (!k)
            return Hata{"Düzeltme katsayısı pozitif bir sayı olmalı",
                        "The restatement coefficient must be a positive number", *f.katsayi};
        s.katsayi = *k;
    }
    for (const std::string& girdi : f.ozelEndeks) {
        const std::size_t esit = girdi.find('=');
        const std::optional<double> deger = esit == std::string::npos
                                                ? std::nullopt
                                                : sayiOku(std::string_view(girdi).substr(esit + 1));
        if (!deger)
            return Hata{"Kullanıcı endeksi YYYY-AA=değer biçiminde yazılır",
                        "A user index entry is written YYYY-MM=value", girdi};
        s.ozelEndeks[girdi.substr(0, esit)] = *deger;
    }
    if (auto d = duzeltmeSecenekleriDenetle(s); !d) return d.hata();
    return s;
}

std::string yuzde(std::optional<double> x, Dil dil) {
    return yuzdeBicimle(x, dil, 1);
}

// Column headings use the two period names. Rows with non-zero seviye are indented two spaces
// under their headings.
void tabloYaz(std::ostream& out, const std::string& baslik,
              const std::vector<DuzeltilmisSatir>& satirlar, const EnflasyonSonucu& s, Dil dil) {
    const bool en = dil == Dil::en;
    out << baslik << '\n';
    out << sutun(en ? "Line" : "Kalem", 40) << sutun(s.oncekiDonem + " (nominal)", 20, true)
        << sutun(s.oncekiDonem + (en ? " (restated)" : " (düzeltilmiş)"), 24, true)
        << sutun(s.simdikiDonem, 18, true)
        << sutun(en ? "Nominal change" : "Nominal fark", 18, true) << sutun("%", 9, true)
        << sutun(en ? "Real change" : "Reel fark", 18, true) << sutun("%", 9, true) << '\n';
    for (const DuzeltilmisSatir& d : satirlar)
        out << sutun(std::string(d.seviye == 0 ? 0 : 2, ' ') + secili(d.ad, dil), 40)
            << sutun(tutarBicimle(d.nominalOnceki, dil), 20, true)
            << sutun(tutarBicimle(d.duzeltilmisOnceki, dil), 24, true)
            << sutun(tutarBicimle(d.simdiki, dil), 18, true)
            << sutun(tutarBicimle(d.nominalFark, dil), 18, true)
            << sutun(yuzde(d.nominalYuzde, dil), 9, true)
            << sutun(tutarBicimle(d.reelFark, dil), 18, true)
            << sutun(yuzde(d.reelYuzde, dil), 9, true) << '\n';
}

// The index line needs both index values, and the three tables need a coefficient. Warnings and
// the closing note always print, so a result without a coefficient still explains itself.
void sonucYaz(std::ostream& out, const EnflasyonSonucu& s, Dil dil) {
    const bool en = dil == Dil::en;
    out << (en ? "INFLATION RESTATEMENT" : "ENFLASYON DÜZELTMESİ") << ": " << s.oncekiDonem << " → "
        << s.simdikiDonem << " · " << secili(s.endeksAd, dil) << '\n';
    if (s.katsayi) {
        if (s.endeksOnceki && s.endeksSimdiki)
            out << s.ayOnceki << " = " << sayiBicimle(s.endeksOnceki, dil, 2) << " → "
                << s.aySimdiki << " = " << sayiBicimle(s.endeksSimdiki, dil, 2) << '\n';
        out << (en ? "coefficient " : "katsayı ") << sayiBicimle(s.katsayi, dil, 4)
            << (en ? " · inflation " : " · enflasyon ") << yuzdeBicimle(s.enflasyon, dil, 2)
            << '\n';
        tabloYaz(out, en ? "Assets — nominal and real" : "Aktif — nominal ve reel", s.aktif, s,
                 dil);
        tabloYaz(out, en ? "Liabilities — nominal and real" : "Pasif — nominal ve reel", s.pasif, s,
                 dil);
        tabloYaz(out,
                 en ? "Income statement — nominal and real" : "Gelir tablosu — nominal ve reel",
                 s.gelir, s, dil);
    }
    for (const IkiDilliMetin& u : s.uyarilar)
        out << "! " << secili(u, dil) << '\n';
    out << secili(s.not_, dil) << '\n';
}

} // namespace

int fiilEnflasyon(const std::vector<std::string>& dosyalar, const EnflasyonFiiliSecenekleri& f,
                  std::ostream& out, std::ostream& err) {
    return korumali(err, [&] {
        if (const auto h = dilHatasi(f.dil)) return hataVer(err, *h);
        const auto secenekler = secenekleriOku(f);
        if (!secenekler) return hataVer(err, secenekler.hata());
        auto donemler = analizDonemleriOku(dosyalar, {}, err, f.json);
        if (!donemler) return hataVer(err, donemler.hata());
        const std::vector<DonemAnalizi> analizler = donemleriAnalizEt(std::move(*donemler));
        // Analysing no periods at all gets the same "second trial balance" error as having only
        // one.
        if (analizler.empty())
            return hataVer(
                err, Hata{"İkinci bir mizan gerekiyor", "A second trial balance is needed", {}});
        // The active period is the one named by --aktif, or the last one in list order.
        const DonemAnalizi* aktif =
            f.aktif ? analizAdlaBul(analizler, *f.aktif) : &analizler.back();
        if (aktif == nullptr)
            return hataVer(err, Hata{"Dönem bulunamadı", "Period not found", *f.aktif});
        const DonemAnalizi* karsi = nullptr;
        if (f.karsi) {
            karsi = analizAdlaBul(analizler, *f.karsi);
            if (karsi == nullptr)
                return hataVer(err, Hata{"Dönem bulunamadı", "Period not found", *f.karsi});
        } else {
            // By default the counterpart is the period just before the active one; if the active
            // one is first, it is the last one. With A, B, C: active C gives B, B gives A, A gives
            // C. With a single period nothing is found.
            for (std::size_t i = 1; i < analizler.size(); ++i)
                if (&analizler[i] == aktif) karsi = &analizler[i - 1];
            if (karsi == nullptr && aktif != &analizler.back()) karsi = &analizler.back();
        }
        if (karsi == nullptr)
            return hataVer(
                err, Hata{"İkinci bir mizan gerekiyor", "A second trial balance is needed", {}});
        // Naming the same period for both options is refused.
        if (karsi == aktif)
            return hataVer(err, Hata{"İki farklı dönem seçin", "Choose two different periods",
                                     aktif->donem.ad});
        // Direction comes from karsilastirmaSirasi, not from which period was active:
        // enflasyonDuzelt always gets the pair as onceki, simdiki.
        const KarsilastirmaCifti cift = karsilastirmaSirasi(*aktif, *karsi);
        const EnflasyonSonucu sonuc = enflasyonDuzelt(*cift.onceki, *cift.simdiki, *secenekler);
        if (f.json)
            out << enflasyonJsona(sonuc).dump(2, ' ', false, json::error_handler_t::replace)
                << '\n';
        else
            sonucYaz(out, sonuc, dilOku(f.dil));
        return 0;
    });
}

// An unknown series name is refused before anything prints; the detail lists the accepted codes.
int fiilEndeks(const std::optional<std::string>& seri, bool jsonCikti, std::ostream& out,
               std::ostream& err) {
    if (seri && endeksSerisi(*seri) == nullptr)
        return hataVer(err, Hata{"Bilinmeyen endeks serisi", "Unknown index series",
                                 *seri + " (yiufe, tufe, tufe2025)"});
    json dizi = json::array();
    for (const EndeksSerisi& s : endeksSerileri()) {
        if (seri && s.kod != *seri) continue;
        if (jsonCikti) {
            dizi.push_back(endeksSerisiJsona(s));
            continue;
        }
        out << "# " << s.kod << " · " << s.ad.tr << " · " << s.baz << " · " << s.seriKodu << " · "
            << s.kaynak.tr << " · " << s.ilkAy << " – " << s.sonAy << " · " << s.alinma << '\n';
        // Each value is formatted with English separators and then has its commas removed, so
        // 1,234.56 prints as 1234.56.
        for (const auto& [ay, deger] : s.degerler) {
            // As the table stores it: two decimals, no grouping.
            std::string metin = sayiBicimle(deger, Dil::en, 2);
            std::erase(metin, ',');
            out << ay << '|' << metin << '\n';
        }
    }
    // In JSON mode the chosen series (or all of them) print once, as a single array, after the
    // loop.
    if (jsonCikti) out << dizi.dump(2) << '\n';
    return 0;
}

} // namespace dengemat
