// A session on a fresh folder with a fixed clock and ids, and the command
// table over it: the screens' view of the engine.
#pragma once

#include "core/komutlar.h"
#include "ortak/gecici_klasor.h"
#include "session/oturum.h"

#include <gtest/gtest.h>

namespace dengemat::test {

class KomutOrtami : public ::testing::Test {
protected:
    void SetUp() override {
        OturumBaglami b;
        b.veriKlasoru = klasor / "veri";
        b.belgelerKlasoru = klasor / "Belgeler";
        b.saat = [] { return std::chrono::system_clock::from_time_t(1'765'800'000); };
        b.rastgele = [n = 0](std::span<std::uint8_t> h) mutable {
            for (auto& x : h)
                x = static_cast<std::uint8_t>(++n);
        };
        auto o = Oturum::ac(std::move(b), *KullaniciAnahtari::yukleVeyaOlustur(klasor / "ana"));
        ASSERT_TRUE(o) << o.hata().metin();
        oturum = std::move(*o);
        tablo = komutTablosunuKur(oturum.get());
    }

    GeciciKlasor klasor;
    std::unique_ptr<Oturum> oturum;
    KomutTablosu tablo;
};

} // namespace dengemat::test
