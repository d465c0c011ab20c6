// The cash-flow statement: a worked pair, its notes, and reconciliation over
// generated pairs; the verb's pair choice and refusals.
#include "analysis/nakit_akis.h"
#include "app/fiil_nakit_akis.h"

#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analysis/analiz_json.h"
#include "ortak/gecici_klasor.h"
#include "workspace/kayitlar_json.h"
#include "workspace/tutar.h"
#include "yardimci.h"

namespace dengemat {
namespace {

using test::satir;

// Receivables +100, suppliers +100, a machine bought for 500, accumulated
// depreciation 1,000 → 1,300, a bank loan +200 and a profit of 400.
std::vector<MizanSatiri> acilis() {
    // Assets 500 + 200 + 1,000 − 1,000 = 700, matched by liabilities and equity of 300 + 100 +
    // 300.
    return {satir("100", 500),  satir("120", 200),  satir("253", 1000), satir("257", -1000),
            satir("300", -300), satir("320", -100), satir("500", -300)};
}
// Assets 900 + 300 + 1,500 − 1,300 = 1,400. The other side is 500 + 200 + 300 plus the 1,000 − 600
// = 400 unclosed profit, so it balances.
std::vector<MizanSatiri> kapanis() {
    return {satir("100", 900),   satir("120", 300),   satir("253", 1500),
            satir("257", -1300), satir("300", -500),  satir("320", -200),
            satir("500", -300),  satir("600", -1000), satir("621", 600)};
}

// Searches every section's rows. It returns nullptr when no row has the id, which lets a test
// check that a row is left out.
const NakitSatiri* satirBul(const NakitAkisTablosu& t, std::string_view id) {
    for (const NakitBolumu& b : t.bolumler)
        for (const NakitSatiri& s : b.satirlar)
            if (s.id == id) return &s;
    return nullptr;
}

TEST(NakitAkis, TheWorkedPairReconciles) {
    const DonemAnalizi once = test::analiz(acilis(), "a", "2025-12-31");
    const DonemAnalizi sonra = test::analiz(kapanis(), "b", "2026-12-31");
    const NakitAkisTablosu t = nakitAkisKur(once, sonra);
    EXPECT_EQ(t.netKar, 400);
    EXPECT_EQ(t.amortisman, 300);
    // Operating cash is profit 400 plus depreciation 300, less the receivables rise of 100, plus
    // the suppliers rise of 100: 700. With investing −500 and financing +200, the net change is
    // 400, matching cash moving from 500 to 900.
    EXPECT_EQ(t.isletme, 700);
    EXPECT_EQ(t.yatirim, -500);
    EXPECT_EQ(t.finansman, 200);
    EXPECT_EQ(t.netDegisim, 400);
    EXPECT_EQ(t.nakitBasi, 500);
    EXPECT_EQ(t.nakitSonu, 900);
    EXPECT_EQ(t.fark, 0);
    // gtest evaluates a streamed failure message only when the check fails, so front() is reached
    // only when notes exist.
    EXPECT_TRUE(t.uyarilar.empty()) << t.uyarilar.front().tr;
    ASSERT_EQ(t.bolumler.size(), 3u) << "no section D";

    struct Beklenen {
        std::string_view id;
        double tutar;
        int seviye;
    };
    // The two level-2 rows, −100 and +100, cancel to the 0 on isletmeSermayesi. The 400 profit
    // enters as oz59 and is taken back out by netKarCikar.
    for (const Beklenen& b : std::initializer_list<Beklenen>{{"is12", -100, 2},
                                                             {"is32", 100, 2},
                                                             {"ya25", -500, 1},
                                                             {"fi30", 200, 1},
                                                             {"oz59", 400, 1},
                                                             {"netKarCikar", -400, 1},
                                                             {"isletmeSermayesi", 0, 1}}) {
        const NakitSatiri* s = satirBul(t, b.id);
        ASSERT_NE(s, nullptr) << b.id;
        EXPECT_EQ(s->tutar, b.tutar) << b.id;
        EXPECT_EQ(s->seviye, b.seviye) << b.id;
    }
    EXPECT_EQ(satirBul(t, "oz50"), nullptr) << "unchanged capital is left out";
    const NakitSatiri* amortisman = satirBul(t, "amortisman");
    ASSERT_EQ(amortisman->hesaplar.size(), 1u);
    EXPECT_EQ(amortisman->hesaplar[0].kod, "257");
    EXPECT_EQ(amortisman->hesaplar[0].etki, 300);
    // The profit row is sourced from the synthetic 5DK account. Its prior figure is 0 because the
    // opening period has no class 6–7 balances.
    const NakitSatiri* kar = satirBul(t, "oz59");
    ASSERT_EQ(kar->hesaplar.size(), 1u);
    EXPECT_EQ(kar->hesaplar[0].ad.en, "5DK Period profit/loss (from income statement)");
    EXPECT_EQ(kar->hesaplar[0].onceki, 0);
}

TEST(NakitAkis, NotesInTheirOrder) {
    struct Durum {
        const char* ad;
        std::vector<MizanSatiri> once;
        std::string onceBitis;
        std::vector<MizanSatiri> sonra;
        std::string sonraBitis;
        std::vector<std::string> notlarinBasi; // Turkish, each note's start
    };
    // The extra 102 of 50 has no counterpart, so closing assets exceed the other side by 50 and
    // the reconciliation is off by −50.
    auto dengesiz = kapanis();
    dengesiz.push_back(satir("102", 50)); // assets 50 above liabilities
    // With the opening period 30 over as well, the difference is −(50 − 30) = −20. The earlier
    // period's note comes before the later one's.
    auto dengesizOnce = acilis();
    dengesizOnce.push_back(satir("102", 30));
    // Notes are matched by their Turkish start only, so the amounts and wording that follow can
    // change without breaking these cases.
    const Durum durumlar[] = {
        {"out of order",
         kapanis(),
         "2026-12-31",
         acilis(),
         "2025-12-31",
         {"Dönem sırası ters ya da aynı (2026/12 → 2025/12)"}},
        {"three months against twelve",
         acilis(),
         "2026-09-30",
         kapanis(),
         "2026-12-31",
         {"Bilanço aralığı 3 ay, cari gelir tablosu 12 ayı kapsıyor."}},
        {"unbalanced closing period",
         acilis(),
         "2025-12-31",
         dengesiz,
         "2026-12-31",
         {"2026/12 bilançosu denkleşmiyor (aktif − pasif = 50,00)",
          "Mutabakat farkı -50,00: bölümler toplamı"}},
        {"both unbalanced, earlier first",
         dengesizOnce,
         "2025-12-31",
         dengesiz,
         "2026-12-31",
         {"2025/12 bilançosu denkleşmiyor (aktif − pasif = 30,00)", "2026/12 bilançosu",
          "Mutabakat farkı -20,00"}},
        {"no cash accounts",
         {satir("120", 100), satir("500", -100)},
         "2025-12-31",
         {satir("120", 100), satir("500", -100)},
         "2026-12-31",
         {"İki dönemde de 10 Hazır Değerler grubunda hesap yok"}},
        {"post-closing",
         acilis(),
         "2025-12-31",
         {satir("100", 900), satir("120", 300), satir("253", 1500), satir("257", -1300),
          satir("300", -500), satir("320", -200), satir("500", -300), satir("590", -400)},
         "2026-12-31",
         {"Cari dönem mizanı kapanış sonrası"}},
    };
    // Checks the count first, with every note joined into the failure message, then each note's
    // start in order.
    for (const Durum& d : durumlar) {
        const NakitAkisTablosu t = nakitAkisKur(test::analiz(d.once, "a", d.onceBitis),
                                                test::analiz(d.sonra, "b", d.sonraBitis));
        ASSERT_EQ(t.uyarilar.size(), d.notlarinBasi.size()) << d.ad << ": " << [&] {
            std::string s;
            for (const auto& u : t.uyarilar)
                s += u.tr + " | ";
            return s;
        }();
        for (std::size_t i = 0; i < d.notlarinBasi.size(); ++i)
            EXPECT_EQ(t.uyarilar[i].tr.substr(0, d.notlarinBasi[i].size()), d.notlarinBasi[i])
                << d.ad;
    }
}

// Over generated balanced pairs the difference is zero and every account
// falls in exactly one place; an unbalanced closing period leaves minus its
// own difference.
TEST(NakitAkis, ReconcilesOverGeneratedPairs) {
    // The fixed seed makes the 200 generated pairs the same on every run.
    std::mt19937 rastgele(42);
    // 100 is left out of this list because each generated period ends with it as the balancing
    // line.
    const char* kodlar[] = {"101", "102", "108", "110", "120", "122", "131", "153", "159",
                            "180", "220", "240", "253", "257", "260", "280", "300", "320",
                            "331", "335", "360", "370", "381", "400", "420", "472", "500",
                            "540", "570", "580", "600", "621", "632", "660", "689", "770"};
    std::uniform_real_distribution<double> tutar(-10000, 10000);
    // Skips about a third of the codes and rounds each balance to cents. It then sets 100 to fazla
    // − toplam, so all balances sum to fazla; with fazla 0 the trial balance nets to zero.
    const auto uret = [&](double fazla) {
        std::vector<MizanSatiri> m;
        double toplam = 0;
        for (const char* kod : kodlar) {
            if (rastgele() % 3 == 0) continue;
            const double b = std::round(tutar(rastgele) * 100) / 100;
            m.push_back(satir(kod, b));
            toplam += b;
        }
        m.push_back(satir("100", std::round((fazla - toplam) * 100) / 100));
        return m;
    };
    for (int tur = 0; tur < 200; ++tur) {
        const DonemAnalizi once = test::analiz(uret(0), "a", "2025-12-31");
        // Every fourth round, the closing period sums to 12.34 instead of zero.
        const double fazla = tur % 4 == 0 ? 12.34 : 0;
        const DonemAnalizi sonra = test::analiz(uret(fazla), "b", "2026-12-31");
        const NakitAkisTablosu t = nakitAkisKur(once, sonra);
        if (fazla == 0) {
            EXPECT_NEAR(t.fark, 0, 0.005) << tur;
        } else {
            // An unbalanced closing period leaves a difference equal to minus its own
            // balance-sheet difference rounded to cents, and it raises the imbalance note.
            EXPECT_NEAR(t.fark, -kurusaYuvarla(sonra.bilanco.fark), 0.005) << tur;
            EXPECT_TRUE(std::any_of(t.uyarilar.begin(), t.uyarilar.end(), [](const auto& u) {
                return u.tr.starts_with("2026/12 bilançosu denkleşmiyor");
            }));
        }
        // Gathers the account codes behind every non-zero-level row except isletmeSermayesi,
        // together with the cash accounts. A code that appears twice fails the count check.
        std::multiset<std::string> yerlesen;
        for (const NakitBolumu& b : t.bolumler)
            for (const NakitSatiri& s : b.satirlar)
                if (s.seviye != 0 && s.id != "isletmeSermayesi")
                    for (const NakitHesapHareketi& h : s.hesaplar)
                        yerlesen.insert(h.kod);
        for (const NakitHesapHareketi& h : t.nakitHesaplari)
            yerlesen.insert(h.kod);
        for (const std::string& kod : yerlesen)
            EXPECT_EQ(yerlesen.count(kod), 1u) << kod;
    }
}

// Captures the verb's exit code and its two output streams.
struct Cikti {
    int kod;
    std::string out;
    std::string err;
};

class NakitAkisFiili : public ::testing::Test {
protected:
    void SetUp() override {
        // Writes one period as JSON into the temporary folder and returns its path. The stream is
        // a temporary, so the file is flushed and closed before the statement ends.
        const auto yaz = [this](const std::string& ad, const std::vector<MizanSatiri>& m,
                                const std::string& bitis) {
            const Donem d = test::donem(m, ad, bitis);
            std::ofstream(klasor / (ad + ".json")) << donemJsona(d).dump();
            return (klasor / (ad + ".json")).string();
        };
        // Period "a" (2025/12) comes first in the list and "b" (2026/12) second.
        dosyalar = {yaz("a", acilis(), "2025-12-31"), yaz("b", kapanis(), "2026-12-31")};
    }
    // Runs the verb on the current file list, with in-memory streams standing in for stdout and
    // stderr.
    Cikti calistir(NakitAkisSecenekleri s) {
        std::ostringstream out;
        std::ostringstream err;
        const int kod = fiilNakitAkis(dosyalar, s, out, err);
        return {kod, out.str(), err.str()};
    }
    test::GeciciKlasor klasor;
    std::vector<std::string> dosyalar;
};

TEST_F(NakitAkisFiili, PairsAndRefusals) {
    const Cikti json = calistir({true, "", std::nullopt, std::nullopt});
    ASSERT_EQ(json.kod, 0) << json.err;
    const auto j = nlohmann::json::parse(json.out);
    // With no periods named, the verb takes the last period and its prior. Its depreciation of 300
    // matches the worked pair.
    EXPECT_EQ(j.at("oncekiDonem"), "2025/12") << "the last period and its prior";
    EXPECT_EQ(j.at("fark"), 0.0);
    EXPECT_EQ(j.at("favokAmortismani"), 300.0);

    // A period can be named by its "2025/12" label or by its id "b".
    const Cikti tablo = calistir({false, "en", "2025/12", "b"});
    ASSERT_EQ(tablo.kod, 0) << tablo.err;
    EXPECT_NE(tablo.out.find("NET CHANGE IN CASH (A+B+C)"), std::string::npos);
    EXPECT_NE(tablo.out.find("A. CASH FLOWS FROM OPERATING ACTIVITIES"), std::string::npos);

    struct Ret {
        NakitAkisSecenekleri s;
        std::string hata;
    };
    // Each refusal exits with 2 and writes a bilingual line to stderr. Naming "a" twice is
    // reported by its label, 2025/12.
    for (const Ret& r : std::initializer_list<Ret>{
             {{true, "", "a", "a"},
              "İki farklı dönem seçin / Choose two different periods: 2025/12\n"},
             {{true, "", "a", std::nullopt},
              "--onceki ve --simdiki birlikte verilir / --onceki and --simdiki go together\n"},
             {{true, "", "a", "yok"}, "Dönem bulunamadı / Period not found: yok\n"}}) {
        const Cikti c = calistir(r.s);
        EXPECT_EQ(c.kod, 2);
        EXPECT_EQ(c.err, r.hata);
    }
    // With only one file left, the default pairing has no second period to use.
    dosyalar.pop_back();
    EXPECT_EQ(calistir({true, "", std::nullopt, std::nullopt}).err,
              "İkinci bir mizan gerekiyor / A second trial balance is needed\n");
}

} // namespace
} // namespace dengemat
