// A JSON command body read into the command's arguments: what passes, what
// is refused as bad syntax (400) and what as past the limits (413).
#include "core/komut_govdesi.h"

#include "base/sinirli_json.h"

#include <gtest/gtest.h>

#include <string>

namespace dengemat {
namespace {

using nlohmann::json;

// Builds n opening brackets followed by n closing ones, e.g. icIce(2) is "[[]]", nested exactly n
// deep.
std::string icIce(int derinlik) {
    return std::string(static_cast<std::size_t>(derinlik), '[') +
           std::string(static_cast<std::size_t>(derinlik), ']');
}

// Every body is read for the command "ornek", and each refusal names it. Depth 64 passes and 65
// fails. jsonSiniriAsildi tells the depth refusal (413) apart from syntax errors (400). An empty
// body means no arguments, but white space alone is a syntax error.
TEST(KomutArgumanlari, ReadsTheBodyOrNamesTheCommandInTheRefusal) {
    struct Durum {
        const char* ne;
        std::string govde;
        json beklenen;      // when read
        std::string hata;   // when refused
        bool sinir = false; // refused past the limits
    };
    const Durum durumlar[] = {
        {"an empty body is no arguments", "", json::object(), {}},
        {"an object",
         R"({"ad":"Örnek","port":8080,"acik":true})",
         {{"ad", "Örnek"}, {"port", 8080}, {"acik", true}},
         {}},
        {"any JSON value, left for the table to judge", "[1,null]", {1, nullptr}, {}},
        {"nesting at the limit", icIce(64), json::parse(icIce(64)), {}},
        {"a trailing comma", R"({"ad":"x",})", {}, "geçersiz JSON / invalid JSON: ornek"},
        {"text after the value", "{} {}", {}, "geçersiz JSON / invalid JSON: ornek"},
        {"a lone surrogate", R"(["\udc00"])", {}, "geçersiz JSON / invalid JSON: ornek"},
        {"only white space", " \n", {}, "geçersiz JSON / invalid JSON: ornek"},
        {"nesting past the limit",
         icIce(65),
         {},
         "Belge çok derin / Document is nested too deeply: ornek",
         true},
    };
    for (const Durum& d : durumlar) {
        const auto sonuc = komutArgumanlari("ornek", d.govde);
        if (d.hata.empty()) {
            ASSERT_TRUE(sonuc) << d.ne << ": " << sonuc.hata().metin();
            EXPECT_EQ(*sonuc, d.beklenen) << d.ne;
            continue;
        }
        ASSERT_FALSE(sonuc) << d.ne;
        EXPECT_EQ(sonuc.hata().metin(), d.hata) << d.ne;
        EXPECT_EQ(jsonSiniriAsildi(sonuc.hata()), d.sinir) << d.ne;
    }
}

} // namespace
} // namespace dengemat
