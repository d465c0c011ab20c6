// Amounts are rounded to the kuruş after every operation, so each line is
// the sum of what it shows.
#include "analysis/nakit_akis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "analysis/gelir_tablosu.h"
#include "workspace/bicim.h"
#include "workspace/cozum.h"
#include "workspace/donem_kurallari.h"
#include "workspace/tutar.h"

namespace dengemat {

namespace {

// Every running total in this file is built with this, so rounding happens after each addition
// rather than once at the end.
double topla(double a, double b) {
    return kurusaYuvarla(a + b);
}

// A linear search, which is used for the short, fixed code and group lists below.
bool iceriyor(std::span<const std::string_view> liste, std::string_view x) {
    return std::find(liste.begin(), liste.end(), x) != liste.end();
}

// An account line of a balance sheet, with the group and side it stands in.
struct Satir {
    // Points into the `Bilanco` passed to `satirlar`, so it is valid only while that balance sheet
    // lives.
    const TabloHesabi* hesap = nullptr;
    std::string grup;
    IkiDilliMetin grupAdi;
    // Records the side the account stands on. The asset side reverses the sign of the cash effect
    // in `nakitAkisKur`.
    bool aktif = false;
};

// Maps each account code to its balance-sheet line, ordered by code string. `try_emplace` keeps
// the first entry, and assets are added before liabilities. A code that appears more than once is
// therefore taken from its first group on the asset side.
std::map<std::string, Satir> satirlar(const Bilanco& b) {
    std::map<std::string, Satir> sonuc;
    const auto ekle = [&sonuc](const std::vector<BilancoBolumu>& bolumler, bool aktif) {
        for (const BilancoBolumu& bolum : bolumler)
            for (const BilancoGrubu& g : bolum.gruplar)
                for (const TabloHesabi& h : g.hesaplar)
                    sonuc.try_emplace(h.kod, Satir{&h, g.kod, {g.tr, g.en}, aktif});
    };
    ekle(b.aktif, true);
    ekle(b.pasif, false);
    return sonuc;
}

// Builds the two-language account label. The period-profit code gets a fixed label. An account
// with a source uses that account's display name in each language. Otherwise the stored name is
// repeated for both languages.
IkiDilliMetin hesapAdi(const std::string& kod, const TabloHesabi& h) {
    if (kod == kDonemKariKodu)
        return {kod + " Dönem Kârı/Zararı (gelir tablosundan)",
                kod + " Period profit/loss (from income statement)"};
    if (h.kaynak)
        return {kod + " " + hesapGorunenAdi(*h.kaynak, Dil::tr),
                kod + " " + hesapGorunenAdi(*h.kaynak, Dil::en)};
    return {kod + " " + h.ad, kod + " " + h.ad};
}

// One account's movement together with its cash-flow category and its two-digit group, so that
// rows can later be filtered by category and grouped by group.
struct Kategorili {
    NakitHesapHareketi hareket;
    std::string kategori;
    std::string grup;
    IkiDilliMetin grupAdi;
};

// Sums the cash effects of one category. When `hesaplar` is given, the movements are also appended
// to it in list order, which is code order.
double etkiToplami(const std::vector<Kategorili>& liste, std::string_view kategori,
                   std::vector<NakitHesapHareketi>* hesaplar = nullptr) {
    double toplam = 0;
    for (const Kategorili& k : liste) {
        if (k.kategori != kategori) continue;
        toplam = topla(toplam, k.hareket.etki);
        if (hesaplar != nullptr) hesaplar->push_back(k.hareket);
    }
    return toplam;
}

// One row per two-digit group of a category, in group order; a group with
// no amount and no movement is left out.
std::vector<NakitSatiri> grupSatirlari(const std::vector<Kategorili>& liste,
                                       std::string_view kategori, std::string_view onek,
                                       int seviye) {
    // Keyed by group string, so iterating over the map later gives group order ("12" before "32").
    std::map<std::string, NakitSatiri> gruplar;
    for (const Kategorili& k : liste) {
        if (k.kategori != kategori) continue;
        auto [yer, yeni] = gruplar.try_emplace(k.grup);
        NakitSatiri& s = yer->second;
        // Id, label and level are set only by the group's first movement. For example, prefix "is"
        // and group "12" give the id "is12" and the label "12 " followed by the group name.
        if (yeni) {
            s.id = std::string(onek) + k.grup;
            s.ad = {k.grup + " " + k.grupAdi.tr, k.grup + " " + k.grupAdi.en};
            s.seviye = seviye;
        }
        s.tutar = topla(s.tutar, k.hareket.etki);
        s.hesaplar.push_back(k.hareket);
    }
    std::vector<NakitSatiri> sonuc;
    for (auto& [grup, s] : gruplar) {
        // A group is dropped only when its total is within half a kuruş and every account change
        // is within half a kuruş too. A group whose accounts moved but cancel out is kept.
        const bool bos =
            std::fabs(s.tutar) <= 0.005 &&
            std::all_of(s.hesaplar.begin(), s.hesaplar.end(),
                        [](const NakitHesapHareketi& h) { return std::fabs(h.degisim) <= 0.005; });
        if (bos) continue;
        std::sort(s.hesaplar.begin(), s.hesaplar.end(),
                  [](const auto& a, const auto& b) { return a.kod < b.kod; });
        sonuc.push_back(std::move(s));
    }
    return sonuc;
}

// Amounts in warning texts are always shown with two decimals.
std::string tutarMetni(double x, Dil dil) {
    return sayiBicimle(x, dil, 2);
}

// Months from the earlier end date to the later; none when either does not
// read as a date.
std::optional<int> aySayisi(const std::string& once, const std::string& sonra) {
    const auto oku = [](const std::string& t) -> std::optional<std::pair<int, int>> {
        // Anything after the month is ignored. Only the length, the dash at index 4, the digits
        // and the 1–12 range are checked.
        if (t.size() < 7 || t[4] != '-') return std::nullopt;
        int yil = 0;
        int ay = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            if (t[i] < '0' || t[i] > '9') return std::nullopt;
            yil = yil * 10 + (t[i] - '0');
        }
        for (std::size_t i = 5; i < 7; ++i) {
            if (t[i] < '0' || t[i] > '9') return std::nullopt;
            ay = ay * 10 + (t[i] - '0');
        }
        if (ay < 1 || ay > 12) return std::nullopt;
        return std::pair{yil, ay};
    };
    const auto a = oku(once);
    const auto b = oku(sonra);
    if (!a || !b) return std::nullopt;
    return (b->first - a->first) * 12 + b->second - a->second;
}

} // namespace

