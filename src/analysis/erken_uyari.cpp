/*
 * Turns a chronological sequence of period analyses into a list of early warnings, each with a
 * severity, a text in both languages, trend points and sometimes a time-to-threshold estimate. For
 * every metric, seriKur reads a value per period from the ratio bases, skipping periods without
 * one. Each check then judges the series by its least-squares slope (egim), its last value and
 * whether it has fallen by at least a kuruş. Demo periods are left out of the metric series unless
 * every period is a demo. The two account-level checks compare balance-sheet lines by code across
 * all periods. The combined list is stably sorted so critical warnings come first and, within a
 * severity, the order of the checks holds.
 */
#include "analysis/erken_uyari.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "analysis/bilanco.h"
#include "analysis/oran.h"
#include "analysis/oranlar.h"
#include "workspace/bicim.h"
#include "workspace/tutar.h"

namespace dengemat {

namespace {

// The periods a metric's series is read from, with their bases.
struct SeriDonemi {
    // Points into the caller's span of analyses, so a SeriDonemi must not outlive it.
    const DonemAnalizi* analiz;
    OranTemeli temel;
};

// A metric over the periods, leaving out those where it has no value.
struct Seri {
    // Only periods with a finite value appear, so an index here need not match the period's
    // position in the input.
    std::vector<double> degerler;
    // One point per kept value, labelled with its period name.
    std::vector<EgilimNoktasi> egilim;

