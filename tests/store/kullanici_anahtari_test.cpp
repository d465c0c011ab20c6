/*
 * Tests the per-user master key: creating it once at a path and then reusing it, wrapping text
 * bound to a purpose string, refusing a damaged key file, and choosing the key's path from the
 * config-home and home directories. Each test works in its own temporary folder, so a key made in
 * one test never reaches another.
 */
#include "base/dosya.h"
#include "ortak/gecici_klasor.h"
#include "store/kullanici_anahtari.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace dengemat {
namespace {

TEST(KullaniciAnahtari, IsCreatedOncePrivatelyAndReused) {
    test::GeciciKlasor klasor;
    // The folders above the key do not exist yet, so the first load has to create them as well as
    // the key file.
    const auto yol = klasor / "ayar/com.norvikon.dengemat/ana-anahtar";
    auto ilk = KullaniciAnahtari::yukleVeyaOlustur(yol);
    ASSERT_TRUE(ilk) << ilk.hata().metin();
    const std::string bayt = *dosyaOku(yol);
    EXPECT_EQ(bayt.size(), 32u);
    struct stat bilgi {};
    ASSERT_EQ(::stat(yol.c_str(), &bilgi), 0);
    // Masking with 0777 drops the file-type bits from st_mode, so only the permission bits are
    // compared.
    EXPECT_EQ(bilgi.st_mode & 0777, 0600u);

    auto ikinci = KullaniciAnahtari::yukleVeyaOlustur(yol);
    ASSERT_TRUE(ikinci);
    EXPECT_EQ(*dosyaOku(yol), bayt) << "an existing key is never replaced";

    // The second argument is associated data. The wrapped text is bound to it, and the same
    // purpose string must be given again to unwrap it.
    auto sarili = ilk->sar("gizli", "amac");
    ASSERT_TRUE(sarili);
    EXPECT_EQ(sarili->find("gizli"), std::string::npos);
    // A second loader of the same file unwraps what the first one wrapped, which shows that both
    // hold the same stored key.
    EXPECT_EQ(*ikinci->ac(*sarili, "amac"), "gizli");
}

TEST(KullaniciAnahtari, RefusesForeignOrChangedBlobs) {
    test::GeciciKlasor klasor;
    // Two different paths give two keys that were created independently.
    auto benim = *KullaniciAnahtari::yukleVeyaOlustur(klasor / "a/ana-anahtar");
    auto baskasi = *KullaniciAnahtari::yukleVeyaOlustur(klasor / "b/ana-anahtar");
    const std::string sarili = *benim.sar("gizli", "amac");
    EXPECT_FALSE(baskasi.ac(sarili, "amac")) << "another user's master key";
    EXPECT_FALSE(benim.ac(sarili, "baska amac")) << "other associated data";
    std::string bozuk = sarili;
    bozuk.back() = static_cast<char>(bozuk.back() ^ 1);
    EXPECT_FALSE(benim.ac(bozuk, "amac")) << "a changed byte";
    EXPECT_FALSE(benim.ac(sarili.substr(0, 20), "amac")) << "truncated";
    EXPECT_FALSE(benim.ac("", "amac"));
}

TEST(KullaniciAnahtari, ADamagedKeyFileIsAnErrorNotANewKey) {
    test::GeciciKlasor klasor;
    const auto yol = klasor / "ana-anahtar";
    // A 4-byte file instead of 32 bytes: loading must fail and leave the file exactly as it was,
    // not replace it.
    ASSERT_TRUE(dosyaYazAtomik(yol, "kisa"));
    auto sonuc = KullaniciAnahtari::yukleVeyaOlustur(yol);
    ASSERT_FALSE(sonuc);
    EXPECT_NE(sonuc.hata().metin().find("kullanıcı anahtarı okunamadı / cannot read the user key"),
              std::string::npos);
    EXPECT_EQ(*dosyaOku(yol), "kisa");
}

TEST(KullaniciAnahtari, PathFollowsXdgConfigHome) {
    // An absolute config home is used directly. A relative one is ignored in favour of home plus
    // .config, and with neither of them there is no path.
    EXPECT_EQ(kullaniciAnahtariYolu("/x", "/h")->string(), "/x/com.norvikon.dengemat/ana-anahtar");
    EXPECT_EQ(kullaniciAnahtariYolu("goreli", "/h")->string(),
              "/h/.config/com.norvikon.dengemat/ana-anahtar");
    EXPECT_EQ(kullaniciAnahtariYolu(std::nullopt, "/h")->string(),
              "/h/.config/com.norvikon.dengemat/ana-anahtar");
    EXPECT_FALSE(kullaniciAnahtariYolu(std::nullopt, std::nullopt));
}

} // namespace
} // namespace dengemat
