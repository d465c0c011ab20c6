/*
 * Serves HTTP/1.1 on a Boost.Asio io_context that one or more network threads run. Sunucu::dinle
 * binds the listening socket, and basla starts the accept loop and the threads. Each accepted
 * socket gets its own strand and becomes a Baglanti, which reads the headers, asks the Isleyici to
 * judge them, and reads the body up to the returned limit. It then hands an Istek and a Cevap to
 * the handler. Cevap and Akis post back onto the strand, which writes either one answer or a
 * hand-built stream head and then a write queue. Every close goes through kapat, which reports a
 * stream's end once.
 */
#include "http/sunucu.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>

namespace dengemat::http {

namespace beast = boost::beast;
namespace bhttp = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// Header names are stored through this, so deger and adet only match lower-case names. Each byte
// goes through unsigned char so that bytes above 127 never reach tolower as negative values.
std::string kucuk(std::string_view metin) {
    std::string s(metin);
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// What a closing side still reads and drops so the caller gets its answer.
constexpr std::size_t kBosaltmaSiniri = 4u << 20;
// This is the drain deadline that nazikceKapat sets on the stream. When it passes, the pending
// read fails and kapat runs. The byte bound above is 4u << 20, which is 4,194,304 bytes.
constexpr std::chrono::seconds kBosaltmaSuresi{2};

} // namespace

// Cuts at the first '?' or '#', so "/a/b?x=1#y" gives "/a/b". The view points into hedef.
std::string_view IstekBasi::yol() const {
    const std::string_view h = hedef;
    const std::size_t son = h.find_first_of("?#");
    return son == std::string_view::npos ? h : h.substr(0, son);
}

// Does a linear scan with an exact comparison and returns the first match. An absent header and an
// empty value both give an empty view; adet tells the two apart.
std::string_view IstekBasi::deger(std::string_view ad) const {
    for (const auto& [a, d] : basliklar)
        if (a == ad) return d;
    return {};
}

// Counts repeats, so two Content-Length lines give 2 and a handler can refuse them.
std::size_t IstekBasi::adet(std::string_view ad) const {
    return static_cast<std::size_t>(std::count_if(basliklar.begin(), basliklar.end(),
                                                  [ad](const auto& b) { return b.first == ad; }));
}

// Only durum and govde are set; tur keeps the plain-text default.
Yanit Yanit::hata(int durum, const Hata& h) {
    Yanit y;
    y.durum = durum;
    y.govde = h.metin();
    return y;
}

// Holds the server's shared state. Each Baglanti keeps a plain reference to it for ayarlar and
// isleyici.
struct Sunucu::Ic {
    Ayarlar ayarlar;
    net::io_context ioc;
    tcp::acceptor kabulcu{ioc};
    net::steady_timer bekleme{ioc}; // between failed accepts
    std::vector<std::thread> agIsleri;
    std::uint16_t port = 0;
    Isleyici* isleyici = nullptr;
    // Makes durdur run its body once, so the destructor after an explicit durdur does nothing.
    std::once_flag durduruldu;

    explicit Ic(Ayarlar a) : ayarlar(std::move(a)) {}
    void kabulEt();
};

// Represents one TCP connection. Its pending handlers and a Cevap own it through shared_ptr, and
// it dies when the last of them lets go. Its members are only touched on its strand; the public
// sonra* methods post there so other threads can call them.
class Baglanti : public std::enable_shared_from_this<Baglanti> {
public:
    Baglanti(tcp::socket soket, Sunucu::Ic& sunucu)
        : akis_(std::move(soket)), sunucu_(sunucu), canliTut_(akis_.get_executor()) {}

    // Runs the stream's end callback when the connection dies without kapat having run. kapat
    // clears it, so the callback runs at most once.
    ~Baglanti() {
        if (kapaninca_) kapaninca_();
    }

    void basla() {
        net::dispatch(akis_.get_executor(),
                      beast::bind_front_handler(&Baglanti::oku, shared_from_this()));
    }

    // Passes devam_, the request's keep-alive, so a keep-alive request goes back to oku after the
    // write.
    void sonraYanitla(Yanit yanit) {
        net::post(akis_.get_executor(),
                  [self = shared_from_this(), y = std::move(yanit)]() mutable {
                      self->yanitYaz(std::move(y), self->devam_);
                  });
    }

    void sonraAkisAc(Yanit bas, AkisAyari ayar) {
        // Taken now, not when the stream starts on the loop: a server stopped
        // in between must still report the stream's end. Nothing else runs
        // on the connection while its answer is awaited.
        kapaninca_ = std::move(ayar.kapaninca);
        net::post(akis_.get_executor(),
                  [self = shared_from_this(), b = std::move(bas), a = std::move(ayar)]() mutable {
                      self->akisBaslat(std::move(b), std::move(a));
                  });
    }

