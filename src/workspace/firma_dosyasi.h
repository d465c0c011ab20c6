// The company file (.dengemat): a gzip-compressed JSON document carrying one
// company's data, optionally locked with a password as
//   "DGMK1" | iterations (u32 BE) | salt (16) | IV (12) | AES-GCM(ciphertext + tag)
// with the key derived by PBKDF2-HMAC-SHA256 from the password.
//
// Randomness (salt, IV) is passed in so that every rule is testable.
#pragma once

#include "base/hata.h"
#include "workspace/kayitlar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dengemat {

inline constexpr std::uint32_t kilitTekrari = 600000;

struct FirmaKunyesi {
    std::string ad;
    std::string vkn;
};

struct KilitGirdisi {
    std::string parola;
    std::string tuz; // 16 random bytes
    std::string iv;  // 12 random bytes
};

struct OkunanFirmaDosyasi {
    FirmaKunyesi firma;
    FirmaVerisi veri;
    std::string kayit; // when it was saved, as written
};

[[nodiscard]] bool parolaKilitliMi(std::string_view bayt);

// The file's bytes. With a lock, the password must pass the password rules.
[[nodiscard]] Sonuc<std::string> firmaDosyasiUret(const FirmaKunyesi& firma,
                                                  const FirmaVerisi& veri,
                                                  std::string_view kayitZamani,
                                                  const std::optional<KilitGirdisi>& kilit);

[[nodiscard]] Sonuc<std::string> parolaylaKilitle(std::string_view bayt, const KilitGirdisi& kilit,
                                                  std::uint32_t tekrar = kilitTekrari);
[[nodiscard]] Sonuc<std::string> parolaKilidiAc(std::string_view bayt, std::string_view parola);

// Reads and validates the whole file before anything is handed back.
[[nodiscard]] Sonuc<OkunanFirmaDosyasi> firmaDosyasiOku(std::string_view bayt,
                                                        const std::optional<std::string>& parola);

} // namespace dengemat
