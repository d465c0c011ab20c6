// smmTablosuKur: the production, merchandise and services sections, each
// built by a function of its own, then the totals with the tie to group 62,
// the notes and the information rows.
#include "analysis/smm_tablosu.h"

#include <array>
#include <initializer_list>

#include "workspace/bicim.h"
#include "workspace/cozum.h"
#include "workspace/tutar.h"

namespace dengemat {

namespace {

// A missing account reads as 0, rounded to kuruş like any other balance, so missing and zero
// balances look the same to every caller.
double bakiye(const HesapCozumu& cozum, std::string_view kod) {
    const auto hesap = cozum.hesaplar.find(std::string(kod));
    return hesap == cozum.hesaplar.end() ? 0.0 : kurusaYuvarla(hesap->second.bakiye);
}

// Returns true at the first listed account whose rounded balance is not zero; an empty list gives
// false.
bool varMi(const HesapCozumu& cozum, std::initializer_list<std::string_view> kodlar) {
    for (const std::string_view kod : kodlar) {
        if (!sifirMi(bakiye(cozum, kod))) return true;
    }
    return false;
}

// a - b rounded, unknown when either is.
std::optional<double> eksi(std::optional<double> a, std::optional<double> b) {
    // One unknown operand makes the result unknown, so a missing opening stock carries through
    // every total built on it.
    if (!a || !b) return std::nullopt;
    return kurusaYuvarla(*a - *b);
}

std::optional<double> arti(std::optional<double> a, std::optional<double> b) {
    if (!a || !b) return std::nullopt;
    return kurusaYuvarla(*a + *b);
}

// A note with an amount in both languages' number format; in running text
// a minus sign reads better than parentheses.
IkiDilliMetin tutarliNot(std::string_view tr1, std::string_view tr2, std::string_view en1,
                         std::string_view en2, double tutar) {
    // Each language uses its own number format for the amount placed between the two text pieces.
    return {std::string(tr1) + sayiBicimle(tutar, Dil::tr) + std::string(tr2),
            std::string(en1) + sayiBicimle(tutar, Dil::en) + std::string(en2)};
}

// Heading rows are built with no amount; seviye is the indent level, 0 for headings and totals, 1
// for items and 2 for sub-items.
SmmSatiri satir(std::string id, IkiDilliMetin ad, std::optional<double> tutar, int seviye,
                std::vector<std::string> kodlar = {}) {
    SmmSatiri s;
    s.id = std::move(id);
    s.ad = std::move(ad);
    s.tutar = tutar;
    s.seviye = seviye;
    s.kodlar = std::move(kodlar);
    return s;
}

// Flags the row as unknown exactly when it has no amount. It is used for rows that need the prior
// period.
SmmSatiri bilinmeyebilir(SmmSatiri s) {
    s.bilinmiyor = !s.tutar.has_value();
    return s;
}

const IkiDilliMetin kUretimYokNotu{
    "Üretim maliyeti hesapları (710, 720, 730) mizanda yok; üretim bölümü kurulamadı, tutar 620 "
    "hesabından alındı.",
    "Production cost accounts (710, 720, 730) are not in the trial balance; the production "
    "section could not be built and the amount was taken from account 620."};
const IkiDilliMetin kAlisTuretildiNotu{
    "TDHP'de alış hesabı yoktur; 621 + dönem sonu stok − dönem başı stok ile türetildi.",
    "The chart of accounts has no purchases account; derived as 621 + closing inventory − "
    "opening inventory."};
const IkiDilliMetin kEksiAlisNotu{
    "Türetilen dönem içi alışlar eksi çıktı: 621 ya da 153 stok bakiyeleri tutarsız olabilir "
    "(stok sayımı, yanlış dönem ya da 621'e aktarılmamış maliyet); tutarı kontrol edin.",
    "The derived purchases for the period came out negative: the 621 or 153 inventory balances "
    "may be inconsistent (stock count, wrong period or cost not posted to 621); check the "
    "figure."};
const IkiDilliMetin kDiger62Notu{
    "62 grubunda 620–623 dışında hesap var; tablo toplamına eklendi.",
    "Group 62 contains accounts other than 620–623; they were added to the statement total."};
const IkiDilliMetin kOncekiYokNotu{
    "Önceki dönem verilmediği için dönem başı stokları bilinmiyor.",
    "Opening inventories are unknown because no prior period was provided."};
const IkiDilliMetin kYansitilmamisNotu{
    "7. sınıfta yansıtılmamış maliyet var; üretim bölümü ile 620 hesabı arasındaki fark bundan "
    "kaynaklanabilir.",
    "Class-7 costs have not been allocated; this can explain the difference between the "
    "production section and account 620."};

const IkiDilliMetin kDonemSonuYariMamul{"2. Dönem Sonu Yarı Mamul Stoku (−)",
                                        "2. Closing Work in Process (−)"};
const IkiDilliMetin kDonemSonuMamul{"2. Dönem Sonu Mamul Stoku (−)",
                                    "2. Closing Finished Goods (−)"};
const IkiDilliMetin kSatilanMamul{"I. SATILAN MAMUL MALİYETİ", "I. COST OF FINISHED GOODS SOLD"};

// Accounts shown below the statement: costs that do not pass through 62.
constexpr std::array<std::string_view, 6> kBilgiHesaplari = {"750", "760", "770",
                                                             "630", "631", "632"};

// The balances the statement reads: this period's, which are its closing
// ones, and the prior period's, which are its opening ones and unknown
// without a prior period.
struct Bakiyeler {
    const HesapCozumu& donem;
    // donemBasi returns unknown when this is null.
    const HesapCozumu* onceki; // null without a prior period

