// The HTTP library with a toy handler: answers given later from another
// thread, streams and their end, slow callers and stopping with work held.
#include "http/sunucu.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace dengemat::http {
namespace {

namespace beast = boost::beast;
namespace bhttp = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

// "/bekle" is answered when the test says so; "/akis" opens a stream; every
// other path echoes its body. Bodies over 16 bytes are refused on the headers.
class Oyuncak final : public Isleyici {
public:
    // Judges a request on its headers alone. A Yanit answers at once, before any body is read, as
    // the 1000000-byte X-Ret case shows; a number lets the body through up to that many bytes.
    std::variant<Yanit, std::uint64_t> basiYargila(const IstekBasi& bas) override {
        if (bas.deger("x-ret") == "1") return Yanit::hata(403, Hata{"ret", "refused", ""});
        return std::uint64_t{16};
    }

    // On /bekle and /akis it returns without answering. It keeps the Cevap or Akis under the mutex
    // and wakes waiters, so the connection stays open until the test acts on it.
    void isle(Istek istek, Cevap cevap) override {
        if (istek.bas.yol() == "/bekle") {
            const std::lock_guard kilit(mutex_);
            bekleyen_.emplace(std::move(cevap));
            kosul_.notify_all();
            return;
        }
        if (istek.bas.yol() == "/akis") {
            AkisAyari ayar;
            ayar.ilkParca = "basladi\n";
            // The test waits for this "." keep-alive, sent every 20 ms, as well as for the written
            // chunks.
            ayar.canliTutma = ".";
            ayar.canliTutmaAraligi = std::chrono::milliseconds(20);
            // Counts stream ends; the tests expect exactly one per stream.
            ayar.kapaninca = [this] { ++kapanan; };
            const Akis akis = cevap.akisAc(Yanit{}, std::move(ayar));
            const std::lock_guard kilit(mutex_);
            akis_ = akis;
            kosul_.notify_all();
            return;
        }
        Yanit y;
        y.govde = "yanki:" + istek.govde;
        cevap.yanitla(std::move(y));
    }

    // Waits up to 10 s; on timeout it returns an empty optional, which the tests assert against.
    // Moving from the optional leaves it holding a moved-from Cevap, so the reset is needed for
    // the next call to wait again.
    std::optional<Cevap> bekleyeniAl() {
        std::unique_lock kilit(mutex_);
        kosul_.wait_for(kilit, std::chrono::seconds(10), [this] { return bekleyen_.has_value(); });
        auto c = std::move(bekleyen_);
        bekleyen_.reset();
        return c;
    }

    // Unlike bekleyeniAl, it returns a copy and keeps akis_, so later calls get the same stream at
    // once.
    std::optional<Akis> akisiAl() {
        std::unique_lock kilit(mutex_);
        kosul_.wait_for(kilit, std::chrono::seconds(10), [this] { return akis_.has_value(); });
        return akis_;
    }

    // Atomic because the close callback increments it while the test thread polls it.
    std::atomic<int> kapanan{0};

private:
    // The mutex guards both held values, and the condition is notified each time one is stored.
    std::mutex mutex_;
    std::condition_variable kosul_;
    std::optional<Cevap> bekleyen_;
    std::optional<Akis> akis_;
};

class HttpKutuphanesi : public ::testing::Test {
protected:
    // The 300 ms read timeout drops slow callers well inside hamGonder's 5 s wait. oyuncak is
    // declared before sunucu, so the server is destroyed first and the handler outlives it.
    void SetUp() override {
        Ayarlar a;
        a.okumaSuresi = std::chrono::milliseconds(300);
        a.ortakBasliklar = {{"X-Ortak", "evet"}};
        auto s = Sunucu::dinle(std::move(a));
        ASSERT_TRUE(s) << s.hata().metin();
        sunucu = std::move(*s);
        sunucu->basla(oyuncak);
    }

    tcp::endpoint uc() const { return {net::ip::make_address("127.0.0.1"), sunucu->port()}; }

    // Sends raw bytes and reads until the server closes or `ms` pass.
    std::string hamGonder(const std::string& istek, int ms = 5000) {
        // The deadline is set after the write, so it bounds only the reading. Any error ends the
        // loop, whether end of stream or timeout, and bytes are appended before the check.
        net::io_context ioc;
        beast::tcp_stream akis(ioc);
        akis.connect(uc());
        net::write(akis, net::buffer(istek));
        akis.expires_after(std::chrono::milliseconds(ms));
        std::string gelen;
        for (;;) {
            std::array<char, 512> parca{};
            beast::error_code hata;
            const std::size_t n = akis.read_some(net::buffer(parca), hata);
            gelen.append(parca.data(), n);
            if (hata) return gelen;
        }
    }

    static std::string istek(const std::string& yol, const std::string& govde = "",
                             const std::string& ek = "") {
        // Connection: close makes the server close after answering, so hamGonder returns on end of
        // stream rather than at its timeout; ek must be whole header lines, each ending in \r\n.
        return "POST " + yol + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + ek +
               "Content-Length: " + std::to_string(govde.size()) + "\r\n\r\n" + govde;
    }

