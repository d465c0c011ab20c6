/*
 * Implements `uyarilar` and `pano`. Both go through analizlerle, which checks the language, reads
 * and analyses the periods inside korumali, and passes the analyses and the parsed language to the
 * verb body. fiilUyarilar computes the early warnings and the largest-changes entry. fiilPano
 * picks one active period and builds its PanoOzeti. Each verb prints indented JSON or readable
 * text through uyariYaz or panoYaz.
 */
#include "app/fiil_pano.h"

#include "app/fiil_analiz.h"
#include "app/fiil_ortak.h"
#include "app/metin_sutunu.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "analysis/analiz_json.h"
#include "analysis/donem_analizi.h"
#include "analysis/erken_uyari.h"
#include "analysis/pano.h"
#include "workspace/bicim.h"

namespace dengemat {

namespace {

using nlohmann::json;

// This stream overload indents by two, unlike the one-line shared jsonYaz.
void jsonYaz(std::ostream& out, const json& j) {
    out << j.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
}

// The periods of the files, analysed together; a bad language or file is
// the verb's error.
template <typename F>
int analizlerle(const std::vector<std::string>& dosyalar, const PanoSecenekleri& secenek,
                std::ostream& err, F govde) {
    // An error from the body lambda passes straight through as the verb's return code.
    return korumali(err, [&] {
        if (const auto h = dilHatasi(secenek.dil)) return hataVer(err, *h);
        auto donemler = analizDonemleriOku(dosyalar, {}, err, secenek.json);
        if (!donemler) return hataVer(err, donemler.hata());
        const std::vector<DonemAnalizi> analizler = donemleriAnalizEt(std::move(*donemler));
        return govde(analizler, dilOku(secenek.dil));
    });
}

// Writes a warning as a level-and-title line, its summary, an optional forecast, one aligned row
// per account, an optional DAX line and the suggestion.
void uyariYaz(std::ostream& out, const ErkenUyari& u, Dil dil) {
    out << "[" << secili(erkenUyariSeviyesiAdi(u.seviye), dil) << "] " << secili(u.baslik, dil)
        << '\n';
    out << "  " << secili(u.ozet, dil) << '\n';
    if (u.tahmin) out << "  ⏳ " << secili(*u.tahmin, dil) << '\n';
    for (const UyariHesabi& h : u.hesaplar)
        out << "    " << sutun(h.kod + " " + h.ad, 50)
            << sutun(tutarBicimle(h.deger, dil), 20, true) << '\n';
    if (u.dax) out << "  DAX: " << *u.dax << '\n';
    out << "  💡 " << secili(u.oneri, dil) << '\n';
}

// The sign chooses the arrow, with zero counted as a rise. The magnitude is formatted as a
// percentage with one decimal.
std::string degisimMetni(std::optional<double> d, Dil dil) {
    if (!d) return dil == Dil::en ? "no comparison" : "karşılaştırma yok";
    return (*d >= 0 ? "▲ " : "▼ ") + yuzdeBicimle(std::fabs(*d), dil, 1);
}

void panoYaz(std::ostream& out, const PanoOzeti& o, Dil dil) {
    const bool en = dil == Dil::en;
    out << (en ? "DASHBOARD" : "PANO") << ": " << o.donemAdi;
    if (!o.karsiAdi.empty()) out << (en ? " — compared with " : " — karşılaştırma ") << o.karsiAdi;
    if (o.demo) out << " · DEMO";
    out << '\n';
    for (const PanoKutusu& k : o.kutular) {
        const std::string deger =
            k.birim == "tutar" ? tutarBicimle(k.deger, dil) : birimliBicimle(k.deger, k.birim, dil);
        out << "  " << sutun(secili(k.etiket, dil), 34) << sutun(deger, 20, true) << "  "
            << degisimMetni(k.degisim, dil);
        if (k.dipnot) out << "  (" << secili(*k.dipnot, dil) << ")";
        out << '\n';
    }
    out << (en ? "Five largest balances" : "En büyük 5 bakiye") << '\n';
    for (const PanoHesabi& h : o.enBuyuk)
        out << "  " << sutun(h.kod + " " + h.ad, 50) << sutun(tutarBicimle(h.tutar, dil), 20, true)
            << "  " << degisimMetni(h.oran, dil) << '\n';
    out << (en ? "Five biggest changes" : "En çok değişen 5 hesap") << '\n';
    // With no comparison period a notice is printed. Any entries in enCokDegisen are still listed
    // after it.
    if (o.karsiAdi.empty())
        out << "  "
            << (en ? "Needs a previous period to compare."
                   : "Karşılaştırma için önceki dönem gerekir.")
            << '\n';
    for (const PanoHesabi& h : o.enCokDegisen)
        out << "  " << sutun(h.kod + " " + h.ad, 50)
            << sutun((*h.degisim > 0 ? "+" : "") + sayiBicimle(*h.degisim, dil, 2), 20, true)
            << "  " << degisimMetni(h.oran, dil) << '\n';
    out << "Trend" << '\n';
    // With fewer than two trend points only the notice is printed; otherwise each point prints its
    // name, assets, net sales and net profit.
    if (o.trend.size() < 2)
        out << "  "
            << (en ? "A trend needs at least two periods." : "Trend için en az iki dönem gerekir.")
            << '\n';
    else
        for (const PanoTrendi& t : o.trend)
            out << "  " << sutun(t.ad, 20) << sutun(tutarBicimle(t.aktif, dil), 20, true)
                << sutun(tutarBicimle(t.netSatis, dil), 20, true)
                << sutun(tutarBicimle(t.netKar, dil), 20, true) << '\n';
    if (o.uzunlukNotu) out << secili(*o.uzunlukNotu, dil) << '\n';
    // The attention block appears only when at least one of the three counts is positive; it then
    // lists the first headlines.
    if (o.uyari.kritik + o.uyari.uyari + o.uyari.erken > 0) {
        out << (en ? "Needs attention" : "Dikkat isteyenler") << ": " << o.uyari.kritik
            << (en ? " critical · " : " kritik · ") << o.uyari.uyari
            << (en ? " warning · " : " uyarı · ") << o.uyari.erken
            << (en ? " early warning" : " erken uyarı") << '\n';
        for (const IkiDilliMetin& b : o.uyari.ilk)
            out << "  • " << secili(b, dil) << '\n';
    }
    if (o.hesaplanamayan > 0)
        out << (en ? std::to_string(o.hesaplanamayan) +
                         " ratios could not be calculated from this trial balance — the Ratios "
                         "screen says why for each one."
                   : "Bu mizandan " + std::to_string(o.hesaplanamayan) +
                         " oran hesaplanamadı — nedeni Oranlar ekranında her oran için yazıyor.")
            << '\n';
}

} // namespace

int fiilUyarilar(const std::vector<std::string>& dosyalar, const PanoSecenekleri& secenek,
                 std::ostream& out, std::ostream& err) {
    return analizlerle(dosyalar, secenek, err, [&](const std::vector<DonemAnalizi>& a, Dil dil) {
        const std::vector<ErkenUyari> uyarilar = erkenUyarilar(a);
        const std::optional<ErkenUyari> degisen = enCokDegisenler(a);
        if (secenek.json) {
            jsonYaz(out, erkenUyarilarJsona(uyarilar, degisen));
            return 0;
        }
        const bool en = dil == Dil::en;
        // With fewer than two periods the notice is printed, yet any warnings and the
        // largest-changes entry still follow it.
        if (a.size() < 2)
            out << (en ? "At least two periods are needed for a trend. Load another period."
                       : "Eğilim için en az iki dönem gerekir. Bir dönem daha yükleyin.")
                << '\n';
        else if (uyarilar.empty())
            out << (en ? "No deteriorating trend found." : "Kötüye giden bir eğilim bulunmadı.")
                << '\n';
        for (const ErkenUyari& u : uyarilar)
            uyariYaz(out, u, dil);
        if (degisen) uyariYaz(out, *degisen, dil);
        return 0;
    });
}

int fiilPano(const std::vector<std::string>& dosyalar, const PanoSecenekleri& secenek,
             std::ostream& out, std::ostream& err) {
    return analizlerle(dosyalar, secenek, err, [&](const std::vector<DonemAnalizi>& a, Dil dil) {
        // With no periods the verb fails with exit 2 rather than printing an empty dashboard.
        if (a.empty())
            return hataVer(err, Hata{"Panoyu görmek için bir mizan yükleyin.",
                                     "Load a trial balance to see the dashboard.",
                                     {}});
        // --aktif is looked up with analizAdlaBul; without it the last analysis is used. A name
        // that matches nothing is reported back to the user.
        const DonemAnalizi* aktif = secenek.aktif ? analizAdlaBul(a, *secenek.aktif) : &a.back();
        if (aktif == nullptr)
            return hataVer(err, Hata{"Dönem bulunamadı", "Period not found", *secenek.aktif});
        const PanoOzeti ozet = panoOzeti(a, *aktif);
        if (secenek.json)
            jsonYaz(out, panoOzetiJsona(ozet));
        else
            panoYaz(out, ozet, dil);
        return 0;
    });
}

} // namespace dengemat
