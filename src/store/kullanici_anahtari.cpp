/*
 * Finds, creates and reads the per-user master key file, and wraps and unwraps secrets with that
 * key under AES-GCM. The key path comes from XDG_CONFIG_HOME when that path is absolute, and from
 * HOME otherwise. Only yukleVeyaOlustur builds a KullaniciAnahtari, so it must succeed before sar
 * or ac can be called. sar and ac share one layout: the fixed prefix, then the random IV, then
 * what aesGcmSifrele returns, which ac passes whole to aesGcmCoz.
 */
#include "store/kullanici_anahtari.h"

#include "base/dosya.h"
#include "base/sifreleme.h"

#include <cstdlib>

namespace dengemat {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view sihir = "DGKA1";
constexpr std::string_view anahtarDosyasiAdi = "ana-anahtar";

Hata anahtarHatasi(std::string detay) {
    return Hata{"kullanıcı anahtarı okunamadı", "cannot read the user key", std::move(detay)};
}

} // namespace

Sonuc<fs::path> kullaniciAnahtariYolu(const std::optional<std::string>& xdgConfigHome,
                                      const std::optional<std::string>& home) {
    const std::string klasor = "com.norvikon.dengemat";
    // A relative or empty XDG_CONFIG_HOME is not resolved against the working directory; it falls
    // through to HOME, and an empty HOME counts as unset.
    if (xdgConfigHome && fs::path(*xdgConfigHome).is_absolute())
        return fs::path(*xdgConfigHome) / klasor / anahtarDosyasiAdi;
    if (home && !home->empty()) return fs::path(*home) / ".config" / klasor / anahtarDosyasiAdi;
    return anahtarHatasi("XDG_CONFIG_HOME ve HOME boş / both unset");
}

Sonuc<fs::path> ortamdanKullaniciAnahtariYolu() {
    // An unset variable becomes nullopt, while a set but empty one stays an empty string, which
    // the checks in kullaniciAnahtariYolu then reject.
    auto ortam = [](const char* ad) -> std::optional<std::string> {
        const char* d = std::getenv(ad);
        return d != nullptr ? std::optional<std::string>(d) : std::nullopt;
    };
    return kullaniciAnahtariYolu(ortam("XDG_CONFIG_HOME"), ortam("HOME"));
}

Sonuc<KullaniciAnahtari> KullaniciAnahtari::yukleVeyaOlustur(const fs::path& yol) {
    std::error_code hata;
    if (!fs::exists(yol, hata)) {
        // The folder is made and restricted to its owner before the key file is written into it.
        fs::create_directories(yol.parent_path(), hata);
        if (hata) return anahtarHatasi(yol.parent_path().string() + ": " + hata.message());
        fs::permissions(yol.parent_path(), fs::perms::owner_all, fs::perm_options::replace, hata);
        // The new key is aesAnahtarBoyu random bytes, the same length that is checked after
        // reading.
        auto yeni = rastgeleBayt(aesAnahtarBoyu);
        if (!yeni) return anahtarHatasi(yeni.hata().metin());
        // Another process may win the race; its key is then the one read below.
        if (auto olustu = dosyaYoksaOlustur(yol, *yeni, 0600); !olustu)
            return anahtarHatasi(yol.string() + ": " + olustu.hata().metin());
    }
    auto icerik = dosyaOku(yol);
    if (!icerik) return anahtarHatasi(yol.string() + ": " + icerik.hata().metin());
    // A file of any other length is refused outright, not padded or cut, so a truncated or
    // hand-edited key can never wrap secrets.
    if (icerik->size() != aesAnahtarBoyu)
        return anahtarHatasi(yol.string() + ": " + std::to_string(icerik->size()) +
                             " bayt / bytes");
    return KullaniciAnahtari(std::move(*icerik));
}

Sonuc<std::string> KullaniciAnahtari::sar(std::string_view acik, std::string_view ekVeri) const {
    auto iv = rastgeleBayt(gcmIvBoyu);
    if (!iv) return iv.hata();
    auto sifreli = aesGcmSifrele(anahtar_, *iv, ekVeri, acik);
    if (!sifreli) return sifreli.hata();
    // With the 5-byte prefix and the 12-byte IV the header describes, the ciphertext begins at
    // offset 17.
    return std::string(sihir) + *iv + *sifreli;
}

Sonuc<std::string> KullaniciAnahtari::ac(std::string_view sarili, std::string_view ekVeri) const {
    // The minimum is prefix plus IV plus tag, so an empty secret wraps to a blob of exactly that
    // size and still opens.
    if (sarili.size() < sihir.size() + gcmIvBoyu + gcmEtiketBoyu ||
        sarili.substr(0, sihir.size()) != sihir)
        return Hata::sistem("bilinmeyen biçim / unknown format");
    const std::string_view iv = sarili.substr(sihir.size(), gcmIvBoyu);
    auto acik = aesGcmCoz(anahtar_, iv, ekVeri, sarili.substr(sihir.size() + gcmIvBoyu));
    // Wrong key, wrong associated data and altered bytes all give this one message; the error from
    // aesGcmCoz is dropped.
    if (!acik) return Hata::sistem("kimlik doğrulanamadı / authentication failed");
    return acik;
}

} // namespace dengemat
