// The sample periods: frame, balance and construction.
#include "workspace/ornek.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "workspace/cozum.h"
#include "workspace/kayitlar_json.h"
#include "workspace/tutar.h"

namespace dengemat {
namespace {

// Uses a fixed timestamp and an id generator counting from 1. Because `sayac` is local, every call
// yields ids id1, id2 in order, so two calls produce equal periods.
std::vector<Donem> ornekler() {
    int sayac = 0;
    return ornekDonemler("2026-07-01T09:00:00.000Z",
                         [&] { return "id" + std::to_string(++sayac); });
}

// A linear search for an exact code. A missing row throws `std::runtime_error`, which gtest
// reports as a failure of the running test, so a bare call doubles as a presence check.
const MizanSatiri& satirBul(const Donem& d, std::string_view kod) {
    const auto bulunan = std::find_if(d.satirlar.begin(), d.satirlar.end(),
                                      [&](const MizanSatiri& s) { return s.kod == kod; });
    if (bulunan == d.satirlar.end()) throw std::runtime_error("row missing: " + std::string(kod));
    return *bulunan;
}

// Two periods, December 2025 followed by June 2026, both marked as demo data.
TEST(OrnekDonemler, Cerceve) {
    const std::vector<Donem> donemler = ornekler();
    ASSERT_EQ(donemler.size(), 2u);
    EXPECT_EQ(donemler[0].id, "id1");
    EXPECT_EQ(donemler[0].ad, "2025/12");
    EXPECT_EQ(donemler[0].bitis, "2025-12-31");
    EXPECT_EQ(donemler[0].ay, 12);
    EXPECT_EQ(donemler[1].id, "id2");
    EXPECT_EQ(donemler[1].ad, "2026/06");
    EXPECT_EQ(donemler[1].bitis, "2026-06-30");
    EXPECT_EQ(donemler[1].ay, 6);
    for (const Donem& d : donemler) {
        EXPECT_EQ(d.kaynak, "DEMO");
        EXPECT_TRUE(d.demo);
        EXPECT_EQ(d.eklenme, "2026-07-01T09:00:00.000Z");
    }
}

// Each period balances, its parent rows agree with their sub-accounts, and
// every row lands on a chart account.
TEST(OrnekDonemler, DenkVeTutarli) {
    for (const Donem& d : ornekler()) {
        const HesapCozumu c = mizanCoz(d.satirlar);
        // Compared exactly, not within a tolerance.
        EXPECT_EQ(c.bakiyeToplami, 0.0) << d.ad;
        EXPECT_TRUE(c.tutarsizlik.empty()) << d.ad;
        EXPECT_TRUE(c.tanimsiz.empty()) << d.ad;
        EXPECT_TRUE(c.toplamSatirlari.empty()) << d.ad;
        EXPECT_GE(c.hesaplar.size(), 40u) << d.ad;
        EXPECT_LE(c.hesaplar.size(), 50u) << d.ad;
        EXPECT_EQ(c.toplamBorc, c.toplamAlacak) << d.ad;
        // Banks, receivables and payables each have a parent row and exactly two sub-accounts.
        for (const char* ana : {"102", "120", "320"}) {
            const AnaHesap& h = c.hesaplar.at(ana);
            EXPECT_EQ(h.altlar.size(), 2u) << d.ad << " " << ana;
            ASSERT_TRUE(h.anaSatir) << d.ad << " " << ana;
        }
        EXPECT_EQ(c.hesaplar.at("102").ad, "Bankalar");
        EXPECT_EQ(c.hesaplar.at("120").ad, "Alıcılar");
        EXPECT_EQ(c.hesaplar.at("320").ad, "Satıcılar");
        // Retained earnings take the difference, on the credit side of a profitable company.
        const MizanSatiri& gecmis = satirBul(d, "570");
        EXPECT_EQ(gecmis.ad, "Geçmiş Yıllar Kârları");
        // Since balance is debit minus credit, a negative value means a credit balance.
        EXPECT_LT(gecmis.bakiye, 0.0) << d.ad;
    }
}

// Debit and credit carry a turnover of 5% of the balance on income statement
// and cost accounts and 140% on the others, and always net to the balance.
TEST(OrnekDonemler, SatirKurali) {
    for (const Donem& d : ornekler()) {
        // Sorted by plain string comparison, so 102 < 102.01 < 102.02 < 120.
        EXPECT_TRUE(std::is_sorted(
            d.satirlar.begin(), d.satirlar.end(),
            [](const MizanSatiri& a, const MizanSatiri& b) { return a.kod < b.kod; }))
            << d.ad;
        for (const MizanSatiri& s : d.satirlar) {
            ASSERT_TRUE(s.borc && s.alacak) << s.kod;
            EXPECT_EQ(*s.borc - *s.alacak, s.bakiye) << s.kod;
            // Parent rows are skipped because their turnover is the sum of their sub-rows, checked
            // below.
            if (s.kod == "102" || s.kod == "120" || s.kod == "320") continue;
            // For example, a balance of -1000 on a 6xx account gives min(debit, credit) = 50 after
            // rounding, and on a 1xx account 1400.
            const double oran = s.kod[0] == '6' || s.kod[0] == '7' ? 0.05 : 1.4;
            EXPECT_EQ(std::min(*s.borc, *s.alacak), tamaYuvarla(std::fabs(s.bakiye) * oran))
                << d.ad << " " << s.kod;
        }
        // The 102 parent equals the sum of 102.01 and 102.02 in debit, credit and balance alike.
        const MizanSatiri& bankalar = satirBul(d, "102");
        const MizanSatiri& b1 = satirBul(d, "102.01");
        const MizanSatiri& b2 = satirBul(d, "102.02");
        EXPECT_EQ(*bankalar.borc, *b1.borc + *b2.borc);
        EXPECT_EQ(*bankalar.alacak, *b1.alacak + *b2.alacak);
        EXPECT_EQ(bankalar.bakiye, b1.bakiye + b2.bakiye);
        for (const char* kod : {"120.01", "120.02", "320.01", "320.02"})
            satirBul(d, kod);
    }
}

// A sample period survives the JSON round trip unchanged.
TEST(OrnekDonemler, JsonGidisDonus) {
    const std::vector<Donem> donemler = ornekler();
    // The list form of the reader and writer keeps the demo flag and every row.
    const Sonuc<std::vector<Donem>> geri = donemlerJsondan(donemlerJsona(donemler));
    ASSERT_TRUE(geri) << geri.hata().metin();
    EXPECT_EQ(*geri, donemler);
}

} // namespace
} // namespace dengemat