    Oyuncak oyuncak;
    std::unique_ptr<Sunucu> sunucu;
};

TEST_F(HttpKutuphanesi, AHeldAnswerBlocksNoOtherCallerAndArrivesFromAnotherThread) {
    std::string bekleyenYanit;
    std::thread bekleyen([&] { bekleyenYanit = hamGonder(istek("/bekle")); });
    auto cevap = oyuncak.bekleyeniAl();
    ASSERT_TRUE(cevap.has_value());

    // This echo is answered while the /bekle answer is still held.
    const std::string yanki = hamGonder(istek("/yanki", "abc"));
    EXPECT_NE(yanki.find("HTTP/1.1 200"), std::string::npos);
    EXPECT_NE(yanki.find("X-Ortak: evet"), std::string::npos);
    EXPECT_NE(yanki.find("yanki:abc"), std::string::npos);

    // The held Cevap is moved into another thread and answered there, outside isle.
    std::thread([c = std::move(*cevap)] {
        Yanit y;
        y.durum = 202;
        y.govde = "sonra";
        c.yanitla(std::move(y));
    }).join();
    bekleyen.join();
    EXPECT_NE(bekleyenYanit.find("HTTP/1.1 202"), std::string::npos);
    EXPECT_NE(bekleyenYanit.find("sonra"), std::string::npos);
}

TEST_F(HttpKutuphanesi, BodiesAreJudgedOnTheHeadersAndSlowCallersAreDropped) {
    struct Durum {
        const char* ad;
        std::string istek;
        std::string beklenen;
    };
    // A chunk size of 0x20 is 32 bytes, over the 16-byte limit; the last two cases send too little
    // and must be dropped with no answer.
    const Durum durumlar[] = {
        {"refused on its headers, body never sent",
         "POST /x HTTP/1.1\r\nHost: x\r\nX-Ret: 1\r\nContent-Length: 1000000\r\n\r\n",
         "HTTP/1.1 403"},
        {"declared length over the limit",
         "POST /x HTTP/1.1\r\nHost: x\r\nContent-Length: 17\r\n\r\n", "HTTP/1.1 413"},
        {"chunked body over the limit",
         "POST /x HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
         "20\r\n01234567890123456789012345678901\r\n0\r\n\r\n",
         "HTTP/1.1 413"},
        {"headers never finished", "POST /x HTTP/1.1\r\nHost: x\r\n", ""},
        {"body never finished", "POST /x HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\nab", ""},
    };
    for (const auto& d : durumlar) {
        const auto once = std::chrono::steady_clock::now();
        const std::string gelen = hamGonder(d.istek);
        const auto gecen = std::chrono::steady_clock::now() - once;
        if (d.beklenen.empty())
            EXPECT_EQ(gelen, "") << d.ad;
        else
            EXPECT_EQ(gelen.substr(0, d.beklenen.size()), d.beklenen) << d.ad;
        // hamGonder waits 5 s, so finishing under 4 s shows the server's 300 ms read timeout ended
        // the connection.
        EXPECT_LT(gecen, std::chrono::seconds(4)) << d.ad << ": closed by the server, not the test";
    }
    // The server still serves after all of them.
    EXPECT_NE(hamGonder(istek("/yanki", "hala")).find("yanki:hala"), std::string::npos);
}

TEST_F(HttpKutuphanesi, AStreamCarriesWritesFromAnyThreadAndEndsWhenTheCallerLeaves) {
    net::io_context ioc;
    beast::tcp_stream baglanti(ioc);
    baglanti.connect(uc());
    // There is no Connection: close header here; the stream answer carries it anyway, as checked
    // below.
    net::write(baglanti, net::buffer(std::string("GET /akis HTTP/1.1\r\nHost: x\r\n\r\n")));
    auto akis = oyuncak.akisiAl();
    ASSERT_TRUE(akis.has_value());
    std::thread([a = *akis] {
        for (int i = 0; i < 3; ++i)
            a.yaz("parca" + std::to_string(i) + "\n");
    }).join();

    std::string gelen;
    baglanti.expires_after(std::chrono::seconds(10));
    // Reads until the last written chunk and at least one keep-alive dot have arrived; any read
    // error, including the 10 s deadline, fails the test.
    while (gelen.find("parca2\n") == std::string::npos || gelen.find('.') == std::string::npos) {
        std::array<char, 512> parca{};
        beast::error_code hata;
        const std::size_t n = baglanti.read_some(net::buffer(parca), hata);
        ASSERT_FALSE(hata) << hata.message() << "; got: " << gelen;
        gelen.append(parca.data(), n);
    }
    EXPECT_NE(gelen.find("Connection: close\r\n"), std::string::npos);
    EXPECT_NE(gelen.find("X-Ortak: evet"), std::string::npos);
    EXPECT_LT(gelen.find("basladi\n"), gelen.find("parca0\nparca1\nparca2\n"));

    baglanti.close();
    // Polls for up to 200 × 10 ms = 2 s for the close callback.
    for (int i = 0; i < 200 && oyuncak.kapanan == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(oyuncak.kapanan, 1);
    akis->yaz("kimse yok"); // dropped, no harm
}

TEST_F(HttpKutuphanesi, StoppingWithAnAnswerHeldAndAStreamOpenEndsCleanly) {
    std::thread bekleyen([&] { (void)hamGonder(istek("/bekle")); });
    std::thread akan([&] { (void)hamGonder("GET /akis HTTP/1.1\r\nHost: x\r\n\r\n"); });
    auto cevap = oyuncak.bekleyeniAl();
    auto akis = oyuncak.akisiAl();
    ASSERT_TRUE(cevap && akis);
    // Stops the server while one answer is held and one stream is open; the test then still uses
    // both handles.
    sunucu->durdur();
    cevap->yanitla(Yanit{}); // the loop is gone; the answer goes nowhere
    akis->yaz("yok");
    cevap.reset();
    sunucu.reset(); // drops the connections, so both callers see the end
    bekleyen.join();
    akan.join();
    EXPECT_EQ(oyuncak.kapanan, 1) << "the stream's end is told once";
}

} // namespace
} // namespace dengemat::http
