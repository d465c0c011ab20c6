// Early warnings and the dashboard summary: three periods through the verbs'
// JSON, the outlier fence and the dormant accounts, the single-period
// interest warning, and texts that claim a fall only over a falling series.
#include "analysis/erken_uyari.h"
#include "analysis/pano.h"
#include "app/fiil_pano.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ortak/gecici_klasor.h"
#include "workspace/kayitlar_json.h"
#include "yardimci.h"

namespace dengemat {
namespace {

using nlohmann::json;
using test::satir;

// Cash falls 2,000 → 1,800 → 1,600 against a fixed bank loan of 1,000 while
// equity falls with it: current ratio 2.0 → 1.8 → 1.6, debt/equity
// 1.00 → 1.25 → 1.67, and the loan never moves.
std::vector<Donem> ucDonem() {
    // Account 300 stays at -1000 in all three periods while 100 and 500 change each time, so it is
    // the only account that can come out as dormant once three periods exist.
    return {test::donem({satir("100", 2000), satir("300", -1000), satir("500", -1000)}, "a",
                        "2024-12-31"),
            test::donem({satir("100", 1800), satir("300", -1000), satir("500", -800)}, "b",
                        "2025-12-31"),
            test::donem({satir("100", 1600), satir("300", -1000), satir("500", -600)}, "c",
                        "2026-12-31")};
}

// The result of one verb run: its exit code and the text it wrote to each of the two streams.
struct Cikti {
    int kod;
    std::string out;
    std::string err;
};

// Each test gets its own temporary folder, so verbs read real files from disk rather than
// in-memory periods.
class UyariFiilleri : public ::testing::Test {
protected:
    // Each period is written as its JSON document under its id, so ids must differ within one call
    // or a later period replaces an earlier file; the paths come back in input order, which need
    // not be period order.
    std::vector<std::string> yaz(const std::vector<Donem>& donemler) {
        std::vector<std::string> dosyalar;
        for (const Donem& d : donemler) {
            const auto yol = klasor / (d.id + ".json");
            // The unnamed stream is flushed and closed at the end of this statement, before any
            // verb opens the file.
            std::ofstream(yol) << donemJsona(d).dump();
            dosyalar.push_back(yol.string());
        }
        return dosyalar;
    }
    // Works with any verb taking (files, options, out, err) and returning an exit code, so both
    // the warnings verb and the dashboard verb share this harness.
    template <typename F> Cikti calistir(F fiil, const std::vector<Donem>& d, PanoSecenekleri s) {
        std::ostringstream out;
        std::ostringstream err;
        const int kod = fiil(yaz(d), s, out, err);
        return {kod, out.str(), err.str()};
    }
    // Lives as long as the fixture, so the written files stay readable for every call made within
    // one test.
    test::GeciciKlasor klasor;
};

TEST_F(UyariFiilleri, ThreePeriodsGiveTheirWarningsInLevelOrder) {
    // The options are positional: JSON output on, no language given, and no chosen period.
    const Cikti c = calistir(fiilUyarilar, ucDonem(), {true, "", std::nullopt});
    ASSERT_EQ(c.kod, 0) << c.err;
    const json j = json::parse(c.out);
    struct Beklenen {
        const char* id;
        const char* seviye;
        const char* ozet;
        const char* tahmin; // start of the Turkish projection, or null
    };
    // The order here is the order the verb must emit: both "uyari" entries before the "izle" ones.
    // The projection 3.0 matches a straight line: the current ratio loses 0.2 a period, and 1.60 −
    // 3 × 0.20 reaches the 1.00 threshold; equity of 600 losing 200 a period likewise reaches zero
    // after 3.0.
    const Beklenen beklenen[] = {
        {"cariDusus", "uyari",
         "Cari oran 2,00 → 1,80 → 1,60. Dönen varlık, kısa vadeli borcu karşılıyor ama eğilim "
         "aşağı.",
         "Bu hız aynen sürerse yaklaşık 3,0 dönem sonra eşiğe iner"},
        {"ozkaynakErimesi", "uyari", "Özkaynak dönemler boyunca azalıyor (son: 600,00 ₺).",
         "Bu hız aynen sürerse yaklaşık 3,0 dönem sonra"},
        // 200 a year is 16.67 a month: 1,600 lasts 96 months, so only watched.
        {"nakitTukenisi", "izle", "Hazır değerler + menkul kıymetler 2.000 → 1.800 → 1.600 ₺.",
         "Bu hız sürerse nakit yaklaşık 8,0 dönem (96 ay) içinde tükenir"},
        {"borcArtisi", "izle", "Borç / özkaynak 1,00 → 1,25 → 1,67 kat.", nullptr},
        {"durgunHesap", "izle",
         "1 hesabın bakiyesi 3 dönemdir hiç değişmemiş. Unutulmuş avans, tahsil edilemeyen alacak "
         "ya da kapanmamış geçici hesap olabilir.",
         nullptr},
    };
    const json& uyarilar = j.at("uyarilar");
    // The exact count means no sixth warning may appear for these periods; the dump shows the full
    // list when it fails.
    ASSERT_EQ(uyarilar.size(), std::size(beklenen)) << uyarilar.dump(1);
    for (std::size_t i = 0; i < std::size(beklenen); ++i) {
        const json& u = uyarilar[i];
        SCOPED_TRACE(beklenen[i].id);
        EXPECT_EQ(u.at("id"), beklenen[i].id);
        EXPECT_EQ(u.at("seviye"), beklenen[i].seviye);
        EXPECT_EQ(u.at("ozet").at("tr"), beklenen[i].ozet);
        // rfind with position 0 is a starts-with check, so only the opening of the projection text
        // is pinned and its tail may change.
        if (beklenen[i].tahmin != nullptr)
            EXPECT_EQ(u.at("tahmin").at("tr").get<std::string>().rfind(beklenen[i].tahmin, 0), 0u)
                << u.at("tahmin");
        else
            EXPECT_TRUE(u.at("tahmin").is_null());
    }
    // Trend points are labelled by each period's end date as year/month, not by the period ids
    // "a", "b", "c".
    EXPECT_EQ(uyarilar[0].at("egilim"),
              json::parse(R"([{"donem":"2024/12","deger":2.0},{"donem":"2025/12","deger":1.8},
                              {"donem":"2026/12","deger":1.6}])"));
    EXPECT_EQ(uyarilar[0].at("ozet").at("en"),
              "Current ratio 2.00 → 1.80 → 1.60. Still covered, but the trend is down.");
    EXPECT_EQ(uyarilar[2].at("tahmin").at("en").get<std::string>().rfind(
                  "At this pace cash runs out in about 8.0 period(s) (96 months)", 0),
              0u);
    // The dormant loan is listed with its name from the chart and its balance as a positive 1,000,
    // although its row holds -1000.
    EXPECT_EQ(uyarilar[4].at("hesaplar"),
              json::parse(R"([{"kod":"300","ad":"Banka Kredileri","deger":1000.0}])"));

    // The largest changes are information, apart from the warnings.
    const json& degisen = j.at("enCokDegisen");
    // Only two accounts qualify because the loan never moved; the first listed is the one with
    // change -200.
    ASSERT_TRUE(degisen.is_object());
    EXPECT_EQ(degisen.at("hesaplar").size(), 2u);
    EXPECT_EQ(degisen.at("hesaplar")[0].at("deger"), -200.0);

    // The same periods as an English text table, where each level shows as a bracketed tag and the
    // largest changes appear as a watched item.
    const Cikti tablo = calistir(fiilUyarilar, ucDonem(), {false, "en", std::nullopt});
    ASSERT_EQ(tablo.kod, 0) << tablo.err;
    EXPECT_NE(tablo.out.find("[warning] Short-term liquidity is weakening"), std::string::npos)
        << tablo.out;
    EXPECT_NE(tablo.out.find("[watch] Top 10 accounts by change"), std::string::npos);
}

TEST_F(UyariFiilleri, TheDashboardComparesWithThePeriodBefore) {
    // The third option picks the dashboard period by its display name; the period just before it
    // becomes the comparison.
    const Cikti c = calistir(fiilPano, ucDonem(), {true, "", "2025/12"});
    ASSERT_EQ(c.kod, 0) << c.err;
    const json j = json::parse(c.out);
    EXPECT_EQ(j.at("donemAdi"), "2025/12");
    EXPECT_EQ(j.at("karsiAdi"), "2024/12");
    const json& k = j.at("kutular");
    // The dashboard always holds eight boxes here, whether or not a value could be computed for
    // each.
    ASSERT_EQ(k.size(), 8u);
    // Total assets 2,000 → 1,800 is -10 %; no sales, so no change there.
    EXPECT_EQ(k[0].at("id"), "toplamAktif");
    EXPECT_NEAR(k[0].at("degisim").get<double>(), -0.1, 1e-12);
    EXPECT_EQ(k[0].at("durum"), "dikkat");
    EXPECT_TRUE(k[1].at("degisim").is_null());
    EXPECT_EQ(k[1].at("durum"), "notr");
    // Current ratio 1,800 ÷ 1,000 = 1.8, and against 2.0 in the period before that is (1.8 − 2.0)
    // ÷ 2.0 = -0.1.
    EXPECT_EQ(k[4].at("id"), "cariOran");
    EXPECT_NEAR(k[4].at("deger").get<double>(), 1.8, 1e-12);
    EXPECT_NEAR(k[4].at("degisim").get<double>(), -0.1, 1e-12);
    EXPECT_TRUE(k[6].at("deger").is_null()) << "no sales, no net margin";
    EXPECT_FALSE(k[6].at("dipnot").is_null());

    // The largest account is cash at 1,800, and its ratio of change is (1,800 − 2,000) ÷ 2,000 =
    // -0.1.
    EXPECT_EQ(j.at("enBuyuk")[0].at("kod"), "100");
    EXPECT_NEAR(j.at("enBuyuk")[0].at("oran").get<double>(), -0.1, 1e-12);
    ASSERT_EQ(j.at("enCokDegisen").size(), 2u) << "the loan did not move";
    EXPECT_EQ(j.at("enCokDegisen")[0].at("degisim"), -200.0);
    // The trend keeps all three periods even though the dashboard is set on the middle one.
    EXPECT_EQ(j.at("trend").size(), 3u);
    // Two periods still raise the trend warnings; the dormant account needs three.
    EXPECT_EQ(j.at("uyari").at("erken"), 5u);

    // A period can also be chosen by its id; the earliest one has nothing to compare with, so the
    // comparison name is empty, no change list is built and changes are null.
    const Cikti ilk = calistir(fiilPano, ucDonem(), {true, "", "a"});
    const json i = json::parse(ilk.out);
    EXPECT_EQ(i.at("karsiAdi"), "");
    EXPECT_TRUE(i.at("enCokDegisen").empty());
    EXPECT_TRUE(i.at("kutular")[0].at("degisim").is_null());

    // A name that matches no period ends with exit code 2 and a message on err instead of output.
    const Cikti yok = calistir(fiilPano, ucDonem(), {true, "", "2030/01"});
    EXPECT_EQ(yok.kod, 2);
    EXPECT_NE(yok.err.find("Dönem bulunamadı"), std::string::npos);
}

TEST(ErkenUyari, MonthCountsThatDifferKeepIncomeFiguresUncompared) {
    // A 12-month period followed by a 3-month one; panoOzeti is asked to summarise the second
    // against the whole list.
    const std::vector<DonemAnalizi> a = {
        test::analiz({satir("100", 500), satir("600", -1000), satir("621", 500)}, "y", "2025-12-31",
                     12),
        test::analiz({satir("100", 300), satir("600", -400), satir("621", 100)}, "c", "2026-03-31",
                     3)};
    const PanoOzeti o = panoOzeti(a, a[1]);
    ASSERT_TRUE(o.uzunlukNotu.has_value());
    // The note names the current period first and the compared one second, each with its month
    // count.
    EXPECT_EQ(o.uzunlukNotu->tr, "Dönem uzunlukları farklı (2026/03: 3 ay · 2025/12: 12 ay) — "
                                 "gelir tablosu kalemleri karşılaştırılmadı.");
    // Box 1 is left without a change and carries the same length note as its footnote, while box 0
    // is still compared.
    EXPECT_TRUE(o.kutular[1].degisim.has_value() == false);
    EXPECT_EQ(o.kutular[1].dipnot, o.uzunlukNotu);
    EXPECT_TRUE(o.kutular[0].degisim.has_value()) << "balances are still compared";
}

// Accounts whose change from an empty period is each of `degisimler`.
std::vector<DonemAnalizi> degisenler(const std::vector<double>& degisimler) {
    // One code per change, so callers pass at most ten changes.
    static const char* const kodlar[] = {"100", "101", "102", "108", "110",
                                         "111", "112", "118", "120", "121"};
    std::vector<MizanSatiri> son;
    for (std::size_t i = 0; i < degisimler.size(); ++i)
        son.push_back(satir(kodlar[i], degisimler[i]));
    // The first period holds only a zero row for 500, so every account's change equals its balance
    // in the second period.
    return {test::analiz({satir("500", 0)}, "a", "2025-12-31"),
            test::analiz(son, "b", "2026-12-31")};
}

// A linear search by id; the returned pointer points into the vector, so the vector must outlive
// it, and null means no warning with that id.
const ErkenUyari* bul(const std::vector<ErkenUyari>& u, std::string_view id) {
    for (const ErkenUyari& x : u)
        if (x.id == id) return &x;
    return nullptr;
}

TEST(ErkenUyari, TheOutlierFenceNeedsEightSpreadChanges) {
    // Eight changes with the 100 at position eight, which is code "118" in the table.
    const std::vector<ErkenUyari> yuz = erkenUyarilar(degisenler({1, 2, 3, 4, 5, 6, 7, 100}));
    const ErkenUyari* a = bul(yuz, "aykiriDegisim");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->hesaplar.size(), 1u);
    EXPECT_EQ(a->hesaplar[0].kod, "118");
    EXPECT_EQ(a->hesaplar[0].deger, 100);
    // Q1 = 2, Q3 = 6: the fence is 6 + 1.5 × 4 = 12.
    EXPECT_NE(a->ozet.tr.find("(eşik 12 ₺)"), std::string::npos) << a->ozet.tr;
    // The DAX measure reaches the prior period with DATEADD over one month back and must not use
    // PREVIOUSPERIOD.
    ASSERT_TRUE(a->dax.has_value());
    EXPECT_EQ(a->dax->find("PREVIOUSPERIOD"), std::string::npos);
    EXPECT_NE(a->dax->find("DATEADD(Donem[Tarih], -1, MONTH)"), std::string::npos);

