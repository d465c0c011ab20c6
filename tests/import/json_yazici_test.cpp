// The streaming JSON writer against nlohmann's own dump: numbers, strings
// and layout must come out byte for byte as the tree would print them.
#include "app/json_yazici.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>

namespace dengemat {
namespace {

using nlohmann::json;

std::string agacla(const json& deger) {
    return deger.dump(2, ' ', false, json::error_handler_t::replace);
}

std::string sayiMetni(double deger) {
    std::string metin;
    jsonSayiEkle(metin, deger);
    return metin;
}

// Edges of each notation: zero and its sign, whole numbers (".0"), the
// place where fixed notation gives way to an exponent at either end, and
// the extremes of a double.
TEST(JsonYazici, NumbersAsTheTreePrintsThem) {
    const double durumlar[] = {0.0,
                               -0.0,
                               1.0,
                               -5000.0,
                               100.0,
                               1234.56,
                               -749.5,
                               0.1,
                               0.30000000000000004,
                               1e-4,
                               1.5e-4,
                               9.99e-5,
                               1e-5,
                               1.5e-7,
                               123456789012345.0,
                               999999999999999.0,
                               1e15,
                               1.5e15,
                               1e16,
                               12345678901234567890.0,
                               1e100,
                               -1e-100,
                               5e-324,
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    for (const double d : durumlar)
        EXPECT_EQ(sayiMetni(d), json(d).dump()) << "value " << d;
}

// Amounts as trial balances hold them come out as the tree prints them.
// Arbitrary doubles read back as the same double and are never longer: the
// tree's digits are not always the closest shortest ones, so the last
// digit may differ.
TEST(JsonYazici, NumbersRoundTripAndAmountsMatchTheTree) {
    std::mt19937_64 uretec(20240601);
    for (int i = 0; i < 100'000; ++i) {
        const auto kurus =
            static_cast<std::int64_t>(uretec() % 200'000'000'000'000ull) - 100'000'000'000'000;
        const double tutar = static_cast<double>(kurus) / 100.0;
        ASSERT_EQ(sayiMetni(tutar), json(tutar).dump()) << "amount " << kurus << " kuruş";
    }
    std::size_t farkli = 0;
    for (int i = 0; i < 100'000; ++i) {
        const double d = std::bit_cast<double>(uretec());
        if (!std::isfinite(d)) continue;
        const std::string bizim = sayiMetni(d);
        const std::string agac = json(d).dump();
        ASSERT_EQ(json::parse(bizim).get<double>(), d) << bizim;
        if (bizim != agac) ++farkli;
        ASSERT_LE(bizim.size(), agac.size()) << bizim << " vs " << agac;
    }
    EXPECT_LT(farkli, 1000u) << "they differ only now and then, in the last digit";
}

// Escapes, kept UTF-8 and the replacement of invalid bytes, against the
// tree's own escaping of the same bytes.
TEST(JsonYazici, StringsAsTheTreePrintsThem) {
    const std::string durumlar[] = {
        "",
        "Kasa",
        "Satıcılar ĞİŞ ğış",
        "tırnak \" ve \\ ters bölü",
        "\b\f\n\r\t",
        std::string("\x00\x01\x1f\x7f", 4),
        "😀 U+1F600",
        "\xff tek geçersiz bayt",
        "yarım \xc3",
        "\xc3 yarım başta",
        "uzun biçim \xc0\xaf",
        "vekil \xed\xa0\x80",
        "U+10FFFF ötesi \xf4\x90\x80\x80",
        "\xe2\x82 kesik üçlü",
        "son \xf0\x9f\x98",
    };
    for (const std::string& d : durumlar) {
        std::string metin;
        jsonMetinEkle(metin, d);
        EXPECT_EQ(metin, json(d).dump(-1, ' ', false, json::error_handler_t::replace))
            << "bytes: " << d;
    }
}

// Empty and nested containers, members and embedded trees at every depth.
TEST(JsonYazici, LayoutMatchesDumpTwo) {
    const json beklenen = {
        {"a", json::object()},
        {"b", json::array()},
        {"c", {{"d", 1}, {"e", json::array({1.5, nullptr, "x", json::object()})}}},
        {"f", json::array({json::object({{"g", "h"}}), json::array({json::array()})})},
    };
    std::ostringstream cikti;
    JsonYazici y(cikti);
    y.nesneBasla();
    y.anahtar("a");
    y.nesneBasla();
    y.nesneBitir();
    y.anahtar("b");
    y.diziBasla();
    y.diziBitir();
    y.anahtar("c");
    y.deger(beklenen["c"]);
    y.anahtar("f");
    y.diziBasla();
    y.nesneBasla();
    y.anahtar("g");
    y.metin("h");
    y.nesneBitir();
    y.deger(json::array({json::array()}));
    y.diziBitir();
    y.nesneBitir();
    y.bitir();
    EXPECT_EQ(cikti.str(), agacla(beklenen));

    // Written by hand at depth, the same as the embedded tree.
    std::ostringstream elle;
    JsonYazici e(elle);
    e.diziBasla();
    e.nesneBasla();
    e.anahtar("d");
    e.sayi(1.0);
    e.anahtar("e");
    e.diziBasla();
    e.sayi(1.5);
    e.bos();
    e.metin("x");
    e.nesneBasla();
    e.nesneBitir();
    e.diziBitir();
    e.nesneBitir();
    e.diziBitir();
    e.bitir();
    EXPECT_EQ(elle.str(), agacla(json::array({{{"d", 1.0}, {"e", beklenen["c"]["e"]}}})));
}

// A document larger than the buffer comes out whole.
TEST(JsonYazici, LongOutputIsFlushedWhole) {
    json dizi = json::array();
    std::ostringstream cikti;
    JsonYazici y(cikti);
    y.diziBasla();
    for (int i = 0; i < 20'000; ++i) {
        const std::string metin = "satır " + std::to_string(i);
        y.metin(metin);
        dizi.push_back(metin);
    }
    y.diziBitir();
    y.bitir();
    EXPECT_EQ(cikti.str(), agacla(dizi));
}

} // namespace
} // namespace dengemat
