// Thin OpenSSL wrappers: random bytes, AES-256-GCM and PBKDF2-HMAC-SHA256.
// Byte strings travel as std::string.
#pragma once

#include "base/hata.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dengemat {

inline constexpr size_t aesAnahtarBoyu = 32;
inline constexpr size_t gcmIvBoyu = 12;
inline constexpr size_t gcmEtiketBoyu = 16;

// Bytes from the system's cryptographic random generator.
[[nodiscard]] Sonuc<std::string> rastgeleBayt(size_t adet);

// Ciphertext followed by the 16-byte tag.
[[nodiscard]] Sonuc<std::string> aesGcmSifrele(std::string_view anahtar, std::string_view iv,
                                               std::string_view ekVeri, std::string_view acik);

// Fails when the tag does not verify (wrong key, changed bytes, wrong
// associated data) or the input is shorter than a tag.
[[nodiscard]] Sonuc<std::string> aesGcmCoz(std::string_view anahtar, std::string_view iv,
                                           std::string_view ekVeri, std::string_view sifreli);

[[nodiscard]] Sonuc<std::string> pbkdf2Sha256(std::string_view parola, std::string_view tuz,
                                              std::uint32_t tekrar, size_t boy);

[[nodiscard]] std::string base64Kodla(std::string_view bayt);
// None for text that is not padded standard Base64.
[[nodiscard]] std::optional<std::string> base64Coz(std::string_view metin);

} // namespace dengemat