    // Seven values are one too few, and eight equal values have no spread, so neither raises the
    // outlier warning.
    for (const std::vector<double>& hic :
         {std::vector<double>{1, 2, 3, 4, 5, 6, 100}, std::vector<double>(8, 50.0)})
        EXPECT_EQ(bul(erkenUyarilar(degisenler(hic)), "aykiriDegisim"), nullptr) << hic.size();
}

TEST(ErkenUyari, DormantAccountsNeedThreePeriods) {
    // Accounts 126 and 127 keep their balances every period while cash changes; 500 is set to −250
    // − cash − 0.5 so each period's rows sum to zero.
    const auto donem = [](const char* id, const char* bitis, double kasa) {
        return test::analiz({satir("100", kasa), satir("126", 250), satir("127", 0.5),
                             satir("500", -250 - kasa - 0.5)},
                            id, bitis);
    };
    const std::vector<DonemAnalizi> iki = {donem("a", "2024-12-31", 10),
                                           donem("b", "2025-12-31", 20)};
    // With two periods no account can be dormant yet.
    EXPECT_EQ(bul(erkenUyarilar(iki), "durgunHesap"), nullptr);
    // A copy of the two periods plus a third, so only the period count differs from the case
    // before.
    std::vector<DonemAnalizi> uc = iki;
    uc.push_back(donem("c", "2026-12-31", 30));
    const std::vector<ErkenUyari> u = erkenUyarilar(uc);
    const ErkenUyari* d = bul(u, "durgunHesap");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->hesaplar.size(), 1u) << "under 1 is left out";
    EXPECT_EQ(d->hesaplar[0].kod, "126");
}

