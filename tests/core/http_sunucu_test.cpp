// The app server over real HTTP on loopback: who may call, what a refused
// request changes (nothing), and that the server keeps serving afterwards.
#include "core/http_sunucu.h"
#include "core/kimlik.h"
#include "core/komutlar.h"
#include "core/yuzde_kodlama.h"
#include "ortak/gecici_klasor.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <gtest/gtest.h>

#include <filesystem>

namespace dengemat {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

// The asset table handed to the server as path, content type and body. The tests expect "/" to
// answer with the index.html body. HEAD on /assets/a.js expects a Content-Length of 1, the size of
// its one-byte body.
const Varlik testVarliklari[] = {
    {"/index.html", "text/html; charset=utf-8", "<p>Dengemat</p>"},
    {"/assets/a.js", "text/javascript", "1"},
};

// The parts of one reply. gonder returns a default Yanit when the read fails, so durum 0 with an
// empty body means no answer came, and every status check then fails instead of crashing.
struct Yanit {
    unsigned durum = 0;
    std::string govde;
    http::fields basliklar;
};

// Each test gets its own command table, event stream, session key and temporary folder. Members
// are destroyed in reverse order, so the server is destroyed before the table, event stream and
// key it was started with; reordering the fields changes that.
class HttpSunucuTesti : public ::testing::Test {
protected:
    // Each test starts from a server with default settings; a test that needs other limits calls
    // baslat again, which replaces this server.
    void SetUp() override { baslat(HttpAyarlari{}); }

    // The old server is reset before the new one starts. host is built from the port the server
    // actually bound, so it is the one Host value and the one own origin the server accepts. The
    // ASSERT only leaves this helper, so a failed start leaves sunucu empty for the rest of the
    // test.
    void baslat(HttpAyarlari ayarlar) {
        sunucu.reset();
        auto s = HttpSunucu::baslat(ayarlar, komutlar, testVarliklari, olaylar, anahtar);
        ASSERT_TRUE(s) << s.hata().metin();
        sunucu = std::move(*s);
        host = "127.0.0.1:" + std::to_string(sunucu->port());
    }

    // Each call opens a new loopback connection, so requests never share a connection. The Host
    // header is filled in only when the test left it unset, so tests that set a foreign host keep
    // it. prepare_payload sets Content-Length from the body.
    Yanit gonder(http::request<http::string_body> istek) {
        net::io_context ioc;
        beast::tcp_stream akis(ioc);
        akis.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), sunucu->port()));
        istek.version(11);
        if (istek.find(http::field::host) == istek.end()) istek.set(http::field::host, host);
        istek.prepare_payload();
        http::write(akis, istek);
        beast::flat_buffer tampon;
        http::response_parser<http::string_body> ayristirici;
        // 1 << 26 is 67,108,864 bytes, far above Beast's default response body limit, so large
        // file replies are read whole.
        ayristirici.body_limit(1 << 26);
        beast::error_code hata;
        http::read(akis, tampon, ayristirici, hata);
        // A read error yields an empty Yanit with status 0 rather than a thrown exception.
        if (hata) return {};
        auto yanit = ayristirici.release();
        return {yanit.result_int(), yanit.body(), yanit.base()};
    }

    // Builds a POST to /komut/<ad> with a JSON content type. It carries the session key unless
    // anahtarla is false.
    http::request<http::string_body> komutIstegi(const std::string& ad, const std::string& govde,
                                                 bool anahtarla = true) {
        http::request<http::string_body> istek{http::verb::post, "/komut/" + ad, 11};
        istek.set(http::field::content_type, "application/json");
        if (anahtarla) istek.set("X-Dengemat-Oturum", anahtar);
        istek.body() = govde;
        return istek;
    }

    // A liveness probe used after refused or broken requests. It succeeds only when a full command
    // round trip returns 200 and the version in kimlik::surum.
    bool hizmetteMi() {
        const Yanit y = gonder(komutIstegi("uygulama_bilgisi", "{}"));
        return y.durum == 200 && nlohmann::json::parse(y.govde)["surum"] == kimlik::surum;
    }

    KomutTablosu komutlar = komutTablosunuKur();
    OlayYayini olaylar;
    // A new key is made for each fixture, so a key from one test never opens another test's
    // server.
    std::string anahtar = *yeniOturumAnahtari();
    std::unique_ptr<HttpSunucu> sunucu;
    std::string host;
    // The folder that file-writing tests target. It starts empty, so a file's existence proves a
    // write happened.
    test::GeciciKlasor klasor;
};

