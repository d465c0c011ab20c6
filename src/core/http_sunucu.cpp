/*
 * Puts the app's routes on top of the http library. Ic is the handler the library calls, first
 * with each request's head and then with the whole request. basiYargila runs the Host, Origin and
 * session-key checks and picks a body limit. isle then hands commands to a one-thread pool, opens
 * event streams or serves assets. baslat learns the bound port before it fills the allowed hosts
 * and origins, and only then starts serving; durdur stops everything, once.
 */
#include "core/http_sunucu.h"

#include "core/kimlik.h"
#include "core/komut_tasima.h"

#include "http/sunucu.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace dengemat {

namespace net = boost::asio;

namespace {

constexpr std::string_view komutOneki = "/komut/";
constexpr std::string_view olayYolu = "/olaylar";
constexpr std::chrono::seconds canliTutmaAraligi{15};

// A header value echoed in a message: printable ASCII only, at most 200
// characters, so a caller's bytes never reach a terminal or a log raw.
std::string gorunurMetin(std::string_view ham) {
    // Every byte outside 0x20..0x7E becomes '?', including each byte of a multibyte UTF-8
    // character. Longer input is cut to its first 200 bytes.
    std::string metin;
    for (const char c : ham.substr(0, 200))
        metin.push_back(c >= 0x20 && c < 0x7F ? c : '?');
    return metin;
}

bool esitAnahtar(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp takes the same time wherever the bytes differ, so timings do not show how much
    // of a key matched. An empty header never matches, even against an empty key.
    return a.size() == b.size() && !a.empty() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

struct HttpSunucu::Ic final : http::Isleyici {
    HttpAyarlari ayarlar;
    const KomutTablosu& komutlar;
    std::span<const Varlik> varliklar;
    OlayYayini& olaylar;
    std::string anahtar;
    std::vector<std::string> izinliHostlar;
    std::vector<std::string> izinliKokenler;
    std::unique_ptr<http::Sunucu> sunucu;
    net::thread_pool komutHavuzu{1}; // commands run one at a time, in order
    // Lets durdur be called both directly and from the destructor while the shutdown runs only
    // once.
    std::once_flag durduruldu;

    Ic(const HttpAyarlari& a, const KomutTablosu& k, std::span<const Varlik> v, OlayYayini& o,
       std::string anahtarMetni)
        : ayarlar(a), komutlar(k), varliklar(v), olaylar(o), anahtar(std::move(anahtarMetni)) {}

    // A refused head is answered at once. Otherwise the returned number is the largest body the
    // library will read: for commands, what the table gives for that name with azamiGovde passed
    // in, and kKucukGovde for everything else.
    std::variant<http::Yanit, std::uint64_t> basiYargila(const http::IstekBasi& bas) override {
        if (auto ret = reddet(bas)) return std::move(*ret);
        const std::string_view hedef = bas.yol();
        if (hedef.substr(0, komutOneki.size()) == komutOneki)
            return std::uint64_t{
                komutlar.azamiGovde(hedef.substr(komutOneki.size()), ayarlar.azamiGovde)};
        return std::uint64_t{kKucukGovde};
    }

    void isle(http::Istek istek, http::Cevap cevap) override;

    // Host (exactly one, ours), Origin (ours when sent) and, for commands and
    // events, the session key.
    std::optional<http::Yanit> reddet(const http::IstekBasi& bas) const {
        // Zero Host headers and several are both refused before any value is compared.
        if (bas.adet("host") != 1)
            return http::Yanit::hata(
                400, Hata{"tek bir Host başlığı gerekli", "exactly one Host header required", ""});
        const std::string host(bas.deger("host"));
        // Host must match exactly, port included: "localhost:8080" passes only when the server is
        // bound to 8080.
        if (std::find(izinliHostlar.begin(), izinliHostlar.end(), host) == izinliHostlar.end())
            return http::Yanit::hata(
                403, Hata{"yabancı sunucu adı", "foreign host", gorunurMetin(host)});
        if (bas.adet("origin") > 1)
            return http::Yanit::hata(403, Hata{"yabancı köken", "foreign origin", ""});
        // A request with no Origin passes, but a request that sends one must match one of the two
        // http forms of our address.
        if (bas.adet("origin") == 1) {
            const std::string koken(bas.deger("origin"));
            if (std::find(izinliKokenler.begin(), izinliKokenler.end(), koken) ==
                izinliKokenler.end())
                return http::Yanit::hata(
                    403, Hata{"yabancı köken", "foreign origin", gorunurMetin(koken)});
        }
        const std::string_view hedef = bas.yol();
        const bool komut = hedef.substr(0, komutOneki.size()) == komutOneki;
        // Only the command and event paths need the key; assets are served without it.
        if ((komut || hedef == olayYolu) && !esitAnahtar(bas.deger(oturumBasligi), anahtar))
            return http::Yanit::hata(
                401, Hata{"oturum anahtarı yok ya da yanlış", "missing or wrong session key", ""});
        return std::nullopt;
    }

    void komutCalistir(std::string ad, http::Istek istek, http::Cevap cevap);
    void olayAkisiAc(const http::Cevap& cevap);
};

namespace {

const http::Yanit yontemYok =
    http::Yanit::hata(405, Hata{"yöntem desteklenmiyor", "method not allowed", ""});

http::Yanit saklanmaz(http::Yanit y) {
    y.basliklar.emplace_back("Cache-Control", "no-store");
    return y;
}

} // namespace

void HttpSunucu::Ic::isle(http::Istek istek, http::Cevap cevap) {
    const std::string_view hedef = istek.bas.yol();
    const std::string_view yontem = istek.bas.yontem;
    const bool komut = hedef.substr(0, komutOneki.size()) == komutOneki;
    // A wrong method on these paths gets a 405 that is not cached, for example GET /komut/x or
    // POST /olaylar.
    if (komut || hedef == olayYolu) {
        if (komut && yontem == "POST")
            komutCalistir(std::string(hedef.substr(komutOneki.size())), std::move(istek),
                          std::move(cevap));
        else if (!komut && yontem == "GET")
            olayAkisiAc(cevap);
        else
            cevap.yanitla(saklanmaz(yontemYok));
        return;
    }

    // Assets take GET and HEAD only.
    const bool bas = yontem == "HEAD";
    if (yontem != "GET" && !bas) {
        cevap.yanitla(saklanmaz(yontemYok));
        return;
    }
    const Varlik* varlik = varlikBul(varliklar, hedef);
    if (varlik == nullptr) {
        cevap.yanitla(saklanmaz(
            http::Yanit::hata(404, Hata{"bulunamadı", "not found", gorunurMetin(hedef)})));
        return;
    }
    http::Yanit yanit;
    yanit.tur = std::string(varlik->tur);
    // Hashed asset names may be cached; the page itself never is.
    yanit.basliklar.emplace_back(
        "Cache-Control", varlik->yol == "/index.html" ? "no-store" : "max-age=31536000, immutable");
    // HEAD says what GET would, without the body.
    if (bas)
        yanit.govdesizUzunluk = varlik->icerik.size();
    else
        yanit.govde.assign(varlik->icerik);
    cevap.yanitla(std::move(yanit));
}

void HttpSunucu::Ic::komutCalistir(std::string ad, http::Istek istek, http::Cevap cevap) {
    // Moving the headers into a map keeps the first of any repeated name. operator[] then reads an
    // absent Content-Type as empty text.
    std::map<std::string, std::string> basliklar;
    for (auto& [baslik, deger] : istek.bas.basliklar)
        basliklar.emplace(std::move(baslik), std::move(deger));
    std::string tur(basliklar["content-type"]);
    // Everything the command needs is moved into the task, and the answer is sent from the pool's
    // thread. Capturing this holds because durdur joins the pool before Ic is destroyed.
    net::post(komutHavuzu, [this, ad = std::move(ad), tur = std::move(tur),
                            govde = std::move(istek.govde), basliklar = std::move(basliklar),
                            cevap = std::move(cevap)]() mutable {
        TasimaYaniti yanit = komutuTasi(komutlar, ad, tur, std::move(govde), std::move(basliklar));
        http::Yanit y;
        y.durum = yanit.durum;
        y.tur = std::move(yanit.tur);
        y.govde = std::move(yanit.govde);
        cevap.yanitla(saklanmaz(std::move(y)));
    });
}

// Server-sent events: each event is "event: <name>\ndata: <json>\n\n".
void HttpSunucu::Ic::olayAkisiAc(const http::Cevap& cevap) {
    // Shared with the close callback, which swaps the number to 0, so each stream leaves the hub
    // at most once.
    auto abonelik = std::make_shared<std::atomic<std::uint64_t>>(0);
    http::Yanit bas;
    bas.tur = "text/event-stream; charset=utf-8";
    bas.basliklar.emplace_back("Cache-Control", "no-store");
    http::AkisAyari ayar;
    // Lines that start with ':' are comments in the event-stream format, so clients ignore this
    // greeting and the keep-alives.
    ayar.ilkParca = ": hazir\n\n";
    ayar.canliTutma = ": canli\n\n";
    ayar.canliTutmaAraligi = canliTutmaAraligi;
    ayar.kapaninca = [this, abonelik] {
        if (const auto no = abonelik->exchange(0); no != 0) olaylar.ayril(no);
    };
    const http::Akis akis = cevap.akisAc(std::move(bas), std::move(ayar));
    // Every hub event is written to this stream; the lambda keeps its own copy of the stream
    // handle.
    abonelik->store(olaylar.abone([akis](const std::string& ad, const std::string& veri) {
        akis.yaz("event: " + ad + "\ndata: " + veri + "\n\n");
    }));
}

Sonuc<std::unique_ptr<HttpSunucu>> HttpSunucu::baslat(const HttpAyarlari& ayarlar,
                                                      const KomutTablosu& komutlar,
                                                      std::span<const Varlik> varliklar,
                                                      OlayYayini& olaylar,
                                                      std::string oturumAnahtari) {
    auto ic =
        std::make_unique<Ic>(ayarlar, komutlar, varliklar, olaylar, std::move(oturumAnahtari));
    http::Ayarlar ag;
    ag.port = ayarlar.port;
    ag.okumaSuresi = ayarlar.okumaSuresi;
    ag.yazmaSuresi = ayarlar.yazmaSuresi;
    ag.agIsParcacigi = ayarlar.agIsParcacigi;
    ag.ortakBasliklar = {{"Server", std::string(kimlik::urunAdi)},
                         {"Content-Security-Policy", std::string(kimlik::icerikGuvenligi)},
                         {"X-Content-Type-Options", "nosniff"},
                         {"Referrer-Policy", "no-referrer"}};
    // Port 0 in the settings lets the library pick a free port; the real number is read back
    // below.
    auto sunucu = http::Sunucu::dinle(std::move(ag));
    if (!sunucu) return sunucu.hata();
    ic->sunucu = std::move(*sunucu);
    const std::string port = std::to_string(ic->sunucu->port());
    // Only two spellings of the loopback address are accepted as Host, and Origin is the same two
    // with the http scheme in front.
    ic->izinliHostlar = {"127.0.0.1:" + port, "localhost:" + port};
    ic->izinliKokenler = {"http://127.0.0.1:" + port, "http://localhost:" + port};
    // Serving starts only after both lists are filled, so no request is judged against empty
    // lists.
    ic->sunucu->basla(*ic);
    // Built with new because the constructor is private and make_unique could not reach it.
    return std::unique_ptr<HttpSunucu>(new HttpSunucu(std::move(ic)));
}

HttpSunucu::HttpSunucu(std::unique_ptr<Ic> ic) : ic_(std::move(ic)) {}

HttpSunucu::~HttpSunucu() {
    durdur();
}

std::uint16_t HttpSunucu::port() const {
    return ic_->sunucu->port();
}

std::string HttpSunucu::baslangicAdresi() const {
    return "http://127.0.0.1:" + std::to_string(port()) + "/#oturum=" + ic_->anahtar;
}

void HttpSunucu::durdur() {
    // Acceptance closes first, then queued commands finish and send their answers, and only then
    // does the network side stop.
    std::call_once(ic_->durduruldu, [this] {
        ic_->sunucu->kabuluKapat();
        ic_->komutHavuzu.join();
        ic_->sunucu->durdur();
    });
}

Sonuc<std::string> yeniOturumAnahtari() {
    // The 32 random bytes become 64 lowercase hex digits, high nibble first: byte 0xA7 gives "a7".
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
