// Resolution of trial-balance rows into main accounts.
#include "workspace/cozum.h"
#include "workspace/esleme.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

MizanSatiri satir(std::string kod, double bakiye, std::string ad = {}) {
    return {std::move(kod), std::move(ad), std::max(bakiye, 0.0), std::max(-bakiye, 0.0), bakiye};
}

std::vector<std::string> kodlar(const std::vector<MizanSatiri>& satirlar) {
    std::vector<std::string> sonuc;
    for (const MizanSatiri& s : satirlar)
        sonuc.push_back(s.kod);
    return sonuc;
}

HesapEslemeTablosu tabloKur(std::vector<HesapEslemeGirdisi> girdiler) {
    const EslemeYamasi yamalar[] = {{"yama", true, std::move(girdiler)}};
    return eslemeTablosuKur(yamalar);
}

// A parent row with its sub-accounts is counted once, from the sub-accounts.
TEST(MizanCoz, AnaSatirVeAltHesaplar) {
    const std::vector<MizanSatiri> satirlar = {satir("120", 100, "Alıcılar"), satir("120.01", 60),
                                               satir("120.02", 40)};
    const HesapCozumu c = mizanCoz(satirlar);
    ASSERT_EQ(c.hesaplar.size(), 1u);
    const AnaHesap& h = c.hesaplar.at("120");
    EXPECT_DOUBLE_EQ(h.bakiye, 100);
    EXPECT_EQ(kodlar(h.altlar), (std::vector<std::string>{"120.01", "120.02"}));
    ASSERT_TRUE(h.anaSatir);
    EXPECT_EQ(h.anaSatir->kod, "120");
    EXPECT_TRUE(c.tutarsizlik.empty());
    EXPECT_DOUBLE_EQ(c.bakiyeToplami, 100);
    EXPECT_EQ(kodlar(c.yapraklar), (std::vector<std::string>{"120.01", "120.02"}));
}

// A parent row that disagrees is reported; the sub-accounts win.
TEST(MizanCoz, TutarsizAnaSatir) {
    const std::vector<MizanSatiri> satirlar = {satir("120", 90), satir("120.01", 60),
                                               satir("120.02", 40)};
    const HesapCozumu c = mizanCoz(satirlar);
    EXPECT_DOUBLE_EQ(c.hesaplar.at("120").bakiye, 100);
    EXPECT_EQ(c.tutarsizlik, (std::vector<Tutarsizlik>{{"120", 90, 100}}));

    // One kuruş apart is still in agreement; two are not.
    EXPECT_TRUE(
        mizanCoz(std::vector{satir("120", 100.01), satir("120.01", 60.00), satir("120.02", 40.00)})
            .tutarsizlik.empty());
    EXPECT_EQ(
        mizanCoz(std::vector{satir("120", 100.02), satir("120.01", 100.00)}).tutarsizlik.size(),
        1u);
}

// Undotted sub-accounts are leaves of their main account; a "120" row above
// them becomes the parent row.
// A parent whose sub-accounts all fall outside the chart keeps its own
// balance as the account's; the sub-accounts are listed as unplaceable.
// With one placeable sub-account it stays a parent, compared with that one.
TEST(MizanCoz, ParentWithOnlyUnplaceableSubAccountsKeepsItsBalance) {
    const HesapCozumu cozum = mizanCoz(std::vector{
        satir("100", 7500), satir("335", -7500), satir("335.P01", -5000), satir("335.P02", -2500)});
    ASSERT_TRUE(cozum.hesaplar.contains("335"));
    EXPECT_EQ(cozum.hesaplar.at("335").bakiye, -7500);
    EXPECT_EQ(cozum.bakiyeToplami, 0);
    EXPECT_EQ(cozum.tanimsiz.size(), 2u);
    EXPECT_TRUE(cozum.tutarsizlik.empty());

    const HesapCozumu karisik =
        mizanCoz(std::vector{satir("335", -7500), satir("335.01", -5000), satir("335.P02", -2500)});
    EXPECT_EQ(karisik.hesaplar.at("335").bakiye, -5000);
    ASSERT_EQ(karisik.tutarsizlik.size(), 1u);
}

TEST(MizanCoz, NoktasizAltHesaplar) {
    const HesapCozumu yalniz = mizanCoz(std::vector{satir("12001", 10), satir("12002", 20)});
    ASSERT_EQ(yalniz.hesaplar.size(), 1u);
    EXPECT_EQ(yalniz.hesaplar.at("120").altlar.size(), 2u);
    EXPECT_FALSE(yalniz.hesaplar.at("120").anaSatir);

    const HesapCozumu anali =
        mizanCoz(std::vector{satir("120", 30), satir("12001", 10), satir("12002", 20)});
    EXPECT_EQ(anali.hesaplar.at("120").altlar.size(), 2u);
    ASSERT_TRUE(anali.hesaplar.at("120").anaSatir);
    EXPECT_EQ(anali.hesaplar.at("120").anaSatir->kod, "120");
}

