// EBITDA: both depreciation methods, the reasons when none is found, the
// marked-code rule, annualising and the suggestions.
#include "analysis/favok.h"

#include <gtest/gtest.h>

#include "yardimci.h"

namespace dengemat {
namespace {

using test::analiz;
using test::kKurus;
using test::satir;

// A marked code covers the same code and its sub-accounts by whole
// segments, never a sibling with a longer segment.
TEST(IsaretliKod, BolumBolumEslesir) {
    // Each row pairs a marked code with a trial-balance code and says whether the mark covers it;
    // "770.1" does not cover "770.10" because the second segments are "1" and "10", while "77005"
    // covers "770.05.001" because its digits end where segment "05" ends.
    const struct {
        const char* isaretli;
        const char* satir;
        bool kapsar;
    } ornekler[] = {
        {"770.05", "770.05", true},    {"770.05", "770.05.001", true},
        {"770.05", "770.051", false},  {"770.1", "770.10", false},
        {"770.1", "770.1.01", true},   {"770.1", "770.1", true},
        {"770 05", "770-05-1", true},  // any separators
        {"77005", "770.05.001", true}, // typed without dots, matched at a segment end
        {"7700", "770.05", false},     // not at a segment end
        {"77005", "77005001", true},   // an undotted chart has only prefixes
        {"770.05", "77005001", true},  {"770.05", "770", false},
        {"770.05", "7700", false},     {"", "770", false},
        {" . ", "770", false},
    };
    // The failure message shows both codes so the failing pair is known.
    for (const auto& o : ornekler)
        EXPECT_EQ(isaretliKodKapsar(o.isaretli, o.satir), o.kapsar)
            << o.isaretli << " ~ " << o.satir;
}

// A three-digit code takes its main account; a longer one the leaves under it.
TEST(Favok, IsaretliHesaplar) {
    // Net sales 10,000 and cost 2,000, with six expense rows under 770 and 760 that differ in how
    // their segments nest.
    const std::vector<MizanSatiri> satirlar = {
        satir("600", -10000),
        satir("632", 2000),
        satir("770.01", 200, "Kira"),
        satir("770.05.001", 50, "Amortisman bina"),
        satir("770.05.002", 25, "Amortisman taşıt"),
        satir("770.051", 1000, "Başka"),
        satir("770.10", 999, "Diğer"),
        satir("760.02", 30, "İtfa payları"),
    };
    const DonemAnalizi a = analiz(satirlar);
    // Operating profit is 10,000 − 2,000 − 2,304 = 5,696, where 2,304 is the sum of all the
    // expense rows.
    const double faaliyet = 10000 - 2000 - (200 + 50 + 25 + 1000 + 999 + 30);

    // Marking "770" takes all five 770 rows, 200 + 50 + 25 + 1,000 + 999 = 2,274, as a single
    // input named by the main account; EBITDA is then 5,696 + 2,274 = 7,970.
    const FavokSonucu ana = favokHesapla(a, {{"770"}, nullptr});
    EXPECT_EQ(ana.yontem, "isaretli");
    ASSERT_TRUE(ana.amortisman);
    EXPECT_NEAR(*ana.amortisman, 2274, kKurus);
    ASSERT_EQ(ana.girdiler.size(), 1u);
    EXPECT_EQ(ana.girdiler[0].ad.en, "General Administrative Expenses");
    EXPECT_NEAR(*ana.favok, faaliyet + 2274, kKurus);
    EXPECT_EQ(ana.yontemAd.tr, "İşaretlenen gider hesapları");
    EXPECT_FALSE(ana.sebep);

    // The spaces around " 760.02 " are trimmed, and the inputs come back in the order the marks
    // were given.
    const FavokSonucu onek = favokHesapla(a, {{"770.05", " 760.02 "}, nullptr});
    ASSERT_TRUE(onek.amortisman);
    EXPECT_NEAR(*onek.amortisman, 105, kKurus); // 50 + 25 + 30; not 770.051 nor 770.10
    ASSERT_EQ(onek.girdiler.size(), 2u);
    EXPECT_EQ(onek.girdiler[0].kod, "770.05");
    EXPECT_NEAR(onek.girdiler[0].tutar, 75, kKurus);
    EXPECT_EQ(onek.girdiler[0].ad.tr, "Genel Yönetim Giderleri"); // several rows: the main account
    EXPECT_EQ(onek.girdiler[1].kod, "760.02");
    EXPECT_EQ(onek.girdiler[1].ad.tr, "İtfa payları"); // one row: its own name

    // Marks inside one another, or repeated, count their leaves once.
    const std::pair<std::vector<std::string>, std::string> icIce[] = {
        {{"770.05", "770.05.001"}, "770.05.001"},
        {{"770.05.001", "770.05"}, "770.05.001"},
        {{"770.05", "770.05"}, "770.05"}};
    // Whichever mark comes first, the 770.05 leaves (50 + 25) count once under the outer code, and
    // one note names the code found inside another or repeated.
    for (const auto& [isaretler, icteki] : icIce) {
        const FavokSonucu ic = favokHesapla(a, {isaretler, nullptr});
        ASSERT_TRUE(ic.amortisman);
        EXPECT_NEAR(*ic.amortisman, 75, kKurus) << isaretler[0] << ", " << isaretler[1];
        ASSERT_EQ(ic.girdiler.size(), 1u);
        EXPECT_EQ(ic.girdiler[0].kod, "770.05");
        ASSERT_EQ(ic.notlar.size(), 1u);
        EXPECT_EQ(ic.notlar[0].en,
                  "Codes inside another marked account were counted once: " + icteki + ".");
    }
    // Marking the main account together with one of its children still gives 2,274, not 2,274 +
    // 75.
    EXPECT_NEAR(*favokHesapla(a, {{"770", "770.05"}, nullptr}).amortisman, 2274, kKurus);

    // No row is "770.1" or lies under it, so there is no depreciation and one not-found note.
    const FavokSonucu kardes = favokHesapla(a, {{"770.1"}, nullptr});
    EXPECT_FALSE(kardes.amortisman);
    ASSERT_EQ(kardes.notlar.size(), 1u);
    EXPECT_EQ(kardes.notlar[0].tr, "İşaretlenen hesap mizanda bulunamadı: 770.1.");
}

TEST(Favok, BulunamayanKodlar) {
    const DonemAnalizi a = analiz({satir("770", 100)});
    // The empty mark is skipped and "770" exists, so the single note lists only the two missing
    // codes in the order given; the method stays marked.
    const FavokSonucu f = favokHesapla(a, {{"780.99", "", "799", "770"}, nullptr});
    ASSERT_EQ(f.notlar.size(), 1u);
    EXPECT_EQ(f.notlar[0].tr, "İşaretlenen hesaplar mizanda bulunamadı: 780.99, 799.");
    EXPECT_EQ(f.notlar[0].en, "Marked accounts not found in the trial balance: 780.99, 799.");
    EXPECT_EQ(f.yontem, "isaretli");
}

// Why there is no depreciation, method by method.
TEST(Favok, Sebepler) {
    // Each case names its inputs and the expected method, amount, reason code and the input and
    // note counts. In the several-accounts case 257 rises by 300, 268 appears at 50 and 299 falls
    // from 20 to 0, so 300 + 50 − 20 = 330 from three inputs.
    const struct Durum {
        const char* ad;
        std::vector<MizanSatiri> simdiki;
        std::optional<std::vector<MizanSatiri>> onceki;
        std::vector<std::string> isaretli;
        std::string yontem;
        std::optional<double> amortisman;
        std::string sebep;
        std::size_t girdiSayisi;
        std::size_t notSayisi;
    } durumlar[] = {
        {"nothing marked, no prior", {satir("257", -1300)}, {}, {}, "yok", {}, "girdiYok", 0, 0},
        {"prior without accumulated depreciation",
         {satir("100", 5)},
         std::vector{satir("100", 1)},
         {},
         "yok",
         {},
         "farkYok",
         0,
         0},
        {"accumulated depreciation unchanged",
         {satir("257", -1000)},
         std::vector{satir("257", -1000)},
         {},
         "yok",
         {},
         "farkYok",
         0,
         0},
        {"accumulated depreciation up",
         {satir("257", -1300)},
         std::vector{satir("257", -1000)},
         {},
         "birikmisFark",
         300,
         "",
         1,
         1},
        {"accumulated depreciation down",
         {satir("257", -900)},
         std::vector{satir("257", -1000)},
         {},
         "yok",
         {},
         "farkEksi",
         1,
         0},
        {"several accounts, one only in the prior",
         {satir("257", -1300), satir("268", -50)},
         std::vector{satir("257", -1000), satir("299", -20)},
         {},
         "birikmisFark",
         330,
         "",
         3,
         1},
        {"marked with a credit balance, no prior",
         {satir("770", -40)},
         {},
         {"770"},
         "yok",
         {},
         "girdiYok",
         0,
         1},
        {"marked with a credit balance, then the prior",
         {satir("770", -40), satir("257", -1300)},
         std::vector{satir("257", -1000)},
         {"770"},
         "birikmisFark",
         300,
         "",
         1,
         2},
        {"marked wins over the prior",
         {satir("770", 120), satir("257", -1300)},
         std::vector{satir("257", -1000)},
         {"770"},
         "isaretli",
         120,
         "",
         1,
         0},
    };
    // The prior analysis is built only when the case has one, and it stays in scope while its
    // address is passed on.
    for (const Durum& d : durumlar) {
        const DonemAnalizi simdiki = analiz(d.simdiki, "s", "2026-12-31");
        const std::optional<DonemAnalizi> onceki =
            d.onceki ? std::optional(analiz(*d.onceki, "o", "2025-12-31")) : std::nullopt;
        // The options are the marked codes and a pointer to the prior period, null when there is
        // none.
        const FavokSonucu f = favokHesapla(simdiki, {d.isaretli, onceki ? &*onceki : nullptr});
        EXPECT_EQ(f.yontem, d.yontem) << d.ad;
        EXPECT_EQ(f.sebepKodu, d.sebep) << d.ad;
        EXPECT_EQ(f.amortisman.has_value(), d.amortisman.has_value()) << d.ad;
        // Presence is already checked above, so the amount is compared only when both sides have
        // one.
        if (d.amortisman && f.amortisman) {
            EXPECT_NEAR(*f.amortisman, *d.amortisman, kKurus) << d.ad;
        }
        // EBITDA exists exactly when depreciation was found.
        EXPECT_EQ(f.favok.has_value(), d.amortisman.has_value()) << d.ad;
        EXPECT_EQ(f.sebep.has_value(), !d.sebep.empty()) << d.ad;
        EXPECT_EQ(f.girdiler.size(), d.girdiSayisi) << d.ad;
        EXPECT_EQ(f.notlar.size(), d.notSayisi) << d.ad;
    }
}

TEST(Favok, MetinlerBirebir) {
    // Accumulated depreciation falls from 1,000 to 900 while the marked 770 is in credit, so
    // neither method gives an amount.
    const DonemAnalizi simdiki = analiz({satir("257", -900), satir("770", -40)}, "s", "2026-12-31");
    const DonemAnalizi onceki = analiz({satir("257", -1000)}, "o", "2025-12-31");
    const FavokSonucu eksi = favokHesapla(simdiki, {{"770"}, &onceki});
    ASSERT_TRUE(eksi.sebep);
    EXPECT_EQ(eksi.sebep->tr, "Birikmiş amortismanlar azalmış (varlık satışı/hurda olabilir); bu "
                              "fark amortisman gideri yerine kullanılamaz. Amortisman gider "
                              "hesaplarını işaretleyin.");
    // The input records the fall as −100.
    EXPECT_NEAR(eksi.girdiler[0].tutar, -100, kKurus);
    EXPECT_EQ(eksi.notlar[0].tr, "İşaretlenen hesapların dönem bakiyesi -40,00 (borç bakiyesi "
                                 "beklenirdi); amortisman olarak kullanılmadı.");
    EXPECT_EQ(eksi.yontemAd.en, "Could not be calculated");

    // A rise from 1,000 to 1,300, with the two periods named by their end dates in the note.
    const DonemAnalizi artan = analiz({satir("257", -1300)}, "s", "2026-12-31");
    const FavokSonucu fark = favokHesapla(artan, {{}, &onceki});
    EXPECT_EQ(fark.notlar[0].tr, "Amortisman, 2025/12 → 2026/12 birikmiş amortisman artışından "
                                 "alındı; varlık çıkışı varsa gerçek giderden düşüktür.");
    EXPECT_EQ(fark.yontemAd.tr, "Birikmiş amortisman farkı (iki dönem)");
    EXPECT_EQ(fark.girdiler[0].ad.en, "Accumulated Depreciation (-)");

    // Default options mean no marks and no prior, which gives the third reason text.
    const FavokSonucu yok = favokHesapla(artan, {});
    EXPECT_EQ(yok.sebep->en, "Depreciation could not be determined: no expense account was marked "
                             "and no prior period was given for the accumulated-depreciation "
                             "method.");
}

// Margins over net sales and annualised figures over the month count.
TEST(Favok, MarjVeYillik) {
    // Each row pairs a given month count with the one used: missing, 0 and 13 become 12, −3
    // becomes 1, and 6 and 1 stay as they are.
    const struct {
        std::optional<int> ay;
        int kullanilan;
    } aylar[] = {{6, 6}, {std::nullopt, 12}, {0, 12}, {13, 12}, {-3, 1}, {1, 1}};
    for (const auto& o : aylar) {
        // Sales 1,000, cost 940 and marked 770 at 40: operating profit 20, EBITDA 60, margins 60 ÷
        // 1,000 = 0.06 and 20 ÷ 1,000 = 0.02.
        const DonemAnalizi a = analiz({satir("600", -1000), satir("632", 940), satir("770", 40)},
                                      "s", "2026-06-30", o.ay);
        const FavokSonucu f = favokHesapla(a, {{"770"}, nullptr});
        EXPECT_EQ(f.ay, o.kullanilan);
        EXPECT_NEAR(f.faaliyetKari, 20, kKurus);
        ASSERT_TRUE(f.favok);
        EXPECT_NEAR(*f.favok, 60, kKurus);
        EXPECT_NEAR(*f.marj, 0.06, 1e-12);
        EXPECT_NEAR(*f.faaliyetMarji, 0.02, 1e-12);
        // Annual figures scale by 12 ÷ months, so 60 over 6 months gives 120 and over 1 month
        // gives 720.
        EXPECT_NEAR(*f.yillikFavok, 60.0 * 12 / o.kullanilan, kKurus);
        EXPECT_NEAR(*f.yillikFaaliyetKari, 20.0 * 12 / o.kullanilan, kKurus);
    }
    // A 6-month EBITDA of 100 is 200 a year.
    const FavokSonucu yuz = favokHesapla(
        analiz({satir("600", -100), satir("770", 100), satir("257", -100)}, "s", "2026-06-30", 6),
        {{"770"}, nullptr});
    EXPECT_NEAR(*yuz.favok, 100, kKurus);
    EXPECT_NEAR(*yuz.yillikFavok, 200, kKurus);

    // Without sales the margins stay empty, but the annualised EBITDA is still given.
    const FavokSonucu satissiz =
        favokHesapla(analiz({satir("770", 40)}, "s", "2026-06-30", 6), {{"770"}, nullptr});
    EXPECT_FALSE(satissiz.marj);
    EXPECT_FALSE(satissiz.faaliyetMarji);
    EXPECT_TRUE(satissiz.yillikFavok);
}

TEST(Favok, Oneriler) {
    // Suggestions skip class-2 rows, rows already marked and rows whose names do not match, and
    // they match names regardless of letter case.
    std::vector<MizanSatiri> satirlar = {
        satir("255", 900, "Demirbaş amortismanı"),   // class 2: not an expense
        satir("770.01", 10, "Amortisman Giderleri"), // marked already
        satir("770.02", 10, "Kira"),
        satir("760.02", 10, "İTFA PAYLARI"),
        satir("632.05", 10, "Tükenme payı"),
        satir("730 9", 10, "Depreciation"),
    };
    const DonemAnalizi a = analiz(satirlar);
    const std::vector<std::string> isaretli = {"770.01"};
    std::vector<std::string> kodlar;
    for (const MizanSatiri& s : amortismanOnerileri(a, isaretli))
        kodlar.push_back(s.kod);
    // The suggestions come back in trial-balance row order.
    EXPECT_EQ(kodlar, (std::vector<std::string>{"760.02", "632.05", "730 9"}));

    // Twelve more matching rows still give only eight suggestions.
    for (int i = 0; i < 12; ++i)
        satirlar.push_back(
            satir("770.5" + std::to_string(10 + i), 1, "Amortisman " + std::to_string(i)));
    EXPECT_EQ(amortismanOnerileri(analiz(satirlar), isaretli).size(), 8u);
}

} // namespace
} // namespace dengemat
