/*
 * Wraps OpenSSL for random bytes, AES-256-GCM sealing and opening, PBKDF2-HMAC-SHA256 and Base64,
 * and turns each failure into a system Hata built from the OpenSSL error queue. Encryption writes
 * the ciphertext and the tag into one string, tag last. Decryption splits the tag off the end and
 * sets it before the final step, and hands back plaintext only when that step succeeds. Each
 * cipher call owns its context through a unique_ptr, so every early return frees it.
 */
#include "base/sifreleme.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <memory>

namespace dengemat {
namespace {

// Deleter that lets a Baglam free its cipher context on every return path.
struct BaglamSil {
    void operator()(EVP_CIPHER_CTX* b) const { EVP_CIPHER_CTX_free(b); }
};
using Baglam = std::unique_ptr<EVP_CIPHER_CTX, BaglamSil>;

// Takes the oldest queued OpenSSL error code, if there is one, and puts its text after the step
// name, as in "AES-GCM: <reason>". With an empty queue the message is the step name alone.
Hata opensslHatasi(const char* ne) {
    const unsigned long kod = ERR_get_error();
    std::string mesaj = ne;
    if (kod != 0) {
        char tampon[256];
        ERR_error_string_n(kod, tampon, sizeof tampon);
        mesaj += ": ";
        mesaj += tampon;
    }
    return Hata::sistem(std::move(mesaj));
}

const unsigned char* bayt_(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Both AES calls refuse anything but a 32-byte key and a 12-byte IV before they touch OpenSSL.
bool girdiUygun(std::string_view anahtar, std::string_view iv) {
    return anahtar.size() == aesAnahtarBoyu && iv.size() == gcmIvBoyu;
}

} // namespace

Sonuc<std::string> rastgeleBayt(size_t adet) {
    std::string sonuc(adet, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sonuc.data()), static_cast<int>(adet)) != 1)
        return opensslHatasi("RAND_bytes");
    return sonuc;
}

Sonuc<std::string> aesGcmSifrele(std::string_view anahtar, std::string_view iv,
                                 std::string_view ekVeri, std::string_view acik) {
    if (!girdiUygun(anahtar, iv)) return Hata::sistem("AES-GCM: key or IV size");
    Baglam b(EVP_CIPHER_CTX_new());
    if (!b ||
        EVP_EncryptInit_ex(b.get(), EVP_aes_256_gcm(), nullptr, bayt_(anahtar), bayt_(iv)) != 1)
        return opensslHatasi("AES-GCM");
    int uzunluk = 0;
    // Associated data is passed with a null output buffer, so it is authenticated but not
    // encrypted, and decryption must be given the same bytes.
    if (!ekVeri.empty() && EVP_EncryptUpdate(b.get(), nullptr, &uzunluk, bayt_(ekVeri),
                                             static_cast<int>(ekVeri.size())) != 1)
        return opensslHatasi("AES-GCM");
    // GCM keeps the plaintext length, and the 16 extra bytes receive the tag: 5 plaintext bytes
    // give a 21-byte result.
    std::string sonuc(acik.size() + gcmEtiketBoyu, '\0');
    auto* cikti = reinterpret_cast<unsigned char*>(sonuc.data());
    if (EVP_EncryptUpdate(b.get(), cikti, &uzunluk, bayt_(acik), static_cast<int>(acik.size())) !=
        1)
        return opensslHatasi("AES-GCM");
    int son = 0;
    // Final must run before the tag can be read; the tag is then written right after the
    // ciphertext.
    if (EVP_EncryptFinal_ex(b.get(), cikti + uzunluk, &son) != 1) return opensslHatasi("AES-GCM");
    if (EVP_CIPHER_CTX_ctrl(b.get(), EVP_CTRL_GCM_GET_TAG, gcmEtiketBoyu, cikti + acik.size()) != 1)
        return opensslHatasi("AES-GCM");
    return sonuc;
}