// Totals go aside, unplaceable rows to `tanimsiz`, empty codes nowhere.
TEST(MizanCoz, ToplamTanimsizVeBosKod) {
    const std::vector<MizanSatiri> satirlar = {
        satir("1", 500), satir("12", 300), satir("012", 1),    satir("A100", 2), satir("1.2", 3),
        satir("", 4),    satir("  ", 5),   satir("12.001", 6), satir("100", 7),  satir(" - / ", 8),
    };
    const HesapCozumu c = mizanCoz(satirlar);
    EXPECT_EQ(kodlar(c.toplamSatirlari), (std::vector<std::string>{"1", "12"}));
    EXPECT_EQ(kodlar(c.tanimsiz), (std::vector<std::string>{"012", "A100", "1.2", "12.001"}));
    EXPECT_EQ(kodlar(c.yapraklar), (std::vector<std::string>{"100"}));
    EXPECT_DOUBLE_EQ(c.bakiyeToplami, 7);
}

// The account name: its parent row, else a leaf that is the main account
// itself, else the chart.
TEST(MizanCoz, HesapAdi) {
    struct Ornek {
        std::vector<MizanSatiri> satirlar;
        const char* beklenen;
    };
    const Ornek ornekler[] = {
        {{satir("100", 5, " Merkez Kasa ")}, "Merkez Kasa"},
        {{satir("100", 5, "Kasa Hesabı"), satir("100.01", 5, "TL Kasa")}, "Kasa Hesabı"},
        {{satir("100.01", 5, "TL Kasa")}, "Kasa"},
        {{satir("100", 5, ""), satir("100.01", 5, "TL Kasa")}, "Kasa"}, // empty names fall through
        {{satir("100", 5, "")}, "Kasa"},
        {{satir("999", 5)}, "Hesap 999"},
        {{satir("617", 5)}, "Satış İndirimleri (-) — 617"},
    };
    for (const Ornek& o : ornekler) {
        const HesapCozumu c = mizanCoz(o.satirlar);
        ASSERT_EQ(c.hesaplar.size(), 1u) << o.beklenen;
        EXPECT_EQ(c.hesaplar.begin()->second.ad, o.beklenen);
    }
}

// Unknown accounts are kept with their group, class and contra flag.
TEST(MizanCoz, BilinmeyenHesapAlanlari) {
    const HesapCozumu c = mizanCoz(std::vector{satir("999", 5), satir("617.01", 3)});
    const AnaHesap& h999 = c.hesaplar.at("999");
    EXPECT_EQ(h999.sinif, "9");
    EXPECT_EQ(h999.grup, "99");
    EXPECT_FALSE(h999.ters);
    EXPECT_EQ(hesapGorunenAdi(h999, Dil::en), "Account 999");
    const AnaHesap& h617 = c.hesaplar.at("617");
    EXPECT_TRUE(h617.ters);
    EXPECT_EQ(h617.grup, "61");
}

// A missing debit makes the account's and the period's debit none; the
// balance is still summed.
TEST(MizanCoz, EksikBorc) {
    MizanSatiri eksik = satir("100.02", 20);
    eksik.borc.reset();
    const HesapCozumu c = mizanCoz(std::vector{satir("100.01", 10), eksik, satir("102", 5)});
    const AnaHesap& kasa = c.hesaplar.at("100");
    EXPECT_FALSE(kasa.borc);
    ASSERT_TRUE(kasa.alacak);
    EXPECT_DOUBLE_EQ(*kasa.alacak, 0);
    EXPECT_DOUBLE_EQ(kasa.bakiye, 30);
    EXPECT_FALSE(c.toplamBorc);
    ASSERT_TRUE(c.toplamAlacak);
    EXPECT_TRUE(c.hesaplar.at("102").borc);
    EXPECT_DOUBLE_EQ(c.bakiyeToplami, 35);

    const HesapCozumu bos = mizanCoz(std::vector<MizanSatiri>{});
    EXPECT_EQ(bos.toplamBorc, 0.0);
    EXPECT_EQ(bos.toplamAlacak, 0.0);
    EXPECT_EQ(bos.bakiyeToplami, 0.0);
}

// Account sums are rounded after every addition, the period totals once.
TEST(MizanCoz, YuvarlamaSirasi) {
    const HesapCozumu c = mizanCoz(
        std::vector{satir("100.01", 0.004), satir("100.02", 0.004), satir("100.03", 0.004)});
    EXPECT_EQ(c.hesaplar.at("100").bakiye, 0.0);
    EXPECT_EQ(c.bakiyeToplami, 0.0) << "each leaf in kuruş, as its account takes it";
    EXPECT_EQ(c.toplamBorc, 0.01);
    EXPECT_EQ(c.hesaplar.at("100").borc, 0.0);
}