    // Requires a non-empty series; every caller checks the size first.
    [[nodiscard]] double son() const { return degerler.back(); }
};

using Olcut = std::function<std::optional<double>(const OranTemeli&)>;

// Trend points are rounded to four decimals, e.g. 1.23456 becomes 1.2346, while degerler keeps
// full precision for the checks.
Seri seriKur(std::span<const SeriDonemi> donemler, const Olcut& olcut) {
    Seri seri;
    for (const SeriDonemi& d : donemler) {
        const std::optional<double> x = olcut(d.temel);
        if (!x || !std::isfinite(*x)) continue;
        seri.degerler.push_back(*x);
        seri.egilim.push_back({d.analiz->donem.ad, std::round(*x * 1e4) / 1e4});
    }
    return seri;
}

// A text that claims a falling trend needs a series that ends at least one
// kuruş below where it began, not just a negative slope.
bool dusuyor(const Seri& seri) {
    // The 1e-9 slack lets a drop of exactly 0.01 pass despite rounding. From 2.00 to 1.995 is only
    // 0.005 and does not count.
    return seri.degerler.front() - seri.son() >= 0.01 - 1e-9;
}

// Texts with their figures in each language's number format.
using Bicimci = std::function<std::string(double, Dil)>;

// Calls the writer once for each language, Turkish first.
IkiDilliMetin ikiDilde(const std::function<std::string(Dil)>& yaz) {
    return {yaz(Dil::tr), yaz(Dil::en)};
}

// Values are joined oldest first with arrows, e.g. "1.50 → 1.20".
std::string degerlerMetni(std::span<const double> degerler, Dil dil, const Bicimci& bicim) {
    std::string metin;
    for (const double x : degerler) {
        if (!metin.empty()) metin += " → ";
        metin += bicim(x, dil);
    }
    return metin;
}

Bicimci ondalikli(int ondalik) {
    return [ondalik](double x, Dil dil) { return sayiBicimle(x, dil, ondalik); };
}

// "{periods} dönem": one decimal below 10, none from 10 up.
std::string donemSayisiMetni(double donem, Dil dil) {
    return sayiBicimle(donem, dil, donem < 10 ? 1 : 0) + (dil == Dil::en ? " period(s)" : " dönem");
}

// No text is produced when there is no estimate or when it is zero, meaning the series is already
// at or past the threshold.
std::optional<IkiDilliMetin> tahminMetni(std::optional<double> kalan) {
    if (!kalan || *kalan <= 0) return std::nullopt;
    return ikiDilde([&](Dil dil) {
        const std::string d = donemSayisiMetni(*kalan, dil);
        return dil == Dil::en
                   ? "If the current pace continues, the threshold is reached in about " + d +
                         " (an assumption of past pace, not a certainty)."
                   : "Bu hız aynen sürerse yaklaşık " + d +
                         " sonra eşiğe iner (geçmiş hızın devamı varsayımıdır, "
                         "kesinlik değildir).";
    });
}

// The trend, estimate, account list and formula stay empty; each check fills the ones it needs.
ErkenUyari uyariKur(std::string id, IkiDilliMetin baslik, std::string seviye, IkiDilliMetin ozet,
                    IkiDilliMetin oneri, std::string ekran) {
    ErkenUyari u;
    u.id = std::move(id);
    u.baslik = std::move(baslik);
    u.seviye = std::move(seviye);
    u.ozet = std::move(ozet);
    u.oneri = std::move(oneri);
    u.ekran = std::move(ekran);
    return u;
}

// Last ratio below 1 is critical whatever the trend. From 1 up it warns only on a real fall with
// either a slope steeper than -0.01 per period or a last value under 1.5. For example 1.8, 1.6,
// 1.4 gives slope -0.2 and a fall of 0.4, so it warns.
void cariDusus(std::vector<ErkenUyari>& uyarilar, const Seri& s) {
    if (s.degerler.size() < 2) return;
    const double e = egim(s.degerler);
    const double son = s.son();
    // From 1 up the text says the trend is down: only when it is.
    const bool yukseldi = son < 1 || ((e < -0.01 || son < 1.5) && dusuyor(s));
    if (!yukseldi) return;
    ErkenUyari u = uyariKur(
        "cariDusus", {"Kısa vadeli ödeme gücü zayıflıyor", "Short-term liquidity is weakening"},
        son < 1 ? "kritik" : "uyari", ikiDilde([&](Dil dil) {
            const std::string d = degerlerMetni(s.degerler, dil, ondalikli(2));
            if (dil == Dil::en)
                return "Current ratio " + d + ". " +
                       (son < 1 ? "Below 1: current liabilities exceed current assets."
                                : "Still covered, but the trend is down.");
            return "Cari oran " + d + ". " +
                   (son < 1 ? "1'in altı: kısa vadeli borçlar dönen varlıkları aşıyor."
                            : "Dönen varlık, kısa vadeli borcu karşılıyor ama eğilim aşağı.");
        }),
        {"Alacak tahsil süresini ve stok devrini gözden geçirin; kısa vadeli borcu uzun vadeye "
         "çevirme imkânını değerlendirin.",
         "Review collection period and inventory turnover; consider refinancing short-term debt "
         "into long-term."},
        "oranlar");
    u.egilim = s.egilim;
    // Projects the periods until the ratio reaches 1; it needs at least three values.
    u.tahmin = tahminMetni(esigeKalan(s.degerler, 1));
    uyarilar.push_back(std::move(u));
}

void ozkaynakErimesi(std::vector<ErkenUyari>& uyarilar, const Seri& s) {
    if (s.degerler.size() < 2) return;
    const double e = egim(s.degerler);
    const double son = s.son();
    // Negative equity is critical and gets a fixed text; otherwise it fires only when the slope is
    // negative and equity fell by at least a kuruş.
    if (!(son < 0 || (e < 0 && dusuyor(s)))) return;
    ErkenUyari u = uyariKur(
        "ozkaynakErimesi", {"Özkaynak eriyor", "Equity is eroding"}, son < 0 ? "kritik" : "uyari",
        son < 0 ? IkiDilliMetin{"Özkaynak negatif — TTK 376 kapsamında borca batıklık "
                                "değerlendirmesi gerekir.",
                                "Equity is negative — an over-indebtedness assessment under TCC "
                                "376 is required."}
                : ikiDilde([&](Dil dil) {
                      const std::string d = sayiBicimle(son, dil, 2);
                      return dil == Dil::en
                                 ? "Equity has been declining across periods (latest: " + d + ")."
                                 : "Özkaynak dönemler boyunca azalıyor (son: " + d + " ₺).";
                  }),
        {"Zarar kaynağını (faaliyet mi, finansman mı) ayırın; sermaye tamamlama / ilave sermaye "
         "seçeneklerini mali müşavirinizle konuşun.",
         "Separate the source of loss (operating vs financing); discuss capital top-up options "
         "with your accountant."},
        "bilanco");
    u.egilim = s.egilim;
    u.tahmin = tahminMetni(esigeKalan(s.degerler, 0));
    uyarilar.push_back(std::move(u));
}

void nakitTukenisi(std::vector<ErkenUyari>& uyarilar, const Seri& s, int sonAy) {
    if (s.degerler.size() < 2) return;
    const double e = egim(s.degerler);
    if (!(e < 0 && dusuyor(s))) return;
    const double son = s.son();
    // The slope is per period, so it is divided by the last period's length in months (at least 1)
    // to get a monthly fall. Slope -30000 over a 3-month period gives 10000 a month; cash of 45000
    // then lasts 4.5 months.
    const double aylikDusus = std::fabs(e) / std::max(1, sonAy);
    const std::optional<double> ay =
        aylikDusus > 0 ? std::optional<double>(son / aylikDusus) : std::nullopt;
    // Cash at or below zero is critical, under six months left is a warning, and anything else is
    // just watched.
    const std::string seviye = son <= 0 ? "kritik" : (ay && *ay < 6) ? "uyari" : "izle";
    ErkenUyari u = uyariKur(
        "nakitTukenisi", {"Nakit azalıyor", "Cash is running down"}, seviye, ikiDilde([&](Dil dil) {
            const std::string d = degerlerMetni(s.degerler, dil, ondalikli(0));
            return dil == Dil::en ? "Cash and marketable securities " + d + "."
                                  : "Hazır değerler + menkul kıymetler " + d + " ₺.";
        }),
        {"Nakit akış tablosunu açın: düşüş faaliyetten mi, yatırımdan mı, borç ödemesinden mi "
         "geliyor?",
         "Open the cash-flow statement: is the drop from operations, investing or debt "
         "repayment?"},
        "nakit");
    u.egilim = s.egilim;
    // The estimate needs three or more values and cash still above zero.
    if (const std::optional<double> kalan = esigeKalan(s.degerler, 0); kalan && *kalan > 0) {
        u.tahmin = ikiDilde([&](Dil dil) {
            const std::string d = donemSayisiMetni(*kalan, dil);
            const std::string m = ay ? sayiBicimle(*ay, dil, 0) : "?";
            return dil == Dil::en
                       ? "At this pace cash runs out in about " + d + " (" + m +
                             " months) — an assumption of past pace. Balance sheets are "
                             "snapshots; check the cash-flow statement for the full picture."
                       : "Bu hız sürerse nakit yaklaşık " + d + " (" + m +
                             " ay) içinde tükenir — geçmiş hızın devamı varsayımıdır. Bilanço "
                             "anlık görüntüdür; kesin sonuç için nakit akış tablosuna bakın.";
        });
    }
    uyarilar.push_back(std::move(u));
}

void borcArtisi(std::vector<ErkenUyari>& uyarilar, const Seri& s) {
    if (s.degerler.size() < 2) return;
    const double e = egim(s.degerler);
    const double son = s.son();
    // Fires on a slope above 0.05 per period or a last value above 2. Severity is critical above
    // 3, a warning above 2, and watch otherwise.
    if (!(e > 0.05 || son > 2)) return;
    ErkenUyari u = uyariKur(
        "borcArtisi", {"Borçlanma hızlanıyor", "Leverage is rising"},
        son > 3   ? "kritik"
        : son > 2 ? "uyari"
                  : "izle",
        ikiDilde([&](Dil dil) {
            const std::string d = degerlerMetni(s.degerler, dil, ondalikli(2));
            return dil == Dil::en ? "Debt / equity " + d + "x." : "Borç / özkaynak " + d + " kat.";
        }),
        {"Yeni borcun nereye gittiğine bakın: işletme sermayesi mi, yatırım mı, zarar "
         "finansmanı mı?",
         "Check where the new debt went: working capital, investment, or financing losses?"},
        "oranlar");
    u.egilim = s.egilim;
    uyarilar.push_back(std::move(u));
}

void marjDaralmasi(std::vector<ErkenUyari>& uyarilar, const Seri& s) {
    if (s.degerler.size() < 2) return;
    const double e = egim(s.degerler);
    const double son = s.son();
    // A slope below -0.005 means the margin is losing more than half a percentage point per
    // period.
    if (!(e < -0.005 || son < 0)) return;
    ErkenUyari u = uyariKur(
        "marjDaralmasi", {"Faaliyet kârı marjı daralıyor", "Operating margin is shrinking"},
        son < 0 ? "kritik" : "uyari", ikiDilde([&](Dil dil) {
            const std::string d = degerlerMetni(
                s.degerler, dil, [](double x, Dil d2) { return yuzdeBicimle(x, d2, 1); });
            return dil == Dil::en ? "Operating margin " + d + "." : "Faaliyet marjı " + d + ".";
        }),
        {"Satışların maliyeti mi arttı, faaliyet giderleri mi? Gelir tablosunda kademe kademe "
         "karşılaştırın.",
         "Did cost of sales rise, or operating expenses? Compare the income statement line by "
         "line."},
        "gelir");
    u.egilim = s.egilim;
    u.tahmin = tahminMetni(esigeKalan(s.degerler, 0));
    uyarilar.push_back(std::move(u));
}

// Scales a period's amount to one month so periods of different lengths compare; a length below 1
// counts as 1.
double aylik(const OranTemeli& t, double x) {
    return x / std::max(1, t.ay);
}

// Compares only the last two filtered periods. Operating expense is taken as gross profit minus
// operating profit. It fires when monthly sales fell more than 10% and expenses changed at least
// 10 points less than sales; sales -20% with expenses -5% fires.
void makas(std::vector<ErkenUyari>& uyarilar, std::span<const SeriDonemi> donemler) {
    if (donemler.size() < 2) return;
    const OranTemeli& l = donemler.back().temel;
    const OranTemeli& p = donemler[donemler.size() - 2].temel;
    const std::optional<double> a = goreliDegisim(aylik(l, l.netSatis), aylik(p, p.netSatis));
    const std::optional<double> b = goreliDegisim(aylik(l, l.brutKar), aylik(p, p.brutKar));
    const std::optional<double> c =
        goreliDegisim(aylik(l, l.brutKar - l.faaliyetKari), aylik(p, p.brutKar - p.faaliyetKari));
    // A missing gross-profit change does not stop the warning; only its part of the text is left
    // out.
    if (!a || !c || !(*a < -0.1 && *c > *a + 0.1)) return;
    ErkenUyari u = uyariKur(
        "makas", {"Satış düşüyor, gider aynı kalıyor", "Sales fall while expenses hold"}, "uyari",
        ikiDilde([&](Dil dil) {
            const auto yuzde = [dil](double x) { return sayiBicimle(x * 100, dil, 1); };
            if (dil == Dil::en)
                return "Per-month net sales changed by " + yuzde(*a) +
                       "% while operating expenses changed by " + yuzde(*c) + "%" +
                       (b ? " (gross profit " + yuzde(*b) + "%)" : "") + ".";
            return "Aylığa indirgenmiş net satış %" + yuzde(*a) + " değişirken faaliyet gideri %" +
                   yuzde(*c) + " değişti" + (b ? " (brüt kâr %" + yuzde(*b) + ")" : "") + ".";
        }),
        {"Sabit giderleri gözden geçirin; satış düşüşü geçici mi (mevsim) kalıcı mı ayırın.",
         "Review fixed costs; separate a temporary (seasonal) sales drop from a structural one."},
        "karsilastirma");
    // The trend shown is monthly net sales over all filtered periods, not just the two compared.
    u.egilim = seriKur(donemler, [](const OranTemeli& t) { return aylik(t, t.netSatis); }).egilim;
    uyarilar.push_back(std::move(u));
}

void faizKarsilama(std::vector<ErkenUyari>& uyarilar, const Seri& s, const OranTemeli& sonTemel) {
    // Fires only when the latest period has finance costs. The ratio it judges is the series' last
    // value, which belongs to the latest period that had one.
    if (s.degerler.empty() || !(sonTemel.finansmanGideri > 0)) return;
    const double son = s.son();
    // Coverage under 1 is critical, under 2 a warning, and under 3 watch.
    if (!(son < 3)) return;
    ErkenUyari u = uyariKur(
        "faizKarsilama", {"Faiz yükü kârı yiyor", "Interest burden is eating profit"},
        son < 1   ? "kritik"
        : son < 2 ? "uyari"
                  : "izle",
        ikiDilde([&](Dil dil) {
            const std::string x = sayiBicimle(son, dil, 2);
            if (dil == Dil::en)
                return "Operating profit covers finance costs " + x + "×" +
                       (son < 1 ? " — operating profit does not cover interest." : ".");
            return "Faaliyet kârı, finansman giderinin " + x + " katı" +
                   (son < 1 ? " — faaliyet kârı faizi karşılamıyor." : ".");
        }),
        {"Kredi yapısını (vade, kur, faiz) gözden geçirin; kur farkı varsa ayrıştırın.",
         "Review the loan structure (maturity, currency, rate); separate FX differences if any."},
        "oranlar");
    u.egilim = s.egilim;
    uyarilar.push_back(std::move(u));
}

// Balance-sheet lines by code; the first line of a code wins.
std::map<std::string, const TabloHesabi*> hesapHaritasi(const Bilanco& b) {
    std::map<std::string, const TabloHesabi*> harita;
    for (const TabloHesabi* h : bilancoHesaplari(b))
        harita.try_emplace(h->kod, h);
    return harita;
}

// The last period's accounts that moved since the one before, in statement
// order, with the change rounded.
std::vector<UyariHesabi> degisimler(const DonemAnalizi& onceki, const DonemAnalizi& son) {
    const std::map<std::string, const TabloHesabi*> once = hesapHaritasi(onceki.bilanco);
    std::vector<UyariHesabi> sonuc;
    for (const TabloHesabi* h : bilancoHesaplari(son.bilanco)) {
        const auto o = once.find(h->kod);
        // An account absent from the earlier period counts from zero. Accounts that disappeared in
        // the latest period are not listed.
        const double d = kurusaYuvarla(h->tutar - (o == once.end() ? 0 : o->second->tutar));
        if (std::fabs(d) > kSifirToleransi) sonuc.push_back({h->kod, h->ad, d});
    }
    return sonuc;
}

// Largest absolute change first; the stable sort keeps statement order for ties.
void mutlakSirala(std::vector<UyariHesabi>& hesaplar) {
    std::stable_sort(hesaplar.begin(), hesaplar.end(),
                     [](const UyariHesabi& a, const UyariHesabi& b) {
                         return std::fabs(a.deger) > std::fabs(b.deger);
                     });
}

// Keeps at most the first ten accounts.
void ilkOnu(std::vector<UyariHesabi>& hesaplar) {
    if (hesaplar.size() > 10) hesaplar.resize(10);
}

void aykiriDegisim(std::vector<ErkenUyari>& uyarilar, const std::vector<UyariHesabi>& degisen) {
    const std::size_t n = degisen.size();
    // Needs at least eight moved accounts for the quartiles to mean anything.
    if (n < 8) return;
    std::vector<double> mutlak;
    mutlak.reserve(n);
    for (const UyariHesabi& h : degisen)
        mutlak.push_back(std::fabs(h.deger));
    std::sort(mutlak.begin(), mutlak.end());
    const auto q = [&](double oran) {
        // Quartiles are taken by index floor(p·(n−1)) without interpolation. For n = 8 these are
        // indexes 1 and 5; with sorted values 10, 20, 30, 40, 50, 60, 70, 1000 that gives q1 20,
        // q3 60, a threshold of 120, and 1000 is flagged.
        const auto i = static_cast<std::ptrdiff_t>(std::floor(oran * static_cast<double>(n - 1)));
        return mutlak[static_cast<std::size_t>(std::min<std::ptrdiff_t>(
            static_cast<std::ptrdiff_t>(n) - 1, std::max<std::ptrdiff_t>(0, i)))];
    };
    const double q1 = q(0.25);
    const double q3 = q(0.75);
    // When all moves are about equal the spread is zero and nothing is flagged.
    if (!(q3 - q1 > 0)) return;
    const double esik = q3 + 1.5 * (q3 - q1);
    std::vector<UyariHesabi> aykiri;
    for (const UyariHesabi& h : degisen)
        if (std::fabs(h.deger) > esik) aykiri.push_back(h);
    if (aykiri.empty()) return;
    mutlakSirala(aykiri);
    // The count is taken before trimming to ten, so the text reports every flagged account.
    const std::size_t adet = aykiri.size();
    ilkOnu(aykiri);
    ErkenUyari u = uyariKur(
        "aykiriDegisim", {"Olağandışı hesap hareketi", "Unusual account movement"}, "izle",
        ikiDilde([&](Dil dil) {
            const std::string e = sayiBicimle(esik, dil, 0);
            const std::string a = std::to_string(adet);
            return dil == Dil::en ? a +
                                        " accounts moved far outside the distribution of the "
                                        "others (threshold " +
                                        e + "). Could be an error or a one-off; worth a look."
                                  : a +
                                        " hesabın dönem değişimi, diğer hesapların dağılımına "
                                        "göre aykırı (eşik " +
                                        e +
                                        " ₺). Hata ya da tek seferlik işlem olabilir; bakmakta "
                                        "yarar var.";
        }),
        {"Hesap kartını açıp (F9) dönem hareketine bakın; tek seferlik bir işlemse not düşün.",
         "Open the account card (F9) and check the movement; note it if it is a one-off."},
        "karsilastirma");
    u.hesaplar = std::move(aykiri);
    // A function the workbook's engine knows: the prior period one month back.
    u.dax = "Degisim := CALCULATE(SUM(Mizan[Tutar])) - CALCULATE(SUM(Mizan[Tutar]), "
            "DATEADD(Donem[Tarih], -1, MONTH))";
    uyarilar.push_back(std::move(u));
}

void durgunHesap(std::vector<ErkenUyari>& uyarilar, std::span<const DonemAnalizi> analizler) {
    // Needs three periods. An account counts when its latest balance is at least 1 and every
    // period holds the same amount as the first, within tolerance. An account missing from any
    // period is excluded.
    if (analizler.size() < 3) return;
    std::vector<std::map<std::string, const TabloHesabi*>> haritalar;
    for (const DonemAnalizi& a : analizler)
        haritalar.push_back(hesapHaritasi(a.bilanco));
    std::vector<UyariHesabi> durgun;
    for (const TabloHesabi* h : bilancoHesaplari(analizler.back().bilanco)) {
        if (std::fabs(h->tutar) < 1) continue;
        const auto ilk = haritalar.front().find(h->kod);
        if (ilk == haritalar.front().end()) continue;
        const double tutar = ilk->second->tutar;
        const bool hepAyni = std::all_of(haritalar.begin(), haritalar.end(), [&](const auto& m) {
            const auto b = m.find(h->kod);
            return b != m.end() && std::fabs(b->second->tutar - tutar) <= kSifirToleransi;
        });
        if (hepAyni) durgun.push_back({h->kod, h->ad, h->tutar});
    }
    if (durgun.empty()) return;
    mutlakSirala(durgun);
    // Counted before trimming, so the text gives the full number of still accounts.
    const std::size_t adet = durgun.size();
    ilkOnu(durgun);
    ErkenUyari u = uyariKur(
        "durgunHesap", {"Hiç hareket görmeyen hesap", "Account with no movement"}, "izle",
        ikiDilde([&](Dil dil) {
            const std::string a = std::to_string(adet);
            const std::string d = std::to_string(analizler.size());
            return dil == Dil::en ? a + " accounts have not moved across " + d +
                                        " periods — a forgotten advance, an uncollectable "
                                        "receivable or an unclosed suspense account."
                                  : a + " hesabın bakiyesi " + d +
                                        " dönemdir hiç değişmemiş. Unutulmuş avans, tahsil "
                                        "edilemeyen alacak ya da kapanmamış geçici hesap olabilir.";
        }),
        {"Bu hesapların karşılığı hâlâ var mı? Şüpheli alacak, değer düşüklüğü ya da kapatma "
         "gerekebilir.",
         "Do these balances still exist? They may need provisioning, impairment or closing."},
        "bilanco");
    u.hesaplar = std::move(durgun);
    uyarilar.push_back(std::move(u));
}

// Any unknown severity sorts with "izle".
int seviyeSirasi(std::string_view seviye) {
    return seviye == "kritik" ? 0 : seviye == "uyari" ? 1 : 2;
}

} // namespace

// Least-squares slope of the values against their positions 0…n−1, in units per period. For 3, 2,
// 1: mean position 1, mean value 2, numerator −2 and denominator 2, giving −1. Fewer than two
// values give 0.
double egim(std::span<const double> degerler) {
    const std::size_t n = degerler.size();
    if (n < 2) return 0;
    const double ortI = static_cast<double>(n - 1) / 2;
    double ortY = 0;
    for (const double y : degerler)
        ortY += y;
    ortY /= static_cast<double>(n);
    double pay = 0;
    double payda = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double di = static_cast<double>(i) - ortI;
        pay += di * (degerler[i] - ortY);
        payda += di * di;
    }
    return pay / payda;
}