    // Captures only a weak pointer, so a queued part never keeps the connection alive; the part is
    // dropped once the connection is gone. A strand runs posts from one thread in the order they
    // were posted.
    void sonraYaz(std::string parca) {
        net::post(akis_.get_executor(), [zayif = weak_from_this(), p = std::move(parca)]() mutable {
            if (auto self = zayif.lock()) self->kuyrugaEkle(std::move(p));
        });
    }

private:
    using Govdeli = bhttp::response<bhttp::string_body>;

    // The headers come first and are judged before a byte of the body is
    // read: a caller the handler refuses costs nothing more.
    void oku() {
        // A parser takes one message, so each request gets a fresh one. tampon_ is kept, so bytes
        // of a pipelined next request that were already read stay buffered.
        ayristirici_.emplace();
        ayristirici_->header_limit(sunucu_.ayarlar.basliklarSiniri);
        // The limit is the handler's, known once the headers are; the parser
        // would otherwise judge a declared length before we can answer.
        ayristirici_->body_limit(std::numeric_limits<std::uint64_t>::max());
        // This one deadline covers both the headers and the body, because nothing resets it before
        // the async_read below. On expiry the read fails and the connection closes.
        akis_.expires_after(sunucu_.ayarlar.okumaSuresi);
        bhttp::async_read_header(
            akis_, tampon_, *ayristirici_,
            beast::bind_front_handler(&Baglanti::basliklarOkundu, shared_from_this()));
    }

    void basliklarOkundu(beast::error_code hata, std::size_t) {
        // An oversized header, a timeout or a client that leaves all close without an answer.
        if (hata) {
            kapat();
            return;
        }
        const auto& istek = ayristirici_->get();
        bas_ = IstekBasi{};
        bas_.yontem = std::string(istek.method_string());
        bas_.hedef = std::string(istek.target());
        bas_.surum = istek.version();
        bas_.devam = istek.keep_alive();
        // Set only when a length is declared; a chunked body leaves uzunluk empty.
        if (const auto n = ayristirici_->content_length()) bas_.uzunluk = *n;
        for (const auto& alan : istek)
            bas_.basliklar.emplace_back(kucuk(alan.name_string()), std::string(alan.value()));
        devam_ = bas_.devam;

        auto karar = sunucu_.isleyici->basiYargila(bas_);
        if (auto* ret = std::get_if<Yanit>(&karar)) {
            // The body stays unread, so the connection cannot go on.
            yanitYaz(std::move(*ret), false);
            return;
        }
        const std::uint64_t sinir = std::get<std::uint64_t>(karar);
        // Example: a declared 10 MB against a 1 MB limit is answered 413 before a body byte is
        // read.
        if (bas_.uzunluk && *bas_.uzunluk > sinir) {
            buyukGovdeYaniti();
            return;
        }
        // A chunked or undeclared body that grows past this fails the read with body_limit, which
        // okundu answers with 413.
        ayristirici_->body_limit(sinir);
        bhttp::async_read(akis_, tampon_, *ayristirici_,
                          beast::bind_front_handler(&Baglanti::okundu, shared_from_this()));
    }

    void okundu(beast::error_code hata, std::size_t) {
        if (hata == bhttp::error::body_limit) {
            buyukGovdeYaniti();
            return;
        }
        if (hata) {
            kapat();
            return;
        }
        // The handler may answer at any pace, so no deadline runs while the answer is awaited.
        akis_.expires_never();
        // bas_ is moved out, but its surum is a plain integer and keeps its value for yanitYaz.
        Istek istek{std::move(bas_), std::move(ayristirici_->release().body())};
        sunucu_.isleyici->isle(std::move(istek), Cevap(shared_from_this()));
    }

    // Keep-alive is off because the body is unread; the write then ends in nazikceKapat, which
    // drains it.
    void buyukGovdeYaniti() {
        yanitYaz(Yanit::hata(413, Hata{"istek gövdesi çok büyük", "request body too large", ""}),
                 false);
    }