// Sales 1,000, cost 500, general expenses 250, finance costs 100: operating
// profit 250 covers interest 2.5 times.
TEST(ErkenUyari, OnePeriodCanRaiseTheInterestWarning) {
    const std::vector<DonemAnalizi> bir = {
        test::analiz({satir("100", 150), satir("600", -1000), satir("621", 500), satir("632", 250),
                      satir("660", 100)})};
    const std::vector<ErkenUyari> u = erkenUyarilar(bir);
    // A single period gives exactly one warning, this one.
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(u[0].id, "faizKarsilama");
    EXPECT_EQ(u[0].seviye, "izle");
    // Operating profit 250 over finance costs 100 gives 2.50, printed with a decimal comma.
    EXPECT_EQ(u[0].ozet.tr, "Faaliyet kârı, finansman giderinin 2,50 katı.");
    // Largest changes need a prior period, so one period gives none.
    EXPECT_FALSE(enCokDegisenler(bir).has_value());
    // The dashboard over that same period counts the one early warning.
    EXPECT_EQ(panoOzeti(bir, bir[0]).uyari.erken, 1u);
}

TEST(ErkenUyari, TextsThatClaimAFallNeedAFallingSeries) {
    // Current ratio (cash ÷ loan of 1,000) and equity (cash − loan).
    const auto seri = [](std::vector<double> kasalar) {
        std::vector<DonemAnalizi> a;
        // Each period takes the next year from 2020 as both its id and the year of its end date.
        int yil = 2020;
        for (const double k : kasalar) {
            const std::string y = std::to_string(yil++);
            // The 500 row is 1000 − cash, so cash, loan and equity rows sum to zero; with cash
            // 1,450 the current ratio is 1.45 and equity 450.
            a.push_back(test::analiz({satir("100", k), satir("300", -1000), satir("500", 1000 - k)},
                                     y, y + "-12-31"));
        }
        return erkenUyarilar(a);
    };
    struct Durum {
        std::vector<double> kasalar;
        bool cari;
        bool ozkaynak;
    };
    for (const Durum& d : std::initializer_list<Durum>{
             {{1400, 1400}, false, false},             // flat under 1.5: no trend to claim
             {{1450, 1400}, true, true},               // 1.45 → 1.40 falls
             {{1500, 3000, 1000, 1600}, false, false}, // negative slope, but ends higher
             {{1400, 1399.99}, false, true},           // equity falls a kuruş, the ratio 0.00001
             {{900, 950}, true, true},                 // under 1 and negative equity need no trend
         }) {
        // Each case expects the current-ratio and equity warnings separately; the failure message
        // shows the last cash value to tell cases apart.
        const std::vector<ErkenUyari> u = seri(d.kasalar);
        EXPECT_EQ(bul(u, "cariDusus") != nullptr, d.cari) << d.kasalar.back();
        EXPECT_EQ(bul(u, "ozkaynakErimesi") != nullptr, d.ozkaynak) << d.kasalar.back();
    }
}

TEST(ErkenUyari, SlopeAndProjection) {
    const double artan[] = {1, 2, 3};
    // egim gives the slope over the period index: 1, 2, 3 rises by one per step.
    EXPECT_DOUBLE_EQ(egim(artan), 1);
    const double tek[] = {5};
    // A single value has no slope and gives 0.
    EXPECT_EQ(egim(tek), 0);
    const double cari[] = {2.0, 1.8, 1.6};
    // Slope −0.2 from 1.6 down to threshold 1 takes (1.6 − 1) ÷ 0.2 = 3.0 periods.
    EXPECT_NEAR(*esigeKalan(cari, 1), 3.0, 1e-9);
    const double iki[] = {2.0, 1.8};
    EXPECT_FALSE(esigeKalan(iki, 1).has_value()) << "three values are needed";
    const double altinda[] = {2.0, 1.0, 0.5};
    // The last value 0.5 is already under 1, so zero periods remain.
    EXPECT_EQ(esigeKalan(altinda, 1), 0.0);
    const double yukselen[] = {1.0, 1.5, 2.0};
    // A rising series never reaches the threshold, so there is no projection.
    EXPECT_FALSE(esigeKalan(yukselen, 1).has_value());
}

} // namespace
} // namespace dengemat
