// The income statement: lines, subtotals, display order, line E and the
// closing flag.
#include "analysis/gelir_tablosu.h"

#include <gtest/gtest.h>

#include "workspace/cozum.h"
#include "yardimci.h"

namespace dengemat {
namespace {

using test::kKurus;
using test::satir;

GelirTablosu kur(const std::vector<MizanSatiri>& satirlar) {
    return gelirTablosuKur(mizanCoz(satirlar));
}

double kalem(const GelirTablosu& g, const char* kod) {
    const GelirKalemi* k = gelirKalemi(g, kod);
    EXPECT_NE(k, nullptr) << kod;
    return k == nullptr ? 0.0 : k->tutar;
}

// The statement's frame: twelve lines in the order A ... J, L, K, six
// subtotals, 18 display entries with each subtotal after its line.
TEST(GelirTablosu, Iskelet) {
    const GelirTablosu g = kur({});
    std::string harfler;
    for (const GelirKalemi& k : g.kalemler)
        harfler += k.kod;
    EXPECT_EQ(harfler, "ABCDEFGHIJLK");
    EXPECT_EQ(g.kalemler[4].tr, "Yansıtılmamış Maliyet — 7 Grubu (-)");
    EXPECT_EQ(g.kalemler[10].en, "Closing and Other Class-69 Accounts");
    std::string sira;
    for (const SiraOgesi& o : g.sira)
        sira += (o.tur == "kalem" ? "" : "[") + o.anahtar + (o.tur == "kalem" ? " " : "] ");
    EXPECT_EQ(sira, "A B [netSatis] C [brutKar] D E [faaliyetKari] F G H [olaganKar] I J L "
                    "[vergiOncesi] K [netKar] ");
    EXPECT_EQ(g.araToplamlar.size(), 6u);
    EXPECT_EQ(g.araToplamlar.at("vergiOncesi").tr, "DÖNEM KÂRI (ZARARI) — VERGİ ÖNCESİ");
    EXPECT_EQ(g.araToplamlar.at("netKar").en, "NET PROFIT (LOSS)");
}

// 600 with a credit of 1,000 and 620 with a debit of 600.
TEST(GelirTablosu, SatisVeMaliyet) {
    const GelirTablosu g = kur({satir("600", -1000), satir("620", 600)});
    EXPECT_NEAR(kalem(g, "A"), 1000, kKurus);
    EXPECT_NEAR(kalem(g, "C"), -600, kKurus);
    EXPECT_NEAR(araToplamTutari(g, "netSatis"), 1000, kKurus);
    for (const char* id : {"brutKar", "faaliyetKari", "olaganKar", "vergiOncesi", "netKar"})
        EXPECT_NEAR(araToplamTutari(g, id), 400, kKurus) << id;
    ASSERT_EQ(gelirKalemi(g, "C")->hesaplar.size(), 1u);
    EXPECT_TRUE(gelirKalemi(g, "C")->hesaplar[0].ters);
}

// Every group on its line, each subtotal adding the lines up to it.
TEST(GelirTablosu, KalemlerVeAraToplamlar) {
    const GelirTablosu g =
        kur({satir("600", -5000), satir("601", -1000), satir("610", 200), satir("621", 2500),
             satir("632", 700), satir("642", -150), satir("654", 50), satir("660", 300),
             satir("671", -40), satir("689", 10), satir("690", 25), satir("691", 80)});
    const struct {
        const char* kod;
        double tutar;
    } kalemler[] = {{"A", 6000}, {"B", -200}, {"C", -2500}, {"D", -700}, {"E", 0},   {"F", 150},
                    {"G", -50},  {"H", -300}, {"I", 40},    {"J", -10},  {"L", -25}, {"K", -80}};
    for (const auto& k : kalemler)
        EXPECT_NEAR(kalem(g, k.kod), k.tutar, kKurus) << k.kod;
    const struct {
        const char* id;
        double tutar;
    } aralar[] = {{"netSatis", 5800},  {"brutKar", 3300},     {"faaliyetKari", 2600},
                  {"olaganKar", 2400}, {"vergiOncesi", 2405}, {"netKar", 2325}};
    for (const auto& a : aralar)
        EXPECT_NEAR(araToplamTutari(g, a.id), a.tutar, kKurus) << a.id;
    // 690 counts before tax; 691 only in net profit.
    EXPECT_EQ(gelirKalemi(g, "L")->hesaplar[0].kod, "690");
    EXPECT_EQ(gelirKalemi(g, "K")->hesaplar[0].kod, "691");
}

// Class-7 balances are an unallocated cost on line E, deducted before
// operating profit; a total that rounds to zero leaves E empty.
TEST(GelirTablosu, YansitilmamisYedinciSinif) {
    const GelirTablosu g =
        kur({satir("600", -1000), satir("710", 200), satir("730", 50), satir("770", 0)});
    EXPECT_NEAR(kalem(g, "E"), -250, kKurus);
    EXPECT_NEAR(g.yansitilmamis, 250, kKurus);
    EXPECT_NEAR(araToplamTutari(g, "faaliyetKari"), 750, kKurus);
    ASSERT_EQ(gelirKalemi(g, "E")->hesaplar.size(), 2u); // 770 at zero is not listed
    EXPECT_NEAR(gelirKalemi(g, "E")->hesaplar[0].tutar, -200, kKurus);

    const GelirTablosu kucuk = kur({satir("710", 0.004)});
    EXPECT_EQ(kalem(kucuk, "E"), 0);
    EXPECT_TRUE(gelirKalemi(kucuk, "E")->hesaplar.empty());

    // Allocated costs that net to zero across accounts leave E empty too.
    const GelirTablosu dengeli = kur({satir("710", 500), satir("711", -500)});
    EXPECT_EQ(kalem(dengeli, "E"), 0);
    EXPECT_TRUE(gelirKalemi(dengeli, "E")->hesaplar.empty());
}

TEST(GelirTablosu, KapanisKaydi) {
    const struct {
        const char* kod;
        double bakiye;
        bool kapanis;
    } ornekler[] = {{"690", 0.004, false},
                    {"690", 0.006, true},
                    {"692", -500, true},
                    {"697", 500, false},
                    {"590", -500, false}};
    for (const auto& o : ornekler)
        EXPECT_EQ(kur({satir(o.kod, o.bakiye)}).kapanisYapilmis, o.kapanis)
            << o.kod << " " << o.bakiye;
}

} // namespace
} // namespace dengemat
