/*
 * Builds the account finder's list and the account card from a span of period analyses.
 * hesapListesi merges every period's main accounts into one list sorted by code, taking names and
 * the last balance from the period that referansDonemi picks. hesapAramaSatirlari turns that list
 * into search rows, and liste maps the indices returned by ara back onto it. hesapKarti rebuilds
 * the same list to find the account and its neighbours, then gathers its general data, per-period
 * balances, reference sub-accounts, fed figures, ratios and findings into one JSON object.
 * Balances are shown through isaret, so every class except 1 and 2 is negated.
 */
#include "reports/hesap_karti.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "analysis/bulgular.h"
#include "analysis/gelir_tablosu.h"
#include "analysis/gorunum_ortak.h"
#include "analysis/oran.h"
#include "analysis/oranlar.h"
#include "workspace/bicim.h"
#include "workspace/hesap_plani.h"
#include "workspace/kod.h"

namespace dengemat {

using gorunum::sec;
using nlohmann::json;

namespace {

// An absent value becomes JSON null, not 0, so the screen can tell "no figure" from zero.
json secimli(std::optional<double> x) {
    return x ? json(*x) : json(nullptr);
}

// Looks the main account up in the period's solution; null when that period does not hold it.
const AnaHesap* hesapBul(const DonemAnalizi& a, const std::string& kod) {
    const auto i = a.cozum.hesaplar.find(kod);
    return i == a.cozum.hesaplar.end() ? nullptr : &i->second;
}

// Balances on the card are shown in the statements' direction.
double isaret(std::string_view kod) {
    // Classes 1 and 2 keep their sign; every other code, the empty one included, is flipped, so a
    // 320 balance of -500 shows as 500.
    return !kod.empty() && (kod[0] == '1' || kod[0] == '2') ? 1.0 : -1.0;
}

std::string grupMetni(std::string_view grup, Dil dil) {
    const GrupTanimi g = grupTanimiBul(grup);
    return g.kod + " " + (dil == Dil::en ? g.en : g.tr);
}

std::string sinifMetni(std::string_view sinif, Dil dil) {
    return std::string(sinif) + " " + sinifAdi(sinif, dil);
}

// The income-statement line of a class-6 account: its group's letter, K for 691.
std::string gelirHarfi(std::string_view kod) {
    // 691 is tested before the two-digit table, since its prefix 69 would otherwise give L. For
    // example "642" gives "F", and any code outside 60–69 gives an empty letter.
    if (kod.starts_with("691")) return "K";
    static const std::map<std::string, std::string, std::less<>> harfler = {
        {"60", "A"}, {"61", "B"}, {"62", "C"}, {"63", "D"}, {"64", "F"},
        {"65", "G"}, {"66", "H"}, {"67", "I"}, {"68", "J"}, {"69", "L"}};
    const auto i = harfler.find(kod.substr(0, 2));
    return i == harfler.end() ? std::string() : i->second;
}

// Emits rows in the order of `sira`, so the search's filtering and sorting survive. Every index
// must be valid in `hesaplar`.
json liste(const std::vector<HesapListesiGirdisi>& hesaplar, const std::vector<std::size_t>& sira,
           Dil dil) {
    json satirlar = json::array();
    for (const std::size_t i : sira) {
        const HesapListesiGirdisi& h = hesaplar[i];
        satirlar.push_back({{"kod", h.kod},
                            {"ad", h.ad},
                            {"sinif", h.sinif},
                            {"grup", h.grup},
                            {"grupMetni", grupMetni(h.grup, dil)},
                            {"son", h.son},
                            {"sonMetni", tutarBicimle(h.son, dil)},
                            {"donemSayisi", h.donemSayisi}});
    }
    return satirlar;
}

} // namespace

const DonemAnalizi* referansDonemi(std::span<const DonemAnalizi> analizler,
                                   std::string_view aktifId) {
    if (analizler.empty()) return nullptr;
    const DonemAnalizi* a = analizBul(analizler, aktifId);
    // An unknown or empty active id falls back to the last period of the span.
    return a != nullptr ? a : &analizler.back();
}

std::vector<HesapListesiGirdisi> hesapListesi(std::span<const DonemAnalizi> analizler,
                                              const DonemAnalizi* referans) {
    // Keyed by code, the map yields a code-sorted result, which hesapKarti's lower_bound and its
    // previous/next navigation depend on.
    std::map<std::string, HesapListesiGirdisi> harita;
    for (const DonemAnalizi& a : analizler) {
        for (const auto& [kod, h] : a.cozum.hesaplar) {
            auto [yer, yeni] = harita.try_emplace(kod);
            HesapListesiGirdisi& g = yer->second;
            // The first period holding a code sets its name, class and group. The balance starts
            // at 0 and the count at 0 before the increment below.
            if (yeni) g = {kod, h.ad, h.sinif, h.grup, 0, 0};
            // A code occurs once in each period's map, so this counts the periods holding it:
            // present in 3 of 4 periods gives 3.
            ++g.donemSayisi;
        }
    }
    if (referans != nullptr)
        for (const auto& [kod, h] : referans->cozum.hesaplar) {
            // The reference must be one of `analizler`. Otherwise at() throws for a code that is
            // missing from the map.
            HesapListesiGirdisi& g = harita.at(kod);
            // The reference period's name overrides the first one seen. Accounts absent from the
            // reference keep son = 0.
            g.ad = h.ad;
            g.son = h.bakiye;
        }
    std::vector<HesapListesiGirdisi> sonuc;
    sonuc.reserve(harita.size());
    for (auto& [kod, g] : harita)
        sonuc.push_back(std::move(g));
    return sonuc;
}

// The column positions here are the ones that AramaOlcutu::sutun and AramaSiralamasi::sutun refer
// to, and they must match the column list in hesapListesiGorunumu.
std::vector<AramaSatiri> hesapAramaSatirlari(std::span<const HesapListesiGirdisi> liste, Dil dil) {
    std::vector<AramaSatiri> satirlar;
    satirlar.reserve(liste.size());
    for (const HesapListesiGirdisi& h : liste) {
        // The period count is carried as a number, so "buyuk"/"kucuk" and sorting treat 10 as
        // larger than 9 rather than comparing text.
        const double donem = h.donemSayisi;
        satirlar.push_back({{h.kod, std::nullopt},
                            {h.ad, std::nullopt},
                            {grupMetni(h.grup, dil), std::nullopt},
                            {tutarBicimle(h.son, dil), h.son},
                            {sinifMetni(h.sinif, dil), std::nullopt},
                            {std::to_string(h.donemSayisi), donem}});
    }
    return satirlar;
}

json hesapListesiGorunumu(std::span<const DonemAnalizi> analizler, std::string_view aktifId,
                          const std::optional<AramaOlcutu>& olcut,
                          const std::optional<AramaSiralamasi>& siralama, Dil dil) {
    const DonemAnalizi* referans = referansDonemi(analizler, aktifId);
    const std::vector<HesapListesiGirdisi> hesaplar = hesapListesi(analizler, referans);
    const std::vector<AramaSatiri> satirlar = hesapAramaSatirlari(hesaplar, dil);
    // Uses the default limit, so `sonuc.satirlar` holds at most kAramaSiniri indices into
    // `hesaplar`.
    const AramaSonucu sonuc = ara(satirlar, olcut, siralama);
    // The balance heading names the reference period when there is one, e.g. "Bakiye 2023".
    const std::string bakiye =
        sec("Bakiye", "Balance", dil) + (referans != nullptr ? " " + referans->donem.ad : "");
    json sutunlar = json::array({
        {{"ad", "kod"}, {"baslik", sec("Hesap kodu", "Account code", dil)}, {"gizli", false}},
        {{"ad", "ad"}, {"baslik", sec("Hesap adı", "Name", dil)}, {"gizli", false}},
        {{"ad", "grup"}, {"baslik", sec("Grup", "Group", dil)}, {"gizli", false}},
        {{"ad", "son"}, {"baslik", bakiye}, {"gizli", false}},
        {{"ad", "sinif"}, {"baslik", sec("Sınıf", "Class", dil)}, {"gizli", true}},
        {{"ad", "donemSayisi"}, {"baslik", sec("Dönem sayısı", "Periods", dil)}, {"gizli", true}},
    });
    // The truncation note is sent only when more rows matched than are listed; otherwise it is
    // null.
    return {{"sutunlar", std::move(sutunlar)},
            {"satirlar", liste(hesaplar, sonuc.satirlar, dil)},
            {"not", sonuc.kesildi ? json(aramaNotu(dil)) : json(nullptr)},
            {"altbilgi", aramaAltbilgisi(sonuc, dil)}};
}

// The order of the tests matters. Groups 61, 62, 63, 65, 66 and 68 are debit outright. The listed
// allocation codes are credit. Everything else is debit for classes 1, 2 and 7, and credit for the
// rest, with a contra account flipping the answer: a contra 257 gives credit, a contra 500-class
// code gives debit.
IkiDilliMetin normalBakiye(std::string_view kod) {
    static const IkiDilliMetin borc{"Borç", "Debit"};
    static const IkiDilliMetin alacak{"Alacak", "Credit"};
    // substr(0, 2) of a shorter code takes what is there, so an empty or one-character code
    // matches no group.
    const std::string grup(kod.substr(0, 2));
    for (const char* g : {"61", "62", "63", "65", "66", "68"})
        if (grup == g) return borc;
    // Allocation accounts carry a credit by design; the chart does not mark them contra.
    for (const char* k : {"711", "721", "731", "741", "751", "761", "771", "781", "798"})
        if (kod == k) return alacak;
    const bool aktifSinif = !kod.empty() && (kod[0] == '1' || kod[0] == '2' || kod[0] == '7');
    return aktifSinif != hesapTanimiBul(kod).ters ? borc : alacak;
}

// Classes 1–2 go under assets and 3–5 under liabilities, followed by the class and two-digit group
// names in each language.
IkiDilliMetin tablodakiYeri(std::string_view kod, const GelirTablosu* gelir) {
    const char sinif = kod.empty() ? '\0' : kod[0];
    if (sinif >= '1' && sinif <= '5') {
        const bool aktif = sinif <= '2';
        const std::string s(1, sinif);
        const std::string g(kod.substr(0, 2));
        return {"Bilanço → " + std::string(aktif ? "Aktif" : "Pasif") + " → " +
                    sinifMetni(s, Dil::tr) + " → " + grupMetni(g, Dil::tr),
                "Balance sheet → " + std::string(aktif ? "Assets" : "Liabilities") + " → " +
                    sinifMetni(s, Dil::en) + " → " + grupMetni(g, Dil::en)};
    }
    if (sinif == '6') {
        const std::string harf = gelirHarfi(kod);
        // Without an income statement, or when the letter has no line in it, only the letter is
        // shown after the arrow.
        const GelirKalemi* k = gelir != nullptr ? gelirKalemi(*gelir, harf) : nullptr;
        return {"Gelir tablosu → " + harf + ". " + (k != nullptr ? k->tr : ""),
                "Income statement → " + harf + ". " + (k != nullptr ? k->en : "")};
    }
    if (sinif == '7')
        return {"Maliyet hesapları (7) — yansıtılınca gelir tablosuna geçer",
                "Cost accounts (class 7) — reach the income statement when allocated"};
    return {"Tablo dışı", "Outside the statements"};
}

// Group entries come first, then class entries, and duplicates keep their first position. For
// example "102" gives hazirDeger, donenVarlik, toplamAktif, while "600" gives only its group's
// list because class 6 has no class entry.
std::vector<std::string_view> beslenenTutarlar(std::string_view kod) {
    static const std::map<std::string, std::vector<std::string_view>, std::less<>> gruplar = {
        {"10", {"hazirDeger"}},
        {"11", {"menkulKiymet"}},
        {"12", {"ticariAlacak"}},
        {"15", {"stok"}},
        {"30", {"maliBorc"}},
        {"40", {"maliBorc"}},
        {"32", {"ticariBorc"}},
        {"54", {"birikmisKar"}},
        {"57", {"birikmisKar"}},
        {"58", {"birikmisKar"}},
        {"59", {"birikmisKar"}},
        {"60", {"netSatis", "brutKar", "faaliyetKari", "vergiOncesiKar", "netKar"}},
        {"61", {"netSatis", "brutKar", "faaliyetKari", "vergiOncesiKar", "netKar"}},
        {"62", {"smm", "brutKar", "faaliyetKari", "vergiOncesiKar", "netKar"}},
        {"63", {"faaliyetKari", "vergiOncesiKar", "netKar"}},
        {"64", {"vergiOncesiKar", "netKar"}},
        {"65", {"vergiOncesiKar", "netKar"}},
        {"67", {"vergiOncesiKar", "netKar"}},
        {"68", {"vergiOncesiKar", "netKar"}},
        {"66", {"finansmanGideri", "vergiOncesiKar", "netKar"}},
        {"69", {"netKar"}},
    };
    static const std::map<char, std::vector<std::string_view>> siniflar = {
        {'1', {"donenVarlik", "toplamAktif"}},
        {'2', {"duranVarlik", "toplamAktif"}},
        {'3', {"kvyk"}},
        {'4', {"uvyk"}},
        {'5', {"ozkaynak"}},
    };
    std::vector<std::string_view> sonuc;
    const auto ekle = [&sonuc](const std::vector<std::string_view>& alanlar) {
        for (const std::string_view a : alanlar)
            if (std::find(sonuc.begin(), sonuc.end(), a) == sonuc.end()) sonuc.push_back(a);
    };
    if (const auto g = gruplar.find(kod.substr(0, 2)); g != gruplar.end()) ekle(g->second);
    if (const auto s = siniflar.find(kod.empty() ? '\0' : kod[0]); s != siniflar.end())
        ekle(s->second);
    return sonuc;
}

std::optional<json> hesapKarti(std::span<const DonemAnalizi> analizler, std::string_view aktifId,
                               std::string_view girilen, Dil dil) {
    // Input that yields no main-account code produces no card at all.
    const std::optional<std::string> ana = anaHesapKodu(girilen);
    if (!ana) return std::nullopt;
    const std::string& kod = *ana;
    const DonemAnalizi* referans = referansDonemi(analizler, aktifId);
    const std::vector<HesapListesiGirdisi> liste = hesapListesi(analizler, referans);
    // The binary search is valid only because hesapListesi returns entries sorted by code.
    const auto yer = std::lower_bound(
        liste.begin(), liste.end(), kod,
        [](const HesapListesiGirdisi& g, const std::string& k) { return g.kod < k; });
    // An empty code, or one held by no period, gives no card.
    if (kod.empty() || yer == liste.end() || yer->kod != kod) return std::nullopt;
    const HesapListesiGirdisi& girdi = *yer;
    const double yon = isaret(kod);
    // Null when the reference period lacks the account. The card is still built, and its
    // reference-only sections stay empty.
    const AnaHesap* bu = referans != nullptr ? hesapBul(*referans, kod) : nullptr;
    const HesapTanimi tanim = hesapTanimiBul(kod);
    const IkiDilliMetin yeri = tablodakiYeri(kod, referans != nullptr ? &referans->gelir : nullptr);
    const std::string bos(kBosDeger);

    // General.
    std::string borcAlacak = bos;
    // Both debit and credit must test true for the "debit / credit" text; otherwise the
    // empty-value placeholder stays.
    if (bu != nullptr && bu->borc && bu->alacak)
        borcAlacak = tutarBicimle(bu->borc, dil) + " / " + tutarBicimle(bu->alacak, dil);
    const std::optional<double> bakiye =
        bu != nullptr ? std::optional<double>(bu->bakiye * yon) : std::nullopt;
    const std::string donemAdi = referans != nullptr ? referans->donem.ad : "";
    // The title falls back to the chart's name, in the chosen language, when no trial balance gave
    // the account a name.
    json genel = {
        {"kod", kod},
        {"baslik", (girdi.ad.empty() ? sec(tanim.tr, tanim.en, dil) : girdi.ad) + " · " +
                       grupMetni(girdi.grup, dil)},
        {"referansDonem", donemAdi},
        {"mizandakiAd", girdi.ad.empty() ? bos : girdi.ad},
        {"planAdi", dil == Dil::en ? tanim.tr + " · " + tanim.en : tanim.tr},
        {"sinif", sinifMetni(girdi.sinif, dil)},
        {"grup", grupMetni(girdi.grup, dil)},
        {"normalBakiye", sec(normalBakiye(kod), dil)},
        {"ters", tanim.ters},
        {"tersMetni", tanim.ters ? sec("Evet (−)", "Yes (−)", dil) : sec("Hayır", "No", dil)},
        {"yeri", sec(yeri, dil)},
        {"bakiye", secimli(bakiye)},
        {"bakiyeMetni", bakiye ? tutarBicimle(bakiye, dil) : bos},
        {"bakiyeEksi", bakiye && *bakiye < -0.004},
        {"borcAlacakMetni", borcAlacak},
        {"altHesapSayisi", bu != nullptr ? bu->altlar.size() : 0},
        {"bulunduguDonem", girdi.donemSayisi},
        {"donemSayisi", analizler.size()},
        {"bulunduguDonemMetni",
         std::to_string(girdi.donemSayisi) + " / " + std::to_string(analizler.size())}};

    // Period balances.
    json donemler = json::array();
    // Starting at 1 keeps the bar division below from ever dividing by zero. Bars are |amount| /
    // largest |balance|, e.g. 250 against 1000 gives 0.25. If every balance is under 1, the raw
    // magnitudes are used as bars.
    double enBuyuk = 1;
    for (const DonemAnalizi& a : analizler)
        if (const AnaHesap* h = hesapBul(a, kod)) enBuyuk = std::max(enBuyuk, std::fabs(h->bakiye));
    double onceki = 0;
    bool ilk = true;
    for (const DonemAnalizi& a : analizler) {
        const AnaHesap* h = hesapBul(a, kod);
        // A period without the account counts as 0 here. Its row shows nulls, but the next
        // period's change is measured against that 0.
        const double tutar = h != nullptr ? h->bakiye * yon : 0;
        // The first period has no change; each later one is compared with the previous period's
        // shown amount.
        const std::optional<double> degisim = ilk ? std::nullopt : goreliDegisim(tutar, onceki);
        donemler.push_back(
            {{"donem", a.donem.id},
             {"ad", a.donem.ad + (a.donem.demo ? " · DEMO" : "")},
             {"borc", h != nullptr ? secimli(h->borc) : json(nullptr)},
             {"alacak", h != nullptr ? secimli(h->alacak) : json(nullptr)},
             {"bakiye", h != nullptr ? json(tutar) : json(nullptr)},
             {"degisim", secimli(degisim)},
             {"borcMetni", h != nullptr && h->borc ? tutarBicimle(h->borc, dil) : bos},
             {"alacakMetni", h != nullptr && h->alacak ? tutarBicimle(h->alacak, dil) : bos},
             {"bakiyeMetni", h != nullptr ? tutarBicimle(tutar, dil) : bos},
             {"degisimMetni", degisim ? yuzdeBicimle(degisim, dil, 1) : bos},
             {"cubuk", std::fabs(tutar) / enBuyuk},
             {"eksi", tutar < -0.004},
             {"referans", &a == referans}});
        onceki = tutar;
        ilk = false;
    }

    // Sub-accounts of the reference period.
    json altlar = json::array();
    json tutarsizlik = nullptr;
    // Sub-accounts are listed only for the reference period.
    if (bu != nullptr) {
        double toplam = 0;
        for (const MizanSatiri& s : bu->altlar) {
            toplam += s.bakiye;
            // Both sides are raw balances, so the share does not depend on direction: a
            // sub-account of 300 under a parent of 1200 gives 0.25. A parent within 1e-9 of zero
            // gives no share.
            const std::optional<double> pay = std::fabs(bu->bakiye) < 1e-9
                                                  ? std::nullopt
                                                  : std::optional<double>(s.bakiye / bu->bakiye);
            altlar.push_back({{"kod", s.kod},
                              {"ad", s.ad},
                              {"borc", secimli(s.borc)},
                              {"alacak", secimli(s.alacak)},
                              {"bakiye", s.bakiye * yon},
                              {"pay", secimli(pay)},
                              {"borcMetni", s.borc ? tutarBicimle(s.borc, dil) : bos},
                              {"alacakMetni", s.alacak ? tutarBicimle(s.alacak, dil) : bos},
                              {"bakiyeMetni", tutarBicimle(s.bakiye * yon, dil)},
                              {"payMetni", pay ? yuzdeBicimle(pay, dil, 1) : bos}});
        }
        // The check runs only when the trial balance had its own parent row and sub-accounts. A
        // gap over 0.01 is flagged, and both amounts are shown in statement direction.
        if (bu->anaSatir && !bu->altlar.empty() && std::fabs(bu->anaSatir->bakiye - toplam) > 0.01)
            tutarsizlik =
                sec("Mizandaki ana hesap satırı alt hesaplar toplamını tutmuyor",
                    "Parent row in the trial balance differs from the sum of sub-accounts", dil) +
                ": " + tutarBicimle(bu->anaSatir->bakiye * yon, dil) + " ≠ " +
                tutarBicimle(toplam * yon, dil);
    }

    // Figures fed and ratios using them.
    json tutarlar = json::array();
    json oranlar = json::array();
    const std::vector<std::string_view> alanlar = beslenenTutarlar(kod);
    if (referans != nullptr) {
        // Ratios and base figures are computed from the reference period only.
        const OranSeti set = oranlariHesapla(*referans);
        for (const std::string_view alan : alanlar) {
            const TemelAlani* t = temelAlani(alan);
            // "ay" and names with no base definition are skipped.
            if (t == nullptr || alan == "ay") continue;
            const double deger = t->deger(set.temel);
            // The two costs are kept positive in the base; a cost's statement
            // balance is negative, so its share is taken on minus it.
            const double pay0 = alan == "smm" || alan == "finansmanGideri" ? -1.0 : 1.0;
            // The share is the shown balance over the base figure. For 621 a raw 800 shows as
            // -800; against an smm of 800 this gives -1 × -800 / 800 = 1.0. A zero figure or a
            // missing balance gives no share.
            const std::optional<double> pay = bakiye && std::fabs(deger) >= 1e-9
                                                  ? std::optional<double>(pay0 * *bakiye / deger)
                                                  : std::nullopt;
            tutarlar.push_back({{"alan", alan},
                                {"etiket", sec(t->etiket, dil)},
                                {"deger", deger},
                                {"degerMetni", tutarBicimle(deger, dil)},
                                {"pay", secimli(pay)},
                                {"payMetni", pay ? yuzdeBicimle(pay, dil, 1) : bos}});
        }
        // A ratio is listed when any of its inputs other than "ay" is among the figures this
        // account feeds.
        for (const OranSonucu& o : set.oranlar) {
            const OranBilgisi* b = oranBilgisi(o.id);
            if (b == nullptr) continue;
            const bool kullanir =
                std::any_of(b->kullanilan.begin(), b->kullanilan.end(), [&](std::string_view k) {
                    return k != "ay" &&
                           std::find(alanlar.begin(), alanlar.end(), k) != alanlar.end();
                });
            if (!kullanir) continue;
            // A status label is given only when the ratio has a value and its status is not
            // "notr".
            const bool cip = o.deger.has_value() && o.durum != "notr";
            oranlar.push_back(
                {{"id", o.id},
                 {"ad", sec(o.ad, dil)},
                 {"durum", o.durum},
                 {"durumAdi", cip ? json(sec(oranDurumuAdi(o.durum), dil)) : json(nullptr)},
                 {"deger", secimli(o.deger)},
                 {"degerMetni", birimliBicimle(o.deger, o.birim, dil)},
                 {"formul", sec(o.formul, dil)}});
        }
    }

    // Findings naming the account.
    json bulgular = json::array();
    // Findings are recomputed for the reference period. Each one is matched on the main account of
    // the account it names, so a finding on "120.01" appears on 120's card.
    if (referans != nullptr)
        for (const Bulgu& b : bulgulariTopla(*referans, oranTemeliKur(*referans)))
            if (b.hesap && anaHesapKodu(*b.hesap) == kod)
                bulgular.push_back({{"id", b.id},
                                    {"seviye", b.seviye},
                                    {"seviyeAdi", sec(bulguSeviyesiAdi(b.seviye), dil)},
                                    {"baslik", sec(b.baslik, dil)},
                                    {"aciklama", sec(b.aciklama, dil)}});

    // The position in the code-sorted list drives first/previous/next/last. The list is non-empty
    // here because the account was found in it.
    const std::size_t i = static_cast<std::size_t>(yer - liste.begin());
    const auto kodu = [&](std::size_t j) { return json(liste[j].kod); };
    const std::size_t bulgu = bulgular.size();
    const std::size_t oranSayisi = oranlar.size();
    // "etki.sayi" counts only the ratios, not the fed figures.
    return json{
        {"genel", std::move(genel)},
        {"donemBakiyeleri", {{"sayi", analizler.size()}, {"satirlar", std::move(donemler)}}},
        {"altHesaplar",
         {{"sayi", bu != nullptr ? bu->altlar.size() : 0},
          {"bos", bu == nullptr
                      ? json(sec("Bu dönemde bakiye yok.", "No balance in this period.", dil))
                      : json(nullptr)},
          {"satirlar", std::move(altlar)},
          {"tutarsizlik", std::move(tutarsizlik)}}},
        {"etki",
         {{"sayi", oranSayisi},
          {"yeri", sec(yeri, dil)},
          {"tutarlar", std::move(tutarlar)},
          {"oranlar", std::move(oranlar)}}},
        {"bulgular",
         {{"sayi", bulgu},
          {"bos", bulgu == 0
                      ? json(sec("Bu hesap için bulgu yok", "No findings for this account", dil))
                      : json(nullptr)},
          {"satirlar", std::move(bulgular)}}},
        {"gezinti",
         {{"ilk", kodu(0)},
          {"onceki", i > 0 ? kodu(i - 1) : json(nullptr)},
          {"sonraki", i + 1 < liste.size() ? kodu(i + 1) : json(nullptr)},
          {"son", kodu(liste.size() - 1)}}}};
}

} // namespace dengemat