// Mapping to an empty target removes a whole class; mapping a 4-digit
// prefix places its rows, and its own row is the parent row.
TEST(MizanCoz, EslemeTablosu) {
    const HesapEslemeTablosu tablo = tabloKur({{"7", ""}, {"1029", "108"}});
    const std::vector<MizanSatiri> satirlar = {satir("1029", 30, "Yatırım Hesapları"),
                                               satir("1029.01", 10),
                                               satir("1029.02", 20),
                                               satir("770.01", 5),
                                               satir("771", -5),
                                               satir("7", 0),
                                               satir("102.01", 1)};
    const HesapCozumu c = mizanCoz(satirlar, tablo);
    EXPECT_EQ(kodlar(c.tanimsiz), (std::vector<std::string>{"770.01", "771"}));
    EXPECT_EQ(kodlar(c.toplamSatirlari), (std::vector<std::string>{"7"}));
    const AnaHesap& h108 = c.hesaplar.at("108");
    EXPECT_EQ(kodlar(h108.altlar), (std::vector<std::string>{"1029.01", "1029.02"}));
    ASSERT_TRUE(h108.anaSatir);
    EXPECT_EQ(h108.anaSatir->kod, "1029");
    EXPECT_EQ(h108.ad, "Yatırım Hesapları");
    EXPECT_DOUBLE_EQ(h108.bakiye, 30);
    EXPECT_TRUE(c.tutarsizlik.empty());
    EXPECT_EQ(kodlar(c.hesaplar.at("102").altlar), (std::vector<std::string>{"102.01"}));
}

// Intermediate levels are neither summed nor reported; the latest parent row
// of an account is the one kept.
TEST(MizanCoz, AraSeviyeVeYinelenenAnaSatir) {
    const std::vector<MizanSatiri> satirlar = {satir("120", 10, "Eski"), satir("120.01", 70),
                                               satir("120.01.001", 30), satir("120.01.002", 40),
                                               satir("120", 70, "Yeni")};
    const HesapCozumu c = mizanCoz(satirlar);
    const AnaHesap& h = c.hesaplar.at("120");
    EXPECT_EQ(kodlar(h.altlar), (std::vector<std::string>{"120.01.001", "120.01.002"}));
    EXPECT_EQ(h.anaSatir->ad, "Yeni");
    EXPECT_EQ(h.ad, "Yeni");
    EXPECT_TRUE(c.tutarsizlik.empty());
    EXPECT_TRUE(c.tanimsiz.empty());
}

// Dotted and undotted forms of one hierarchy do not see each other.
TEST(MizanCoz, KarisikYazim) {
    const HesapCozumu c = mizanCoz(std::vector{satir("120.01", 5), satir("12001001", 5)});
    EXPECT_EQ(c.hesaplar.at("120").altlar.size(), 2u);
    EXPECT_DOUBLE_EQ(c.hesaplar.at("120").bakiye, 10);
}

// A parent row whose sub-accounts all went elsewhere is compared with 0; no
// empty account is made for it.
TEST(MizanCoz, YapraksizAnaSatir) {
    const HesapEslemeTablosu tablo = tabloKur({{"12001", ""}});
    const HesapCozumu c = mizanCoz(std::vector{satir("120", 50), satir("120.01", 50)}, tablo);
    EXPECT_TRUE(c.hesaplar.empty());
    EXPECT_EQ(c.tutarsizlik, (std::vector<Tutarsizlik>{{"120", 50, 0}}));
    EXPECT_EQ(kodlar(c.tanimsiz), (std::vector<std::string>{"120.01"}));
}

TEST(TersBakiye, SinifaGore) {
    struct Ornek {
        const char* sinif;
        double bakiye;
        bool ters;
        bool beklenen;
    };
    const Ornek ornekler[] = {
        {"1", -100, false, true},    {"1", 100, false, false},   {"2", -5, false, true},
        {"3", 50, false, true},      {"3", -50, false, false},   {"4", 1, false, true},
        {"5", 1, false, true},       {"6", -100, false, false},  {"7", 100, false, false},
        {"9", -1, false, false},     {"1", -100, true, false},   {"5", 100, true, false},
        {"1", -0.005, false, false}, {"1", -0.006, false, true}, {"3", 0.005, false, false},
    };
    for (const Ornek& o : ornekler) {
        AnaHesap h;
        h.sinif = o.sinif;
        h.bakiye = o.bakiye;
        h.ters = o.ters;
        EXPECT_EQ(tersBakiyeMi(h), o.beklenen) << o.sinif << " " << o.bakiye << " " << o.ters;
    }
}

TEST(HesapGorunenAdi, DileGore) {
    const HesapCozumu c = mizanCoz(std::vector{satir("100", 1, "Merkez Kasa"), satir("102.01", 1)});
    EXPECT_EQ(hesapGorunenAdi(c.hesaplar.at("100"), Dil::tr), "Merkez Kasa");
    EXPECT_EQ(hesapGorunenAdi(c.hesaplar.at("100"), Dil::en), "Cash on Hand");
    AnaHesap adsiz = c.hesaplar.at("102");
    adsiz.ad.clear();
    EXPECT_EQ(hesapGorunenAdi(adsiz, Dil::tr), "Bankalar");
}

} // namespace
} // namespace dengemat
