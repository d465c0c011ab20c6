// Ratios, DuPont and findings: trial balance in, values and texts out.
#include "analysis/bulgular.h"
#include "analysis/oranlar.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <random>

#include "yardimci.h"

namespace dengemat {
namespace {

using test::satir;

// A balanced company: assets 1,000 = liabilities 500 + equity 300 + profit 200.
std::vector<MizanSatiri> temelMizan() {
    // Debit balances are positive and credit balances negative, so the rows sum to zero: 1,000 of
    // assets, -800 on 320, 300, 400 and 500, and -200 from the income rows (600 at -1,200 against
    // 700 + 200 + 100).
    return {satir("100", 50),   satir("102", 100),   satir("120", 300),  satir("153", 200),
            satir("253", 350),  satir("320", -250),  satir("300", -150), satir("400", -100),
            satir("500", -300), satir("600", -1200), satir("621", 700),  satir("632", 200),
            satir("660", 100)};
}

// The mizan with some rows replaced or added (by code) and others removed.
std::vector<MizanSatiri> degistir(std::vector<MizanSatiri> m, std::vector<MizanSatiri> yeni,
                                  std::vector<std::string> cikar = {}) {
    // Each replacement first erases every row with its code and then appends, so a code is never
    // doubled. A replaced row moves to the end of the list.
    for (const MizanSatiri& y : yeni) {
        std::erase_if(m, [&](const MizanSatiri& s) { return s.kod == y.kod; });
        m.push_back(y);
    }
    // Removals run after the additions, so a code named in both lists ends up absent.
    for (const std::string& kod : cikar)
        std::erase_if(m, [&](const MizanSatiri& s) { return s.kod == kod; });
    return m;
}

// Linear search by id. A missing id throws rather than returning a default, so the test stops and
// names the ratio.
const OranSonucu& oran(const OranSeti& set, std::string_view id) {
    for (const OranSonucu& o : set.oranlar)
        if (o.id == id) return o;
    throw std::runtime_error("no ratio " + std::string(id));
}

TEST(Oranlar, TheBaseAndEveryRatioOfABalancedCompany) {
    const DonemAnalizi a = test::analiz(temelMizan());
    const OranSeti set = oranlariHesapla(a);
    const OranTemeli& t = set.temel;
    // Current assets are 100 + 102 + 120 + 153 = 50 + 100 + 300 + 200.
    EXPECT_EQ(t.donenVarlik, 650);
    EXPECT_EQ(t.toplamAktif, 1000);
    // Short-term liabilities are 320 and 300, 250 + 150. The financial debt below is 300 and 400,
    // 150 + 100.
    EXPECT_EQ(t.kvyk, 400);
    // Equity is capital 300 plus the unclosed period profit 200.
    EXPECT_EQ(t.ozkaynak, 500);
    EXPECT_EQ(t.maliBorc, 250);
    EXPECT_EQ(t.smm, 700);
    EXPECT_EQ(t.finansmanGideri, 100);
    // 1,200 sales less 700 and 200 of costs leaves 300; the 660 finance cost of 100 is not
    // deducted here.
    EXPECT_EQ(t.faaliyetKari, 300);
    EXPECT_EQ(t.birikmisKar, 200) << "the period result in group 59";
    // The loop below compares by index, so both the count and the order of the 22 ratios are part
    // of the contract.
    ASSERT_EQ(set.oranlar.size(), 22u);

    struct Beklenen {
        std::string_view id;
        double deger;
        std::string_view durum;
    };
    // Worked from the base above. Current 650/400 = 1.625, acid test (650-200)/400, cash 150/400,
    // fixed assets over equity 350/500, interest cover 300/100. Altman uses 250, 200 and 300 over
    // 1,000 and 500/500 for the last term. Receivable days are 300 × 365 / 1,200 = 91.25.
    const Beklenen beklenenler[] = {
        {"cariOran", 1.625, "iyi"},
        {"asitTest", 1.125, "iyi"},
        {"nakitOran", 0.375, "iyi"},
        {"netIsletmeSermayesi", 250, "iyi"},
        {"kaldirac", 0.5, "iyi"},
        {"ozkaynakOrani", 0.5, "iyi"},
        {"borcOzkaynak", 1, "iyi"},
        {"finansalBorcOzkaynak", 0.5, "iyi"},
        {"duranVarlikOzkaynak", 0.7, "iyi"},
        {"altmanZ", 6.56 * 0.25 + 3.26 * 0.2 + 6.72 * 0.3 + 1.05, "iyi"},
        {"faizKarsilama", 3, "iyi"},
        {"stokDevir", 3.5, "notr"},
        {"stokGun", 200 * 365.0 / 700, "notr"},
        {"alacakGun", 91.25, "notr"},
        {"borcGun", 250 * 365.0 / 700, "notr"},
        {"nakitDonusum", 200 * 365.0 / 700 + 91.25 - 250 * 365.0 / 700, "notr"},
        {"aktifDevir", 1.2, "notr"},
        {"brutMarj", 500.0 / 1200, "notr"},
        {"faaliyetMarj", 0.25, "notr"},
        {"netMarj", 200.0 / 1200, "notr"},
        {"roa", 0.2, "notr"},
        {"roe", 0.4, "notr"},
    };
    for (std::size_t i = 0; i < std::size(beklenenler); ++i) {
        const Beklenen& b = beklenenler[i];
        const OranSonucu& o = set.oranlar[i];
        EXPECT_EQ(o.id, b.id) << "list order";
        ASSERT_TRUE(o.deger.has_value()) << b.id;
        // The 1e-9 tolerance covers the fractional values such as 500/1200 and the day counts over
        // 700.
        EXPECT_NEAR(*o.deger, b.deger, 1e-9) << b.id;
        EXPECT_EQ(o.durum, b.durum) << b.id;
        // A ratio that has a value carries no reason text; reasons are reserved for empty ratios.
        EXPECT_FALSE(o.sebep.has_value()) << b.id;
    }
    EXPECT_EQ(oran(set, "cariOran").yorum->en,
              "Rule of thumb: 1.5+ comfortable; below 1 signals short-term pressure");

    // DuPont works from the same base struct, not from the ratio list. Its product must match its
    // own ROE, here 200/500 = 0.4.
    const DuPontSonucu d = duPontHesapla(t);
    ASSERT_TRUE(d.carpim && d.roe);
    EXPECT_NEAR(*d.carpim, *d.roe, 1e-12);
    EXPECT_NEAR(*d.roe, 0.4, 1e-12);
    EXPECT_FALSE(d.sebep.has_value());
}

// The edge cases of the bands, the reasons and the month count.
TEST(Oranlar, EmptyValuesCarryTheirReasonAndBandsTheirEdges) {
    // Each case names the trial balance, the month count passed to the analysis, one ratio and its
    // expected value, status and text.
    struct Durum {
        const char* ad;
        std::vector<MizanSatiri> mizan;
        std::optional<int> ay;
        std::string_view id;
        std::optional<double> deger;
        std::string_view durum;
        std::string_view sebepVeyaYorum; // Turkish text, "" for none
    };
    const auto m = temelMizan();
    // "six months" annualises asset turnover, 1,200/1,000 × 12/6 = 2.4. Month counts 0 and 13 both
    // fall back to 12. For equity -200, 500 becomes 400 and cash at bank -300, so equity is -400 +
    // 200. Debt over equity still yields 500/-200 = -2.5 as weak, while ROE is left empty. The 1.5
    // case sets 100 to 0, so 600/400 sits exactly on the band edge and still reads good. The loss
    // case gives 1,200 - 700 - 1,000 - 100 = -600, a margin of -0.5.
    const Durum durumlar[] = {
        {"no current liabilities", degistir(m, {satir("500", -700)}, {"320", "300"}), 12,
         "cariOran", std::nullopt, "notr", "Kısa vadeli yabancı kaynak sıfır — oran tanımsız"},
        {"six months", m, 6, "aktifDevir", 2.4, "notr", ""},
        {"ay 0 reads as 12", m, 0, "aktifDevir", 1.2, "notr", ""},
        {"ay 13 as 12", m, 13, "aktifDevir", 1.2, "notr", ""},
        {"no cost of sales", degistir(m, {satir("632", 900)}, {"621"}), 12, "stokDevir",
         std::nullopt, "notr", "Satışların maliyeti yok (62 grubu boş) — oran tanımsız"},
        {"no inventory", degistir(m, {satir("100", 250)}, {"153"}), 12, "stokDevir", std::nullopt,
         "notr", "Stok yok — oran tanımsız"},
        {"no sales: cycle empty for sales", degistir(m, {satir("500", -1500)}, {"600"}), 12,
         "nakitDonusum", std::nullopt, "notr", "Net satış yok — oran tanımsız"},
        {"sales, no cost: cycle empty for cost", degistir(m, {satir("632", 900)}, {"621"}), 12,
         "nakitDonusum", std::nullopt, "notr",
         "Satışların maliyeti yok (62 grubu boş) — oran tanımsız"},
        {"equity 0", degistir(m, {satir("500", 200)}), 12, "borcOzkaynak", std::nullopt, "notr",
         "Özkaynak sıfır — oran tanımsız"},
        {"equity -200: a value, weak", degistir(m, {satir("500", 400), satir("102", -300)}), 12,
         "borcOzkaynak", 500.0 / -200, "zayif", "Özkaynak eksi: oran anlamını yitirir"},
        {"equity -200: no ROE", degistir(m, {satir("500", 400), satir("102", -300)}), 12, "roe",
         std::nullopt, "notr", "Özkaynak eksi — ROE anlamsız"},
        {"equity 0: no ROE", degistir(m, {satir("500", 200)}), 12, "roe", std::nullopt, "notr",
         "Özkaynak sıfır — oran tanımsız"},
        {"negative working capital", degistir(m, {satir("320", -660)}, {"300"}), 12,
         "netIsletmeSermayesi", -10, "zayif",
         "Negatif: kısa vadeli borçlar dönen varlıkları aşıyor"},
        {"no liabilities: Z'' empty", degistir(m, {satir("500", -800)}, {"320", "300", "400"}), 12,
         "altmanZ", std::nullopt, "notr", "Yabancı kaynak yok — X4 tanımsız"},
        {"no assets: Z'' empty for assets",
         {satir("500", -100), satir("600", 100)},
         12,
         "altmanZ",
         std::nullopt,
         "notr",
         "Toplam aktif sıfır — oran tanımsız"},
        {"no finance costs", degistir(m, {satir("632", 300)}, {"660"}), 12, "faizKarsilama",
         std::nullopt, "notr", "Finansman gideri yok (66 grubu boş) — faiz yükü yok"},
        {"current ratio exactly 1.5", degistir(m, {satir("100", 0), satir("500", -250)}), 12,
         "cariOran", 1.5, "iyi",
         "Genel kabul: 1,5 ve üstü rahat; 1'in altı kısa vadeli borç baskısı"},
        {"loss makes the margin weak", degistir(m, {satir("632", 1000)}), 12, "netMarj",
         -600.0 / 1200, "zayif", ""},
    };
    for (const Durum& d : durumlar) {
        // The month count is the only input that varies besides the trial balance.
        const OranSeti set = oranlariHesapla(test::analiz(d.mizan, "d", "2026-12-31", d.ay));
        const OranSonucu& o = oran(set, d.id);
        if (d.deger) {
            ASSERT_TRUE(o.deger.has_value()) << d.ad;
            EXPECT_NEAR(*o.deger, *d.deger, 1e-9) << d.ad;
        } else {
            // gtest evaluates the streamed message only when the check fails, that is when a value
            // exists, so dereferencing it there is valid.
            EXPECT_FALSE(o.deger.has_value()) << d.ad << ": " << *o.deger;
        }
        EXPECT_EQ(o.durum, d.durum) << d.ad;
        // The reason wins over the comment, so one expected string checks whichever text the ratio
        // shows.
        const std::string metin = o.sebep ? o.sebep->tr : o.yorum ? o.yorum->tr : "";
        EXPECT_EQ(metin, d.sebepVeyaYorum) << d.ad;
    }
}

TEST(Oranlar, NoValueIsMinusZeroAndHugeOrTinyAmountsStayFinite) {
    // Scaling by 0.0 turns credit balances into -0.0, which is the case the sign check below is
    // there to catch.
    for (const double olcek : {1e15, 1e-12, 0.0}) {
        std::vector<MizanSatiri> m = temelMizan();
        for (MizanSatiri& s : m) {
            s.bakiye *= olcek;
            // Debit and credit totals are dereferenced, so every row from satir must carry both.
            s.borc = *s.borc * olcek;
            s.alacak = *s.alacak * olcek;
        }
        const OranSeti set = oranlariHesapla(test::analiz(m));
        for (const OranSonucu& o : set.oranlar) {
            // An empty ratio must explain itself and stay neutral at any scale, including all
            // zeros.
            if (!o.deger) {
                EXPECT_TRUE(o.sebep.has_value()) << o.id << " at " << olcek;
                EXPECT_EQ(o.durum, "notr") << o.id;
                continue;
            }
            EXPECT_TRUE(std::isfinite(*o.deger)) << o.id;
            // -0.0 compares equal to 0, so signbit is needed to tell it apart.
            EXPECT_FALSE(*o.deger == 0 && std::signbit(*o.deger)) << o.id << " is -0";
        }
    }
    // Only class 8-9 rows: every ratio empty or zero, none fails.
    const OranSeti set = oranlariHesapla(test::analiz({satir("800", 5), satir("900", -5)}));
    // Class 8 and 9 rows feed no ratio, yet the list keeps all 22 entries.
    EXPECT_EQ(set.oranlar.size(), 22u);
    // Comparing the optional with 0.0 also requires a value, so working capital reads as 0 - 0
    // rather than empty.
    EXPECT_EQ(oran(set, "netIsletmeSermayesi").deger, 0.0);
}

// Over generated trial balances: DuPont's product is the ROE, every empty
// ratio says why, and findings keep their level order.
TEST(Oranlar, PropertiesOverGeneratedTrialBalances) {
    // A fixed seed makes the 300 rounds reproducible.
    std::mt19937 rastgele(20261216);
    const char* kodlar[] = {"100", "102", "120", "131", "153", "257", "253", "300", "320", "400",
                            "500", "501", "540", "590", "600", "621", "632", "660", "740"};
    // Zero rows is possible, so empty trial balances are covered too.
    std::uniform_int_distribution<int> kac(0, 12);
    std::uniform_real_distribution<double> tutar(-5000, 5000);
    for (int tur = 0; tur < 300; ++tur) {
        std::vector<MizanSatiri> m;
        double toplam = 0;
        for (int i = kac(rastgele); i > 0; --i) {
            // Amounts are rounded to whole kuruş, as in a real trial balance.
            const double b = std::round(tutar(rastgele) * 100) / 100;
            m.push_back(satir(kodlar[rastgele() % std::size(kodlar)], b));
            toplam += b;
        }
        // Only even rounds get a balancing 500 row. Odd rounds stay unbalanced, so the properties
        // must hold either way.
        if (tur % 2 == 0) m.push_back(satir("500", -std::round(toplam * 100) / 100));
        // The month count cycles through 1 to 12.
        const DonemAnalizi a = test::analiz(m, "d", "2026-06-30", 1 + tur % 12);
        const OranSeti set = oranlariHesapla(a);
        const DuPontSonucu d = duPontHesapla(set.temel);
        if (d.carpim && d.roe) {
            // The tolerance is absolute near zero and relative once |ROE| exceeds 1.
            EXPECT_NEAR(*d.carpim, *d.roe, 1e-9 * std::max(1.0, std::fabs(*d.roe)));
        }
        for (const OranSonucu& o : set.oranlar) {
            if (!o.deger) {
                EXPECT_TRUE(o.sebep && o.durum == "notr") << o.id;
            }
        }
        const std::vector<Bulgu> bulgular = bulgulariTopla(a, set.temel);
        // Any level other than critical or warning ranks last, with info.
        const auto sira = [](const Bulgu& b) {
            return b.seviye == "kritik" ? 0 : b.seviye == "uyari" ? 1 : 2;
        };
        // The ranks must never decrease along the list.
        for (std::size_t i = 1; i < bulgular.size(); ++i)
            EXPECT_LE(sira(bulgular[i - 1]), sira(bulgular[i]));
    }
}

std::vector<std::string> kimlikler(const std::vector<Bulgu>& bulgular) {
    std::vector<std::string> ids;
    for (const Bulgu& b : bulgular)
        ids.push_back(b.id);
    return ids;
}

// Findings are built from oranTemeliKur directly, with no patch rules unless given.
std::vector<Bulgu> bulgular(const std::vector<MizanSatiri>& m,
                            std::span<const YamaKurali> kurallar = {}) {
    const DonemAnalizi a = test::analiz(m);
    return bulgulariTopla(a, oranTemeliKur(a), kurallar);
}

// Capital 1,000 less 200 unpaid, legal reserves 100, a loss of 500 and no
// finance costs: equity 400 below half of 900.
std::vector<MizanSatiri> yariSermaye() {
    // Assets total 40 + 100 + 210 + 200 + 350 = 900. Equity is 1,000 - 200 + 100 - 500 = 400,
    // against (800 + 100)/2 = 450. Cash 40 keeps its share under 5 %. Removing 660 keeps finance
    // costs out of it, so only the capital check fires.
    return degistir(temelMizan(),
                    {satir("500", -1000), satir("501", 200), satir("540", -100), satir("632", 1000),
                     satir("120", 210), satir("100", 40)},
                    {"660"});
}

TEST(Bulgular, TheChecksRaiseWhatTheirCasesSay) {
    using V = std::vector<std::string>;
    const auto m = temelMizan();
    MizanSatiri kusurluBorc = satir("102", 100);
    // The balance stays 100, so debit minus credit misses it by 0.01 while the balance total still
    // nets to zero.
    kusurluBorc.borc = 100.01; // debit total one kuruş above credit
    MizanSatiri ikiKurus = satir("102", 100);
    ikiKurus.borc = 100.02;
    MizanSatiri borcsuz = satir("102", 100.02);
    // With the debit total unknown only the balance checks can run. The extra 0.02 unbalances both
    // the balance sum and the balance sheet.
    borcsuz.borc = std::nullopt;
    struct Durum {
        const char* ad;
        std::vector<MizanSatiri> mizan;
        V beklenen;
    };
    // The interest case gives 1,200 - 700 - 350.01 = 149.99, below 1.5 × 100, while exactly 150
    // raises nothing. In the equity -1 case, 300 + (1,200 - 700 - 801) = -1. Current assets of 650
    // against 751 + 150 raise cariDusuk. The half-capital check does not fire there.
    const Durum durumlar[] = {
        {"a healthy company raises nothing", m, {}},
        {"one kuruş apart never raises", degistir(m, {kusurluBorc}), {}},
        {"two kuruş apart always do", degistir(m, {ikiKurus}), {"mizanDenge"}},
        {"unknown totals skip the totals check",
         degistir(m, {borcsuz}),
         {"bakiyeDenge", "bilancoFark"}},
        {"cash in credit is critical",
         degistir(m, {satir("100", -50), satir("102", 200)}),
         {"ters-100"}},
        {"bank in credit: overdraft, not reversed",
         degistir(m, {satir("102", -100), satir("120", 500)}),
         {"bankaAlacak"}},
        {"a contra account in debit is fine",
         degistir(m, {satir("257", 0.5), satir("100", 49.5)}),
         {}},
        {"supplier in debit", degistir(m, {satir("320", 10), satir("300", -410)}), {"ters-320"}},
        {"cash at 5.0 % raises nothing", m, {}},
        {"cash at 5.1 %", degistir(m, {satir("100", 51), satir("102", 99)}), {"sisKasa"}},
        {"operating profit 149.99 against finance costs 100",
         degistir(m, {satir("632", 350.01), satir("500", -450.01)}),
         {"faizYuku"}},
        {"operating profit 150", degistir(m, {satir("632", 350), satir("500", -450)}), {}},
        {"shareholder receivable",
         degistir(m, {satir("131", 10), satir("120", 290)}),
         {"ortakAlacak"}},
        {"unallocated class 7", degistir(m, {satir("740", 30), satir("632", 170)}), {"yedi"}},
        {"closed to 690", degistir(m, {satir("690", 0.02), satir("100", 49.98)}), {"kapanis"}},
        {"half capital", yariSermaye(), {"ttk376"}},
        {"equity -1 raises only negative equity",
         degistir(m, {satir("632", 801), satir("320", -751)}, {"660"}),
         {"ozkaynakEksi", "cariDusuk"}},
        {"rows outside the chart",
         degistir(m, {MizanSatiri{"ABC", "Toplam", 0.0, 0.0, 0.0}}),
         {"tanimsiz"}},
    };
    // Vector equality checks the order of ids as well as their set.
    for (const Durum& d : durumlar)
        EXPECT_EQ(kimlikler(bulgular(d.mizan)), d.beklenen) << d.ad;
}

TEST(Bulgular, TextsAccountsAndActionsWordForWord) {
    const auto m = temelMizan();
    // 5.1 % cash: a full stop in both languages.
    const auto kasa = bulgular(degistir(m, {satir("100", 51), satir("102", 99)}));
    ASSERT_EQ(kasa.size(), 1u);
    EXPECT_EQ(kasa[0].aciklama.tr,
              "Kasa, toplam aktifin %5.1'i. Yüksek kasa bakiyesi incelemelerde sorgulanabilir.");
    EXPECT_EQ(kasa[0].aciklama.en,
              "Cash on hand is 5.1% of total assets; high balances may be questioned in audits.");
    EXPECT_EQ(kasa[0].seviye, "bilgi");
    EXPECT_EQ(kasa[0].hesap, "100");
    // The action list points at the one account the finding is about.
    EXPECT_EQ(kasa[0].eylemler, (std::vector<BulguEylemi>{{"hesap", "", "100"}}));

    const auto yari = bulgular(yariSermaye());
    ASSERT_EQ(yari.size(), 1u);
    // Amounts use the Turkish format with a decimal comma. The actions open the balance sheet and
    // the 500 and 540 accounts.
    EXPECT_EQ(yari[0].aciklama.tr, "Özkaynak 400,00 < (sermaye + yasal yedek) / 2 = 450,00 — TTK "
                                   "376/1 göstergesi. Bilgilendirme amaçlıdır.");
    EXPECT_EQ(yari[0].eylemler,
              (std::vector<BulguEylemi>{
                  {"ekran", "bilanco", ""}, {"hesap", "", "500"}, {"hesap", "", "540"}}));

    const auto ters = bulgular(degistir(m, {satir("100", -1234.5), satir("102", 1384.5)}));
    ASSERT_EQ(ters.size(), 1u);
    EXPECT_EQ(ters[0].baslik.tr, "100 Kasa: ters bakiye");
    // Turkish text uses a dot for thousands and a comma for decimals; the English line below swaps
    // them.
    EXPECT_EQ(ters[0].aciklama.tr, "Aktif hesap alacak bakiyesi veriyor (1.234,50).");
    EXPECT_EQ(ters[0].aciklama.en, "Asset account shows a credit balance (1,234.50).");
    EXPECT_EQ(ters[0].seviye, "kritik");

    // Sorted by level, stable within it: critical first.
    const auto karisik = bulgular(degistir(
        m, {satir("131", 10), satir("120", 290), satir("632", 801), satir("320", -751)}, {"660"}));
    // The expected order follows the level ranking and, within one level, the order the checks
    // raised them.
    EXPECT_EQ(kimlikler(karisik),
              (std::vector<std::string>{"ozkaynakEksi", "cariDusuk", "ortakAlacak"}));
    EXPECT_EQ(eylemEtiketi({"hesap", "", "102"}).tr, "102 hesap kartı");
    EXPECT_EQ(eylemEtiketi({"ekran", "veri", ""}).en, "Load trial balance again");
}

TEST(Bulgular, PatchRulesFireOnlyWhenEveryConditionHolds) {
    const auto m = temelMizan(); // 102 = 100, group 10 = 150, 600 = -1200
    // Each condition is parsed fresh from JSON, so a malformed one reaches the evaluator as
    // whatever yamaKosuluJsondan makes of it.
    const auto kosul = [](const char* metin) {
        return yamaKosuluJsondan(nlohmann::json::parse(metin));
    };
    struct Durum {
        const char* kosul;
        bool tutar;
    };
    // Equality accepts 100.004 but not 100.006 against 100. Group 10 is 50 + 100. The ratio 150
    // over class 1's 650 is about 0.2308, just above 0.23. An empty denominator group gives no
    // ratio and so fails. Sales in credit are not reversed. An absent 131 satisfies olmali false
    // but fails the default. Unknown operators, a missing or textual value, and unknown types
    // never hold.
    const Durum durumlar[] = {
        {R"({"tur":"bakiye","kod":"102","kar":"=","deger":100.004})", true},
        {R"({"tur":"bakiye","kod":"102","kar":"=","deger":100.006})", false},
        {R"({"tur":"bakiye","kod":"102","kar":"!=","deger":100.006})", true},
        {R"({"tur":"bakiye","kod":"102","kar":">=","deger":100})", true},
        {R"({"tur":"bakiye","kod":"102","kar":"<","deger":100})", false},
        {R"({"tur":"bakiye","kod":"999","kar":"<","deger":100})", false},
        {R"({"tur":"grupToplam","grup":"10","kar":"=","deger":150})", true},
        {R"({"tur":"oran","pay":"10","payda":"1","kar":">","deger":0.23})", true},
        {R"({"tur":"oran","pay":"10","payda":"11","kar":">","deger":0})", false},
        {R"({"tur":"tersBakiye","kod":"600"})", false},
        {R"({"tur":"hesapVar","kod":"131","olmali":false})", true},
        {R"({"tur":"hesapVar","kod":"131"})", false},
        {R"({"tur":"bakiye","kod":"102","kar":"~","deger":100})", false},
        {R"({"tur":"bakiye","kod":"102","kar":"="})", false},
        {R"({"tur":"bakiye","kod":"102","kar":"=","deger":"100"})", false},
        {R"({"tur":"formul","ifade":"1=1"})", false},
        {R"({"tur":"bilinmeyen"})", false},
    };
    const DonemAnalizi a = test::analiz(m);
    for (const Durum& d : durumlar) {
        // The same condition is checked both alone and inside a rule, so both paths must agree.
        EXPECT_EQ(kosulSaglaniyor(kosul(d.kosul), a.cozum), d.tutar) << d.kosul;
        YamaKurali r{"y1",       "k1",         "kritik", {"B", "T"},
                     {"A", "D"}, std::nullopt, "102",    {kosul(d.kosul)}};
        const auto b = bulgular(m, std::span<const YamaKurali>(&r, 1));
        EXPECT_EQ(b.size(), d.tutar ? 1u : 0u) << d.kosul;
        if (d.tutar) {
            // The finding id joins the rule and condition ids; its only action is the rule's
            // account.
            EXPECT_EQ(b[0].id, "yama:y1:k1");
            EXPECT_EQ(b[0].eylemler, (std::vector<BulguEylemi>{{"hesap", "", "102"}}));
        }
    }
    const YamaKurali bos{"y1", "bos", "uyari", {}, {}, std::nullopt, std::nullopt, {}};
    // A rule with no conditions never fires instead of firing vacuously.
    EXPECT_TRUE(bulgular(m, std::span<const YamaKurali>(&bos, 1)).empty()) << "no condition";
}

} // namespace
} // namespace dengemat
