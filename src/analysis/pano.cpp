/*
 * Builds the dashboard summary of the active period: amount and ratio boxes compared with the
 * preceding period, the five largest balances and five largest changes, a trend row per period,
 * and an attention block. The preceding period is the list entry just before the active one. When
 * the two periods cover different month counts, income-statement boxes carry a bilingual note
 * instead of a change. Ratios come from oranlariHesapla on each period's OranTemeli, and findings
 * from bulgulariTopla and erkenUyarilar.
 */
#include "analysis/pano.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "analysis/bilanco.h"
#include "analysis/erken_uyari.h"
#include "analysis/oran.h"
#include "analysis/oranlar.h"
#include "workspace/tutar.h"

namespace dengemat {

namespace {

// Hands off to goreliDegisim only when a previous value exists; with no previous value there is no
// change.
std::optional<double> goreli(double simdiki, std::optional<double> onceki) {
    return onceki ? goreliDegisim(simdiki, *onceki) : std::nullopt;
}

// Bands a change at ±0.02: 0.05 gives "iyi", -0.03 gives "dikkat", 0.01 or an empty change gives
// "notr".
std::string degisimDurumu(std::optional<double> degisim) {
    if (!degisim) return "notr";
    return *degisim > 0.02 ? "iyi" : *degisim < -0.02 ? "dikkat" : "notr";
}

// Linear search by id; returns null when the set has no such ratio.
const OranSonucu* oranBul(const OranSeti& set, std::string_view id) {
    for (const OranSonucu& o : set.oranlar)
        if (o.id == id) return &o;
    return nullptr;
}

// try_emplace keeps the first amount when an account code appears more than once in the balance
// sheet.
std::map<std::string, double> tutarlar(const Bilanco& b) {
    std::map<std::string, double> m;
    for (const TabloHesabi* h : bilancoHesaplari(b))
        m.try_emplace(h->kod, h->tutar);
    return m;
}

std::optional<double> bul(const std::map<std::string, double>& m, const std::string& kod) {
    const auto i = m.find(kod);
    return i == m.end() ? std::nullopt : std::optional<double>(i->second);
}

// Sorts by the absolute value of the chosen field, largest first, then keeps the top five; the
// stable sort keeps ties in input order.
void mutlakSirala(std::vector<PanoHesabi>& liste, double PanoHesabi::*alan) {
    std::stable_sort(liste.begin(), liste.end(), [alan](const PanoHesabi& a, const PanoHesabi& b) {
        return std::fabs(a.*alan) > std::fabs(b.*alan);
    });
    if (liste.size() > 5) liste.resize(5);
}

} // namespace

PanoOzeti panoOzeti(std::span<const DonemAnalizi> analizler, const DonemAnalizi& aktif,
                    std::span<const YamaKurali> kurallar) {
    PanoOzeti o;
    o.donemAdi = aktif.donem.ad;
    o.demo = aktif.donem.demo;

    const DonemAnalizi* onceki = nullptr;
    // Starts at index 1 because the first entry has no predecessor; the active period is matched
    // by address or by period id, so an active first period leaves onceki null.
    for (std::size_t i = 1; i < analizler.size(); ++i)
        if (&analizler[i] == &aktif || analizler[i].donem.id == aktif.donem.id) {
            onceki = &analizler[i - 1];
            break;
        }
    if (onceki != nullptr) o.karsiAdi = onceki->donem.ad;

    const OranTemeli a = oranTemeliKur(aktif);
    const std::optional<OranTemeli> p =
        onceki != nullptr ? std::optional<OranTemeli>(oranTemeliKur(*onceki)) : std::nullopt;
    // Equal month counts produce no note, and the boxes below then compare income-statement
    // figures as well.
    if (p && p->ay != a.ay) {
        const std::string tr = "Dönem uzunlukları farklı (" + aktif.donem.ad + ": " +
                               std::to_string(a.ay) + " ay · " + onceki->donem.ad + ": " +
                               std::to_string(p->ay) +
                               " ay) — gelir tablosu kalemleri karşılaştırılmadı.";
        const std::string en = "The periods cover different lengths (" + aktif.donem.ad + ": " +
                               std::to_string(a.ay) + " months · " + onceki->donem.ad + ": " +
                               std::to_string(p->ay) +
                               " months) — income statement figures were not compared.";
        o.uzunlukNotu = IkiDilliMetin{tr, en};
    }

    // Key figures: amounts first, then four ratios.
    struct Tutar {
        const char* id;
        IkiDilliMetin etiket;
        double OranTemeli::*alan;
        bool gelirTablosu;
    };
    const Tutar kTutarlar[] = {
        {"toplamAktif", {"Aktif toplamı", "Total assets"}, &OranTemeli::toplamAktif, false},
        {"netSatis", {"Net satışlar", "Net sales"}, &OranTemeli::netSatis, true},
        {"netKar", {"Net kâr", "Net profit"}, &OranTemeli::netKar, true},
        {"ozkaynak", {"Özkaynak", "Equity"}, &OranTemeli::ozkaynak, false},
    };
    // Balance-sheet amounts always get a change when a previous period exists. Income-statement
    // amounts get the note instead when lengths differ: net sales over 12 months against 6 gets
    // the note, no change, and stays "notr".
    for (const Tutar& t : kTutarlar) {
        PanoKutusu k{t.id, t.etiket, a.*t.alan, "tutar", std::nullopt, "notr", std::nullopt};
        if (t.gelirTablosu && o.uzunlukNotu) {
            k.dipnot = o.uzunlukNotu;
        } else if (p) {
            k.degisim = goreli(a.*t.alan, (*p).*t.alan);
            k.durum = degisimDurumu(k.degisim);
        }
        o.kutular.push_back(std::move(k));
    }
    const OranSeti set = oranlariHesapla(a);
    const std::optional<OranSeti> oncekiSet =
        p ? std::optional<OranSeti>(oranlariHesapla(*p)) : std::nullopt;
    // Ratio boxes keep the ratio's own status and reason; a change is set only when both periods
    // have a value.
    for (const char* id : {"cariOran", "borcOzkaynak", "netMarj", "roa"}) {
        const OranSonucu* r = oranBul(set, id);
        if (r == nullptr) continue;
        PanoKutusu k{id, r->ad, r->deger, r->birim, std::nullopt, r->durum, r->sebep};
        if (const OranSonucu* ro = oncekiSet ? oranBul(*oncekiSet, id) : nullptr;
            r->deger && ro != nullptr && ro->deger)
            k.degisim = goreli(*r->deger, ro->deger);
        o.kutular.push_back(std::move(k));
    }
    // Counts the active period's ratios that have no value.
    o.hesaplanamayan = static_cast<std::size_t>(std::count_if(
        set.oranlar.begin(), set.oranlar.end(), [](const OranSonucu& r) { return !r.deger; }));

    // Largest balances and changes.
    const std::map<std::string, double> once =
        onceki != nullptr ? tutarlar(onceki->bilanco) : std::map<std::string, double>{};
    std::map<std::string, bool> goruldu;
    for (const TabloHesabi* h : bilancoHesaplari(aktif.bilanco)) {
        // Skips repeated codes so each account appears once, with its first amount.
        if (!goruldu.try_emplace(h->kod, true).second) continue;
        const std::optional<double> b = onceki != nullptr ? bul(once, h->kod) : std::nullopt;
        o.enBuyuk.push_back({h->kod, h->ad, h->tutar, std::nullopt, goreli(h->tutar, b)});
        if (onceki == nullptr) continue;
        // A code absent before counts as 0: 1000 now and nothing before gives a change of 1000 but
        // no relative change. Differences within kSifirToleransi are left out.
        const double d = kurusaYuvarla(h->tutar - b.value_or(0));
        if (std::fabs(d) > kSifirToleransi)
            o.enCokDegisen.push_back({h->kod, h->ad, h->tutar, d, goreli(h->tutar, b)});
    }
    mutlakSirala(o.enBuyuk, &PanoHesabi::tutar);
    // Every entry pushed into enCokDegisen carries d as its change, so the dereference has a
    // value.
    std::stable_sort(o.enCokDegisen.begin(), o.enCokDegisen.end(),
                     [](const PanoHesabi& x, const PanoHesabi& y) {
                         return std::fabs(*x.degisim) > std::fabs(*y.degisim);
                     });
    if (o.enCokDegisen.size() > 5) o.enCokDegisen.resize(5);

    for (const DonemAnalizi& d : analizler) {
        // Reuses the base already built for the active period instead of building it again.
        const OranTemeli t = &d == &aktif ? a : oranTemeliKur(d);
        o.trend.push_back({d.donem.ad, t.toplamAktif, t.netSatis, t.netKar});
    }

    // Needs attention: critical findings, then early warnings, then warnings.
    const std::vector<Bulgu> bulgular = bulgulariTopla(aktif, a, kurallar);
    const std::vector<ErkenUyari> erken = erkenUyarilar(analizler);
    o.uyari.erken = erken.size();
    std::vector<IkiDilliMetin> basliklar;
    for (const Bulgu& b : bulgular)
        if (b.seviye == "kritik") {
            ++o.uyari.kritik;
            basliklar.push_back(b.baslik);
        }
    for (const ErkenUyari& e : erken)
        basliklar.push_back(e.baslik);
    for (const Bulgu& b : bulgular)
        if (b.seviye == "uyari") {
            ++o.uyari.uyari;
            basliklar.push_back(b.baslik);
        }
    if (basliklar.size() > 3) basliklar.resize(3);
    o.uyari.ilk = std::move(basliklar);
    return o;
}

} // namespace dengemat
