// Period comparison rows of the balance sheet and the income statement.
#include "analysis/karsilastirma.h"

#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

#include "analysis/gorunum_ortak.h"

#include "yardimci.h"

namespace dengemat {
namespace {

using test::analiz;
using test::kKurus;
using test::satir;

// Joins the keys with a trailing space each, so one string comparison checks both which rows
// appear and their order.
std::string anahtarlar(const std::vector<KarsilastirmaSatiri>& satirlar) {
    std::string sonuc;
    for (const KarsilastirmaSatiri& s : satirlar)
        sonuc += s.anahtar + " ";
    return sonuc;
}

// Returns the first row with the key. An absent key throws, which fails the test with the key
// named.
const KarsilastirmaSatiri& bul(const std::vector<KarsilastirmaSatiri>& satirlar,
                               const std::string& anahtar) {
    for (const KarsilastirmaSatiri& s : satirlar)
        if (s.anahtar == anahtar) return s;
    throw std::runtime_error("no row " + anahtar);
}

// Expected values for one row. An empty optional means the row must not carry that figure at all.
struct Beklenen {
    const char* anahtar;
    int seviye;
    double onceki;
    double simdiki;
    std::optional<double> degisim;
    std::optional<double> dikeyOnceki;
    std::optional<double> dikeySimdiki;
};

// Checks only the listed keys. The expected difference is derived as simdiki − onceki. Each
// optional is checked first for presence and then for value within 1e-9. ASSERT_EQ returns from
// this helper, so a presence mismatch stops the checks of the rows after it.
void denetle(const std::vector<KarsilastirmaSatiri>& satirlar, const std::vector<Beklenen>& tablo) {
    for (const Beklenen& b : tablo) {
        const KarsilastirmaSatiri& s = bul(satirlar, b.anahtar);
        EXPECT_EQ(s.seviye, b.seviye) << b.anahtar;
        EXPECT_NEAR(s.onceki, b.onceki, kKurus) << b.anahtar;
        EXPECT_NEAR(s.simdiki, b.simdiki, kKurus) << b.anahtar;
        EXPECT_NEAR(s.fark, b.simdiki - b.onceki, kKurus) << b.anahtar;
        // All three tuples hold the same types (two optionals and a name), so they can share one
        // initializer list.
        for (const auto& [gercek, beklenen, ad] :
             {std::tuple{s.degisim.oran, b.degisim, "degisim"},
              std::tuple{s.dikeyOnceki, b.dikeyOnceki, "dikeyOnceki"},
              std::tuple{s.dikeySimdiki, b.dikeySimdiki, "dikeySimdiki"}}) {
            ASSERT_EQ(gercek.has_value(), beklenen.has_value()) << b.anahtar << " " << ad;
            if (beklenen) {
                EXPECT_NEAR(*gercek, *beklenen, 1e-9) << b.anahtar << " " << ad;
            }
        }
    }
}

// Union of sections and groups of both periods, each side closed by its
// total; both sides measured against total assets.
TEST(BilancoKarsilastir, YatayVeDikey) {
    // Prior assets are 1,500 and so is the other side (1,200 + 300). Current assets are 2,000, and
    // the other side is 1,000 + 500 + 300 plus the unclosed 200 from 600, which lands in group 59.
    const DonemAnalizi onceki =
        analiz({satir("100", 1000), satir("120", 500), satir("320", -1200), satir("500", -300)},
               "a", "2025-12-31");
    const DonemAnalizi simdiki =
        analiz({satir("100", 2000), satir("320", -1000), satir("400", -500), satir("500", -300),
                satir("600", -200)},
               "b", "2026-12-31");
    const auto satirlar = bilancoKarsilastir(onceki, simdiki);
    // s2 appears though empty in both periods. g12 exists only in the earlier period and g40 and
    // g59 only in the later one, yet all appear.
    EXPECT_EQ(anahtarlar(satirlar),
              "s1 g10 g12 s2 aktifToplam s3 g32 s4 g40 s5 g50 g59 pasifToplam ");
    // g10: 1,000 / 1,500 = 2/3. g40 rises from 0, so it has no percentage, and its share is 500 /
    // 2,000 = 0.25. g59's share is 200 / 2,000 = 0.1. Liability groups are measured against total
    // assets.
    denetle(satirlar, {
                          {"s1", 0, 1500, 2000, 1.0 / 3, 1.0, 1.0},
                          {"g10", 1, 1000, 2000, 1.0, 2.0 / 3, 1.0},
                          {"g12", 1, 500, 0, -1.0, 1.0 / 3, 0.0}, // only in the earlier period
                          {"s2", 0, 0, 0, std::nullopt, 0.0, 0.0},
                          {"aktifToplam", 0, 1500, 2000, 1.0 / 3, 1.0, 1.0},
                          {"g40", 1, 0, 500, std::nullopt, 0.0, 0.25},
                          {"g59", 1, 0, 200, std::nullopt, 0.0, 0.1},
                          {"pasifToplam", 0, 1500, 2000, 1.0 / 3, 1.0, 1.0},
                      });
    EXPECT_EQ(bul(satirlar, "s1").ad, (IkiDilliMetin{"Dönen Varlıklar", "Current Assets"}));
    EXPECT_EQ(bul(satirlar, "g10").ad,
              (IkiDilliMetin{"10 Hazır Değerler", "10 Cash and Cash Equivalents"}));
    EXPECT_EQ(bul(satirlar, "aktifToplam").ad, (IkiDilliMetin{"AKTİF TOPLAMI", "TOTAL ASSETS"}));
    EXPECT_EQ(bul(satirlar, "pasifToplam").ad,
              (IkiDilliMetin{"PASİF TOPLAMI", "TOTAL LIABILITIES AND EQUITY"}));

    // Without assets there is no vertical base.
    const auto bos = bilancoKarsilastir(analiz({}, "x"), analiz({satir("320", -5)}, "y"));
    EXPECT_FALSE(bul(bos, "g32").dikeySimdiki);
    EXPECT_FALSE(bul(bos, "g32").dikeyOnceki);
}

// The earlier end date is "before"; with equal dates the comparison period is.
TEST(BilancoKarsilastir, Sira) {
    const DonemAnalizi eski = analiz({}, "a", "2025-12-31");
    const DonemAnalizi yeni = analiz({}, "b", "2026-06-30");
    // Whichever argument is given first, the period with the earlier end date is the prior.
    EXPECT_EQ(karsilastirmaSirasi(yeni, eski).onceki, &eski);
    EXPECT_EQ(karsilastirmaSirasi(eski, yeni).onceki, &eski);
    const DonemAnalizi ayni = analiz({}, "c", "2026-06-30");
    // With equal end dates the second argument becomes the prior.
    EXPECT_EQ(karsilastirmaSirasi(yeni, ayni).onceki, &ayni);
    EXPECT_EQ(karsilastirmaSirasi(ayni, yeni).onceki, &yeni);
}

// Lines with accounts in either period and every subtotal, shares of each
// period's own net sales.
TEST(GelirKarsilastir, SatirlarVePaylar) {
    // Prior net sales 1,000 and net profit 400. Current net sales 1,500 and net profit 1,500 − 900
    // − 100 = 500.
    const DonemAnalizi onceki = analiz({satir("600", -1000), satir("620", 600)}, "a", "2025-12-31");
    const DonemAnalizi simdiki =
        analiz({satir("600", -1500), satir("620", 900), satir("632", 100)}, "b", "2026-12-31");
    const auto satirlar = gelirKarsilastir(onceki, simdiki);
    EXPECT_EQ(anahtarlar(satirlar),
              "kA netSatis kC brutKar kD faaliyetKari olaganKar vergiOncesi netKar ");
    // Cost from −600 to −900 is +50 %, measured on size. kD starts from 0, so it has no change
    // ratio; its current share is −100 / 1,500 = −1/15. Net profit's shares are 400 / 1,000 and
    // 500 / 1,500.
    denetle(satirlar, {
                          {"kA", 1, 1000, 1500, 0.5, 1.0, 1.0},
                          {"kC", 1, -600, -900, 0.5, -0.6, -0.6}, // a cost up by half
                          {"kD", 1, 0, -100, std::nullopt, 0.0, -1.0 / 15},
                          {"netKar", 0, 400, 500, 0.25, 0.4, 1.0 / 3},
                      });
    EXPECT_EQ(bul(satirlar, "kA").ad, (IkiDilliMetin{"A. Brüt Satışlar", "A. Gross Sales"}));
    EXPECT_EQ(bul(satirlar, "netSatis").ad, (IkiDilliMetin{"NET SATIŞLAR", "NET SALES"}));

    // No sales: no vertical base.
    const auto satissiz = gelirKarsilastir(analiz({satir("632", 10)}, "x"), analiz({}, "y"));
    EXPECT_FALSE(bul(satissiz, "kD").dikeyOnceki);
    // −10 to 0 is a size drop of 100 %, so the ratio is −1.
    EXPECT_EQ(bul(satissiz, "kD").degisim.oran, -1.0); // from (10) to 0: all of it gone
    EXPECT_TRUE(bul(satirlar, "kD").degisim.anlamsiz) << "from 0: no percentage";
}

// A change is measured on the figures' size; from zero or across zero it
// has no percentage and reads "a.d." / "n/a".
TEST(Degisim, SizeSignFlipAndZeroBase) {
    // The ratio is measured on absolute values: −3,000 → −1,500 is −0.5. A sign change or a zero
    // base gives no ratio and marks the change as meaningless. 0 → 0 gives no ratio but is not
    // marked meaningless.
    const struct {
        double onceki, simdiki;
        std::optional<double> oran;
        bool anlamsiz;
    } durumlar[] = {
        {1000, 1500, 0.5, false}, {-3000, -1500, -0.5, false}, {-1500, -3000, 1.0, false},
        {400, -100, {}, true},    {-100, 400, {}, true},       {0, 250, {}, true},
        {0, 0, {}, false},        {250, 0, -1.0, false},
    };
    for (const auto& d : durumlar) {
        const Degisim g = degisimHesapla(d.onceki, d.simdiki);
        EXPECT_EQ(g.oran, d.oran) << d.onceki << " -> " << d.simdiki;
        EXPECT_EQ(g.anlamsiz, d.anlamsiz) << d.onceki << " -> " << d.simdiki;
    }
    for (const auto& [dil, metin] : {std::pair{Dil::tr, "a.d."}, std::pair{Dil::en, "n/a"}}) {
        nlohmann::json j;
        // When there is no ratio the numeric field is written as null, and the text field takes
        // the language's marker.
        gorunum::degisimYaz(j, "degisim", degisimHesapla(400, -100), dil);
        EXPECT_TRUE(j["degisim"].is_null());
        EXPECT_EQ(j["degisimMetni"], metin);
    }
}

} // namespace
} // namespace dengemat
