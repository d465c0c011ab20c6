// The user-key layer: secrets at rest (company keys, the interface store's
// key, the live-data key, the backup password) are wrapped with AES-256-GCM
// under a 32-byte master key that only this user can read.
//
// The master key lives outside the data folder, so a copied data folder
// cannot be opened on another account or computer. It is created once, with
// mode 0600, and never overwritten.
#pragma once

#include "base/hata.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dengemat {

// $XDG_CONFIG_HOME/com.norvikon.dengemat/ana-anahtar, else ~/.config/...
[[nodiscard]] Sonuc<std::filesystem::path>
kullaniciAnahtariYolu(const std::optional<std::string>& xdgConfigHome,
                      const std::optional<std::string>& home);

// The same, from the process environment.
[[nodiscard]] Sonuc<std::filesystem::path> ortamdanKullaniciAnahtariYolu();

class KullaniciAnahtari {
public:
    // Reads the master key, creating it (and its folder) on first use. Two
    // processes starting at once agree on one key.
    [[nodiscard]] static Sonuc<KullaniciAnahtari>
    yukleVeyaOlustur(const std::filesystem::path& yol);

    // "DGKA1" | 12-byte nonce | ciphertext | tag, with `ekVeri` bound in as
    // associated data so a blob made for one purpose cannot serve another.
    [[nodiscard]] Sonuc<std::string> sar(std::string_view acik, std::string_view ekVeri) const;
    // Fails with a plain reason when the blob was made under another key,
    // with other associated data, or was changed.
    [[nodiscard]] Sonuc<std::string> ac(std::string_view sarili, std::string_view ekVeri) const;

private:
    explicit KullaniciAnahtari(std::string anahtar) : anahtar_(std::move(anahtar)) {}
    std::string anahtar_;
};

} // namespace dengemat
