// The command surface: a table of named commands with typed arguments.
//
// A command takes a JSON object of arguments (or, for a few, a raw byte body
// with request headers) and answers a JSON value, raw bytes, or one error.
// The table checks the name and every declared argument's presence and JSON
// type before the body runs, so bodies may read their arguments unchecked.
// The table knows nothing of transports: HTTP, the window's URI scheme and
// tests all call `calistir`.
#pragma once

#include "base/hata.h"
#include "base/ilerleme.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dengemat {

enum class ArgTuru { metin, tamsayi, isaretsizTamsayi, sayi, mantiksal, nesne, dizi };

struct ArgTanimi {
    std::string ad;
    ArgTuru tur;
    bool istegeBagli = false; // may be absent or null
};

struct KomutIstegi {
    nlohmann::json argumanlar = nlohmann::json::object();
    // Set when the caller sent raw bytes instead of JSON arguments.
    std::optional<std::string> hamGovde;
    // Request headers, names in lower case.
    std::map<std::string, std::string> basliklar;
    // Where a long command reports its stages; the table sets it for
    // commands marked `uzunSurer`, others get a silent one.
    mutable Ilerleme ilerleme = {};
};

struct HamBaytlar {
    std::string bayt;
};

using KomutCevabi = std::variant<nlohmann::json, HamBaytlar>;
using KomutGovdesi = std::function<Sonuc<KomutCevabi>(const KomutIstegi&)>;

struct KomutTanimi {
    std::string ad;
    std::vector<ArgTanimi> argumanlar;
    // A raw-body command gets the request as it came and checks it itself.
    bool hamGovdeAlir = false;
    KomutGovdesi govde;
    // Changes what the screens show: listeners hear of it after success.
    bool degistirir = false;
    // Carries a whole document (a company, a period's rows): its body may be
    // as large as the transport allows. Raw-body commands always may.
    bool buyukGovde = false;
    // May take seconds (a large file, a big company): its progress is
    // published and the user may cancel it where the body allows.
    bool uzunSurer = false;
};

// The body a JSON command takes unless it carries a whole document: far
// beyond any settings change or selection, far below what a hostile client
// could make the server hold.
inline constexpr std::size_t kKucukGovde = 4u << 20;

class KomutTablosu {
public:
    // Every table answers `islem_iptal` {is}: cancels a running long command.
    KomutTablosu();

    void ekle(KomutTanimi tanim);
    // Marks a registered JSON command as one that carries a whole document.
    void buyukGovdeli(std::string_view ad);
    [[nodiscard]] Sonuc<KomutCevabi> calistir(std::string_view ad, const KomutIstegi& istek) const;
    [[nodiscard]] std::vector<std::string> adlar() const;
    // The largest body the named command takes, `buyuk` for document and
    // raw-body commands, kKucukGovde for the others and for unknown names.
    [[nodiscard]] std::size_t azamiGovde(std::string_view ad, std::size_t buyuk) const;

    // Called with the command's name after every successful changing command.
    void degisinceCagir(std::function<void(const std::string&)> dinleyici) {
        degisince_ = std::move(dinleyici);
    }
    // Called with every progress report of a long command, and once more
    // with `bitti` when it ends.
    void ilerleyinceCagir(std::function<void(const nlohmann::json&)> dinleyici) {
        ilerleyince_ = std::move(dinleyici);
    }
    // Asks the running long command `is` to stop; false when none runs.
    bool iptalEt(std::uint64_t is) const { return isler_->iptalEt(is); }

private:
    // Checks the arguments, then runs the body.
    [[nodiscard]] Sonuc<KomutCevabi> argumanlariDenetle(const KomutTanimi& komut,
                                                        const KomutIstegi& istek) const;
    std::map<std::string, KomutTanimi, std::less<>> komutlar_;
    [[nodiscard]] Sonuc<KomutCevabi> uzunCalistir(const KomutTanimi& komut,
                                                  const KomutIstegi& istek) const;
    std::function<void(const std::string&)> degisince_;
    std::function<void(const nlohmann::json&)> ilerleyince_;
    // The long commands running now, by job number, so they can be cancelled.
    struct Isler {
        bool iptalEt(std::uint64_t is);
        std::mutex kilit;
        std::uint64_t son = 0;
        std::map<std::uint64_t, Ilerleme> calisan;
    };
    std::unique_ptr<Isler> isler_ = std::make_unique<Isler>();
};

// Shorthand for a JSON answer.
inline Sonuc<KomutCevabi> jsonCevap(nlohmann::json deger) {
    return KomutCevabi{std::move(deger)};
}

} // namespace dengemat