// Assigns an account to a cash-flow category. Individual account codes are checked before groups,
// so they override their group. For example, "257" in group "25" becomes "amortisman" rather than
// "yatirim". "370" in group "37" becomes "isletmeBorc" rather than "karsilik". Group "10" is cash,
// and any group not listed is "siniflandirilmamis".
std::string nakitKategorisi(std::string_view kod, std::string_view grup) {
    static constexpr std::array<std::string_view, 4> amortisman = {"257", "268", "278", "299"};
    static constexpr std::array<std::string_view, 19> karsilik = {
        "119", "122", "124", "129", "137", "139", "158", "199", "222", "229",
        "237", "239", "241", "243", "244", "246", "247", "249", "298"};
    static constexpr std::array<std::string_view, 2> isletmeBorcKodlari = {"370", "371"};
    if (iceriyor(amortisman, kod)) return "amortisman";
    if (iceriyor(karsilik, kod)) return "karsilik";
    if (iceriyor(isletmeBorcKodlari, kod)) return "isletmeBorc";
    static constexpr std::array<std::string_view, 2> karsilikGrup = {"37", "47"};
    static constexpr std::array<std::string_view, 9> isletmeVarlik = {"12", "13", "15", "17", "18",
                                                                      "19", "22", "23", "28"};
    static constexpr std::array<std::string_view, 12> isletmeBorc = {
        "32", "33", "34", "35", "36", "38", "39", "42", "43", "44", "48", "49"};
    static constexpr std::array<std::string_view, 6> yatirim = {"11", "24", "25", "26", "27", "29"};
    static constexpr std::array<std::string_view, 2> finansman = {"30", "40"};
    static constexpr std::array<std::string_view, 6> ozkaynak = {"50", "52", "54",
                                                                 "57", "58", "59"};
    if (grup == "10") return "nakit";
    if (iceriyor(karsilikGrup, grup)) return "karsilik";
    if (iceriyor(isletmeVarlik, grup)) return "isletmeVarlik";
    if (iceriyor(isletmeBorc, grup)) return "isletmeBorc";
    if (iceriyor(yatirim, grup)) return "yatirim";
    if (iceriyor(finansman, grup)) return "finansmanBorc";
    if (iceriyor(ozkaynak, grup)) return "ozkaynak";
    return "siniflandirilmamis";
}

