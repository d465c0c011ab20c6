// smmTablosuKur: the production, merchandise and services sections, the
// totals with the tie to group 62, the notes and the information rows.
#include "analysis/smm_tablosu.h"

#include <array>
#include <initializer_list>

#include "workspace/bicim.h"
#include "workspace/cozum.h"
#include "workspace/tutar.h"

namespace dengemat {

namespace {

double bakiye(const HesapCozumu& cozum, std::string_view kod) {
    const auto hesap = cozum.hesaplar.find(std::string(kod));
    return hesap == cozum.hesaplar.end() ? 0.0 : kurusaYuvarla(hesap->second.bakiye);
}

bool varMi(const HesapCozumu& cozum, std::initializer_list<std::string_view> kodlar) {
    for (const std::string_view kod : kodlar) {
        if (!sifirMi(bakiye(cozum, kod))) return true;
    }
    return false;
}

// a - b rounded, unknown when either is.
std::optional<double> eksi(std::optional<double> a, std::optional<double> b) {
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
    return {std::string(tr1) + sayiBicimle(tutar, Dil::tr) + std::string(tr2),
            std::string(en1) + sayiBicimle(tutar, Dil::en) + std::string(en2)};
}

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

} // namespace

SmmTablosu smmTablosuKur(const DonemAnalizi& donem, const DonemAnalizi* onceki,
                         std::optional<double> verilenAlislar) {
    const HesapCozumu& c = donem.cozum;
    const auto B = [&](std::string_view kod) { return bakiye(c, kod); };
    const auto P = [&](std::string_view kod) -> std::optional<double> {
        if (onceki == nullptr) return std::nullopt;
        return bakiye(onceki->cozum, kod);
    };
    const bool oncekiVar = onceki != nullptr;

    SmmTablosu t;
    t.donem = donem.donem.ad;
    if (oncekiVar) t.oncekiDonem = onceki->donem.ad;

    double g62 = 0;
    double o62 = 0;
    std::vector<std::string> digerKodlar;
    for (const auto& [kod, hesap] : c.hesaplar) {
        if (kod.substr(0, 2) != "62") continue;
        g62 = kurusaYuvarla(g62 + hesap.bakiye);
        if (kod == "620" || kod == "621" || kod == "622" || kod == "623") continue;
        o62 = kurusaYuvarla(o62 + hesap.bakiye);
        digerKodlar.push_back(kod);
    }
    const double s620 = B("620");
    const double s621 = B("621");
    const double s622 = B("622");
    const double s623 = B("623");

    t.uretimVar = varMi(c, {"710", "720", "730"});
    const bool uretimBenzeri = t.uretimVar || varMi(c, {"620", "151", "152"}) ||
                               (oncekiVar && varMi(onceki->cozum, {"151", "152"}));
    t.ticariVar = varMi(c, {"153", "621"}) || (oncekiVar && varMi(onceki->cozum, {"153"}));
    t.hizmetVar = varMi(c, {"740", "622"});

    // I: from production when it can be computed, else the trial balance's 620.
    std::optional<double> uretimdenI;
    if (t.uretimVar) {
        const double a = B("710");
        const double b = B("720");
        const double cc = B("730");
        const double toplamUretim = kurusaYuvarla(kurusaYuvarla(a + b) + cc);
        const std::optional<double> d = eksi(P("151"), B("151"));
        const std::optional<double> uretilen = arti(toplamUretim, d);
        const std::optional<double> e = eksi(P("152"), B("152"));
        uretimdenI = arti(uretilen, e);
        t.satirlar.push_back(satir("uretim", {"ÜRETİM MALİYETİ", "COST OF PRODUCTION"}, {}, 0));
        t.satirlar.push_back(
            satir("A", {"A. Direkt İlk Madde ve Malzeme Giderleri", "A. Direct Materials"}, a, 1,
                  {"710"}));
        t.satirlar.push_back(
            satir("B", {"B. Direkt İşçilik Giderleri", "B. Direct Labour"}, b, 1, {"720"}));
        t.satirlar.push_back(satir("C", {"C. Genel Üretim Giderleri", "C. Manufacturing Overheads"},
                                   cc, 1, {"730"}));
        t.satirlar.push_back(satir(
            "uretimToplami", {"TOPLAM ÜRETİM MALİYETİ (A+B+C)", "TOTAL PRODUCTION COST (A+B+C)"},
            toplamUretim, 0, {"710", "720", "730"}));
        t.satirlar.push_back(bilinmeyebilir(satir(
            "D", {"D. Yarı Mamul Kullanımı", "D. Change in Work in Process"}, d, 1, {"151"})));
        t.satirlar.push_back(bilinmeyebilir(
            satir("D1", {"1. Dönem Başı Yarı Mamul Stoku (+)", "1. Opening Work in Process (+)"},
                  P("151"), 2, {"151"})));
        t.satirlar.push_back(satir("D2", kDonemSonuYariMamul, B("151"), 2, {"151"}));
        t.satirlar.push_back(bilinmeyebilir(satir(
            "uretilen", {"ÜRETİLEN MAMUL MALİYETİ", "COST OF GOODS MANUFACTURED"}, uretilen, 0)));
        t.satirlar.push_back(bilinmeyebilir(satir(
            "E", {"E. Mamul Stoklarında Değişim", "E. Change in Finished Goods"}, e, 1, {"152"})));
        t.satirlar.push_back(bilinmeyebilir(
            satir("E1", {"1. Dönem Başı Mamul Stoku (+)", "1. Opening Finished Goods (+)"},
                  P("152"), 2, {"152"})));
        t.satirlar.push_back(satir("E2", kDonemSonuMamul, B("152"), 2, {"152"}));
        t.satirlar.push_back(uretimdenI ? satir("I", kSatilanMamul, uretimdenI, 0)
                                        : satir("I", kSatilanMamul, s620, 0, {"620"}));
        t.satirlar.push_back(satir("I620",
                                   {"620 Satılan Mamuller Maliyeti (mizandan)",
                                    "620 Cost of Finished Goods Sold (from trial balance)"},
                                   s620, 2, {"620"}));
        if (uretimdenI) t.mamulFark = kurusaYuvarla(*uretimdenI - s620);
    } else if (uretimBenzeri) {
        SmmSatiri i = satir("I", kSatilanMamul, s620, 0, {"620"});
        i.aciklama = kUretimYokNotu;
        t.satirlar.push_back(std::move(i));
        if (!sifirMi(B("151")))
            t.satirlar.push_back(satir("D2", kDonemSonuYariMamul, B("151"), 2, {"151"}));
        if (!sifirMi(B("152")))
            t.satirlar.push_back(satir("E2", kDonemSonuMamul, B("152"), 2, {"152"}));
        t.uyarilar.push_back(kUretimYokNotu);
    }

    // II: the chart has no purchases account, so purchases are typed or
    // derived back from 621 and the inventory change.
    std::optional<double> ticaridenII;
    if (t.ticariVar) {
        std::optional<double> alislar;
        if (verilenAlislar) {
            alislar = kurusaYuvarla(*verilenAlislar);
        } else if (oncekiVar) {
            alislar = kurusaYuvarla(kurusaYuvarla(s621 + B("153")) - *P("153"));
            t.alislarTuretilmis = true;
        }
        t.alislar = alislar;
        ticaridenII = eksi(arti(P("153"), alislar), B("153"));
        t.satirlar.push_back(satir("ticari", {"TİCARİ FAALİYET", "MERCHANDISING"}, {}, 0));
        t.satirlar.push_back(bilinmeyebilir(
            satir("ticariAcilis",
                  {"Dönem Başı Ticari Mallar Stoku (+)", "Opening Merchandise Inventory (+)"},
                  P("153"), 1, {"153"})));
        SmmSatiri alisSatiri = bilinmeyebilir(satir(
            "alislar", {"Dönem İçi Alışlar (+)", "Purchases during the Period (+)"}, alislar, 1,
            t.alislarTuretilmis ? std::vector<std::string>{"621", "153"}
                                : std::vector<std::string>{}));
        if (t.alislarTuretilmis) {
            alisSatiri.turetilmis = true;
            alisSatiri.aciklama = kAlisTuretildiNotu;
            // Purchases cannot be negative: the inventory or 621 is off.
            if (*alislar < -kSifirToleransi) t.uyarilar.push_back(kEksiAlisNotu);
        }
        t.satirlar.push_back(std::move(alisSatiri));
        t.satirlar.push_back(
            satir("ticariKapanis",
                  {"Dönem Sonu Ticari Mallar Stoku (−)", "Closing Merchandise Inventory (−)"},
                  B("153"), 1, {"153"}));
        const IkiDilliMetin iiAdi{"II. SATILAN TİCARİ MALLAR MALİYETİ",
                                  "II. COST OF MERCHANDISE SOLD"};
        t.satirlar.push_back(ticaridenII ? satir("II", iiAdi, ticaridenII, 0)
                                         : satir("II", iiAdi, s621, 0, {"621"}));
        t.satirlar.push_back(satir("II621",
                                   {"621 Satılan Ticari Mallar Maliyeti (mizandan)",
                                    "621 Cost of Merchandise Sold (from trial balance)"},
                                   s621, 2, {"621"}));
        if (verilenAlislar && ticaridenII) t.ticariFark = kurusaYuvarla(*ticaridenII - s621);
    }

    if (t.hizmetVar) {
        t.satirlar.push_back(satir("hizmet", {"HİZMET ÜRETİMİ", "SERVICES"}, {}, 0));
        t.satirlar.push_back(satir("740",
                                   {"740 Hizmet Üretim Maliyeti", "740 Cost of Services Produced"},
                                   B("740"), 1, {"740"}));
        t.satirlar.push_back(satir("III",
                                   {"III. SATILAN HİZMET MALİYETİ", "III. COST OF SERVICES SOLD"},
                                   s622, 0, {"622"}));
    }
    if (!sifirMi(s623)) {
        t.satirlar.push_back(satir(
            "IV", {"IV. DİĞER SATIŞLARIN MALİYETİ", "IV. COST OF OTHER SALES"}, s623, 0, {"623"}));
    }
    if (!sifirMi(o62)) {
        SmmSatiri diger = satir("diger62", {"Diğer 62 grubu hesapları", "Other group-62 accounts"},
                                o62, 1, digerKodlar);
        diger.aciklama = kDiger62Notu;
        t.satirlar.push_back(std::move(diger));
        t.uyarilar.push_back(kDiger62Notu);
    }

    double smm = 0;
    for (const double parca :
         {uretimdenI.value_or(s620), ticaridenII.value_or(s621), s622, s623, o62})
        smm = kurusaYuvarla(smm + parca);
    t.smmTablo = smm;
    t.smmGelirTablosu = g62;
    t.fark = kurusaYuvarla(smm - g62);
    t.satirlar.push_back(satir("smmTablo",
                               {"SATIŞLARIN MALİYETİ (I+II+III+IV)", "COST OF SALES (I+II+III+IV)"},
                               t.smmTablo, 0));
    t.satirlar.push_back(satir(
        "smmGelirTablosu", {"Gelir tablosu 62 grubu toplamı", "Income statement group 62 total"},
        t.smmGelirTablosu, 1));
    t.satirlar.push_back(
        satir("fark", {"FARK (tablo − gelir tablosu)", "DIFFERENCE (statement − income statement)"},
              t.fark, 1));

    if (!oncekiVar) t.uyarilar.push_back(kOncekiYokNotu);
    if (t.mamulFark && tutarsizMi(*uretimdenI, s620)) {
        t.uyarilar.push_back(tutarliNot(
            "Üretimden hesaplanan satılan mamul maliyeti ile 620 hesabı arasında ",
            " fark var (yansıtma kaydı eksik, fire/çalışmayan kısım 680'e alınmış ya da stok sayım "
            "farkı olabilir).",
            "The cost of finished goods sold computed from production differs from account 620 by ",
            " (missing allocation entry, idle capacity booked to 680, or an inventory count "
            "difference).",
            *t.mamulFark));
    }
    if (t.ticariFark && tutarsizMi(*ticaridenII, s621)) {
        t.uyarilar.push_back(tutarliNot(
            "Verdiğiniz alış tutarıyla hesaplanan satılan ticari mal maliyeti 621 hesabından ",
            " farklı.",
            "The cost of merchandise sold computed from the purchases you supplied differs from "
            "account 621 by ",
            ".", *t.ticariFark));
    }
    if (tutarsizMi(t.smmTablo, t.smmGelirTablosu)) {
        t.uyarilar.push_back(tutarliNot("Tablo toplamı gelir tablosunun 62 grubuyla ",
                                        " tutarında tutmuyor.",
                                        "The statement total does not tie to income statement "
                                        "group 62 by ",
                                        ".", t.fark));
    }
    if (!sifirMi(donem.gelir.yansitilmamis)) t.uyarilar.push_back(kYansitilmamisNotu);

    for (const std::string_view kod : kBilgiHesaplari) {
        const auto hesap = c.hesaplar.find(std::string(kod));
        if (hesap == c.hesaplar.end() || sifirMi(hesap->second.bakiye)) continue;
        const std::string k(kod);
        t.faaliyetGiderleri.push_back(satir("bilgi" + k,
                                            {k + " " + hesapGorunenAdi(hesap->second, Dil::tr),
                                             k + " " + hesapGorunenAdi(hesap->second, Dil::en)},
                                            kurusaYuvarla(hesap->second.bakiye), 1, {k}));
    }
    if (!t.faaliyetGiderleri.empty()) {
        t.faaliyetGiderleri.insert(t.faaliyetGiderleri.begin(),
                                   satir("bilgi",
                                         {"SATIŞLARIN MALİYETİNE GİRMEYEN GİDERLER (bilgi)",
                                          "EXPENSES OUTSIDE COST OF SALES (information)"},
                                         {}, 0));
    }
    return t;
}

} // namespace dengemat
