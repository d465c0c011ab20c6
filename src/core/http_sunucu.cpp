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

    void oku() {
        ayristirici_.emplace();
        ayristirici_->body_limit(sunucu_.ayarlar.azamiGovde);
        ayristirici_->header_limit(32 * 1024);
        akis_.expires_after(sunucu_.ayarlar.okumaSuresi);
        http::async_read(akis_, tampon_, *ayristirici_,
                         beast::bind_front_handler(&Baglanti::okundu, shared_from_this()));
    }

    void okundu(beast::error_code hata, size_t) {
        if (hata == http::error::body_limit) {
            metinYanit(http::status::payload_too_large, 11,
                       Hata{"istek gövdesi çok büyük", "request body too large", ""}.metin(),
                       false);
            return;
        }
        if (hata) {
            kapat();
            return;
        }
        isle(ayristirici_->release());
    }

    void isle(http::request<http::string_body> istek) {
        const unsigned surum = istek.version();
        const bool devam = istek.keep_alive();
        const std::string host(istek[http::field::host]);
        if (std::find(sunucu_.izinliHostlar.begin(), sunucu_.izinliHostlar.end(), host) ==
            sunucu_.izinliHostlar.end()) {
            metinYanit(http::status::forbidden, surum,
                       Hata{"yabancı sunucu adı", "foreign host", host}.metin(), false);
            return;
        }
        if (istek.find(http::field::origin) != istek.end()) {
            const std::string koken(istek[http::field::origin]);
            if (std::find(sunucu_.izinliKokenler.begin(), sunucu_.izinliKokenler.end(), koken) ==
                sunucu_.izinliKokenler.end()) {
                metinYanit(http::status::forbidden, surum,
                           Hata{"yabancı köken", "foreign origin", koken}.metin(), false);
                return;
            }
        }

        const std::string_view hedef = sorgusuz(istek.target());
        const bool komut = hedef.substr(0, komutOneki.size()) == komutOneki;
        if (komut || hedef == olayYolu) {
            if (!esitAnahtar(istek[oturumBasligi], sunucu_.anahtar)) {
                metinYanit(
                    http::status::unauthorized, surum,
                    Hata{"oturum anahtarı yok ya da yanlış", "missing or wrong session key", ""}
                        .metin(),
                    devam);
                return;
            }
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

        if (istek.method() != http::verb::get) {
            metinYanit(http::status::method_not_allowed, surum,
                       Hata{"yöntem desteklenmiyor", "method not allowed", ""}.metin(), devam);
            return;
        }
        const Varlik* varlik = varlikBul(sunucu_.varliklar, hedef);
        if (varlik == nullptr) {
            metinYanit(http::status::not_found, surum,
                       Hata{"bulunamadı", "not found", std::string(hedef)}.metin(), devam);
            return;
        }
        Yanit yanit{http::status::ok, surum};
        yanit.set(http::field::content_type, varlik->tur);
        // Hashed asset names may be cached; the page itself never is.
        yanit.set(http::field::cache_control,
                  varlik->yol == "/index.html" ? "no-store" : "max-age=31536000, immutable");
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

    void gonder(Yanit yanit, bool devam) {
        yanit.set(http::field::server, kimlik::urunAdi);
        yanit.set("Content-Security-Policy", kimlik::icerikGuvenligi);
        yanit.set("X-Content-Type-Options", "nosniff");
        yanit.set("Referrer-Policy", "no-referrer");
        yanit.keep_alive(devam);
        yanit.prepare_payload();
        auto tutulan = std::make_shared<Yanit>(std::move(yanit));
        akis_.expires_after(sunucu_.ayarlar.yazmaSuresi);
        http::async_write(akis_, *tutulan,
                          [self = shared_from_this(), tutulan](beast::error_code hata, size_t) {
                              if (hata || !tutulan->keep_alive()) {
                                  self->kapat();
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
    std::array<char, 64> copKutusu_{};
    bool yaziyor_ = false;
    bool kapandi_ = false;
    std::uint64_t abonelik_ = 0;
};

} // namespace

void HttpSunucu::Ic::kabulEt() {
    kabulcu.async_accept(net::make_strand(ioc), [this](beast::error_code hata, tcp::socket soket) {
        if (hata == net::error::operation_aborted || !kabulcu.is_open()) return;
        if (!hata) std::make_shared<Baglanti>(std::move(soket), *this)->basla();
        kabulEt();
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
        });
        ic_->komutHavuzu.join();
        ic_->ioc.stop();
        for (auto& is : ic_->agIsleri)
            is.join();
    });
}

std::string yeniOturumAnahtari() {
    std::array<unsigned char, 32> bayt{};
    if (RAND_bytes(bayt.data(), static_cast<int>(bayt.size())) != 1) std::abort();
    static constexpr char rakamlar[] = "0123456789abcdef";
    std::string sonuc;
    for (const unsigned char b : bayt) {
        sonuc.push_back(rakamlar[b >> 4]);
        sonuc.push_back(rakamlar[b & 0xF]);
    }
    return sonuc;
}

} // namespace dengemat
