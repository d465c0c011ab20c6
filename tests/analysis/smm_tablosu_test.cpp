// The cost-of-sales statement: which sections appear, their rows and
// figures with and without a prior period, the tie to group 62 and the notes.
#include "analysis/smm_tablosu.h"

#include <gtest/gtest.h>

#include "yardimci.h"

namespace dengemat {
namespace {

using test::analiz;
using test::kKurus;
using test::satir;

// Tests for the cost-of-sales statement. Each test builds period analyses from trial-balance rows
// through the test helpers. It then passes the current analysis, an optional prior analysis and
// optional typed purchases to smmTablosuKur, and checks the returned SmmTablosu: section flags,
// ordered row ids, totals, the gap to group 62 and the Turkish warnings. The first helper joins
// row ids with a trailing "? " on unknown rows, so a whole statement compares as one string.
// BolumMatrisi runs a table of cases; the later tests trace one case's figures each.
std::string kimlikler(const std::vector<SmmSatiri>& satirlar) {
    std::string sonuc;
    for (const SmmSatiri& s : satirlar)
        sonuc += s.id + (s.bilinmiyor ? "? " : " ");
    return sonuc;
}

// Returns the first row with the given id and throws runtime_error when none matches, so a missing
// row fails the test with the id in the message.
const SmmSatiri& bul(const SmmTablosu& t, const std::string& id) {
    for (const SmmSatiri& s : t.satirlar)
        if (s.id == id) return s;
    throw std::runtime_error("no row " + id);
}

// Keeps only the Turkish text of each warning, in order, so a case can list its expected warnings
// as the constants below.
std::vector<std::string> uyariTr(const SmmTablosu& t) {
    std::vector<std::string> sonuc;
    for (const IkiDilliMetin& m : t.uyarilar)
        sonuc.push_back(m.tr);
    return sonuc;
}

// Expected warning texts; they are compared with EXPECT_EQ on whole vectors, so each must match
// the builder's text exactly and in order.
const std::string kOncekiYok = "Önceki dönem verilmediği için dönem başı stokları bilinmiyor.";
const std::string kUretimYok = "Üretim maliyeti hesapları (710, 720, 730) mizanda yok; üretim "
                               "bölümü kurulamadı, tutar 620 hesabından alındı.";
const std::string kEksiAlis =
    "Türetilen dönem içi alışlar eksi çıktı: 621 ya da 153 stok bakiyeleri tutarsız olabilir "
    "(stok sayımı, yanlış dönem ya da 621'e aktarılmamış maliyet); tutarı kontrol edin.";
const std::string kDiger62 = "62 grubunda 620–623 dışında hesap var; tablo toplamına eklendi.";

// A manufacturer whose class-7 costs were allocated (711, 721, 731) and
// whose 620 agrees with production.
const std::vector<MizanSatiri> kUretici = {
    satir("151", 50),  satir("152", 80),   satir("620", 900), satir("710", 400), satir("711", -400),
    satir("720", 300), satir("721", -300), satir("730", 200), satir("731", -200)};
// Prior work in process 30 and finished goods 100; against the current 50 and 80 these give D = 30
// − 50 = −20 and E = 100 − 80 = 20 in UretimRakamlari.
const std::vector<MizanSatiri> kUreticiOnceki = {satir("151", 30), satir("152", 100)};

// One case of the matrix. An empty onceki means no prior period, passed as nullptr, while an empty
// vector is a prior period with no rows; the first two cases differ only in this, and only the
// second warns kOncekiYok. satirlar is the expected joined id string, and smm and fark are checked
// to kKurus.
struct Durum {
    const char* ad;
    std::vector<MizanSatiri> simdiki;
    std::optional<std::vector<MizanSatiri>> onceki;
    std::optional<double> alislar;
    bool uretim, ticari, hizmet;
    std::string satirlar;
    double smm;
    double fark;
    std::vector<std::string> uyarilar;
};

// Which sections are built, in which order, and what the statement adds up to.
TEST(SmmTablosu, BolumMatrisi) {
    // Every case here expects the statement to close with the table total, group 62 from the
    // income statement and their difference.
    const std::string sonu = "smmTablo smmGelirTablosu fark ";
    const std::vector<Durum> durumlar = {
        {"empty", {}, std::vector<MizanSatiri>{}, {}, false, false, false, sonu, 0, 0, {}},
        {"empty without prior", {}, {}, {}, false, false, false, sonu, 0, 0, {kOncekiYok}},
        {"production with prior",
         kUretici,
         kUreticiOnceki,
         {},
         true,
         false,
         false,
         "uretim A B C uretimToplami D D1 D2 uretilen E E1 E2 I I620 " + sonu,
         900,
         0,
         {}},
        {"production without prior",
         kUretici,
         {},
         {},
         true,
         false,
         false,
         "uretim A B C uretimToplami D? D1? D2 uretilen? E? E1? E2 I I620 " + sonu,
         900,
         0,
         {kOncekiYok}},
        {"production-like without 7xx",
         {satir("620", 500), satir("152", 60)},
         std::vector<MizanSatiri>{},
         {},
         false,
         false,
         false,
         "I E2 " + sonu,
         500,
         0,
         {kUretimYok}},
        {"work in process only in the prior period",
         {},
         std::vector{satir("151", 10)},
         {},
         false,
         false,
         false,
         "I " + sonu,
         0,
         0,
         {kUretimYok}},
        {"merchandise, derived purchases",
         {satir("153", 150), satir("621", 500)},
         std::vector{satir("153", 100)},
         {},
         false,
         true,
         false,
         "ticari ticariAcilis alislar ticariKapanis II II621 " + sonu,
         500,
         0,
         {}},
        {"merchandise without prior",
         {satir("153", 150), satir("621", 500)},
         {},
         {},
         false,
         true,
         false,
         "ticari ticariAcilis? alislar? ticariKapanis II II621 " + sonu,
         500,
         0,
         {kOncekiYok}},
        {"merchandise only in the prior period",
         {},
         std::vector{satir("153", 100)},
         {},
         false,
         true,
         false,
         "ticari ticariAcilis alislar ticariKapanis II II621 " + sonu,
         0,
         0,
         {kEksiAlis}}, // the stock went without a cost: purchases of -100
        {"services",
         {satir("740", 300), satir("741", -300), satir("622", 300)},
         std::vector<MizanSatiri>{},
         {},
         false,
         false,
         true,
         "hizmet 740 III " + sonu,
         300,
         0,
         {}},
        {"other sales and other 62 accounts",
         {satir("623", 100), satir("625", 40)},
         std::vector<MizanSatiri>{},
         {},
         false,
         false,
         false,
         "IV diger62 " + sonu,
         140,
         0,
         {kDiger62}},
    };
    // The current period ends 2026-12-31 and the prior one 2025-12-31; the donem helper names a
    // period from the first seven characters of its end date, so oncekiDonem must read "2025/12",
    // or stay empty without a prior period.
    for (const Durum& d : durumlar) {
        const DonemAnalizi simdiki = analiz(d.simdiki, "s", "2026-12-31");
        const std::optional<DonemAnalizi> onceki =
            d.onceki ? std::optional(analiz(*d.onceki, "o", "2025-12-31")) : std::nullopt;
        // The pointer refers into the optional, which outlives the call; no prior period is
        // signalled by nullptr, not by an empty analysis.
        const SmmTablosu t = smmTablosuKur(simdiki, onceki ? &*onceki : nullptr, d.alislar);
        EXPECT_EQ(t.uretimVar, d.uretim) << d.ad;
        EXPECT_EQ(t.ticariVar, d.ticari) << d.ad;
        EXPECT_EQ(t.hizmetVar, d.hizmet) << d.ad;
        // Comparing the joined ids checks at once which rows exist, their order and their unknown
        // marks.
        EXPECT_EQ(kimlikler(t.satirlar), d.satirlar) << d.ad;
        EXPECT_NEAR(t.smmTablo, d.smm, kKurus) << d.ad;
        EXPECT_NEAR(t.fark, d.fark, kKurus) << d.ad;
        EXPECT_EQ(uyariTr(t), d.uyarilar) << d.ad;
        EXPECT_EQ(t.oncekiDonem, onceki ? "2025/12" : "") << d.ad;
    }
}

// Production figures with opening stocks from the prior period; without a
// prior, I falls back to 620.
TEST(SmmTablosu, UretimRakamlari) {
    const DonemAnalizi simdiki = analiz(kUretici);
    const DonemAnalizi onceki = analiz(kUreticiOnceki, "o", "2025-12-31");
    const SmmTablosu t = smmTablosuKur(simdiki, &onceki);
    // Worked figures: uretimToplami = A + B + C = 400 + 300 + 200 = 900; uretilen = 900 + D (−20)
    // = 880; I = 880 + E (20) = 900, which equals I620 900, so mamulFark is 0.
    const struct {
        const char* id;
        double tutar;
    } beklenen[] = {{"A", 400},    {"B", 300},
                    {"C", 200},    {"uretimToplami", 900},
                    {"D", -20},    {"D1", 30},
                    {"D2", 50},    {"uretilen", 880},
                    {"E", 20},     {"E1", 100},
                    {"E2", 80},    {"I", 900},
                    {"I620", 900}, {"smmGelirTablosu", 900},
                    {"fark", 0}};
    for (const auto& b : beklenen) {
        // Asserts the amount is present before dereferencing it; a heading row without a figure
        // would stop here.
        ASSERT_TRUE(bul(t, b.id).tutar) << b.id;
        EXPECT_NEAR(*bul(t, b.id).tutar, b.tutar, kKurus) << b.id;
    }
    EXPECT_EQ(bul(t, "uretim").ad.tr, "ÜRETİM MALİYETİ");
    EXPECT_EQ(bul(t, "D2").ad.en, "2. Closing Work in Process (−)");
    EXPECT_EQ(bul(t, "I").ad.tr, "I. SATILAN MAMUL MALİYETİ");
    ASSERT_TRUE(t.mamulFark);
    EXPECT_NEAR(*t.mamulFark, 0, kKurus);

    const SmmTablosu onceksiz = smmTablosuKur(simdiki, nullptr);
    EXPECT_FALSE(bul(onceksiz, "D").tutar);
    EXPECT_NEAR(*bul(onceksiz, "I").tutar, 900, kKurus);
    EXPECT_EQ(bul(onceksiz, "I").kodlar, std::vector<std::string>{"620"});
    EXPECT_FALSE(onceksiz.mamulFark);
}

// Production that does not reach 620, with costs left in class 7: the
// difference, the tie and the unallocated cost are each explained.
TEST(SmmTablosu, UretimFarkiNotlari) {
    // The class-7 costs 400 + 300 + 200 = 900 have no allocation entries, and 620 holds 870. The
    // prior period is empty, so both opening stocks are 0 and production gives 900, leaving
    // mamulFark = 900 − 870 = 30; the statement misses group 62 by the same 30.
    const DonemAnalizi simdiki =
        analiz({satir("710", 400), satir("720", 300), satir("730", 200), satir("620", 870)});
    const DonemAnalizi onceki = analiz({}, "o", "2025-12-31");
    const SmmTablosu t = smmTablosuKur(simdiki, &onceki);
    ASSERT_TRUE(t.mamulFark);
    EXPECT_NEAR(*t.mamulFark, 30, kKurus);
    EXPECT_NEAR(t.fark, 30, kKurus);
    // Three warnings in a fixed order: the production-to-620 gap, the group 62 tie and the
    // unallocated class-7 cost.
    ASSERT_EQ(t.uyarilar.size(), 3u);
    EXPECT_EQ(t.uyarilar[0].tr,
              "Üretimden hesaplanan satılan mamul maliyeti ile 620 hesabı arasında 30,00 fark var "
              "(yansıtma kaydı eksik, fire/çalışmayan kısım 680'e alınmış ya da stok sayım farkı "
              "olabilir).");
    EXPECT_EQ(t.uyarilar[1].en,
              "The statement total does not tie to income statement group 62 by 30.00.");
    EXPECT_EQ(t.uyarilar[2].tr, "7. sınıfta yansıtılmamış maliyet var; üretim bölümü ile 620 "
                                "hesabı arasındaki fark bundan kaynaklanabilir.");
}

// Purchases: derived from 621 and the inventory change, or typed; typed
// purchases that disagree with 621 are reported.
TEST(SmmTablosu, Alislar) {
    // Derived purchases = 621 + closing stock − opening stock = 500 + 150 − 100 = 550, while II
    // stays at 621's 500, so no ticariFark arises.
    const DonemAnalizi simdiki = analiz({satir("153", 150), satir("621", 500)});
    const DonemAnalizi onceki = analiz({satir("153", 100)}, "o", "2025-12-31");

    const SmmTablosu turetilmis = smmTablosuKur(simdiki, &onceki);
    ASSERT_TRUE(turetilmis.alislar);
    EXPECT_NEAR(*turetilmis.alislar, 550, kKurus);
    EXPECT_TRUE(turetilmis.alislarTuretilmis);
    EXPECT_NEAR(*bul(turetilmis, "II").tutar, 500, kKurus);
    EXPECT_FALSE(turetilmis.ticariFark);
    const SmmSatiri& alis = bul(turetilmis, "alislar");
    EXPECT_TRUE(alis.turetilmis);
    ASSERT_TRUE(alis.aciklama);
    EXPECT_EQ(alis.aciklama->tr,
              "TDHP'de alış hesabı yoktur; 621 + dönem sonu stok − dönem başı stok ile türetildi.");

    // With 600 typed, II = 100 + 600 − 150 = 550, which is 50 off 621's 500. That 50 shows up as
    // ticariFark, as the table's gap to group 62, and in both warnings.
    const SmmTablosu verilen = smmTablosuKur(simdiki, &onceki, 600);
    EXPECT_FALSE(verilen.alislarTuretilmis);
    EXPECT_NEAR(*bul(verilen, "II").tutar, 550, kKurus);
    ASSERT_TRUE(verilen.ticariFark);
    EXPECT_NEAR(*verilen.ticariFark, 50, kKurus);
    EXPECT_NEAR(verilen.smmTablo, 550, kKurus);
    EXPECT_NEAR(verilen.fark, 50, kKurus);
    ASSERT_EQ(verilen.uyarilar.size(), 2u);
    EXPECT_EQ(verilen.uyarilar[0].tr, "Verdiğiniz alış tutarıyla hesaplanan satılan ticari mal "
                                      "maliyeti 621 hesabından 50,00 farklı.");
    EXPECT_EQ(verilen.uyarilar[1].tr,
              "Tablo toplamı gelir tablosunun 62 grubuyla 50,00 tutarında tutmuyor.");

    // 621 below the fall in inventory: the derived purchases come out
    // negative, which is said rather than shown silently.
    EXPECT_TRUE(turetilmis.uyarilar.empty());
    // Purchases = 50 + 100 − 300 = −150: stock fell by more than 621 carries. Only the first 51
    // characters of the English warning are compared.
    const DonemAnalizi azalan = analiz({satir("153", 100), satir("621", 50)});
    const DonemAnalizi yuksek = analiz({satir("153", 300)}, "o", "2025-12-31");
    const SmmTablosu eksi = smmTablosuKur(azalan, &yuksek);
    EXPECT_NEAR(*eksi.alislar, -150, kKurus);
    ASSERT_EQ(eksi.uyarilar.size(), 1u);
    EXPECT_EQ(eksi.uyarilar[0].en.substr(0, 51),
              "The derived purchases for the period came out negat");

    // Typed purchases without a prior period: shown, but the opening stock
    // is unknown, so II falls back to 621.
    const SmmTablosu onceksiz = smmTablosuKur(simdiki, nullptr, 600);
    // The typed amount is known even without a prior period, but the opening stock is not, so II
    // cannot use it and stays at 621's 500, with no ticariFark.
    EXPECT_NEAR(*bul(onceksiz, "alislar").tutar, 600, kKurus);
    EXPECT_FALSE(bul(onceksiz, "alislar").bilinmiyor);
    EXPECT_TRUE(bul(onceksiz, "ticariAcilis").bilinmiyor);
    EXPECT_NEAR(*bul(onceksiz, "II").tutar, 500, kKurus);
    EXPECT_FALSE(onceksiz.ticariFark);
}

// Expenses outside cost of sales, for information, with their own names in
// Turkish and the chart's in English.
TEST(SmmTablosu, BilgiSatirlari) {
    // The 632 row at zero and the 631 row at 0.004 produce no information rows. The rest come out
    // in code order (750, 760, 770) after a heading without an amount, rather than in input order;
    // 770 keeps its own Turkish name and takes its English name from the chart.
    const SmmTablosu t =
        smmTablosuKur(analiz({satir("770", 300, "Genel Yön. Gid."), satir("750", 100),
                              satir("632", 0), satir("631", 0.004), satir("760", 200)}),
                      nullptr);
    ASSERT_EQ(t.faaliyetGiderleri.size(), 4u);
    EXPECT_EQ(t.faaliyetGiderleri[0].ad.tr, "SATIŞLARIN MALİYETİNE GİRMEYEN GİDERLER (bilgi)");
    EXPECT_FALSE(t.faaliyetGiderleri[0].tutar);
    EXPECT_EQ(t.faaliyetGiderleri[1].id, "bilgi750");
    EXPECT_EQ(t.faaliyetGiderleri[2].id, "bilgi760");
    EXPECT_EQ(t.faaliyetGiderleri[3].ad.tr, "770 Genel Yön. Gid.");
    EXPECT_EQ(t.faaliyetGiderleri[3].ad.en, "770 General Administrative Expenses");
    EXPECT_NEAR(*t.faaliyetGiderleri[3].tutar, 300, kKurus);

    // With nothing to show, even the heading is left out and the list is empty.
    EXPECT_TRUE(smmTablosuKur(analiz({satir("632", 0)}), nullptr).faaliyetGiderleri.empty());
}

} // namespace
} // namespace dengemat
