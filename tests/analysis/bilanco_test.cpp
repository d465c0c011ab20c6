// The balance sheet: sections, groups, sign rules, the period result in
// group 59 and the total lookups.
#include "analysis/bilanco.h"

#include <gtest/gtest.h>

#include "workspace/tutar.h"

#include "analysis/gelir_tablosu.h"
#include "workspace/cozum.h"
#include "yardimci.h"

namespace dengemat {
namespace {

using test::kKurus;
using test::satir;

Bilanco kur(const std::vector<MizanSatiri>& satirlar) {
    return bilancoKur(mizanCoz(satirlar));
}

const BilancoGrubu* grup(const Bilanco& b, const std::string& kod) {
    for (const auto* taraf : {&b.aktif, &b.pasif})
        for (const BilancoBolumu& bolum : *taraf)
            for (const BilancoGrubu& g : bolum.gruplar)
                if (g.kod == kod) return &g;
    return nullptr;
}

std::vector<std::string> grupKodlari(const BilancoBolumu& bolum) {
    std::vector<std::string> kodlar;
    for (const BilancoGrubu& g : bolum.gruplar)
        kodlar.push_back(g.kod);
    return kodlar;
}

// No accounts: all five sections, empty, nothing added to equity.
TEST(Bilanco, BosDonem) {
    const Bilanco b = kur({});
    ASSERT_EQ(b.aktif.size(), 2u);
    ASSERT_EQ(b.pasif.size(), 3u);
    const std::vector<std::array<std::string, 4>> beklenen = {
        {"1", "donen", "Dönen Varlıklar", "Current Assets"},
        {"2", "duran", "Duran Varlıklar", "Non-current Assets"},
        {"3", "kvyk", "Kısa Vadeli Yabancı Kaynaklar", "Current Liabilities"},
        {"4", "uvyk", "Uzun Vadeli Yabancı Kaynaklar", "Non-current Liabilities"},
        {"5", "ozkaynak", "Özkaynaklar", "Equity"}};
    for (std::size_t i = 0; i < 5; ++i) {
        const BilancoBolumu& bolum = i < 2 ? b.aktif[i] : b.pasif[i - 2];
        EXPECT_EQ(bolum.sinif, beklenen[i][0]);
        EXPECT_EQ(bolum.bolum, beklenen[i][1]);
        EXPECT_EQ(bolum.tr, beklenen[i][2]);
        EXPECT_EQ(bolum.en, beklenen[i][3]);
        EXPECT_TRUE(bolum.gruplar.empty()) << bolum.sinif;
        EXPECT_EQ(bolum.tutar, 0);
    }
    EXPECT_EQ(b.aktifToplam, 0);
    EXPECT_EQ(b.pasifToplam, 0);
    EXPECT_EQ(b.fark, 0);
    EXPECT_EQ(b.donemKariEklenen, 0);
}

// Only income-statement accounts: equity holds group 59 with the result
// line, and the difference is minus that result.
TEST(Bilanco, YalnizGelirTablosuHesaplari) {
    const Bilanco b = kur({satir("600", -1000), satir("620", 600)});
    const BilancoBolumu& ozkaynak = b.pasif.back();
    ASSERT_EQ(grupKodlari(ozkaynak), std::vector<std::string>{"59"});
    EXPECT_EQ(ozkaynak.gruplar[0].tr, "Dönem Net Kârı (Zararı)");
    EXPECT_EQ(ozkaynak.gruplar[0].en, "Net Profit (Loss) for the Period");
    ASSERT_EQ(ozkaynak.gruplar[0].hesaplar.size(), 1u);
    const TabloHesabi& dk = ozkaynak.gruplar[0].hesaplar[0];
    EXPECT_EQ(dk.kod, "5DK");
    EXPECT_EQ(dk.ad, "Dönem Kârı/Zararı (gelir tablosundan)");
    EXPECT_NEAR(dk.tutar, 400, kKurus);
    EXPECT_FALSE(dk.ters);
    EXPECT_FALSE(dk.kaynak);
    EXPECT_NEAR(ozkaynak.tutar, 400, kKurus);
    EXPECT_NEAR(b.pasifToplam, 400, kKurus);
    EXPECT_NEAR(b.donemKariEklenen, 400, kKurus);
    EXPECT_NEAR(b.fark, -400, kKurus);
}

// The result is rounded to kuruş half up before the "not zero" test, so a
// raw half kuruş goes up (debit) or to zero (credit); it never stays at
// exactly 0.005.
TEST(Bilanco, SonucKurusaYuvarlanirSonraEklenir) {
    struct Ornek {
        const char* ad;
        std::vector<MizanSatiri> satirlar;
        double sonuc;
        bool eklenir;
    };
    const std::vector<Ornek> ornekler = {
        {"credit half kuruş rounds to 0", {satir("600", -0.005)}, 0, false},
        {"debit half kuruş rounds to a kuruş", {satir("600", 0.005)}, -0.01, true},
        {"0.004 credit", {satir("600", -0.004)}, 0, false},
        {"0.006 credit", {satir("600", -0.006)}, 0.01, true},
        {"one kuruş", {satir("600", -0.01)}, 0.01, true},
        {"two leaves rounding away", {satir("600.01", -0.003), satir("600.02", -0.002)}, 0, false},
        {"class 7 counts", {satir("600", -100), satir("710", 40)}, 60, true},
    };
    for (const Ornek& o : ornekler) {
        const Bilanco b = kur(o.satirlar);
        EXPECT_NEAR(b.donemKariEklenen, o.sonuc, 1e-9) << o.ad;
        const BilancoGrubu* g59 = grup(b, "59");
        EXPECT_EQ(g59 != nullptr, o.eklenir) << o.ad;
        if (g59 != nullptr) {
            EXPECT_NEAR(g59->tutar, o.sonuc, 1e-9) << o.ad;
        }
    }
}

// A created group 59 stands after 58 with the chart's name; an existing
// group 59 takes the result line after its accounts.
// The period list's "balanced" and the balance sheet's difference follow one
// rounding: half-kuruş leaves go to kuruş as their accounts take them.
TEST(Bilanco, BalancedAndDifferenceAgree) {
    const std::vector<std::vector<MizanSatiri>> durumlar = {
        {satir("100", 0.005), satir("320", -0.005)},
        {satir("100", 10.004), satir("320", -10.004)},
        {satir("100", 0.015), satir("102", 0.015), satir("320", -0.03)},
    };
    for (const auto& satirlar : durumlar) {
        const DonemAnalizi a = test::analiz(satirlar);
        EXPECT_EQ(denkMi(a.cozum.bakiyeToplami), denkMi(a.bilanco.fark))
            << a.cozum.bakiyeToplami << " vs " << a.bilanco.fark;
        EXPECT_NEAR(a.cozum.bakiyeToplami, a.bilanco.fark, kKurus);
    }
}

// On request, wrong-side balances go to the other side as an accountant
// shows them; the difference and the result stay as they were.
TEST(Bilanco, WrongSideBalancesOnTheOtherSide) {
    const std::vector<MizanSatiri> satirlar = {
        satir("100", 1000), satir("102", -500), satir("120", -200), satir("136", -50),
        satir("320", 150),  satir("335", 40),   satir("500", -400), satir("600", -40)};
    const HesapCozumu cozum = mizanCoz(satirlar);
    const Bilanco duz = bilancoKur(cozum);
    const Bilanco sinifli = bilancoKur(cozum, {true});
    EXPECT_TRUE(duz.siniflananlar.empty());
    EXPECT_EQ(sinifli.fark, duz.fark);
    EXPECT_EQ(sinifli.donemKariEklenen, duz.donemKariEklenen);

    const auto grubu = [](const Bilanco& b, const std::string& kod) -> std::string {
        for (const auto* taraf : {&b.aktif, &b.pasif})
            for (const BilancoBolumu& bolum : *taraf)
                for (const BilancoGrubu& grup : bolum.gruplar)
                    for (const TabloHesabi& h : grup.hesaplar)
                        if (h.kod == kod) return grup.kod + ":" + std::to_string(h.tutar);
        return "";
    };
    const std::pair<const char*, const char*> yerler[] = {
        {"102", "30:500.000000"}, {"120", "34:200.000000"}, {"136", "33:50.000000"},
        {"320", "15:150.000000"}, {"335", "13:40.000000"},  {"500", "50:400.000000"},
        {"100", "10:1000.000000"}};
    for (const auto& [kod, yer] : yerler)
        EXPECT_EQ(grubu(sinifli, kod), yer) << kod;
    EXPECT_EQ(grubu(duz, "102"), "10:-500.000000");
    EXPECT_NEAR(sinifli.aktifToplam, duz.aktifToplam + 500 + 200 + 50 + 150 + 40, kKurus);
    ASSERT_EQ(sinifli.siniflananlar.size(), 5u);
    EXPECT_EQ(sinifli.siniflananlar[0], (TersSiniflama{"102", "Bankalar", "30", 500}));
}

TEST(Bilanco, Grup59) {
    const Bilanco yeni = kur({satir("500", -1000), satir("580", 200), satir("600", -50)});
    EXPECT_EQ(grupKodlari(yeni.pasif.back()), (std::vector<std::string>{"50", "58", "59"}));

    const Bilanco var = kur({satir("590", -300), satir("540", -100), satir("600", -50)});
    const BilancoBolumu& ozkaynak = var.pasif.back();
    EXPECT_EQ(grupKodlari(ozkaynak), (std::vector<std::string>{"54", "59"}));
    const BilancoGrubu& g59 = ozkaynak.gruplar.back();
    ASSERT_EQ(g59.hesaplar.size(), 2u);
    EXPECT_EQ(g59.hesaplar[0].kod, "590");
    EXPECT_EQ(g59.hesaplar[1].kod, "5DK");
    EXPECT_NEAR(g59.tutar, 350, kKurus);
    EXPECT_NEAR(ozkaynak.tutar, 450, kKurus);
}

// No account changes side: a bank overdraft stays in group 10, accumulated
// depreciation in group 25, unpaid capital in equity, each with a negative
// amount; class 8 and 9 appear nowhere and unbalance the sheet.
TEST(Bilanco, IsaretKurallari) {
    const Bilanco b = kur({satir("100", 3000), satir("102", -1000), satir("253", 1000),
                           satir("257", -400), satir("320", -2000), satir("500", -1500),
                           satir("501", 100), satir("900", 500), satir("950", -200)});
    const BilancoGrubu* g10 = grup(b, "10");
    ASSERT_NE(g10, nullptr);
    EXPECT_NEAR(g10->tutar, 2000, kKurus);
    EXPECT_NEAR(g10->hesaplar[1].tutar, -1000, kKurus);
    EXPECT_EQ(grup(b, "30"), nullptr);

    const BilancoGrubu* g25 = grup(b, "25");
    ASSERT_NE(g25, nullptr);
    EXPECT_NEAR(g25->tutar, 600, kKurus); // net book value
    EXPECT_EQ(g25->hesaplar[1].kod, "257");
    EXPECT_NEAR(g25->hesaplar[1].tutar, -400, kKurus);
    EXPECT_TRUE(g25->hesaplar[1].ters);

    const BilancoGrubu* g32 = grup(b, "32");
    ASSERT_NE(g32, nullptr);
    EXPECT_NEAR(g32->tutar, 2000, kKurus);
    const BilancoGrubu* g50 = grup(b, "50");
    ASSERT_NE(g50, nullptr);
    EXPECT_NEAR(g50->tutar, 1400, kKurus);
    EXPECT_NEAR(g50->hesaplar[1].tutar, -100, kKurus);

    EXPECT_EQ(grup(b, "90"), nullptr);
    EXPECT_EQ(grup(b, "95"), nullptr);
    EXPECT_NEAR(b.aktifToplam, 2600, kKurus);
    EXPECT_NEAR(b.pasifToplam, 3400, kKurus);
    EXPECT_NEAR(b.fark, -800, kKurus); // classes 1-7 sum to -800 without 8 and 9
}

// Zero balances are listed; an unknown group gets its fallback name; a line
// carries its source account with the sub-account rows.
TEST(Bilanco, SifirBakiyeBilinmeyenGrupVeKaynak) {
    const Bilanco b = kur({satir("100", 0), satir("148.01", 5, "Özel"), satir("148.02", 7)});
    const BilancoGrubu* g10 = grup(b, "10");
    ASSERT_NE(g10, nullptr);
    ASSERT_EQ(g10->hesaplar.size(), 1u);
    EXPECT_EQ(g10->hesaplar[0].tutar, 0);
    const BilancoGrubu* g14 = grup(b, "14");
    ASSERT_NE(g14, nullptr);
    EXPECT_EQ(g14->tr, "Grup 14");
    EXPECT_EQ(g14->en, "Group 14");
    ASSERT_TRUE(g14->hesaplar[0].kaynak);
    EXPECT_EQ(g14->hesaplar[0].kaynak->altlar.size(), 2u);
    EXPECT_NEAR(g14->hesaplar[0].tutar, 12, kKurus);
}

TEST(Bilanco, ToplamAramalari) {
    const Bilanco b = kur({satir("100", 300), satir("255", 700), satir("320", -250),
                           satir("400", -150), satir("500", -500), satir("600", -100)});
    const struct {
        const char* kod;
        double tutar;
    } bolumler[] = {{"1", 300}, {"2", 700}, {"3", 250}, {"4", 150}, {"5", 600}, {"6", 0}},
      gruplar[] = {{"10", 300}, {"25", 700}, {"32", 250}, {"40", 150}, {"59", 100}, {"11", 0}};
    for (const auto& o : bolumler)
        EXPECT_NEAR(bolumToplami(b, o.kod), o.tutar, kKurus) << o.kod;
    for (const auto& o : gruplar)
        EXPECT_NEAR(grupToplami(b, o.kod), o.tutar, kKurus) << o.kod;
    EXPECT_NEAR(b.fark, 0, kKurus);
}

} // namespace
} // namespace dengemat
