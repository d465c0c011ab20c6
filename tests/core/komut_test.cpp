// The command table refuses bad calls before a body runs.
#include "core/komut.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace dengemat {
namespace {

// Registers "ornek" with required ad, port and acik, and an optional not (the trailing true).
// calisma counts body runs. The body captures this, so a Kayit must not be copied or moved or the
// count would go to the original. "patlayan" always throws.
struct Kayit {
    KomutTablosu tablo;
    int calisma = 0;
    Kayit() {
        tablo.ekle({"ornek",
                    {{"ad", ArgTuru::metin},
                     {"port", ArgTuru::isaretsizTamsayi},
                     {"acik", ArgTuru::mantiksal},
                     {"not", ArgTuru::metin, true}},
                    false,
                    [this](const KomutIstegi&) {
                        ++calisma;
                        return jsonCevap("tamam");
                    }});
        tablo.ekle({"patlayan", {}, false, [](const KomutIstegi&) -> Sonuc<KomutCevabi> {
                        throw std::runtime_error("beklenmedik");
                    }});
    }
};

// Every bad call must fail with its exact message while calisma stays 0. A null required argument
// counts as missing. -1 and 1.5 are not unsigned integers. Non-object arguments are refused. Raw
// bytes sent to a JSON command are refused.
TEST(KomutTablosu, RefusesBadCallsBeforeTheBodyRuns) {
    struct Durum {
        const char* komut;
        nlohmann::json argumanlar;
        bool ham;
        const char* hata;
    };
    const Durum durumlar[] = {
        {"yok", nlohmann::json::object(), false, "bilinmeyen komut / unknown command: yok"},
        {"ornek",
         {{"port", 1}, {"acik", true}},
         false,
         "eksik argüman / missing argument: ornek.ad"},
        {"ornek",
         {{"ad", nullptr}, {"port", 1}, {"acik", true}},
         false,
         "eksik argüman / missing argument: ornek.ad"},
        {"ornek",
         {{"ad", 5}, {"port", 1}, {"acik", true}},
         false,
         "yanlış argüman türü / wrong argument type: ornek.ad (string)"},
        {"ornek",
         {{"ad", "x"}, {"port", -1}, {"acik", true}},
         false,
         "yanlış argüman türü / wrong argument type: ornek.port (unsigned integer)"},
        {"ornek",
         {{"ad", "x"}, {"port", 1.5}, {"acik", true}},
         false,
         "yanlış argüman türü / wrong argument type: ornek.port (unsigned integer)"},
        {"ornek",
         {{"ad", "x"}, {"port", 1}, {"acik", "evet"}},
         false,
         "yanlış argüman türü / wrong argument type: ornek.acik (boolean)"},
        {"ornek",
         {{"ad", "x"}, {"port", 1}, {"acik", true}, {"not", 3}},
         false,
         "yanlış argüman türü / wrong argument type: ornek.not (string)"},
        {"ornek", nlohmann::json::array(), false,
         "argümanlar bir nesne olmalı / arguments must be an object: ornek"},
        {"ornek", nlohmann::json::object(), true,
         "JSON argüman bekleniyordu / JSON arguments expected: ornek"},
    };
    for (const Durum& d : durumlar) {
        // A fresh Kayit per case, so a body run in one case cannot hide in another's count.
        Kayit k;
        KomutIstegi istek{d.argumanlar, d.ham ? std::optional<std::string>("x") : std::nullopt, {}};
        const auto sonuc = k.tablo.calistir(d.komut, istek);
        ASSERT_FALSE(sonuc) << d.argumanlar.dump();
        EXPECT_EQ(sonuc.hata().metin(), d.hata) << d.argumanlar.dump();
        EXPECT_EQ(k.calisma, 0) << "the body ran for " << d.argumanlar.dump();
    }
}

// Valid calls run the body exactly once. An optional argument may be absent or null. Port 0 and
// 65535 and an empty ad are accepted, and the extra key fazla is ignored.
TEST(KomutTablosu, RunsWellFormedCallsWithOptionalArgumentsAbsentOrNull) {
    for (const nlohmann::json& argumanlar :
         {nlohmann::json{{"ad", "x"}, {"port", 8787}, {"acik", false}},
          nlohmann::json{{"ad", "x"}, {"port", 0}, {"acik", true}, {"not", nullptr}},
          nlohmann::json{
              {"ad", ""}, {"port", 65535}, {"acik", true}, {"not", "n"}, {"fazla", 1}}}) {
        Kayit k;
        const auto sonuc = k.tablo.calistir("ornek", {argumanlar, std::nullopt, {}});
        ASSERT_TRUE(sonuc) << sonuc.hata().metin();
        EXPECT_EQ(std::get<nlohmann::json>(*sonuc), "tamam");
        EXPECT_EQ(k.calisma, 1);
    }
}

// An exception from a body becomes an internal error naming the command and the exception text.
TEST(KomutTablosu, ABodyThatThrowsBecomesAnError) {
    Kayit k;
    const auto sonuc = k.tablo.calistir("patlayan", {});
    ASSERT_FALSE(sonuc);
    EXPECT_EQ(sonuc.hata().metin(), "iç hata / internal error: patlayan: beklenmedik");
}

// A long command publishes its stages, always ends with `bitti` (errors
// too), and stops when `islem_iptal` names it; other commands report nothing.
TEST(KomutTablosu, LongCommandsReportProgressAndCanBeCancelled) {
    // The progress callback may be called from the worker thread, so the events are guarded by a
    // mutex. olaylariAl returns a copy taken under the lock.
    KomutTablosu tablo;
    std::mutex kilit;
    std::vector<nlohmann::json> olaylar;
    tablo.ilerleyinceCagir([&](const nlohmann::json& o) {
        const std::scoped_lock k(kilit);
        olaylar.push_back(o);
    });
    const auto olaylariAl = [&] {
        const std::scoped_lock k(kilit);
        return olaylar;
    };
    // Registered with three more flags than the other commands. The test shows this one reports
    // progress and can be cancelled, while "kisa" reports nothing.
    tablo.ekle({"uzun",
                {},
                false,
                [](const KomutIstegi& i) -> Sonuc<KomutCevabi> {
                    // The first event carries the two-language stage, a total of 3 and the
                    // cancellable flag.
                    i.ilerleme.asama({"Sayılıyor", "Counting"}, 3, true);
                    for (std::uint64_t n = 1; n <= 3; ++n)
                        i.ilerleme.ilerle(n);
                    // Waits to be cancelled, a few seconds at most.
                    for (int bekle = 0; bekle < 500 && !i.ilerleme.iptalIstendi(); ++bekle)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    // A cancelled body returns the cancellation error instead of "bitti".
                    if (i.ilerleme.iptalIstendi()) return iptalEdildi();
                    return jsonCevap("bitti");
                },
                false,
                false,
                true});
    tablo.ekle({"kisa", {}, false, [](const KomutIstegi& i) {
                    i.ilerleme.asama({"hiç", "never"});
                    return jsonCevap(1);
                }});

    // "kisa" calls asama too, but no event reaches the callback.
    ASSERT_TRUE(tablo.calistir("kisa", {}));
    EXPECT_TRUE(olaylariAl().empty()) << "only long commands report";

    // calistir blocks until the body returns, so the long command runs on its own thread. The
    // ASSERT there only leaves the lambda.
    std::thread calisan([&] {
        const auto sonuc = tablo.calistir("uzun", {});
        ASSERT_FALSE(sonuc);
        EXPECT_EQ(sonuc.hata().metin(), "İşlem iptal edildi / The operation was cancelled");
    });
    std::uint64_t is = 0;
    // Polls up to 5 s for the event with yapilan 3 and takes its job id, which islem_iptal needs.
    for (int bekle = 0; bekle < 500 && is == 0; ++bekle) {
        for (const auto& o : olaylariAl())
            if (o["yapilan"] == 3) is = o["is"].get<std::uint64_t>();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(is, 0u) << "the last count is always reported";
    // Cancelling a running job answers true.
    const auto iptal = tablo.calistir("islem_iptal", {{{"is", is}}, std::nullopt, {}});
    ASSERT_TRUE(iptal);
    EXPECT_EQ(std::get<nlohmann::json>(*iptal), true);
    calisan.join();

    // The first event holds the stage. The last holds only the job, the command and bitti, even
    // though the body ended in an error.
    const auto hepsi = olaylariAl();
    ASSERT_GE(hepsi.size(), 3u);
    EXPECT_EQ(hepsi.front()["asama"]["en"], "Counting");
    EXPECT_EQ(hepsi.front()["toplam"], 3);
    EXPECT_EQ(hepsi.front()["iptalEdilebilir"], true);
    EXPECT_EQ(hepsi.back(), (nlohmann::json{{"is", is}, {"komut", "uzun"}, {"bitti", true}}));
    // A finished job can no longer be cancelled.
    EXPECT_EQ(
        std::get<nlohmann::json>(*tablo.calistir("islem_iptal", {{{"is", is}}, std::nullopt, {}})),
        false);
}

} // namespace
} // namespace dengemat
