// The command table refuses bad calls before a body runs.
#include "core/komut.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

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
        Kayit k;
        KomutIstegi istek{d.argumanlar, d.ham ? std::optional<std::string>("x") : std::nullopt, {}};
        const auto sonuc = k.tablo.calistir(d.komut, istek);
        ASSERT_FALSE(sonuc) << d.argumanlar.dump();
        EXPECT_EQ(sonuc.hata().metin(), d.hata) << d.argumanlar.dump();
        EXPECT_EQ(k.calisma, 0) << "the body ran for " << d.argumanlar.dump();
    }
}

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

TEST(KomutTablosu, ABodyThatThrowsBecomesAnError) {
    Kayit k;
    const auto sonuc = k.tablo.calistir("patlayan", {});
    ASSERT_FALSE(sonuc);
    EXPECT_EQ(sonuc.hata().metin(), "iç hata / internal error: patlayan: beklenmedik");
}

} // namespace
} // namespace dengemat