// An empty body is accepted as no arguments. Command replies carry the same security policy as
// pages and never a CORS allow header.
TEST_F(HttpSunucuTesti, AnswersACommandWithTheSessionKey) {
    const Yanit y = gonder(komutIstegi("uygulama_bilgisi", ""));
    ASSERT_EQ(y.durum, 200u) << y.govde;
    const auto bilgi = nlohmann::json::parse(y.govde);
    EXPECT_EQ(bilgi["ad"], "Dengemat");
    EXPECT_EQ(bilgi["surum"], "1.0.6");
    EXPECT_EQ(y.basliklar["Content-Security-Policy"], kimlik::icerikGuvenligi);
    EXPECT_EQ(y.basliklar.count("Access-Control-Allow-Origin"), 0u);
}

// Each case starts from a valid write request and breaks one thing in it. After all refusals the
// target must still be absent. The same request then succeeds from the server's own origin, which
// shows the refusals came from the broken part alone.
TEST_F(HttpSunucuTesti, RefusesWithoutKeyOrFromAForeignPlaceAndChangesNothing) {
    const auto hedef = klasor / "yazilmamali.txt";
    auto yazIstegi = [&] {
        http::request<http::string_body> istek{http::verb::post, "/komut/dosya_yaz", 11};
        istek.set(http::field::content_type, "application/octet-stream");
        istek.set("dosya-yolu", hedef.string());
        istek.set("X-Dengemat-Oturum", anahtar);
        istek.body() = "x";
        return istek;
    };
    // ne names the case in failure messages; boz breaks one part of the request; durum and metin
    // are the expected status and exact body.
    struct Durum {
        const char* ne;
        std::function<void(http::request<http::string_body>&)> boz;
        unsigned durum;
        const char* metin;
    };
    const Durum durumlar[] = {
        {"no key", [](auto& i) { i.erase("X-Dengemat-Oturum"); }, 401,
         "oturum anahtarı yok ya da yanlış / missing or wrong session key"},
        {"wrong key", [](auto& i) { i.set("X-Dengemat-Oturum", std::string(64, 'a')); }, 401,
         "oturum anahtarı yok ya da yanlış / missing or wrong session key"},
        {"empty key", [](auto& i) { i.set("X-Dengemat-Oturum", ""); }, 401,
         "oturum anahtarı yok ya da yanlış / missing or wrong session key"},
        {"foreign host", [](auto& i) { i.set(http::field::host, "saldirgan.example:80"); }, 403,
         "yabancı sunucu adı / foreign host: saldirgan.example:80"},
        {"host with another port", [](auto& i) { i.set(http::field::host, "127.0.0.1:1"); }, 403,
         "yabancı sunucu adı / foreign host: 127.0.0.1:1"},
        {"foreign origin", [](auto& i) { i.set(http::field::origin, "https://saldirgan.example"); },
         403, "yabancı köken / foreign origin: https://saldirgan.example"},
        {"null origin", [](auto& i) { i.set(http::field::origin, "null"); }, 403,
         "yabancı köken / foreign origin: null"},
    };
    // Every case builds a fresh request, so one case's change never leaks into the next.
    for (const Durum& d : durumlar) {
        auto istek = yazIstegi();
        d.boz(istek);
        const Yanit y = gonder(istek);
        EXPECT_EQ(y.durum, d.durum) << d.ne;
        EXPECT_EQ(y.govde, d.metin) << d.ne;
        EXPECT_EQ(y.basliklar.count("Access-Control-Allow-Origin"), 0u) << d.ne;
    }
    EXPECT_FALSE(std::filesystem::exists(hedef));

    auto kendiKokeni = yazIstegi();
    kendiKokeni.set(http::field::origin, "http://" + host);
    EXPECT_EQ(gonder(kendiKokeni).durum, 200u) << "our own origin is welcome";
    EXPECT_TRUE(std::filesystem::exists(hedef));
}