// Builds an indirect cash-flow statement from two balance sheets and the later income statement.
// It takes each account's change, categorises it, forms operating, investing, financing and, if
// needed, unclassified sections, then reconciles them with the change in cash. The periods must be
// given earlier first; a reversed order only produces a warning. When no EBITDA result is passed,
// it is computed from the later period, with the earlier period passed along.
NakitAkisTablosu nakitAkisKur(const DonemAnalizi& once, const DonemAnalizi& sonra,
                              std::optional<FavokSonucu> favok) {
    if (!favok) favok = favokHesapla(sonra, {{}, &once});
    NakitAkisTablosu t;
    t.oncekiDonem = once.donem.ad;
    t.simdikiDonem = sonra.donem.ad;

    // 1. Every account of either balance sheet, in code order.
    const auto eski = satirlar(once.bilanco);
    const auto yeni = satirlar(sonra.bilanco);
    std::map<std::string, std::pair<const Satir*, const Satir*>> kodlar;
    for (const auto& [kod, s] : eski)
        kodlar[kod].first = &s;
    for (const auto& [kod, s] : yeni)
        kodlar[kod].second = &s;
    std::vector<Kategorili> liste;
    for (const auto& [kod, cift] : kodlar) {
        // The later period's line decides the name, group and side. An account that exists only in
        // the earlier period uses its earlier line.
        const Satir& esas = cift.second != nullptr ? *cift.second : *cift.first;
        NakitHesapHareketi h;
        h.kod = kod;
        h.ad = hesapAdi(kod, *esas.hesap);
        // A period without the account counts as 0. For example, an account closed in the later
        // period shows a change of minus its earlier balance.
        h.onceki = cift.first != nullptr ? cift.first->hesap->tutar : 0.0;
        h.simdiki = cift.second != nullptr ? cift.second->hesap->tutar : 0.0;
        h.degisim = kurusaYuvarla(h.simdiki - h.onceki);
        // An asset increase uses cash, and a liability or equity increase provides it. For
        // example, receivables rising from 1000 to 1500 give a change of 500 and an effect of
        // −500. In both forms a zero change yields +0, never −0.
        h.etki = esas.aktif ? 0.0 - h.degisim : h.degisim + 0.0;
        liste.push_back({std::move(h), nakitKategorisi(kod, esas.grup), esas.grup, esas.grupAdi});
    }

    // 2. Cash.
    for (const Kategorili& k : liste) {
        if (k.kategori != "nakit") continue;
        t.nakitBasi = topla(t.nakitBasi, k.hareket.onceki);
        t.nakitSonu = topla(t.nakitSonu, k.hareket.simdiki);
        t.nakitHesaplari.push_back(k.hareket);
    }
    // This is the target the section totals must equal. Any gap is reported as `t.fark`.
    t.nakitDegisimi = kurusaYuvarla(t.nakitSonu - t.nakitBasi);

    // 3.-5. Operating activities.
    t.netKar = kurusaYuvarla(araToplamTutari(sonra.gelir, "netKar"));
    std::vector<NakitHesapHareketi> amortismanHesaplari;
    std::vector<NakitHesapHareketi> karsilikHesaplari;
    t.amortisman = etkiToplami(liste, "amortisman", &amortismanHesaplari);
    t.karsiliklar = etkiToplami(liste, "karsilik", &karsilikHesaplari);
    // Working capital is the sum of the effects of working-capital assets and working-capital
    // liabilities. Each part is already rounded to the kuruş.
    const double isletmeSermayesi =
        topla(etkiToplami(liste, "isletmeVarlik"), etkiToplami(liste, "isletmeBorc"));
    NakitBolumu a{
        "isletme",
        {"A. İŞLETME FAALİYETLERİNDEN NAKİT AKIŞLARI", "A. CASH FLOWS FROM OPERATING ACTIVITIES"},
        {},
        0};
    a.satirlar.push_back({"netKar",
                          {"Dönem net kârı (zararı)", "Net profit (loss) for the period"},
                          t.netKar,
                          1,
                          {}});
    a.satirlar.push_back({"amortisman",
                          {"Amortisman ve itfa payları (nakit çıkışı yok)",
                           "Depreciation and amortisation (non-cash)"},
                          t.amortisman,
                          1,
                          amortismanHesaplari});
    a.satirlar.push_back({"karsilik",
                          {"Karşılık ve reeskontlardaki değişim (nakit çıkışı yok)",
                           "Change in provisions and discounts (non-cash)"},
                          t.karsiliklar,
                          1,
                          karsilikHesaplari});
    a.satirlar.push_back({"isletmeSermayesi",
                          {"İşletme sermayesindeki değişimler", "Changes in working capital"},
                          isletmeSermayesi,
                          1,
                          {}});
    // Working-capital rows of both kinds, in group order.
    std::vector<NakitSatiri> isGruplari = grupSatirlari(liste, "isletmeVarlik", "is", 2);
    for (NakitSatiri& s : grupSatirlari(liste, "isletmeBorc", "is", 2))
        isGruplari.push_back(std::move(s));
    std::stable_sort(isGruplari.begin(), isGruplari.end(),
                     [](const NakitSatiri& x, const NakitSatiri& y) { return x.id < y.id; });
    for (NakitSatiri& s : isGruplari)
        a.satirlar.push_back(std::move(s));
    // The operating total is net profit + depreciation + provisions + working capital, rounded at
    // each step.
    t.isletme = topla(topla(topla(t.netKar, t.amortisman), t.karsiliklar), isletmeSermayesi);
    a.toplam = t.isletme;
    a.satirlar.push_back(
        {"isletmeToplam",
         {"İşletme faaliyetlerinden net nakit", "Net cash from operating activities"},
         t.isletme,
         0,
         {}});
    t.bolumler.push_back(std::move(a));

    // 6. Investing.
    NakitBolumu b{
        "yatirim",
        {"B. YATIRIM FAALİYETLERİNDEN NAKİT AKIŞLARI", "B. CASH FLOWS FROM INVESTING ACTIVITIES"},
        grupSatirlari(liste, "yatirim", "ya", 1),
        0};
    // The section total is taken from the category effects, not from the group rows. It therefore
    // also counts groups that `grupSatirlari` dropped as empty.
    t.yatirim = etkiToplami(liste, "yatirim");
    b.toplam = t.yatirim;
    b.satirlar.push_back(
        {"yatirimToplam",
         {"Yatırım faaliyetlerinden net nakit", "Net cash from investing activities"},
         t.yatirim,
         0,
         {}});
    t.bolumler.push_back(std::move(b));

    // 7. Financing; the equity change holds the period result, which A shows.
    NakitBolumu c{
        "finansman",
        {"C. FİNANSMAN FAALİYETLERİNDEN NAKİT AKIŞLARI", "C. CASH FLOWS FROM FINANCING ACTIVITIES"},
        grupSatirlari(liste, "finansmanBorc", "fi", 1),
        0};
    // Equity groups are appended after the financing-debt groups without re-sorting, so all "fi"
    // rows come before the "oz" rows.
    for (NakitSatiri& s : grupSatirlari(liste, "ozkaynak", "oz", 1))
        c.satirlar.push_back(std::move(s));
    // Subtracting net profit stops it being counted twice. For example, with net profit 200 shown
    // in A and equity up by 250, section C shows 250 and −200, a net 50.
    const double eksiKar = 0.0 - t.netKar;
    c.satirlar.push_back({"netKarCikar",
                          {"Dönem net kârı (işletme bölümünde gösterildi) (−)",
                           "Net profit (shown under operating activities) (−)"},
                          eksiKar,
                          1,
                          {}});
    t.finansman =
        topla(topla(etkiToplami(liste, "finansmanBorc"), etkiToplami(liste, "ozkaynak")), eksiKar);
    c.toplam = t.finansman;
    c.satirlar.push_back(
        {"finansmanToplam",
         {"Finansman faaliyetlerinden net nakit", "Net cash from financing activities"},
         t.finansman,
         0,
         {}});
    t.bolumler.push_back(std::move(c));

    // 8. Unclassified.
    std::vector<std::string> siniflanmayan;
    for (const Kategorili& k : liste)
        if (k.kategori == "siniflandirilmamis") siniflanmayan.push_back(k.hareket.kod);
    if (!siniflanmayan.empty()) {
        NakitBolumu d{
            "siniflandirilmamis",
            {"D. SINIFLANDIRILAMAYAN HESAP DEĞİŞİMLERİ", "D. UNCLASSIFIED ACCOUNT MOVEMENTS"},
            grupSatirlari(liste, "siniflandirilmamis", "di", 1),
            0};
        t.siniflandirilmamisToplam = etkiToplami(liste, "siniflandirilmamis");
        d.toplam = t.siniflandirilmamisToplam;
        d.satirlar.push_back(
            {"siniflandirilmamisToplam",
             {"Sınıflandırılamayan değişimler toplamı", "Total unclassified movements"},
             t.siniflandirilmamisToplam,
             0,
             {}});
        t.bolumler.push_back(std::move(d));
        std::string ilkler;
        for (std::size_t i = 0; i < siniflanmayan.size() && i < 5; ++i)
            ilkler += (i == 0 ? "" : ", ") + siniflanmayan[i];
        const std::string n = std::to_string(siniflanmayan.size());
        t.uyarilar.push_back(
            {n + " hesap nakit akış bölümlerine yerleştirilemedi (D bölümünde ayrı gösterildi): " +
                 ilkler + ".",
             n +
                 " account(s) could not be assigned to a cash-flow section (shown separately in "
                 "section D): " +
                 ilkler + "."});
    }

    // 9. Reconciliation.
    t.netDegisim =
        topla(topla(topla(t.isletme, t.yatirim), t.finansman), t.siniflandirilmamisToplam);
    t.fark = kurusaYuvarla(t.netDegisim - t.nakitDegisimi);

    // 10. Notes, in their order.
    if (favok->amortisman) {
        t.favokAmortismani = kurusaYuvarla(*favok->amortisman);
        if (std::fabs(*t.favokAmortismani - t.amortisman) > 0.01)
            t.uyarilar.push_back(
                {"FAVÖK modülünün amortismanı (" + tutarMetni(*t.favokAmortismani, Dil::tr) +
                     ", yöntem: " + favok->yontemAd.tr + ") tablodaki birikmiş amortisman " +
                     "farkından (" + tutarMetni(t.amortisman, Dil::tr) +
                     ") farklı. Tabloda bilançoyla tutarlı olan kullanıldı.",
                 "The EBITDA module's depreciation (" + tutarMetni(*t.favokAmortismani, Dil::en) +
                     ", method: " + favok->yontemAd.en +
                     ") differs from the accumulated-depreciation change used here (" +
                     tutarMetni(t.amortisman, Dil::en) +
                     "). The statement uses the balance-sheet-consistent figure."});
    }
    // Each period whose balance sheet is out of balance by more than 0.01 gets its own warning,
    // earlier period first.
    for (const DonemAnalizi* d : {&once, &sonra}) {
        const double fark = kurusaYuvarla(d->bilanco.fark);
        if (std::fabs(fark) <= 0.01) continue;
        t.uyarilar.push_back(
            {d->donem.ad + " bilançosu denkleşmiyor (aktif − pasif = " + tutarMetni(fark, Dil::tr) +
                 "); nakit akış mutabakat farkı bundan kaynaklanır.",
             "The " + d->donem.ad + " balance sheet does not balance (assets − liabilities = " +
                 tutarMetni(fark, Dil::en) +
                 "); this causes the cash-flow reconciliation difference."});
    }
    // Differences of up to 0.01 are treated as rounding and do not produce a warning.
    if (std::fabs(t.fark) > 0.01)
        t.uyarilar.push_back({"Mutabakat farkı " + tutarMetni(t.fark, Dil::tr) +
                                  ": bölümler toplamı ile 10 Hazır Değerler değişimi tutmuyor.",
                              "Reconciliation difference " + tutarMetni(t.fark, Dil::en) +
                                  ": the sections do not tie to the change in group 10 (cash and "
                                  "cash equivalents)."});
    // Skipped when either end date cannot be read. Otherwise the balance-sheet interval is
    // compared with the months the later income statement covers. For example, an interval of 6
    // months against a 12-month income statement gives the mismatch warning.
    if (const auto k = aySayisi(once.donem.bitis, sonra.donem.bitis)) {
        const int ay = donemAyi(sonra.donem);
        if (*k <= 0)
            t.uyarilar.push_back({"Dönem sırası ters ya da aynı (" + once.donem.ad + " → " +
                                      sonra.donem.ad + "); önce eski dönemi verin.",
                                  "The periods are out of order or identical (" + once.donem.ad +
                                      " → " + sonra.donem.ad +
                                      "); give the earlier period first."});
        else if (*k != ay)
            t.uyarilar.push_back(
                {"Bilanço aralığı " + std::to_string(*k) + " ay, cari gelir tablosu " +
                     std::to_string(ay) +
                     " ayı kapsıyor. Dönem net kârı ile bilanço değişimleri aynı aralığı "
                     "kapsamıyorsa tablo yanıltır (genelde önceki dönem, bir önceki YIL SONU "
                     "olmalıdır).",
                 "The balance-sheet interval is " + std::to_string(*k) +
                     " months while the income statement covers " + std::to_string(ay) +
                     " months. If net profit and the balance-sheet movements do not cover the "
                     "same span the statement is misleading (the prior period is normally the "
                     "previous YEAR-END)."});
    }
    // No cash accounts in either period means both cash totals are 0, so any nonzero section sum
    // appears as a reconciliation difference.
    if (t.nakitHesaplari.empty())
        t.uyarilar.push_back({"İki dönemde de 10 Hazır Değerler grubunda hesap yok; mutabakat "
                              "yapılamadı.",
                              "Neither period has accounts in group 10 (cash and cash "
                              "equivalents); no reconciliation was possible."});
    // A post-closing trial balance moved the result to 590/591: net profit
    // reads 0 and the result is inside the equity change.
    const bool kapanisSonrasi = std::fabs(t.netKar) <= 0.005 &&
                                std::any_of(liste.begin(), liste.end(), [](const Kategorili& k) {
                                    return (k.hareket.kod == "590" || k.hareket.kod == "591") &&
                                           std::fabs(k.hareket.degisim) > 0.005;
                                });
    if (kapanisSonrasi)
        t.uyarilar.push_back(
            {"Cari dönem mizanı kapanış sonrası: dönem sonucu 590/591'e aktarılmış, dönem net kârı "
             "sıfır görünüyor ve sonuç özkaynak değişiminin (C bölümü) içinde kalıyor.",
             "The closing trial balance is post-closing: the result was moved to 590/591, net "
             "profit shows as zero and the result sits inside the equity change (section C)."});
    // The warnings are in the order they were added: unclassified accounts, EBITDA, balance,
    // reconciliation, period order or span, cash and post-closing.
    return t;
}

// Picks the default pair for the cash-flow statement, earlier first. With a distinct comparison
// period, the one whose end date string compares lower or equal comes first, so equal end dates
// put the comparison period first. Otherwise it pairs the active period with the period
// `oncekiDonemAnalizi` returns. It returns none when there is no active period or no such previous
// period.
std::optional<std::pair<const DonemAnalizi*, const DonemAnalizi*>>
varsayilanNakitCifti(std::span<const DonemAnalizi> analizler, const DonemAnalizi* aktif,
                     const DonemAnalizi* karsi) {
    if (aktif == nullptr) return std::nullopt;
    if (karsi != nullptr && karsi != aktif) {
        if (karsi->donem.bitis <= aktif->donem.bitis) return std::pair{karsi, aktif};
        return std::pair{aktif, karsi};
    }
    const DonemAnalizi* onceki = oncekiDonemAnalizi(analizler, aktif->donem.id);
    if (onceki == nullptr) return std::nullopt;
    return std::pair{onceki, aktif};
}

} // namespace dengemat
