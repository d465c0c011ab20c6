/*
 * Builds the application session: it picks and prepares the data folder, loads or creates the user
 * key, and fills an OturumBaglami with privacy warnings, the folder paths, the system clock and a
 * random-byte source. It then opens the session and prints its warnings to stderr in both
 * languages. Each step stops at the first failure and returns that step's error unchanged.
 */
#include "app/oturum_ac.h"

#include <iostream>
#include <random>

#include "core/veri_klasoru.h"
#include "store/kullanici_anahtari.h"

#include <openssl/rand.h>

namespace dengemat {

Sonuc<std::unique_ptr<Oturum>> uygulamaOturumuAc(const std::optional<std::string>& veri) {
    auto klasor = veriKlasoruSec(ortamdanKaynaklar(veri));
    if (!klasor) return klasor.hata();
    if (auto hazir = veriKlasorunuHazirla(*klasor); !hazir) return hazir.hata();
    auto anahtarYolu = ortamdanKullaniciAnahtariYolu();
    if (!anahtarYolu) return anahtarYolu.hata();
    auto anahtar = KullaniciAnahtari::yukleVeyaOlustur(*anahtarYolu);
    if (!anahtar) return anahtar.hata();
    OturumBaglami baglam;
    // The warnings depend on both the chosen folder and the key path, so they can only be computed
    // once both are known.
    baglam.uyarilar = gizlilikUyarilari(*klasor, *anahtarYolu);
    baglam.veriKlasoru = *klasor;
    baglam.belgelerKlasoru = belgelerKlasoru();
    baglam.saat = [] { return std::chrono::system_clock::now(); };
    baglam.rastgele = [](std::span<std::uint8_t> hedef) {
        // Ids only need to be unique: should OpenSSL's generator fail, the
        // system's still makes them so, and the program goes on.
        if (RAND_bytes(hedef.data(), static_cast<int>(hedef.size())) == 1) return;
        // Fallback: each byte takes the low eight bits of one random_device draw.
        std::random_device sistem;
        for (std::uint8_t& bayt : hedef)
            bayt = static_cast<std::uint8_t>(sistem() & 0xFF);
    };
    auto oturum = Oturum::ac(std::move(baglam), std::move(*anahtar));
    // Warnings are printed only when the session opened; a failed result goes back for the caller
    // to report.
    if (oturum)
        for (const IkiDilliMetin& uyari : (*oturum)->uyarilar())
            std::cerr << uyari.tr << " / " << uyari.en << '\n';
    return oturum;
}

} // namespace dengemat