    void yanitYaz(Yanit y, bool devam) {
        // A request as HTTP/1.0 is answered as 1.0; every other version is answered as 1.1.
        Govdeli yanit{static_cast<bhttp::status>(y.durum), bas_.surum == 10 ? 10u : 11u};
        for (const auto& [ad, deger] : sunucu_.ayarlar.ortakBasliklar)
            yanit.set(ad, deger);
        // set replaces earlier values, so the answer's own headers override the common ones of the
        // same name. Content-Type is set last and overrides both.
        for (const auto& [ad, deger] : y.basliklar)
            yanit.set(ad, deger);
        yanit.set(bhttp::field::content_type, y.tur);
        yanit.keep_alive(devam);
        // Announces the length with no body, as for HEAD. Otherwise prepare_payload derives
        // Content-Length from the body.
        if (y.govdesizUzunluk) {
            yanit.content_length(*y.govdesizUzunluk);
        } else {
            yanit.body() = std::move(y.govde);
            yanit.prepare_payload();
        }
        // Keeps the message alive until async_write completes.
        auto tutulan = std::make_shared<Govdeli>(std::move(yanit));
        akis_.expires_after(sunucu_.ayarlar.yazmaSuresi);
        bhttp::async_write(
            akis_, *tutulan,
            [self = shared_from_this(), tutulan](beast::error_code hata, std::size_t) {
                if (hata) {
                    self->kapat();
                    return;
                }
                // Reads the flag from the message written. A closing answer drains and closes; a
                // kept-alive one waits for the next request.
                if (!tutulan->keep_alive()) {
                    self->nazikceKapat();
                    return;
                }
                self->oku();
            });
    }

    // A response without a length, kept open until the client leaves.
    void akisBaslat(Yanit bas, AkisAyari ayar) {
        // Writes the head by hand instead of through a beast serializer, so later parts go out raw
        // with no chunking. The status line is always HTTP/1.1 with "Connection: close". Duplicate
        // names are all sent here, unlike in yanitYaz. A stream has no overall deadline; each
        // write sets its own.
        akis_.expires_never();
        const auto durum = static_cast<bhttp::status>(bas.durum);
        std::string baslik = "HTTP/1.1 " + std::to_string(bas.durum) + " " +
                             std::string(bhttp::obsolete_reason(durum)) + "\r\n";
        const auto ekle = [&baslik](std::string_view ad, std::string_view deger) {
            baslik.append(ad).append(": ").append(deger).append("\r\n");
        };
        ekle("Content-Type", bas.tur);
        for (const auto& [ad, deger] : sunucu_.ayarlar.ortakBasliklar)
            ekle(ad, deger);
        for (const auto& [ad, deger] : bas.basliklar)
            ekle(ad, deger);
        ekle("Connection", "close");
        baslik += "\r\n";
        baslik += ayar.ilkParca;
        canliTutma_ = std::move(ayar.canliTutma);
        canliTutmaAraligi_ = ayar.canliTutmaAraligi;
        // The head and ilkParca go out as one queued write.
        kuyrugaEkle(std::move(baslik));
        if (!canliTutma_.empty()) canliTutZamanla();
        kopmaDinle();
    }

    // Rearms itself after each firing, so canliTutma_ is queued once per interval while the
    // connection is open. It holds only a weak pointer, and the cancel in kapat ends it.
    void canliTutZamanla() {
        canliTut_.expires_after(canliTutmaAraligi_);
        canliTut_.async_wait([zayif = weak_from_this()](beast::error_code hata) {
            auto self = zayif.lock();
            if (hata || !self || self->kapandi_) return;
            self->kuyrugaEkle(self->canliTutma_);
            self->canliTutZamanla();
        });
    }

    // The client never speaks on a stream; a read ends when it leaves.
    void kopmaDinle() {
        // Any bytes the client sends are dropped. EOF or an error runs kapat, which ends the
        // stream and calls kapaninca. The captured shared_ptr keeps the connection alive as long
        // as the client stays.
        akis_.async_read_some(net::buffer(copKutusu_),
                              [self = shared_from_this()](beast::error_code hata, std::size_t) {
                                  if (hata) {
                                      self->kapat();
                                      return;
                                  }
                                  self->kopmaDinle();
                              });
    }

    // Parts that arrive after kapat are dropped. yaziyor_ keeps one write in flight at a time so
    // two parts never interleave on the socket.
    void kuyrugaEkle(std::string metin) {
        if (kapandi_) return;
        kuyruk_.push_back(std::move(metin));
        if (!yaziyor_) siradakiniYaz();
    }