// Each malformed call gets its own status and a message naming the command: 400 for broken JSON,
// 422 for an unknown command, 415 for a form body. The final probe shows the server still answers
// afterwards.
TEST_F(HttpSunucuTesti, MalformedRequestsAreRefusedAndTheServerKeepsServing) {
    // Truncated JSON is a syntax error (400), not a missing argument.
    const Yanit bozuk = gonder(komutIstegi("dosya_oku", "{\"yol\": "));
    EXPECT_EQ(bozuk.durum, 400u);
    EXPECT_EQ(bozuk.govde, "geçersiz JSON / invalid JSON: dosya_oku");

    const Yanit bilinmeyen = gonder(komutIstegi("yok_boyle", "{}"));
    EXPECT_EQ(bilinmeyen.durum, 422u);
    EXPECT_EQ(bilinmeyen.govde, "bilinmeyen komut / unknown command: yok_boyle");

    const Yanit eksik = gonder(komutIstegi("dosya_oku", "{}"));
    EXPECT_EQ(eksik.govde, "eksik argüman / missing argument: dosya_oku.yol");

    // The command exists and the key is right, but a form-encoded content type is refused with 415
    // before any argument is read.
    auto form = komutIstegi("uygulama_bilgisi", "a=b");
    form.set(http::field::content_type, "application/x-www-form-urlencoded");
    EXPECT_EQ(gonder(form).durum, 415u);

    // A CORS preflight gets no CORS answer.
    http::request<http::string_body> onUcus{http::verb::options, "/komut/dosya_yaz", 11};
    // A preflight carries no key and a foreign origin. It is refused with 403 like any other
    // foreign request.
    onUcus.set(http::field::origin, "https://saldirgan.example");
    const Yanit on = gonder(onUcus);
    EXPECT_EQ(on.durum, 403u);
    EXPECT_EQ(on.basliklar.count("Access-Control-Allow-Origin"), 0u);

    EXPECT_TRUE(hizmetteMi());
}

// The server is restarted with a 1024-byte body cap. A 4096-byte body is four times over it, so it
// gets 413 and no file is created.
TEST_F(HttpSunucuTesti, RefusesAnOversizedBody) {
    HttpAyarlari ayarlar;
    ayarlar.azamiGovde = 1024;
    baslat(ayarlar);
    const auto hedef = klasor / "buyuk.bin";
    http::request<http::string_body> istek{http::verb::post, "/komut/dosya_yaz", 11};
    istek.set(http::field::content_type, "application/octet-stream");
    istek.set("dosya-yolu", hedef.string());
    istek.set("X-Dengemat-Oturum", anahtar);
    istek.body() = std::string(4096, 'x');
    const Yanit y = gonder(istek);
    EXPECT_EQ(y.durum, 413u);
    EXPECT_EQ(y.govde, "istek gövdesi çok büyük / request body too large");
    EXPECT_FALSE(std::filesystem::exists(hedef));
    EXPECT_TRUE(hizmetteMi());
}