    [[nodiscard]] double donemSonu(std::string_view kod) const { return bakiye(donem, kod); }
    // Opening balances are the prior period's closing ones. An account missing from the prior
    // period opens at 0, not unknown.
    [[nodiscard]] std::optional<double> donemBasi(std::string_view kod) const {
        if (onceki == nullptr) return std::nullopt;
        return bakiye(*onceki, kod);
    }
};

// Group 62 in total, and the accounts in it other than 620-623.
struct Grup62 {
    double toplam = 0;
    double diger = 0;
    std::vector<std::string> digerKodlar;
};

// Every account whose code starts with "62" goes into the total, including 620–623; the others
// also go into diger. For example, 620=100, 621=50 and 629=5 give toplam 155, diger 5 and
// digerKodlar {"629"}.
Grup62 grup62(const HesapCozumu& c) {
    Grup62 g;
    for (const auto& [kod, hesap] : c.hesaplar) {
        if (kod.substr(0, 2) != "62") continue;
        g.toplam = kurusaYuvarla(g.toplam + hesap.bakiye);
        if (kod == "620" || kod == "621" || kod == "622" || kod == "623") continue;
        g.diger = kurusaYuvarla(g.diger + hesap.bakiye);
        g.digerKodlar.push_back(kod);
    }
    return g;
}

// One section of the statement: its rows, its notes and, for I and II, the
// amount it computed (none when the trial balance's own account stands in).
struct Bolum {
    std::vector<SmmSatiri> satirlar;
    std::vector<IkiDilliMetin> uyarilar;
    std::optional<double> tutar;
};

// I from production: A + B + C, then the changes in work in process and in
// finished goods; unknown without the prior period's stocks, when 620
// stands in.
Bolum uretimBolumu(const Bakiyeler& b, double s620) {
    const double madde = b.donemSonu("710");
    const double iscilik = b.donemSonu("720");
    const double genel = b.donemSonu("730");
    // Rounding after each addition keeps the total equal to the sum of the rounded figures shown
    // on the rows.
    const double toplamUretim = kurusaYuvarla(kurusaYuvarla(madde + iscilik) + genel);
    // D is opening minus closing work in process, so stock used up adds to cost. An opening 151 of
    // 40 and a closing 151 of 30 give D = 10.
    const std::optional<double> d = eksi(b.donemBasi("151"), b.donemSonu("151"));
    const std::optional<double> uretilen = arti(toplamUretim, d);
    const std::optional<double> e = eksi(b.donemBasi("152"), b.donemSonu("152"));
    Bolum bolum;
    bolum.tutar = arti(uretilen, e);
    bolum.satirlar = {
        satir("uretim", {"ÜRETİM MALİYETİ", "COST OF PRODUCTION"}, {}, 0),
        satir("A", {"A. Direkt İlk Madde ve Malzeme Giderleri", "A. Direct Materials"}, madde, 1,
              {"710"}),
        satir("B", {"B. Direkt İşçilik Giderleri", "B. Direct Labour"}, iscilik, 1, {"720"}),
        satir("C", {"C. Genel Üretim Giderleri", "C. Manufacturing Overheads"}, genel, 1, {"730"}),
        satir("uretimToplami", {"TOPLAM ÜRETİM MALİYETİ (A+B+C)", "TOTAL PRODUCTION COST (A+B+C)"},
              toplamUretim, 0, {"710", "720", "730"}),
        bilinmeyebilir(
            satir("D", {"D. Yarı Mamul Kullanımı", "D. Change in Work in Process"}, d, 1, {"151"})),
        bilinmeyebilir(
            satir("D1", {"1. Dönem Başı Yarı Mamul Stoku (+)", "1. Opening Work in Process (+)"},
                  b.donemBasi("151"), 2, {"151"})),
        satir("D2", kDonemSonuYariMamul, b.donemSonu("151"), 2, {"151"}),
        bilinmeyebilir(satir("uretilen", {"ÜRETİLEN MAMUL MALİYETİ", "COST OF GOODS MANUFACTURED"},
                             uretilen, 0)),
        bilinmeyebilir(satir("E", {"E. Mamul Stoklarında Değişim", "E. Change in Finished Goods"},
                             e, 1, {"152"})),
        bilinmeyebilir(satir("E1",
                             {"1. Dönem Başı Mamul Stoku (+)", "1. Opening Finished Goods (+)"},
                             b.donemBasi("152"), 2, {"152"})),
        satir("E2", kDonemSonuMamul, b.donemSonu("152"), 2, {"152"}),
        bolum.tutar ? satir("I", kSatilanMamul, bolum.tutar, 0)
                    : satir("I", kSatilanMamul, s620, 0, {"620"}),
        satir("I620",
              {"620 Satılan Mamuller Maliyeti (mizandan)",
               "620 Cost of Finished Goods Sold (from trial balance)"},
              s620, 2, {"620"}),
    };
    return bolum;
}

// I without production accounts: 620 as the trial balance has it, with the
// closing stocks that are there, and a note saying so.
Bolum mizandanUretimBolumu(const Bakiyeler& b, double s620) {
    // With no 7xx balances, the section leaves tutar unknown, so the caller uses 620 for the
    // total. The note goes both on the row and into the section's warnings.
    Bolum bolum;
    SmmSatiri i = satir("I", kSatilanMamul, s620, 0, {"620"});
    i.aciklama = kUretimYokNotu;
    bolum.satirlar.push_back(std::move(i));
    // Closing stocks are listed only when they have a balance; opening stocks are never shown
    // here.
    if (!sifirMi(b.donemSonu("151")))
        bolum.satirlar.push_back(satir("D2", kDonemSonuYariMamul, b.donemSonu("151"), 2, {"151"}));
    if (!sifirMi(b.donemSonu("152")))
        bolum.satirlar.push_back(satir("E2", kDonemSonuMamul, b.donemSonu("152"), 2, {"152"}));
    bolum.uyarilar.push_back(kUretimYokNotu);
    return bolum;
}

struct TicariBolum {
    Bolum bolum;
    std::optional<double> alislar; // given or derived
    bool alislarTuretilmis = false;
};

// II: the chart has no purchases account, so purchases are typed or
// derived back from 621 and the inventory change.
TicariBolum ticariBolum(const Bakiyeler& b, double s621, std::optional<double> verilenAlislar) {
    // Supplied purchases take precedence. Derivation needs the prior period, so without either,
    // purchases stay unknown.
    TicariBolum t;
    if (verilenAlislar) {
        t.alislar = kurusaYuvarla(*verilenAlislar);
    } else if (b.onceki != nullptr) {
        // Example: 621 = 800, closing 153 = 300 and opening 153 = 200 give purchases of 900. Then
        // II = 200 + 900 − 300 = 800, which is 621 again. Derived purchases therefore always
        // reproduce 621.
        t.alislar = kurusaYuvarla(kurusaYuvarla(s621 + b.donemSonu("153")) - *b.donemBasi("153"));
        t.alislarTuretilmis = true;
    }
    Bolum& bolum = t.bolum;
    // Unknown without a prior period or without purchases; in that case the II row shows 621
    // instead.
    bolum.tutar = eksi(arti(b.donemBasi("153"), t.alislar), b.donemSonu("153"));
    SmmSatiri alisSatiri = bilinmeyebilir(satir(
        "alislar", {"Dönem İçi Alışlar (+)", "Purchases during the Period (+)"}, t.alislar, 1,
        t.alislarTuretilmis ? std::vector<std::string>{"621", "153"} : std::vector<std::string>{}));
    if (t.alislarTuretilmis) {
        alisSatiri.turetilmis = true;
        alisSatiri.aciklama = kAlisTuretildiNotu;
        // Purchases cannot be negative: the inventory or 621 is off.
        if (*t.alislar < -kSifirToleransi) bolum.uyarilar.push_back(kEksiAlisNotu);
    }
    const IkiDilliMetin iiAdi{"II. SATILAN TİCARİ MALLAR MALİYETİ", "II. COST OF MERCHANDISE SOLD"};
    bolum.satirlar = {
        satir("ticari", {"TİCARİ FAALİYET", "MERCHANDISING"}, {}, 0),
        bilinmeyebilir(
            satir("ticariAcilis",
                  {"Dönem Başı Ticari Mallar Stoku (+)", "Opening Merchandise Inventory (+)"},
                  b.donemBasi("153"), 1, {"153"})),
        alisSatiri,
        satir("ticariKapanis",
              {"Dönem Sonu Ticari Mallar Stoku (−)", "Closing Merchandise Inventory (−)"},
              b.donemSonu("153"), 1, {"153"}),
        bolum.tutar ? satir("II", iiAdi, bolum.tutar, 0) : satir("II", iiAdi, s621, 0, {"621"}),
        satir("II621",
              {"621 Satılan Ticari Mallar Maliyeti (mizandan)",
               "621 Cost of Merchandise Sold (from trial balance)"},
              s621, 2, {"621"}),
    };
    return t;
}

// III: services, from 740 to 622.
Bolum hizmetBolumu(const Bakiyeler& b, double s622) {
    Bolum bolum;
    bolum.satirlar = {
        satir("hizmet", {"HİZMET ÜRETİMİ", "SERVICES"}, {}, 0),
        satir("740", {"740 Hizmet Üretim Maliyeti", "740 Cost of Services Produced"},
              b.donemSonu("740"), 1, {"740"}),
        satir("III", {"III. SATILAN HİZMET MALİYETİ", "III. COST OF SERVICES SOLD"}, s622, 0,
              {"622"}),
    };
    return bolum;
}

// IV and the group-62 accounts outside 620-623, each when it has a balance.
Bolum digerSatislarBolumu(double s623, const Grup62& g) {
    Bolum bolum;
    if (!sifirMi(s623)) {
        bolum.satirlar.push_back(satir(
            "IV", {"IV. DİĞER SATIŞLARIN MALİYETİ", "IV. COST OF OTHER SALES"}, s623, 0, {"623"}));
    }
    if (!sifirMi(g.diger)) {
        SmmSatiri diger = satir("diger62", {"Diğer 62 grubu hesapları", "Other group-62 accounts"},
                                g.diger, 1, g.digerKodlar);
        diger.aciklama = kDiger62Notu;
        bolum.satirlar.push_back(std::move(diger));
        bolum.uyarilar.push_back(kDiger62Notu);
    }
    return bolum;
}

// Rows and notes are appended in call order, so the statement's section order is the order of the
// calls in smmTablosuKur.
void bolumEkle(SmmTablosu& t, Bolum bolum) {
    for (SmmSatiri& s : bolum.satirlar)
        t.satirlar.push_back(std::move(s));
    for (IkiDilliMetin& u : bolum.uyarilar)
        t.uyarilar.push_back(std::move(u));
}

// The total, what group 62 says, and their difference.
std::vector<SmmSatiri> toplamSatirlari(const SmmTablosu& t) {
    return {
        satir("smmTablo", {"SATIŞLARIN MALİYETİ (I+II+III+IV)", "COST OF SALES (I+II+III+IV)"},
              t.smmTablo, 0),
        satir("smmGelirTablosu",
              {"Gelir tablosu 62 grubu toplamı", "Income statement group 62 total"},
              t.smmGelirTablosu, 1),
        satir("fark", {"FARK (tablo − gelir tablosu)", "DIFFERENCE (statement − income statement)"},
              t.fark, 1),
    };
}

// I and II as computed, none where the trial balance's own account stood
// in, beside those accounts.
struct Hesaplanan {
    std::optional<double> uretimdenI;
    double s620 = 0;
    std::optional<double> ticaridenII;
    double s621 = 0;
};

// The notes on the figures once they are all known: a missing prior
// period, each computed amount that does not tie to its account, the total
// that does not tie to group 62, and unallocated class-7 costs.
std::vector<IkiDilliMetin> tutarNotlari(const SmmTablosu& t, bool oncekiVar, const Hesaplanan& h,
                                        double yansitilmamis) {
    std::vector<IkiDilliMetin> notlar;
    if (!oncekiVar) notlar.push_back(kOncekiYokNotu);
    if (t.mamulFark && tutarsizMi(*h.uretimdenI, h.s620)) {
        notlar.push_back(tutarliNot(
            "Üretimden hesaplanan satılan mamul maliyeti ile 620 hesabı arasında ",
            " fark var (yansıtma kaydı eksik, fire/çalışmayan kısım 680'e alınmış ya da stok sayım "
            "farkı olabilir).",
            "The cost of finished goods sold computed from production differs from account 620 by ",
            " (missing allocation entry, idle capacity booked to 680, or an inventory count "
            "difference).",
            *t.mamulFark));
    }
    if (t.ticariFark && tutarsizMi(*h.ticaridenII, h.s621)) {
        notlar.push_back(tutarliNot(
            "Verdiğiniz alış tutarıyla hesaplanan satılan ticari mal maliyeti 621 hesabından ",
            " farklı.",
            "The cost of merchandise sold computed from the purchases you supplied differs from "
            "account 621 by ",
            ".", *t.ticariFark));
    }
    if (tutarsizMi(t.smmTablo, t.smmGelirTablosu)) {
        notlar.push_back(tutarliNot("Tablo toplamı gelir tablosunun 62 grubuyla ",
                                    " tutarında tutmuyor.",
                                    "The statement total does not tie to income statement "
                                    "group 62 by ",
                                    ".", t.fark));
    }
    // The amount comes from the income statement analysis. Any nonzero value adds the class-7
    // note.
    if (!sifirMi(yansitilmamis)) notlar.push_back(kYansitilmamisNotu);
    return notlar;
}

// Costs that do not pass through 62, under a heading when there are any.
std::vector<SmmSatiri> bilgiSatirlari(const HesapCozumu& c) {
    std::vector<SmmSatiri> satirlar;
    for (const std::string_view kod : kBilgiHesaplari) {
        const auto hesap = c.hesaplar.find(std::string(kod));
        if (hesap == c.hesaplar.end() || sifirMi(hesap->second.bakiye)) continue;
        const std::string k(kod);
        satirlar.push_back(satir("bilgi" + k,
                                 {k + " " + hesapGorunenAdi(hesap->second, Dil::tr),
                                  k + " " + hesapGorunenAdi(hesap->second, Dil::en)},
                                 kurusaYuvarla(hesap->second.bakiye), 1, {k}));
    }
    if (!satirlar.empty()) {
        satirlar.insert(satirlar.begin(), satir("bilgi",
                                                {"SATIŞLARIN MALİYETİNE GİRMEYEN GİDERLER (bilgi)",
                                                 "EXPENSES OUTSIDE COST OF SALES (information)"},
                                                {}, 0));
    }
    return satirlar;
}

} // namespace

SmmTablosu smmTablosuKur(const DonemAnalizi& donem, const DonemAnalizi* onceki,
                         std::optional<double> verilenAlislar) {
    const HesapCozumu& c = donem.cozum;
    const Bakiyeler b{c, onceki == nullptr ? nullptr : &onceki->cozum};
    const bool oncekiVar = onceki != nullptr;

    SmmTablosu t;
    t.donem = donem.donem.ad;
    if (oncekiVar) t.oncekiDonem = onceki->donem.ad;

    const Grup62 g = grup62(c);
    const double s620 = b.donemSonu("620");
    const double s621 = b.donemSonu("621");
    const double s622 = b.donemSonu("622");
    const double s623 = b.donemSonu("623");

    // Production is computed only when 710, 720 or 730 has a balance. The section is still shown
    // from 620 when 620, 151 or 152 has a balance in this period, or 151 or 152 in the prior one.
    t.uretimVar = varMi(c, {"710", "720", "730"});
    const bool uretimBenzeri = t.uretimVar || varMi(c, {"620", "151", "152"}) ||
                               (oncekiVar && varMi(onceki->cozum, {"151", "152"}));
    // A prior-period 153 balance alone is enough, so an inventory sold off in full still gets its
    // opening stock counted.
    t.ticariVar = varMi(c, {"153", "621"}) || (oncekiVar && varMi(onceki->cozum, {"153"}));
    t.hizmetVar = varMi(c, {"740", "622"});

    // I: from production when it can be computed, else the trial balance's 620.
    std::optional<double> uretimdenI;
    if (t.uretimVar) {
        Bolum i = uretimBolumu(b, s620);
        uretimdenI = i.tutar;
        if (uretimdenI) t.mamulFark = kurusaYuvarla(*uretimdenI - s620);
        bolumEkle(t, std::move(i));
    } else if (uretimBenzeri) {
        bolumEkle(t, mizandanUretimBolumu(b, s620));
    }

    std::optional<double> ticaridenII;
    if (t.ticariVar) {
        TicariBolum ii = ticariBolum(b, s621, verilenAlislar);
        t.alislar = ii.alislar;
        t.alislarTuretilmis = ii.alislarTuretilmis;
        ticaridenII = ii.bolum.tutar;
        // The difference is kept only for supplied purchases, since derived ones reproduce 621 by
        // construction.
        if (verilenAlislar && ticaridenII) t.ticariFark = kurusaYuvarla(*ticaridenII - s621);
        bolumEkle(t, std::move(ii.bolum));
    }

    if (t.hizmetVar) bolumEkle(t, hizmetBolumu(b, s622));
    // This is called unconditionally; it may add no rows or notes.
    bolumEkle(t, digerSatislarBolumu(s623, g));

    double smm = 0;
    for (const double parca :
         {uretimdenI.value_or(s620), ticaridenII.value_or(s621), s622, s623, g.diger})
        smm = kurusaYuvarla(smm + parca);
    t.smmTablo = smm;
    t.smmGelirTablosu = g.toplam;
    t.fark = kurusaYuvarla(smm - g.toplam);
    for (SmmSatiri& s : toplamSatirlari(t))
        t.satirlar.push_back(std::move(s));

    // The figure notes follow the sections' own notes in the warnings list.
    for (IkiDilliMetin& n : tutarNotlari(t, oncekiVar, {uretimdenI, s620, ticaridenII, s621},
                                         donem.gelir.yansitilmamis))
        t.uyarilar.push_back(std::move(n));
    // Information rows are kept apart from satirlar and are not part of any total.
    t.faaliyetGiderleri = bilgiSatirlari(c);
    return t;
}

} // namespace dengemat
