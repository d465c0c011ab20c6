/*
 * Turns the dashboard summary and the early-warning lists into JSON whose figures are already
 * written out in the chosen language, so the screen only places text. panoGorunumu calls panoOzeti
 * once and maps its boxes, account lists, trend series and attention counts. erkenUyariKarti calls
 * erkenUyarilar and enCokDegisenler and renders each result through blokJsona. Chart axes come
 * from eksenDegerleri, which seriJsona feeds with each series' range. Nothing is kept between
 * calls: every output depends only on the arguments and the language.
 */
#include "analysis/pano_gorunumu.h"

#include <algorithm>
#include <cmath>

#include "analysis/erken_uyari.h"
#include "analysis/gorunum_ortak.h"
#include "analysis/pano.h"
#include "workspace/bicim.h"

namespace dengemat {

namespace {

using gorunum::sec;
using nlohmann::json;

// "karşılaştırma yok" without a change, else the arrow and the size.
std::string degisimMetni(std::optional<double> d, Dil dil) {
    // A missing change means there was nothing to compare against, so it gets text instead of an
    // arrow.
    if (!d) return sec("karşılaştırma yok", "no comparison", dil);
    // The sign goes only into the arrow, and zero counts as up. For example, -0.125 becomes "▼ "
    // followed by 0.125 written as a percentage with one decimal.
    return (*d >= 0 ? "▲ " : "▼ ") + yuzdeBicimle(std::fabs(*d), dil, 1);
}

// Null direction lets the screen skip the arrow; zero maps to "yukari", matching degisimMetni.
json yon(std::optional<double> d) {
    if (!d) return nullptr;
    return *d >= 0 ? "yukari" : "asagi";
}

// Any unit other than tutar or yuzde, such as a ratio's own unit, is written as a plain number
// with two decimals.
std::string kutuDegeri(const PanoKutusu& k, Dil dil) {
    if (k.birim == "tutar") return tutarBicimle(k.deger, dil);
    if (k.birim == "yuzde") return yuzdeBicimle(k.deger, dil, 1);
    return sayiBicimle(k.deger, dil, 2);
}

// The member pointer picks which PanoTrendi field to plot, so the three series share one loop.
json seriJsona(std::string_view id, const IkiDilliMetin& ad, const std::vector<PanoTrendi>& trend,
               double PanoTrendi::*alan, Dil dil) {
    json noktalar = json::array();
    // Both bounds start at 0, so the axis always includes zero. Values from 200 to 500 give an
    // axis over 0..500, not 200..500.
    double enAz = 0;
    double enCok = 0;
    for (const PanoTrendi& t : trend) {
        const double x = t.*alan;
        enAz = std::min(enAz, x);
        enCok = std::max(enCok, x);
        noktalar.push_back({{"ad", t.ad}, {"deger", x}, {"metin", tutarBicimle(x, dil)}});
    }
    json eksen = json::array();
    // An empty trend reaches here with 0 and 0 and gets a single mark at 0.
    for (const double x : eksenDegerleri(enAz, enCok))
        eksen.push_back({{"deger", x}, {"metin", tutarBicimle(x, dil, 0)}});
    return {{"id", id},
            {"ad", sec(ad, dil)},
            {"noktalar", std::move(noktalar)},
            {"eksen", std::move(eksen)}};
}

// Trend points are plain numbers with two decimals, while account values are amounts. A missing
// forecast or DAX becomes null rather than empty text.
json blokJsona(const ErkenUyari& u, Dil dil) {
    json egilim = json::array();
    for (const EgilimNoktasi& n : u.egilim)
        egilim.push_back(
            {{"donem", n.donem}, {"deger", n.deger}, {"metin", sayiBicimle(n.deger, dil, 2)}});
    json hesaplar = json::array();
    for (const UyariHesabi& h : u.hesaplar)
        hesaplar.push_back(
            {{"kod", h.kod}, {"ad", h.ad}, {"degerMetni", tutarBicimle(h.deger, dil)}});
    return {{"id", u.id},
            {"baslik", sec(u.baslik, dil)},
            {"seviye", u.seviye},
            {"seviyeAdi", sec(erkenUyariSeviyesiAdi(u.seviye), dil)},
            {"ozet", sec(u.ozet, dil)},
            {"tahmin", u.tahmin ? json("⏳ " + sec(*u.tahmin, dil)) : json(nullptr)},
            {"oneri", "💡 " + sec(u.oneri, dil)},
            {"ekran", u.ekran},
            {"egilim", std::move(egilim)},
            {"hesaplar", std::move(hesaplar)},
            {"dax", u.dax ? json(*u.dax) : json(nullptr)}};
}

} // namespace

// Worked example with 0 and 500: the range is 500 and the rough step 125. The power of ten is 100,
// so the step is 200. The loop yields 0, 200 and 400, and the tail appends 600.
std::vector<double> eksenDegerleri(double enAz, double enCok) {
    // Non-finite bounds give no marks at all.
    if (!std::isfinite(enAz) || !std::isfinite(enCok)) return {};
    if (enCok < enAz) std::swap(enAz, enCok);
    // A flat range falls back to |enCok|, but at least 1, so the step is never zero and log10 is
    // defined.
    const double aralik = enCok - enAz > 0 ? enCok - enAz : std::max(1.0, std::fabs(enCok));
    const double kaba = aralik / 4;
    // This is the power of ten at or below the rough quarter of the range.
    const double us = std::pow(10.0, std::floor(std::log10(kaba)));
    double adim = us;
    // The first of 1, 2, 5 or 10 times that power that is not below the rough step is used, so the
    // step is at least a quarter of the range.
    for (const double c : {1.0, 2.0, 5.0, 10.0})
        if (kaba <= c * us) {
            adim = c * us;
            break;
        }
    std::vector<double> degerler;
    const double bas = std::floor(enAz / adim) * adim;
    // The 1e-9 step tolerance absorbs drift from repeated addition, so a mark that lands on enCok
    // is kept. The 12-mark cap bounds the loop.
    for (double x = bas; x <= enCok + adim * 1e-9 && degerler.size() < 12; x += adim)
        degerler.push_back(std::fabs(x) < adim * 1e-9 ? 0.0 : x);
    // If the last mark falls short of enCok, one more step is appended so the top of the data is
    // covered.
    if (degerler.empty() || degerler.back() < enCok - adim * 1e-9)
        degerler.push_back(degerler.empty() ? bas : degerler.back() + adim);
    return degerler;
}

json panoGorunumu(std::span<const DonemAnalizi> analizler, const DonemAnalizi* aktif,
                  std::span<const YamaKurali> kurallar, Dil dil) {
    // With no active period, only the "bos" object is returned; every other key is absent.
    if (aktif == nullptr)
        return {{"bos",
                 {{"metin", sec("Panoyu görmek için bir mizan yükleyin.",
                                "Load a trial balance to see the dashboard.", dil)},
                  {"dugme", sec("Mizan yükle →", "Load trial balance →", dil)}}}};
    // The summary is computed once, and everything below reads from it.
    const PanoOzeti o = panoOzeti(analizler, *aktif, kurallar);

    json kutular = json::array();
    for (const PanoKutusu& k : o.kutular)
        kutular.push_back({{"id", k.id},
                           {"etiket", sec(k.etiket, dil)},
                           {"degerMetni", kutuDegeri(k, dil)},
                           {"degisimMetni", degisimMetni(k.degisim, dil)},
                           {"yon", yon(k.degisim)},
                           {"durum", k.durum},
                           {"dipnot", gorunum::secimliMetin(k.dipnot, dil)}});
    // For the largest-changes list, the amount column is replaced by the signed change. A plus
    // sign is added only above zero. This relies on degisim being set on every row of that list.
    const auto liste = [dil](const std::vector<PanoHesabi>& hesaplar, bool degisimli) {
        json satirlar = json::array();
        for (const PanoHesabi& h : hesaplar) {
            std::string tutar = tutarBicimle(h.tutar, dil);
            if (degisimli) tutar = (*h.degisim > 0 ? "+" : "") + sayiBicimle(*h.degisim, dil, 2);
            satirlar.push_back({{"kod", h.kod},
                                {"ad", h.ad},
                                {"tutarMetni", tutar},
                                {"degisimMetni", degisimMetni(h.oran, dil)},
                                {"yon", yon(h.oran)}});
        }
        return satirlar;
    };
    // The summary leaves karsiAdi empty when there is no earlier period, so emptiness decides
    // every comparison text below.
    const bool karsiVar = !o.karsiAdi.empty();

    // The series are always sent in this order, even with fewer than two periods; yetersizMetni
    // then explains the chart.
    json seriler = json::array();
    seriler.push_back(
        seriJsona("netKar", {"Net kâr", "Net profit"}, o.trend, &PanoTrendi::netKar, dil));
    seriler.push_back(
        seriJsona("netSatis", {"Net satışlar", "Net sales"}, o.trend, &PanoTrendi::netSatis, dil));
    seriler.push_back(
        seriJsona("aktif", {"Aktif toplamı", "Total assets"}, o.trend, &PanoTrendi::aktif, dil));

    json dikkat = nullptr;
    // The attention block stays null unless at least one of the three counts is nonzero.
    if (o.uyari.kritik + o.uyari.uyari + o.uyari.erken > 0) {
        json ilk = json::array();
        for (const IkiDilliMetin& b : o.uyari.ilk)
            ilk.push_back(sec(b, dil));
        // Each count is followed by a fixed word, with no plural form.
        const auto sayi = [dil](std::size_t n, std::string_view tr, std::string_view en) {
            return std::to_string(n) + " " + sec(tr, en, dil);
        };
        dikkat = {
            {"baslik", sec("Dikkat isteyenler", "Needs attention", dil)},
            {"sayilar",
             {sayi(o.uyari.kritik, "kritik", "critical"), sayi(o.uyari.uyari, "uyarı", "warning"),
              sayi(o.uyari.erken, "erken uyarı", "early warning")}},
            {"dugme", sec("Denetim ve uyarılar →", "Checks and alerts →", dil)},
            {"ilk", std::move(ilk)}};
    }

    // Only the largest-changes block can carry an empty-list text, and only without an earlier
    // period. The uncalculated-ratio sentence is built separately per language because the word
    // order differs.
    return {{"bos", nullptr},
            {"baslik", sec("Pano", "Dashboard", dil)},
            {"donemAdi", o.donemAdi},
            {"karsiMetni", karsiVar
                               ? json(sec("karşılaştırma", "compared with", dil) + " " + o.karsiAdi)
                               : json(nullptr)},
            {"demo", o.demo},
            {"kutular", std::move(kutular)},
            {"enBuyuk",
             {{"baslik", sec("En büyük 5 bakiye", "Five largest balances", dil)},
              {"bosMetni", nullptr},
              {"satirlar", liste(o.enBuyuk, false)}}},
            {"enCokDegisen",
             {{"baslik", sec("En çok değişen 5 hesap", "Five biggest changes", dil)},
              {"bosMetni", karsiVar ? json(nullptr)
                                    : json(sec("Karşılaştırma için önceki dönem gerekir.",
                                               "Needs a previous period to compare.", dil))},
              {"satirlar", liste(o.enCokDegisen, true)}}},
            {"trend",
             {{"baslik", "Trend"},
              {"yetersizMetni", o.trend.size() < 2
                                    ? json(sec("Trend için en az iki dönem gerekir.",
                                               "A trend needs at least two periods.", dil))
                                    : json(nullptr)},
              {"seriler", std::move(seriler)}}},
            {"uzunlukNotu", gorunum::secimliMetin(o.uzunlukNotu, dil)},
            {"dikkat", std::move(dikkat)},
            {"hesaplanamayanMetni",
             o.hesaplanamayan > 0
                 ? json(dil == Dil::en
                            ? std::to_string(o.hesaplanamayan) +
                                  " ratios could not be calculated from this trial balance — the "
                                  "Ratios screen says why for each one."
                            : "Bu mizandan " + std::to_string(o.hesaplanamayan) +
                                  " oran hesaplanamadı — nedeni Oranlar ekranında her oran için "
                                  "yazıyor.")
                 : json(nullptr)}};
}

// The counters tally warnings by level. Any level other than kritik or uyari counts as "watch".
json erkenUyariKarti(std::span<const DonemAnalizi> analizler, Dil dil) {
    const std::vector<ErkenUyari> uyarilar = erkenUyarilar(analizler);
    // The largest-changes block is shown as information only and is not counted.
    const std::optional<ErkenUyari> bilgi = enCokDegisenler(analizler);
    std::size_t k = 0;
    std::size_t u = 0;
    std::size_t i = 0;
    json bloklar = json::array();
    for (const ErkenUyari& e : uyarilar) {
        (e.seviye == "kritik" ? k : e.seviye == "uyari" ? u : i) += 1;
        bloklar.push_back(blokJsona(e, dil));
    }
    // yetersizMetni and bosMetni are never both set: the first needs fewer than two periods, the
    // second needs two or more periods and no warnings.
    const bool iki = analizler.size() >= 2;
    return {{"baslik", sec("Erken uyarı", "Early warning", dil)},
            {"altBaslik",
             sec("Tek döneme değil, dönemlerin gidişine bakar: ne kötüye gidiyor, eşiğe ne "
                 "kadar kaldı.",
                 "Looks across periods, not at a single one: what is trending the wrong "
                 "way and how long until it crosses a threshold.",
                 dil)},
            {"yetersizMetni", iki ? json(nullptr)
                                  : json(sec("Eğilim için en az iki dönem gerekir. Bir dönem daha "
                                             "yükleyin.",
                                             "At least two periods are needed for a trend. Load "
                                             "another period.",
                                             dil))},
            {"bosMetni", iki && uyarilar.empty() ? json(sec("Kötüye giden bir eğilim bulunmadı.",
                                                            "No deteriorating trend found.", dil))
                                                 : json(nullptr)},
            {"sayimMetni",
             uyarilar.empty()
                 ? json(nullptr)
                 : json(dil == Dil::en ? std::to_string(k) + " critical · " + std::to_string(u) +
                                             " warning · " + std::to_string(i) + " watch"
                                       : std::to_string(k) + " kritik · " + std::to_string(u) +
                                             " uyarı · " + std::to_string(i) + " izle")},
            {"uyarilar", std::move(bloklar)},
            {"bilgi", bilgi ? blokJsona(*bilgi, dil) : json(nullptr)},
            {"etiketler",
             {{"git", sec("Oraya git", "Go there", dil)},
              {"dax", sec("Bunu bulan DAX", "DAX that finds this", dil)},
              {"hesap", sec("Hesap", "Account", dil)},
              {"tutar", sec("Tutar", "Amount", dil)}}}};
}

} // namespace dengemat