Sonuc<std::string> aesGcmCoz(std::string_view anahtar, std::string_view iv, std::string_view ekVeri,
                             std::string_view sifreli) {
    if (!girdiUygun(anahtar, iv)) return Hata::sistem("AES-GCM: key or IV size");
    if (sifreli.size() < gcmEtiketBoyu) return Hata::sistem("AES-GCM: input too short");
    // The last 16 bytes are the tag and the rest is the body: a 21-byte input gives a 5-byte body,
    // and a 16-byte input decrypts to empty text if its tag verifies.
    const std::string_view govde = sifreli.substr(0, sifreli.size() - gcmEtiketBoyu);
    // Copied into its own string so that a writable pointer can be passed to the tag-setting
    // control call.
    std::string etiket(sifreli.substr(govde.size()));
    Baglam b(EVP_CIPHER_CTX_new());
    if (!b ||
        EVP_DecryptInit_ex(b.get(), EVP_aes_256_gcm(), nullptr, bayt_(anahtar), bayt_(iv)) != 1)
        return opensslHatasi("AES-GCM");
    int uzunluk = 0;
    if (!ekVeri.empty() && EVP_DecryptUpdate(b.get(), nullptr, &uzunluk, bayt_(ekVeri),
                                             static_cast<int>(ekVeri.size())) != 1)
        return opensslHatasi("AES-GCM");
    std::string sonuc(govde.size(), '\0');
    auto* cikti = reinterpret_cast<unsigned char*>(sonuc.data());
    if (EVP_DecryptUpdate(b.get(), cikti, &uzunluk, bayt_(govde), static_cast<int>(govde.size())) !=
        1)
        return opensslHatasi("AES-GCM");
    // The expected tag has to be set before Final, which is where OpenSSL compares it.
    if (EVP_CIPHER_CTX_ctrl(b.get(), EVP_CTRL_GCM_SET_TAG, gcmEtiketBoyu, etiket.data()) != 1)
        return opensslHatasi("AES-GCM");
    int son = 0;
    // A failing Final means the tag did not match; the partly filled plaintext is dropped with the
    // result and is never returned.
    if (EVP_DecryptFinal_ex(b.get(), cikti + uzunluk, &son) != 1)
        return Hata::sistem("AES-GCM: authentication failed");
    return sonuc;
}

Sonuc<std::string> pbkdf2Sha256(std::string_view parola, std::string_view tuz, std::uint32_t tekrar,
                                size_t boy) {
    std::string sonuc(boy, '\0');
    if (PKCS5_PBKDF2_HMAC(parola.data(), static_cast<int>(parola.size()), bayt_(tuz),
                          static_cast<int>(tuz.size()), static_cast<int>(tekrar), EVP_sha256(),
                          static_cast<int>(boy),
                          reinterpret_cast<unsigned char*>(sonuc.data())) != 1)
        return opensslHatasi("PBKDF2");
    return sonuc;
}

std::string base64Kodla(std::string_view bayt) {
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock writes. For example, 4 bytes give a 9-byte buffer, and the resize trims it
    // to the 8 characters returned.
    std::string sonuc(4 * ((bayt.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(sonuc.data()), bayt_(bayt),
                                  static_cast<int>(bayt.size()));
    sonuc.resize(static_cast<size_t>(n));
    return sonuc;
}

std::optional<std::string> base64Coz(std::string_view metin) {
    // Only text made of whole four-character groups, using the standard alphabet and '=', goes on
    // to OpenSSL.
    if (metin.size() % 4 != 0) return std::nullopt;
    for (const char c : metin)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '='))
            return std::nullopt;
    std::string sonuc(3 * (metin.size() / 4) + 1, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(sonuc.data()), bayt_(metin),
                                  static_cast<int>(metin.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock returns three bytes for every group, padding included, so one byte comes off
    // for each trailing '='. "QQ==" gives n = 3 and leaves 1 byte, and empty text gives an empty
    // string.
    size_t dolgu = 0;
    if (!metin.empty() && metin.back() == '=') ++dolgu;
    if (metin.size() > 1 && metin[metin.size() - 2] == '=') ++dolgu;
    sonuc.resize(static_cast<size_t>(n) - dolgu);
    return sonuc;
}

} // namespace dengemat
