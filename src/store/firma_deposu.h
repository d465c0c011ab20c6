// The encrypted company store: one SQLCipher database per company under
// <data folder>/firmalar, each with its own random key wrapped by the user
// key. A company document (JSON) is spread over three tables so that trial
// balance rows are stored as rows; reading gives the document back.
//
// All reads and writes of the connection map serialise on one lock held for
// the whole call; the listing and the status use connections of their own.
#pragma once

#include "base/hata.h"
#include "base/ilerleme.h"
#include "store/kullanici_anahtari.h"
#include "store/veritabani.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace dengemat {

// Bound into every wrapped company key as associated data.
inline constexpr std::string_view firmaAnahtariEkVerisi = "Dengemat/kasa-parolasi/v07";

struct FirmaDosyasiGirdisi {
    std::string id;
    std::string dosya;
    std::int64_t boyut = 0;
    std::int64_t degisme = 0;
    bool silinmis = false;
    bool acilabilir = false;
    std::vector<std::string> donemler;
    std::optional<std::string> not_;

    [[nodiscard]] nlohmann::json json() const;
};

// 1-64 bytes of A-Z a-z 0-9 - _.
bool gecerliFirmaKimligi(std::string_view id);

class FirmaDeposu {
public:
    // `saat` answers whole seconds since 1970 (UTC); passed in for tests.
    FirmaDeposu(std::filesystem::path veriKlasoru, KullaniciAnahtari kullaniciAnahtari,
                std::function<std::int64_t()> saat);

    // The document, or none when the company has no database yet.
    [[nodiscard]] Sonuc<std::optional<nlohmann::json>> oku(std::string_view id);
    // Replaces the whole document in one transaction; on any failure the
    // previous document stays.
    // Rows written are reported to `ilerleme`.
    [[nodiscard]] Durum yaz(std::string_view id, const nlohmann::json& belge,
                            const Ilerleme& ilerleme = {});
    // Replaces the document's members other than its periods (the selection,
    // settings): a small write that leaves the rows as they are.
    [[nodiscard]] Durum ustBilgiYaz(std::string_view id, const nlohmann::json& ust);
    // Moves the company's files to the recycle folder.
    [[nodiscard]] Durum sil(std::string_view id);
    // Restores a recycled company; answers the id it now has.
    [[nodiscard]] Sonuc<std::string> geriGetir(std::string_view dosya);

    [[nodiscard]] std::vector<FirmaDosyasiGirdisi> disktekiFirmalar() const;
    [[nodiscard]] nlohmann::json durum() const;
    [[nodiscard]] const std::filesystem::path& klasor() const { return klasor_; }

private:
    [[nodiscard]] Sonuc<std::string> anahtarAl(const std::string& id) const;
    [[nodiscard]] Sonuc<Baglanti*> baglanti(const std::string& id, bool yoksaOlustur);

    std::filesystem::path klasor_;
    std::filesystem::path silinenler_;
    KullaniciAnahtari kullaniciAnahtari_;
    std::function<std::int64_t()> saat_;
    std::mutex kilit_;
    std::map<std::string, Baglanti> acik_;
};

// Opens an encrypted database with a raw 32-byte key (no passphrase
// derivation) and proves the key by reading the schema. Shared with the
// interface store.
[[nodiscard]] Sonuc<Baglanti> sifreliAc(const std::filesystem::path& yol, std::string_view anahtar,
                                        Baglanti::Kip kip);

} // namespace dengemat