    // The front part stays in the deque until its write completes. A deque's push_back keeps
    // references to existing elements valid, so parts can be queued during the write.
    void siradakiniYaz() {
        yaziyor_ = true;
        akis_.expires_after(sunucu_.ayarlar.yazmaSuresi);
        net::async_write(akis_, net::buffer(kuyruk_.front()),
                         [self = shared_from_this()](beast::error_code hata, std::size_t) {
                             // Lifts the deadline after each write, so an idle stream between
                             // writes never times out.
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
        // Sends FIN so the client sees the end of the answer while its remaining bytes are still
        // read.
        akis_.socket().shutdown(tcp::socket::shutdown_send, yoksay);
        akis_.expires_after(kBosaltmaSuresi);
        bosalt(0);
    }

    // Ends at EOF, an error, the 2-second deadline, or once the running total passes 4,194,304
    // bytes. The check comes before each read, so up to 4095 bytes more may be read.
    void bosalt(std::size_t okunan) {
        if (okunan > kBosaltmaSiniri) {
            kapat();
            return;
        }
        akis_.async_read_some(
            net::buffer(copKutusu_),
            [self = shared_from_this(), okunan](beast::error_code hata, std::size_t adet) {
                if (hata) {
                    self->kapat();
                    return;
                }
                self->bosalt(okunan + adet);
            });
    }

    // The kapandi_ flag makes repeated calls harmless. The callback is cleared after running so
    // the destructor does not repeat it. Errors are ignored because the socket may already be
    // shut.
    void kapat() {
        if (kapandi_) return;
        kapandi_ = true;
        if (kapaninca_) {
            kapaninca_();
            kapaninca_ = nullptr;
        }
        canliTut_.cancel();
        beast::error_code yoksay;
        akis_.socket().shutdown(tcp::socket::shutdown_both, yoksay);
        akis_.socket().close(yoksay);
    }

    beast::tcp_stream akis_;
    Sunucu::Ic& sunucu_;
    beast::flat_buffer tampon_;
    std::optional<bhttp::request_parser<bhttp::string_body>> ayristirici_;
    IstekBasi bas_;
    bool devam_ = false;
    net::steady_timer canliTut_;
    std::string canliTutma_;
    std::chrono::milliseconds canliTutmaAraligi_{};
    std::function<void()> kapaninca_;
    std::deque<std::string> kuyruk_;
    std::array<char, 4096> copKutusu_{};
    bool yaziyor_ = false;
    bool kapandi_ = false;
};

// When the lock fails the connection is gone and the part is dropped.
void Akis::yaz(std::string parca) const {
    if (auto b = baglanti_.lock()) b->sonraYaz(std::move(parca));
}

void Cevap::yanitla(Yanit yanit) const {
    baglanti_->sonraYanitla(std::move(yanit));
}

// The handle gets a weak pointer. Once the Cevap is dropped, the connection lives on the
// shared_ptr held by its pending kopmaDinle read.
Akis Cevap::akisAc(Yanit bas, AkisAyari ayar) const {
    baglanti_->sonraAkisAc(std::move(bas), std::move(ayar));
    return Akis(baglanti_);
}

// Each accepted socket gets a new strand, and a success rearms the accept at once.
// operation_aborted or a closed acceptor ends the loop.
void Sunucu::Ic::kabulEt() {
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

Sonuc<std::unique_ptr<Sunucu>> Sunucu::dinle(Ayarlar ayarlar) {
    auto ic = std::make_unique<Ic>(std::move(ayarlar));
    const std::string yer = ic->ayarlar.adres + ":" + std::to_string(ic->ayarlar.port);
    beast::error_code hata;
    const auto adres = net::ip::make_address(ic->ayarlar.adres, hata);
    if (hata)
        return Hata{"sunucu başlatılamadı", "cannot start the server", yer + ": " + hata.message()};
    const tcp::endpoint uc{adres, ic->ayarlar.port};
    ic->kabulcu.open(uc.protocol(), hata);
    if (!hata) ic->kabulcu.set_option(net::socket_base::reuse_address(true), hata);
    if (!hata) ic->kabulcu.bind(uc, hata);
    if (!hata) ic->kabulcu.listen(net::socket_base::max_listen_connections, hata);
    if (hata)
        return Hata{"sunucu başlatılamadı", "cannot start the server", yer + ": " + hata.message()};
    ic->port = ic->kabulcu.local_endpoint().port();
    return std::unique_ptr<Sunucu>(new Sunucu(std::move(ic)));
}

Sunucu::Sunucu(std::unique_ptr<Ic> ic) : ic_(std::move(ic)) {}

Sunucu::~Sunucu() {
    durdur();
}

std::uint16_t Sunucu::port() const {
    return ic_->port;
}

// The accept is queued before the threads start, so run finds work and does not return at once. A
// value of zero or below still starts one thread.
void Sunucu::basla(Isleyici& isleyici) {
    ic_->isleyici = &isleyici;
    ic_->kabulEt();
    for (int i = 0; i < std::max(1, ic_->ayarlar.agIsParcacigi); ++i)
        ic_->agIsleri.emplace_back([&ioc = ic_->ioc] { ioc.run(); });
}

void Sunucu::kabuluKapat() {
    // Runs on the loop so the acceptor is only touched there. Closing makes the pending accept
    // complete with operation_aborted, and cancelling the timer stops a pending retry.
    net::post(ic_->ioc, [ic = ic_.get()] {
        beast::error_code yoksay;
        ic->kabulcu.close(yoksay);
        ic->bekleme.cancel();
    });
}

void Sunucu::durdur() {
    std::call_once(ic_->durduruldu, [this] {
        kabuluKapat();
        // stop makes run return in every thread; handlers still queued are not run.
        ic_->ioc.stop();
        for (auto& is : ic_->agIsleri)
            is.join();
    });
}

} // namespace dengemat::http
