// The app server: the front end's assets, `POST /komut/<ad>` and the event
// stream `GET /olaylar`, on loopback only.
//
// Every request must name our own address in Host (a page on another site
// that resolves its name to 127.0.0.1 is refused), a foreign Origin is
// refused, and commands and events need the per-launch session key in the
// `X-Dengemat-Oturum` header. No CORS header is ever sent. Commands run one
// at a time, in arrival order, on one command thread; the network side
// (time-outs, body limits, streams) is the http library's.
#pragma once

#include "base/hata.h"
#include "core/komut.h"
#include "core/olay_yayini.h"
#include "core/varliklar.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace dengemat {

struct HttpAyarlari {
    std::uint16_t port = 0; // 0: any free port
    std::uint64_t azamiGovde = 512ull << 20;
    std::chrono::seconds okumaSuresi{30};
    std::chrono::seconds yazmaSuresi{120};
    int agIsParcacigi = 2;
};

inline constexpr std::string_view oturumBasligi = "x-dengemat-oturum";

class HttpSunucu {
public:
    // Binds 127.0.0.1 and starts serving. The table, the assets and the event
    // hub must outlive the server.
    [[nodiscard]] static Sonuc<std::unique_ptr<HttpSunucu>>
    baslat(const HttpAyarlari& ayarlar, const KomutTablosu& komutlar,
           std::span<const Varlik> varliklar, OlayYayini& olaylar, std::string oturumAnahtari);

    ~HttpSunucu();
    HttpSunucu(const HttpSunucu&) = delete;
    HttpSunucu& operator=(const HttpSunucu&) = delete;

    [[nodiscard]] std::uint16_t port() const;
    // The address to open in a browser; carries the session key in the
    // fragment, which browsers never send to a server or in a Referer.
    [[nodiscard]] std::string baslangicAdresi() const;

    // Takes no new request, lets the running command finish, then stops.
    void durdur();

    struct Ic;

private:
    explicit HttpSunucu(std::unique_ptr<Ic> ic);
    std::unique_ptr<Ic> ic_;
};

// 256 random bits as 64 hex digits.
[[nodiscard]] Sonuc<std::string> yeniOturumAnahtari();

} // namespace dengemat
