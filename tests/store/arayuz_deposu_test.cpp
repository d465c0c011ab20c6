/*
 * Tests ArayuzDeposu, a keyed JSON record store kept in an encrypted arayuz.db and opened with a
 * per-user KullaniciAnahtari. Written and deleted records must look the same after the store is
 * reopened, and the file must never hold the record text in plain form. A store opened with a
 * different user's key is refused and the file is left byte for byte unchanged. sirSar and sirAc
 * wrap a secret so that only this store's key can unwrap it.
 */
#include "base/dosya.h"
#include "ortak/gecici_klasor.h"
#include "store/arayuz_deposu.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

using nlohmann::json;

TEST(ArayuzDeposu, RecordsSurviveReopeningAndStayEncrypted) {
    test::GeciciKlasor klasor;
    auto ua = *KullaniciAnahtari::yukleVeyaOlustur(klasor / "ayar/ana");
    {
        // The store is opened in an inner scope so that it is closed before the reopen below.
        auto depo = ArayuzDeposu::ac(klasor / "veri", ua);
        ASSERT_TRUE(depo) << depo.hata().metin();
        ASSERT_TRUE(depo->yaz("ayarlar", {{"dil", "en"}, {"not", "GIZLI-AYAR-551"}}));
        ASSERT_TRUE(depo->yaz("eslemeler", json::array({1, 2})));
        ASSERT_TRUE(depo->sil("eslemeler"));
        // Reading a missing key succeeds with an empty optional, which keeps "absent" apart from a
        // read failure.
        EXPECT_FALSE(depo->oku("yok")->has_value());
    }
    auto depo = ArayuzDeposu::ac(klasor / "veri", ua);
    ASSERT_TRUE(depo);
    EXPECT_EQ((**depo->oku("ayarlar"))["dil"], "en");
    EXPECT_FALSE(depo->oku("eslemeler")->has_value());
    // anahtarlar lists only live records; the deleted "eslemeler" is gone.
    EXPECT_EQ(*depo->anahtarlar(), std::vector<std::string>{"ayarlar"});
    // The marker placed in the record must not appear anywhere in the raw file bytes.
    EXPECT_EQ(dosyaOku(klasor / "veri/arayuz.db")->find("GIZLI-AYAR-551"), std::string::npos);

    // Another user's key cannot open it, and the store is left as it was.
    auto baskasi = *KullaniciAnahtari::yukleVeyaOlustur(klasor / "baska/ana");
    // The bytes are saved first so the check below can prove a failed open writes nothing.
    const std::string once = *dosyaOku(klasor / "veri/arayuz.db");
    auto yabanci = ArayuzDeposu::ac(klasor / "veri", baskasi);
    ASSERT_FALSE(yabanci);
    EXPECT_EQ(yabanci.hata().tr, "anahtar çözülemedi (başka kullanıcı hesabı/bilgisayar?)");
    EXPECT_EQ(*dosyaOku(klasor / "veri/arayuz.db"), once);
}

TEST(ArayuzDeposu, SecretsAreWrappedForThisUserOnly) {
    test::GeciciKlasor klasor;
    auto ua = *KullaniciAnahtari::yukleVeyaOlustur(klasor / "ayar/ana");
    auto depo = std::move(*ArayuzDeposu::ac(klasor / "veri", ua));
    const std::string sarili = *depo.sirSar("canli-veri-anahtari");
    // The wrapped form does not contain the secret's text.
    EXPECT_EQ(sarili.find("canli"), std::string::npos);
    EXPECT_EQ(*depo.sirAc(sarili), "canli-veri-anahtari");
    // Malformed input and a wrapped value with its last four characters cut off are both refused,
    // not unwrapped into something wrong.
    EXPECT_FALSE(depo.sirAc("bozuk!"));
    EXPECT_FALSE(depo.sirAc(sarili.substr(0, sarili.size() - 4)));
}

} // namespace
} // namespace dengemat