// Periods until the last value reaches the threshold at the current slope. Fewer than three values
// or a slope that is not falling give none, and a value already at or below the threshold gives 0.
// For 3, 2, 1 with threshold 0 the answer is 1 period.
std::optional<double> esigeKalan(std::span<const double> degerler, double esik) {
    if (degerler.size() < 3) return std::nullopt;
    const double son = degerler.back();
    if (son <= esik) return 0.0;
    const double e = egim(degerler);
    if (e >= -1e-9) return std::nullopt;
    return (son - esik) / -e;
}

std::vector<ErkenUyari> erkenUyarilar(std::span<const DonemAnalizi> analizler) {
    std::vector<ErkenUyari> uyarilar;
    if (analizler.empty()) return uyarilar;

    // Demo periods are dropped from the metric series when real ones exist; if all are demo, all
    // are kept so the demo still shows warnings.
    const bool hepsiDemo = std::all_of(analizler.begin(), analizler.end(),
                                       [](const DonemAnalizi& a) { return a.donem.demo; });
    std::vector<SeriDonemi> donemler;
    for (const DonemAnalizi& a : analizler)
        if (hepsiDemo || !a.donem.demo) donemler.push_back({&a, oranTemeliKur(a)});

    if (!donemler.empty()) {
        const auto seri = [&](const Olcut& olcut) { return seriKur(donemler, olcut); };
        cariDusus(uyarilar,
                  seri([](const OranTemeli& t) { return oranHesapla(t.donenVarlik, t.kvyk); }));
        ozkaynakErimesi(uyarilar, seri([](const OranTemeli& t) { return t.ozkaynak; }));
        nakitTukenisi(uyarilar,
                      seri([](const OranTemeli& t) { return t.hazirDeger + t.menkulKiymet; }),
                      donemler.back().temel.ay);
        borcArtisi(uyarilar, seri([](const OranTemeli& t) {
                       return oranHesapla(t.kvyk + t.uvyk, t.ozkaynak);
                   }));
        marjDaralmasi(uyarilar, seri([](const OranTemeli& t) {
                          return oranHesapla(t.faaliyetKari, t.netSatis);
                      }));
        makas(uyarilar, donemler);
        faizKarsilama(uyarilar, seri([](const OranTemeli& t) {
                          return oranHesapla(t.faaliyetKari, t.finansmanGideri);
                      }),
                      donemler.back().temel);
    }

    // The account checks use every analysis, demo periods included, with the last two giving the
    // latest change.
    if (analizler.size() >= 2)
        aykiriDegisim(uyarilar, degisimler(analizler[analizler.size() - 2], analizler.back()));
    durgunHesap(uyarilar, analizler);

    // The stable sort keeps the order of the checks above within the same severity.
    std::stable_sort(uyarilar.begin(), uyarilar.end(),
                     [](const ErkenUyari& a, const ErkenUyari& b) {
                         return seviyeSirasi(a.seviye) < seviyeSirasi(b.seviye);
                     });
    return uyarilar;
}

