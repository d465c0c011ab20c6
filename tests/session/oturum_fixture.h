// A session on a fresh data folder with a clock the test moves by hand.
#pragma once

#include "ortak/gecici_klasor.h"
#include "session/oturum.h"
#include "workspace/kayitlar_json.h"

#include <gtest/gtest.h>

#include <random>

namespace dengemat::test {

// Each test gets its own temporary folder, a clock it moves by hand and a random generator with a
// fixed seed, so times and random bytes repeat from run to run.
class OturumTesti : public ::testing::Test {
protected:
    // Opening again after a reset finds the same data folder and the same key file, so a test can
    // check what a previous session stored.
    std::unique_ptr<Oturum> oturumAc() {
        OturumBaglami b;
        b.veriKlasoru = klasor / "veri";
        b.belgelerKlasoru = klasor / "Belgeler";
        // The clock reads simdi at each call, so ilerlet and direct assignments to simdi change
        // what the session sees.
        b.saat = [this] { return simdi; };
        b.rastgele = [this](std::span<std::uint8_t> hedef) {
            for (auto& bayt : hedef)
                bayt = static_cast<std::uint8_t>(uretec());
        };
        auto ua = KullaniciAnahtari::yukleVeyaOlustur(klasor / "ayar/ana-anahtar");
        EXPECT_TRUE(ua);
        auto o = Oturum::ac(std::move(b), std::move(*ua));
        EXPECT_TRUE(o) << (o ? "" : o.hata().metin());
        return o ? std::move(*o) : nullptr;
    }

    void ilerlet(std::chrono::seconds sure) { simdi += sure; }

    // Builds a balanced period with two rows: Kasa with debit kasa and balance kasa, and Sermaye
    // with credit kasa and balance -kasa.
    static Donem donem(const std::string& ad, const std::string& bitis, double kasa,
                       bool demo = false) {
        Donem d;
        d.ad = ad;
        d.bitis = bitis;
        d.ay = 12;
        d.demo = demo;
        d.kaynak = demo ? "DEMO" : "mizan.xlsx";
        d.satirlar = {{"100", "Kasa", kasa, 0.0, kasa}, {"500", "Sermaye", 0.0, kasa, -kasa}};
        return d;
    }

    GeciciKlasor klasor;
    std::chrono::system_clock::time_point simdi =
        std::chrono::system_clock::from_time_t(1'765'800'000); // 2025-12-15
    std::mt19937 uretec{42};
};

} // namespace dengemat::test
