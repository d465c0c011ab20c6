#include "core/http_sunucu.h"

#include "core/kimlik.h"
#include "core/komut_tasima.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <thread>
#include <vector>

namespace dengemat {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

constexpr std::string_view komutOneki = "/komut/";
constexpr std::string_view olayYolu = "/olaylar";
constexpr std::chrono::seconds canliTutmaAraligi{15};

std::string_view sorgusuz(std::string_view hedef) {
    const size_t son = hedef.find_first_of("?#");
    return son == std::string_view::npos ? hedef : hedef.substr(0, son);
}

// A header value echoed in a message: printable ASCII only, at most 200
// characters, so a caller's bytes never reach a terminal or a log raw.
std::string gorunurMetin(std::string_view ham) {
    std::string metin;
    for (const char c : ham.substr(0, 200))
        metin.push_back(c >= 0x20 && c < 0x7F ? c : '?');
    return metin;
}

bool esitAnahtar(std::string_view a, std::string_view b) {
    return a.size() == b.size() && !a.empty() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

struct HttpSunucu::Ic {
    HttpAyarlari ayarlar;
    const KomutTablosu& komutlar;
    std::span<const Varlik> varliklar;
    OlayYayini& olaylar;
    std::string anahtar;

    net::io_context ioc;
    tcp::acceptor kabulcu{ioc};
    net::steady_timer bekleme{ioc};  // between failed accepts
    net::thread_pool komutHavuzu{1}; // commands run one at a time, in order
    std::vector<std::thread> agIsleri;
    std::uint16_t port = 0;
    std::vector<std::string> izinliHostlar;
    std::vector<std::string> izinliKokenler;
    std::once_flag durduruldu;

    Ic(const HttpAyarlari& a, const KomutTablosu& k, std::span<const Varlik> v, OlayYayini& o,
       std::string anahtarMetni)
        : ayarlar(a), komutlar(k), varliklar(v), olaylar(o), anahtar(std::move(anahtarMetni)) {}

    void kabulEt();
};

namespace {

class Baglanti : public std::enable_shared_from_this<Baglanti> {
public:
    Baglanti(tcp::socket soket, HttpSunucu::Ic& sunucu)
        : akis_(std::move(soket)), sunucu_(sunucu), canliTut_(akis_.get_executor()) {}

    ~Baglanti() {
        if (abonelik_ != 0) sunucu_.olaylar.ayril(abonelik_);
    }

    void basla() {
        net::dispatch(akis_.get_executor(),
                      beast::bind_front_handler(&Baglanti::oku, shared_from_this()));
    }

private:
    using Yanit = http::response<http::string_body>;

    // The headers come first and are judged before a byte of the body is
    // read: a caller from elsewhere, or without the key, costs nothing.
    void oku() {
        ayristirici_.emplace();
        ayristirici_->header_limit(32 * 1024);
        // The limit is the command's, set once the headers say which; the
        // parser would otherwise judge a declared length before we can answer.
        ayristirici_->body_limit(std::numeric_limits<std::uint64_t>::max());
        akis_.expires_after(sunucu_.ayarlar.okumaSuresi);
        http::async_read_header(
            akis_, tampon_, *ayristirici_,
            beast::bind_front_handler(&Baglanti::basliklarOkundu, shared_from_this()));
    }

    void basliklarOkundu(beast::error_code hata, size_t) {
        if (hata) {
            kapat();
            return;
        }
        const auto& istek = ayristirici_->get();
        if (auto ret = reddet(istek)) {
            // The body stays unread, so the connection cannot go on.
            metinYanit(ret->durum, istek.version(), ret->metin, false);
            return;
        }
        const std::string_view hedef = sorgusuz(istek.target());
        const bool komut = hedef.substr(0, komutOneki.size()) == komutOneki;
        const std::uint64_t sinir =
            komut ? sunucu_.komutlar.azamiGovde(hedef.substr(komutOneki.size()),
                                                sunucu_.ayarlar.azamiGovde)
                  : kKucukGovde;
        if (const auto uzunluk = ayristirici_->content_length(); uzunluk && *uzunluk > sinir) {
            buyukGovdeYaniti();
            return;
        }
        ayristirici_->body_limit(sinir);
        http::async_read(akis_, tampon_, *ayristirici_,
                         beast::bind_front_handler(&Baglanti::okundu, shared_from_this()));
    }

    void okundu(beast::error_code hata, size_t) {
        if (hata == http::error::body_limit) {
            buyukGovdeYaniti();
            return;
        }
        if (hata) {
            kapat();
            return;
        }
        isle(ayristirici_->release());
    }

    void buyukGovdeYaniti() {
        metinYanit(http::status::payload_too_large, 11,
                   Hata{"istek gövdesi çok büyük", "request body too large", ""}.metin(), false);
    }

    struct Ret {
        http::status durum;
        std::string metin;
    };

    // Host (exactly one, ours), Origin (ours when sent) and, for commands and
    // events, the session key.
    std::optional<Ret> reddet(const http::request<http::string_body>& istek) const {
        if (istek.count(http::field::host) != 1)
            return Ret{http::status::bad_request,
                       Hata{"tek bir Host başlığı gerekli", "exactly one Host header required", ""}
                           .metin()};
        const std::string host(istek[http::field::host]);
        if (std::find(sunucu_.izinliHostlar.begin(), sunucu_.izinliHostlar.end(), host) ==
            sunucu_.izinliHostlar.end())
            return Ret{http::status::forbidden,
                       Hata{"yabancı sunucu adı", "foreign host", gorunurMetin(host)}.metin()};
        if (istek.count(http::field::origin) > 1)
            return Ret{http::status::forbidden,
                       Hata{"yabancı köken", "foreign origin", ""}.metin()};
        if (istek.find(http::field::origin) != istek.end()) {
            const std::string koken(istek[http::field::origin]);
            if (std::find(sunucu_.izinliKokenler.begin(), sunucu_.izinliKokenler.end(), koken) ==
                sunucu_.izinliKokenler.end())
                return Ret{http::status::forbidden,
                           Hata{"yabancı köken", "foreign origin", gorunurMetin(koken)}.metin()};
        }
        const std::string_view hedef = sorgusuz(istek.target());
        const bool komut = hedef.substr(0, komutOneki.size()) == komutOneki;
        if ((komut || hedef == olayYolu) && !esitAnahtar(istek[oturumBasligi], sunucu_.anahtar))
            return Ret{http::status::unauthorized,
                       Hata{"oturum anahtarı yok ya da yanlış", "missing or wrong session key", ""}
                           .metin()};
        return std::nullopt;
    }

    void isle(http::request<http::string_body> istek) {
        const unsigned surum = istek.version();
        const bool devam = istek.keep_alive();
        const std::string_view hedef = sorgusuz(istek.target());
        const bool komut = hedef.substr(0, komutOneki.size()) == komutOneki;
        if (komut || hedef == olayYolu) {
            if (komut && istek.method() == http::verb::post) {
                komutCalistir(std::string(hedef.substr(komutOneki.size())), std::move(istek));
                return;
            }
            if (!komut && istek.method() == http::verb::get) {
                olayAkisiBaslat();
                return;
            }
            metinYanit(http::status::method_not_allowed, surum,
                       Hata{"yöntem desteklenmiyor", "method not allowed", ""}.metin(), devam);
            return;
        }

        const bool bas = istek.method() == http::verb::head;
        if (istek.method() != http::verb::get && !bas) {
            metinYanit(http::status::method_not_allowed, surum,
                       Hata{"yöntem desteklenmiyor", "method not allowed", ""}.metin(), devam);
            return;
        }
        const Varlik* varlik = varlikBul(sunucu_.varliklar, hedef);
        if (varlik == nullptr) {
            metinYanit(http::status::not_found, surum,
                       Hata{"bulunamadı", "not found", gorunurMetin(hedef)}.metin(), devam);
            return;
        }
        Yanit yanit{http::status::ok, surum};
        yanit.set(http::field::content_type, varlik->tur);
        // Hashed asset names may be cached; the page itself never is.
        yanit.set(http::field::cache_control,
                  varlik->yol == "/index.html" ? "no-store" : "max-age=31536000, immutable");
        if (bas) {
            // What GET would say, without the body.
            yanit.content_length(varlik->icerik.size());
            gonder(std::move(yanit), devam, false);
            return;
        }
        yanit.body().assign(varlik->icerik);
        gonder(std::move(yanit), devam);
    }

    void komutCalistir(std::string ad, http::request<http::string_body> istek) {
        const unsigned surum = istek.version();
        const bool devam = istek.keep_alive();
        std::map<std::string, std::string> basliklar;
        for (const auto& alan : istek)
            basliklar[kucukHarf(alan.name_string())] = std::string(alan.value());
        std::string tur(istek[http::field::content_type]);
        net::post(sunucu_.komutHavuzu, [self = shared_from_this(), ad = std::move(ad),
                                        tur = std::move(tur), govde = std::move(istek.body()),
                                        basliklar = std::move(basliklar), surum, devam]() mutable {
            TasimaYaniti yanit =
                komutuTasi(self->sunucu_.komutlar, ad, tur, std::move(govde), std::move(basliklar));
            net::post(self->akis_.get_executor(),
                      [self, yanit = std::move(yanit), surum, devam]() mutable {
                          Yanit y{static_cast<http::status>(yanit.durum), surum};
                          y.set(http::field::content_type, yanit.tur);
                          y.set(http::field::cache_control, "no-store");
                          y.body() = std::move(yanit.govde);
                          self->gonder(std::move(y), devam);
                      });
        });
    }

    void metinYanit(http::status durum, unsigned surum, std::string metin, bool devam) {
        Yanit yanit{durum, surum};
        yanit.set(http::field::content_type, "text/plain; charset=utf-8");
        yanit.set(http::field::cache_control, "no-store");
        yanit.body() = std::move(metin);
        gonder(std::move(yanit), devam);
    }

    void gonder(Yanit yanit, bool devam, bool uzunlukGovdeden = true) {
        yanit.set(http::field::server, kimlik::urunAdi);
        yanit.set("Content-Security-Policy", kimlik::icerikGuvenligi);
        yanit.set("X-Content-Type-Options", "nosniff");
        yanit.set("Referrer-Policy", "no-referrer");
        yanit.keep_alive(devam);
        if (uzunlukGovdeden) yanit.prepare_payload();
        auto tutulan = std::make_shared<Yanit>(std::move(yanit));
        akis_.expires_after(sunucu_.ayarlar.yazmaSuresi);
        http::async_write(akis_, *tutulan,
                          [self = shared_from_this(), tutulan](beast::error_code hata, size_t) {
                              if (hata) {
                                  self->kapat();
                                  return;
                              }
                              if (!tutulan->keep_alive()) {
                                  self->nazikceKapat();
                                  return;
                              }
                              self->oku();
                          });
    }

    // Server-sent events: a plain HTTP/1.1 response without a length, kept
    // open; each event is "event: <name>\ndata: <json>\n\n".
    void olayAkisiBaslat() {
        akis_.expires_never();
        std::string baslik = "HTTP/1.1 200 OK\r\n"
                             "Content-Type: text/event-stream; charset=utf-8\r\n"
                             "Cache-Control: no-store\r\n"
                             "Connection: close\r\n"
                             "X-Content-Type-Options: nosniff\r\n"
                             "Content-Security-Policy: ";
        baslik += kimlik::icerikGuvenligi;
        baslik += "\r\n\r\n: hazir\n\n";
        kuyrugaEkle(std::move(baslik));

        std::weak_ptr<Baglanti> zayif = weak_from_this();
        auto yurutucu = akis_.get_executor();
        abonelik_ = sunucu_.olaylar.abone(
            [zayif, yurutucu](const std::string& ad, const std::string& veri) {
                net::post(yurutucu, [zayif, metin = "event: " + ad + "\ndata: " + veri + "\n\n"] {
                    if (auto self = zayif.lock()) self->kuyrugaEkle(metin);
                });
            });
        canliTutZamanla();
        kopmaDinle();
    }

    void canliTutZamanla() {
        canliTut_.expires_after(canliTutmaAraligi);
        canliTut_.async_wait([zayif = weak_from_this()](beast::error_code hata) {
            auto self = zayif.lock();
            if (hata || !self || self->kapandi_) return;
            self->kuyrugaEkle(": canli\n\n");
            self->canliTutZamanla();
        });
    }

    // The client never speaks on an event stream; a read ends when it leaves.
    void kopmaDinle() {
        akis_.async_read_some(net::buffer(copKutusu_),
                              [self = shared_from_this()](beast::error_code hata, size_t) {
                                  if (hata) {
                                      self->kapat();
                                      return;
                                  }
                                  self->kopmaDinle();
                              });
    }

    void kuyrugaEkle(std::string metin) {
        if (kapandi_) return;
        kuyruk_.push_back(std::move(metin));
        if (!yaziyor_) siradakiniYaz();
    }

    void siradakiniYaz() {
        yaziyor_ = true;
        akis_.expires_after(sunucu_.ayarlar.yazmaSuresi);
        net::async_write(akis_, net::buffer(kuyruk_.front()),
                         [self = shared_from_this()](beast::error_code hata, size_t) {
                             self->akis_.expires_never();
                             self->kuyruk_.pop_front();
                             if (hata) {
                                 self->kapat();
                                 return;
                             }
                             if (self->kuyruk_.empty()) {
                                 self->yaziyor_ = false;
                                 return;
                             }
                             self->siradakiniYaz();
                         });
    }

    // Closing a socket with unread bytes resets it, and the caller may lose
    // the answer; so the sending side closes first and what the caller still
    // sends is read and dropped, for a little while and up to a bound.
    void nazikceKapat() {
        beast::error_code yoksay;
        akis_.socket().shutdown(tcp::socket::shutdown_send, yoksay);
        akis_.expires_after(std::chrono::seconds(2));
        bosalt(0);
    }

    void bosalt(std::size_t okunan) {
        if (okunan > kBosaltmaSiniri) {
            kapat();
            return;
        }
        akis_.async_read_some(net::buffer(copKutusu_), [self = shared_from_this(), okunan](
                                                           beast::error_code hata, size_t adet) {
            if (hata) {
                self->kapat();
                return;
            }
            self->bosalt(okunan + adet);
        });
    }

    static constexpr std::size_t kBosaltmaSiniri = 4u << 20;

    void kapat() {
        if (kapandi_) return;
        kapandi_ = true;
        if (abonelik_ != 0) {
            sunucu_.olaylar.ayril(abonelik_);
            abonelik_ = 0;
        }
        canliTut_.cancel();
        beast::error_code yoksay;
        akis_.socket().shutdown(tcp::socket::shutdown_both, yoksay);
        akis_.socket().close(yoksay);
    }

    beast::tcp_stream akis_;
    HttpSunucu::Ic& sunucu_;
    beast::flat_buffer tampon_;
    std::optional<http::request_parser<http::string_body>> ayristirici_;
    net::steady_timer canliTut_;
    std::deque<std::string> kuyruk_;
    std::array<char, 4096> copKutusu_{};
    bool yaziyor_ = false;
    bool kapandi_ = false;
    std::uint64_t abonelik_ = 0;
};

} // namespace

void HttpSunucu::Ic::kabulEt() {
    kabulcu.async_accept(net::make_strand(ioc), [this](beast::error_code hata, tcp::socket soket) {
        if (hata == net::error::operation_aborted || !kabulcu.is_open()) return;
        if (!hata) {
            std::make_shared<Baglanti>(std::move(soket), *this)->basla();
            kabulEt();
            return;
        }
        // Out of descriptors (or memory) the next accept fails at once too:
        // wait a moment instead of spinning, and go on when some are free.
        bekleme.expires_after(std::chrono::milliseconds(100));
        bekleme.async_wait([this](beast::error_code zamanlayiciHatasi) {
            if (!zamanlayiciHatasi && kabulcu.is_open()) kabulEt();
        });
    });
}

Sonuc<std::unique_ptr<HttpSunucu>> HttpSunucu::baslat(const HttpAyarlari& ayarlar,
                                                      const KomutTablosu& komutlar,
                                                      std::span<const Varlik> varliklar,
                                                      OlayYayini& olaylar,
                                                      std::string oturumAnahtari) {
    auto ic =
        std::make_unique<Ic>(ayarlar, komutlar, varliklar, olaylar, std::move(oturumAnahtari));
    beast::error_code hata;
    const tcp::endpoint uc{net::ip::make_address_v4("127.0.0.1"), ayarlar.port};
    ic->kabulcu.open(uc.protocol(), hata);
    if (!hata) ic->kabulcu.set_option(net::socket_base::reuse_address(true), hata);
    if (!hata) ic->kabulcu.bind(uc, hata);
    if (!hata) ic->kabulcu.listen(net::socket_base::max_listen_connections, hata);
    if (hata)
        return Hata{"sunucu başlatılamadı", "cannot start the server",
                    "127.0.0.1:" + std::to_string(ayarlar.port) + ": " + hata.message()};
    ic->port = ic->kabulcu.local_endpoint().port();
    const std::string port = std::to_string(ic->port);
    ic->izinliHostlar = {"127.0.0.1:" + port, "localhost:" + port};
    ic->izinliKokenler = {"http://127.0.0.1:" + port, "http://localhost:" + port};
    ic->kabulEt();
    for (int i = 0; i < std::max(1, ayarlar.agIsParcacigi); ++i)
        ic->agIsleri.emplace_back([&ioc = ic->ioc] { ioc.run(); });
    return std::unique_ptr<HttpSunucu>(new HttpSunucu(std::move(ic)));
}

HttpSunucu::HttpSunucu(std::unique_ptr<Ic> ic) : ic_(std::move(ic)) {}

HttpSunucu::~HttpSunucu() {
    durdur();
}

std::uint16_t HttpSunucu::port() const {
    return ic_->port;
}

std::string HttpSunucu::baslangicAdresi() const {
    return "http://127.0.0.1:" + std::to_string(ic_->port) + "/#oturum=" + ic_->anahtar;
}

void HttpSunucu::durdur() {
    std::call_once(ic_->durduruldu, [this] {
        net::post(ic_->ioc, [this] {
            beast::error_code yoksay;
            ic_->kabulcu.close(yoksay);
            ic_->bekleme.cancel();
        });
        ic_->komutHavuzu.join();
        ic_->ioc.stop();
        for (auto& is : ic_->agIsleri)
            is.join();
    });
}

Sonuc<std::string> yeniOturumAnahtari() {
    std::array<unsigned char, 32> bayt{};
    if (RAND_bytes(bayt.data(), static_cast<int>(bayt.size())) != 1)
        return Hata{"oturum anahtarı üretilemedi", "could not make a session key", "RAND_bytes"};
    static constexpr char rakamlar[] = "0123456789abcdef";
    std::string sonuc;
    for (const unsigned char b : bayt) {
        sonuc.push_back(rakamlar[b >> 4]);
        sonuc.push_back(rakamlar[b & 0xF]);
    }
    return sonuc;
}

} // namespace dengemat