// Built apart from erkenUyarilar and never sorted into its list. It lists the ten largest absolute
// changes between the last two periods and gives none when nothing moved.
std::optional<ErkenUyari> enCokDegisenler(std::span<const DonemAnalizi> analizler) {
    if (analizler.size() < 2) return std::nullopt;
    std::vector<UyariHesabi> degisen =
        degisimler(analizler[analizler.size() - 2], analizler.back());
    if (degisen.empty()) return std::nullopt;
    mutlakSirala(degisen);
    ilkOnu(degisen);
    ErkenUyari u = uyariKur(
        "enCokDegisen", {"Dönemde en çok değişen 10 hesap", "Top 10 accounts by change"}, "izle",
        {"Önceki döneme göre en büyük artış ve azalışlar — rakamın nereden geldiğini buradan "
         "izleyebilirsiniz.",
         "The largest increases and decreases versus the previous period — a quick way to see "
         "where the numbers came from."},
        {"Beklemediğiniz bir kalem varsa hesap kartından (F9) dönem hareketine bakın.",
         "If an item is unexpected, check its movement from the account card (F9)."},
        "karsilastirma");
    u.hesaplar = std::move(degisen);
    return u;
}

// Any unrecognised severity is named "izle"/"watch".
IkiDilliMetin erkenUyariSeviyesiAdi(std::string_view seviye) {
    if (seviye == "kritik") return {"kritik", "critical"};
    if (seviye == "uyari") return {"uyarı", "warning"};
    return {"izle", "watch"};
}

} // namespace dengemat
