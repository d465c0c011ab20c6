// The budget of an evaluation (deadline, cancel flag, rows held) and many
// threads evaluating over one model at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "dax_model_yardimci.h"

namespace dengemat::dax {
namespace {

using test::deger;

// Eight nested iterations over eight rows: 16 million steps, far longer
// than any deadline below.
const std::string uzunIfade = "SUMX(Hareket, SUMX(Hareket, SUMX(Hareket, SUMX(Hareket, "
                              "SUMX(Hareket, SUMX(Hareket, SUMX(Hareket, SUMX(Hareket, "
                              "1))))))))";

TEST(DaxButce, IptalVeSure) {
    const std::atomic<bool> iptal{true};
    DaxButce iptalli;
    iptalli.iptal = &iptal;
    EXPECT_EQ(deger("1", test::ornekModel(), iptalli), "HATA: DAX: hesaplama iptal edildi");

    DaxButce gecmis;
    gecmis.sonAn = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    EXPECT_EQ(deger("1", test::ornekModel(), gecmis), "HATA: DAX: hesaplama süresi doldu");

    // The iterators look at the clock while they run.
    DaxButce kisa;
    kisa.sonAn = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    EXPECT_EQ(deger(uzunIfade, test::ornekModel(), kisa), "HATA: DAX: hesaplama süresi doldu");

    // IFERROR does not swallow a spent budget.
    kisa.sonAn = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    EXPECT_EQ(deger("IFERROR(" + uzunIfade + ", 1)", test::ornekModel(), kisa),
              "HATA: DAX: hesaplama süresi doldu");
}

// The flag is read while the evaluation runs, from another thread.
TEST(DaxButce, CalisirkenIptal) {
    std::atomic<bool> iptal{false};
    DaxButce butce;
    butce.iptal = &iptal;
    std::thread iptalEden([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        iptal = true;
    });
    EXPECT_EQ(deger(uzunIfade, test::ornekModel(), butce), "HATA: DAX: hesaplama iptal edildi");
    iptalEden.join();
}

TEST(DaxButce, SatirSiniri) {
    DaxButce butce;
    butce.enCokSatir = 4;
    EXPECT_EQ(deger("COUNTROWS(Hesap)", test::ornekModel(), butce), "s:4");
    EXPECT_EQ(deger("COUNTROWS(Hareket)", test::ornekModel(), butce),
              "HATA: DAX: ara tablo çok büyük (8 satır, sınır 4)");
    EXPECT_EQ(
        deger("CALCULATE(COUNTROWS(Hareket), Hesap[Kod] = \"100\")", test::ornekModel(), butce),
        "s:2");
}

// One model, eight threads, a mixed load (measures, context transition,
// grouping tables, collation, statistics, errors, a budget that runs out):
// every thread gets what one thread alone gets. CI runs this under
// ThreadSanitizer as well.
TEST(DaxButce, EszamanliDegerlendirme) {
    const std::vector<std::string> ifadeler = {
        "SUMX(Hesap, [Toplam])",
        "CALCULATE([Pay], Hesap[Sınıf] = \"1\")",
        "MINX(Donem, CALCULATE([Toplam], ALL(Hesap)))",
        "CALCULATE([Toplam], Hesap[Sınıf] IN {\"1\", \"6\"}, Donem[Yil] = 2026)",
        "SUMX(Hareket, IF(RELATED(Hesap[Sınıf]) = \"1\", Hareket[Tutar]))",
        "[Döngü1]",
        "[Bozuk]",
        "\"ç\" < \"d\"",
        "UPPER(\"istanbul ılık\") & LOWER(\"İSTANBUL\")",
        "CONCATENATEX(SUMMARIZECOLUMNS(Donem[Yil], Hesap[Sınıf], \"T\", [Toplam]), "
        "[Yil] & \"/\" & [Sınıf] & \"=\" & [T], \";\")",
        "COUNTROWS(SUMMARIZECOLUMNS(ROLLUPADDISSUBTOTAL(Hesap[Sınıf], \"A\"), \"T\", [Toplam]))",
        "MEDIANX(Hareket, Hareket[Tutar]) + STDEV.S(Hareket[Tutar])",
        "RANKX(ALL(Hesap), [Toplam])",
        "COUNTROWS(FILTER(GENERATESERIES(1, 100000), [Value] > 0))",
    };
    // The last one runs out of rows; the others are far inside the budget.
    DaxButce butce;
    butce.enCokSatir = 50'000;
    std::vector<std::string> beklenen;
    for (const std::string& ifade : ifadeler)
        beklenen.push_back(deger(ifade, test::ornekModel(), butce));
    ASSERT_EQ(beklenen.back().substr(0, 11), "HATA: DAX: ");
    std::atomic<int> farkli{0};
    std::vector<std::thread> iplikler;
    for (int i = 0; i < 8; ++i)
        iplikler.emplace_back([&, i] {
            for (int tur = 0; tur < 20; ++tur)
                for (std::size_t k = 0; k < ifadeler.size(); ++k) {
                    // Each thread walks the list from its own place.
                    const std::size_t j = (k + static_cast<std::size_t>(i)) % ifadeler.size();
                    if (deger(ifadeler[j], test::ornekModel(), butce) != beklenen[j]) ++farkli;
                }
        });
    for (std::thread& iplik : iplikler)
        iplik.join();
    EXPECT_EQ(farkli.load(), 0);
}

} // namespace
} // namespace dengemat::dax