// The file name has a space and non-ASCII letters, so it travels percent-encoded in the dosya-yolu
// header. The reply is the decoded path as a JSON string. The raw bytes include a zero byte, so
// they must pass through untouched on both the write and the read.
TEST_F(HttpSunucuTesti, RawFileRoundTripOverHttp) {
    const std::string yol = (klasor / "Bilanço 2026.xlsx").string();
    const std::string bayt("\x50\x4b\x03\x04\x00\xff", 6);
    http::request<http::string_body> yaz{http::verb::post, "/komut/dosya_yaz", 11};
    yaz.set(http::field::content_type, "application/octet-stream");
    yaz.set("dosya-yolu", yuzdeKodla(yol));
    yaz.set("X-Dengemat-Oturum", anahtar);
    yaz.body() = bayt;
    const Yanit yazildi = gonder(yaz);
    ASSERT_EQ(yazildi.durum, 200u) << yazildi.govde;
    EXPECT_EQ(nlohmann::json::parse(yazildi.govde), yol);

    const Yanit okundu = gonder(komutIstegi("dosya_oku", nlohmann::json{{"yol", yol}}.dump()));
    ASSERT_EQ(okundu.durum, 200u);
    // dosya_oku answers with raw bytes and an octet-stream type, not JSON.
    EXPECT_EQ(okundu.basliklar[http::field::content_type], "application/octet-stream");
    EXPECT_EQ(okundu.govde, bayt);

    // A JSON body to the raw-bytes command.
    const Yanit json = gonder(komutIstegi("dosya_yaz", "{}"));
    // dosya_yaz accepts only a raw body; a JSON body is refused with this text.
    EXPECT_EQ(json.govde, "ham bayt bekleniyordu / raw bytes expected");
}

// "/" is answered with the index.html asset and both security headers. A path outside the asset
// table gets 404. A GET with a foreign Host is refused with 403 like a command.
TEST_F(HttpSunucuTesti, ServesAssetsWithTheSecurityPolicy) {
    http::request<http::string_body> sayfa{http::verb::get, "/", 11};
    const Yanit y = gonder(sayfa);
    EXPECT_EQ(y.durum, 200u);
    EXPECT_EQ(y.govde, "<p>Dengemat</p>");
    EXPECT_EQ(y.basliklar["Content-Security-Policy"], kimlik::icerikGuvenligi);
    EXPECT_EQ(y.basliklar["X-Content-Type-Options"], "nosniff");

    http::request<http::string_body> yok{http::verb::get, "/../../etc/passwd", 11};
    EXPECT_EQ(gonder(yok).durum, 404u);

    http::request<http::string_body> yabanci{http::verb::get, "/", 11};
    yabanci.set(http::field::host, "saldirgan.example");
    EXPECT_EQ(gonder(yabanci).durum, 403u) << "DNS rebinding: a foreign name is refused";
}

// The headers are judged before the body is read: a refused caller gets its
// answer while the body it announced is still unsent, and a small command
// takes a small body whatever the server would take for a document.
TEST_F(HttpSunucuTesti, RefusesOnTheHeadersAloneAndCapsBodiesPerCommand) {
    // Sends only the header bytes and never the announced body. The 5 second expiry makes a server
    // that waits for the body time out the read, giving 0, so the test fails instead of hanging.
    const auto hamIstek = [&](const std::string& basliklar) {
        net::io_context ioc;
        beast::tcp_stream akis(ioc);
        akis.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), sunucu->port()));
        net::write(akis, net::buffer(basliklar));
        akis.expires_after(std::chrono::seconds(5));
        beast::flat_buffer tampon;
        http::response<http::string_body> yanit;
        beast::error_code hata;
        http::read(akis, tampon, yanit, hata);
        return hata ? 0u : yanit.result_int();
    };
    // 100 MB announced, none sent: the answer must come from the headers.
    EXPECT_EQ(hamIstek("POST /komut/dosya_yaz HTTP/1.1\r\nHost: saldirgan.example\r\n"
                       "Content-Length: 100000000\r\n\r\n"),
              403u);
    // The host is correct but there is no key. The 401 must come before any of the 100,000,000
    // announced bytes are read.
    EXPECT_EQ(hamIstek("POST /komut/dosya_yaz HTTP/1.1\r\nHost: " + host +
                       "\r\nContent-Length: 100000000\r\n\r\n"),
              401u);
    // Two Host headers are refused as a bad request even though the first one is valid.
    EXPECT_EQ(hamIstek("GET / HTTP/1.1\r\nHost: " + host + "\r\nHost: saldirgan.example\r\n\r\n"),
              400u)
        << "two Host headers";
    // A valid key and type, but an announced length one byte over kKucukGovde, is refused with 413
    // for this small command.
    EXPECT_EQ(hamIstek("POST /komut/ayar_degistir HTTP/1.1\r\nHost: " + host +
                       "\r\nX-Dengemat-Oturum: " + anahtar +
                       "\r\nContent-Type: application/json\r\nContent-Length: " +
                       std::to_string(kKucukGovde + 1) + "\r\n\r\n"),
              413u)
        << "a settings change is small";
    // For dosya_yaz the table returns the default it was given (1u << 29 = 536,870,912), so
    // document writes are not held to the small cap.
    EXPECT_EQ(komutlar.azamiGovde("dosya_yaz", 1u << 29), 1u << 29);
    EXPECT_TRUE(hizmetteMi());
}

