// The interface store: the settings, the company list, saved mappings and
// the libraries, as JSON records under text keys in one more encrypted
// database in the data folder. It is the only durable copy of them.
//
// Secrets inside records (the live-data key, the backup password) are kept
// wrapped by the user key as well, so they never sit in a record in the clear.
#pragma once

#include "base/hata.h"
#include "store/kullanici_anahtari.h"
#include "store/veritabani.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace dengemat {

class ArayuzDeposu {
public:
    // Opens <veri>/arayuz.db, creating it and its key on first use.
    [[nodiscard]] static Sonuc<ArayuzDeposu> ac(const std::filesystem::path& veriKlasoru,
                                                KullaniciAnahtari kullaniciAnahtari);

    ArayuzDeposu(ArayuzDeposu&&) noexcept;
    ~ArayuzDeposu();

    [[nodiscard]] Sonuc<std::optional<nlohmann::json>> oku(const std::string& anahtar);
    [[nodiscard]] Durum yaz(const std::string& anahtar, const nlohmann::json& deger);
    // Several records in one transaction: all are written, or none, for
    // the cost of one commit.
    [[nodiscard]] Durum yaz(const std::vector<std::pair<std::string, nlohmann::json>>& kayitlar);
    [[nodiscard]] Durum sil(const std::string& anahtar);
    [[nodiscard]] Sonuc<std::vector<std::string>> anahtarlar();

    // A secret as text safe to keep in a record, and back.
    [[nodiscard]] Sonuc<std::string> sirSar(std::string_view sir) const;
    [[nodiscard]] Sonuc<std::string> sirAc(std::string_view sarili) const;

private:
    ArayuzDeposu(Baglanti db, KullaniciAnahtari ua);
    std::unique_ptr<std::mutex> kilit_;
    Baglanti db_;
    KullaniciAnahtari kullaniciAnahtari_;
};

} // namespace dengemat