// A HEAD request gets the same status and headers as a GET, including the asset's Content-Length
// of 1, but no body.
TEST_F(HttpSunucuTesti, HeadAnswersLikeGetWithoutTheBody) {
    net::io_context ioc;
    beast::tcp_stream akis(ioc);
    akis.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), sunucu->port()));
    http::request<http::empty_body> istek{http::verb::head, "/assets/a.js", 11};
    istek.set(http::field::host, host);
    http::write(akis, istek);
    beast::flat_buffer tampon;
    http::response_parser<http::empty_body> ayristirici;
    ayristirici.skip(true); // a HEAD answer has no body, whatever its length says
    http::read(akis, tampon, ayristirici);
    const auto& yanit = ayristirici.get();
    EXPECT_EQ(yanit.result_int(), 200u);
    EXPECT_EQ(yanit[http::field::content_length], "1");
    EXPECT_EQ(yanit[http::field::content_type], "text/javascript");
    EXPECT_EQ(yanit["Content-Security-Policy"], kimlik::icerikGuvenligi);
    EXPECT_TRUE(hizmetteMi());
}

// Opens the event stream with a raw GET that carries the key. The readiness comment ": hazir" is
// awaited first.
TEST_F(HttpSunucuTesti, EventStreamDeliversPublishedEvents) {
    net::io_context ioc;
    beast::tcp_stream akis(ioc);
    akis.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), sunucu->port()));
    const std::string istek =
        "GET /olaylar HTTP/1.1\r\nHost: " + host + "\r\nX-Dengemat-Oturum: " + anahtar + "\r\n\r\n";
    net::write(akis, net::buffer(istek));

    std::string gelen;
    // Reads until the wanted text appears anywhere in everything received so far. Each call resets
    // a 10 second expiry, so a missing event fails the wait instead of blocking.
    auto okuKadar = [&](const std::string& aranan) {
        akis.expires_after(std::chrono::seconds(10));
        while (gelen.find(aranan) == std::string::npos) {
            std::array<char, 512> parca{};
            beast::error_code hata;
            const size_t n = akis.read_some(net::buffer(parca), hata);
            if (hata) return false;
            gelen.append(parca.data(), n);
        }
        return true;
    };
    ASSERT_TRUE(okuKadar(": hazir\n\n"));
    EXPECT_NE(gelen.find("text/event-stream"), std::string::npos);
    // Waits up to 1 s (100 × 10 ms) for the listener to be registered, so the publish does not
    // race the subscription.
    for (int i = 0; i < 100 && olaylar.dinleyiciSayisi() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    olaylar.yayinla("firma_degisti", {{"id", "ç1"}});
    // The event is one event line and one compact JSON data line ended by a blank line. The
    // non-ASCII id arrives as raw UTF-8, not escaped.
    EXPECT_TRUE(okuKadar("event: firma_degisti\ndata: {\"id\":\"ç1\"}\n\n"));

    akis.close();
    // After the client closes, the server must drop the listener within 2 s (200 × 10 ms).
    for (int i = 0; i < 200 && olaylar.dinleyiciSayisi() != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(olaylar.dinleyiciSayisi(), 0u) << "a closed stream signs off";
}

} // namespace
} // namespace dengemat
