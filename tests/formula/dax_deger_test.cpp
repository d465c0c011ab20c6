// DAX values: text forms, coercions and the operators with their blank
// rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formula/dax/deger.h"
#include "formula/dax/islecler.h"

namespace dengemat::dax {
namespace {

const DaxDeger bos = DaxDeger::bos();
DaxDeger s(double x) {
    return DaxDeger::sayi(x);
}
DaxDeger m(std::string t) {
    return DaxDeger::metin(std::move(t));
}
DaxDeger b(bool x) {
    return DaxDeger::mantik(x);
}

// The value as a test line: "∅" for blank, "s:…" number, "m:…" text,
// "b:…" boolean.
std::string goster(const DaxDeger& d) {
    if (d.bosMu()) return "∅";
    if (d.sayiMi()) return "s:" + metne(d);
    if (d.mantikMi()) return "b:" + metne(d);
    return "m:" + metne(d);
}

// Numbers print as the shortest text that reads back the same; keys fold
// blank and "" together.
TEST(DaxDeger, MetinBicimleri) {
    EXPECT_EQ(metne(s(0.1 + 0.2)), "0.30000000000000004");
    EXPECT_EQ(metne(s(-0.0)), "0");
    EXPECT_EQ(metne(s(1e21)), "1e+21");
    EXPECT_EQ(metne(s(1234.5)), "1234.5");
    EXPECT_EQ(metne(b(true)), "TRUE");
    EXPECT_EQ(metne(bos), "");
    EXPECT_EQ(anahtarMetni(bos), "∅");
    EXPECT_EQ(anahtarMetni(m("")), "∅");
    EXPECT_EQ(anahtarMetni(s(2)), anahtarMetni(m("2")));
}

// Texts read as numbers only as a whole, with a decimal comma allowed.
TEST(DaxDeger, Zorlamalar) {
    EXPECT_EQ(sayiya(m("12,5")), 12.5);
    EXPECT_EQ(sayiya(m(" -3 ")), -3);
    EXPECT_EQ(sayiya(m("12abc")), 0);
    EXPECT_EQ(sayiya(b(true)), 1);
    EXPECT_FALSE(sayiOku(m("abc")).has_value());
    EXPECT_EQ(sayiOku(m("")), 0.0);
    EXPECT_TRUE(mantiga(s(-2)));
    EXPECT_FALSE(mantiga(bos));
    EXPECT_FALSE(mantiga(m("")));
    EXPECT_TRUE(mantiga(m("x")));
}

struct IslemDurumu {
    IkiliIslec islec;
    DaxDeger sol;
    DaxDeger sag;
    std::string beklenen;
};

TEST(DaxDeger, IkiliIslecler) {
    using I = IkiliIslec;
    const IslemDurumu durumlar[] = {
        // Blank in + and -: both blank stays blank, one blank counts as 0.
        {I::arti, bos, bos, "∅"},
        {I::eksi, bos, bos, "∅"},
        {I::arti, bos, s(3), "s:3"},
        {I::eksi, bos, s(3), "s:-3"},
        {I::eksi, s(3), bos, "s:3"},
        // * and / with a blank give blank; / by zero too.
        {I::carpi, bos, s(3), "∅"},
        {I::carpi, s(3), bos, "∅"},
        {I::bolu, bos, s(3), "∅"},
        {I::bolu, s(3), bos, "∅"},
        {I::bolu, s(1), s(0), "∅"},
        {I::bolu, s(1), s(4), "s:0.25"},
        {I::carpi, m("2"), b(true), "s:2"},
        // Power: right value, blank when not finite.
        {I::us, s(2), s(-1), "s:0.5"},
        {I::us, s(0), s(-1), "∅"},
        // Equality: blank equals blank, 0, "" and FALSE, nothing else.
        {I::esit, s(1), bos, "b:FALSE"},
        {I::esit, bos, s(1), "b:FALSE"},
        {I::esit, bos, bos, "b:TRUE"},
        {I::esit, bos, s(0), "b:TRUE"},
        {I::esit, bos, m(""), "b:TRUE"},
        {I::esit, b(false), bos, "b:TRUE"},
        {I::esit, bos, m("0"), "b:FALSE"},
        {I::esitDegil, bos, s(0), "b:FALSE"},
        {I::esitDegil, s(1), bos, "b:TRUE"},
        {I::esit, m(""), s(0), "b:TRUE"},
        {I::esit, m("abc"), m("ABC"), "b:TRUE"},
        {I::esit, m("İZMİR"), m("izmir"), "b:TRUE"},
        {I::esit, m("1.0"), s(1), "b:TRUE"},
        {I::esit, m("1.0"), m("1"), "b:FALSE"},
        {I::esit, b(true), s(1), "b:TRUE"},
        // Ordering: numbers when both read so (blank as 0), else collation.
        {I::kucuk, bos, s(1), "b:TRUE"},
        {I::kucuk, s(-1), bos, "b:TRUE"},
        {I::kucuk, m("10"), s(9), "b:FALSE"},
        {I::kucuk, m("c"), m("ç"), "b:TRUE"},
        {I::kucuk, m("ç"), m("d"), "b:TRUE"},
        {I::buyukEsit, m("b"), m("B"), "b:FALSE"},
        {I::kucukEsit, s(2), s(2), "b:TRUE"},
        // Concatenation joins text forms; blank is "".
        {I::birlestir, s(1.5), bos, "m:1.5"},
        {I::birlestir, b(false), m("x"), "m:FALSEx"},
    };
    for (const IslemDurumu& durum : durumlar)
        EXPECT_EQ(goster(ikiliIslem(durum.islec, durum.sol, durum.sag)), durum.beklenen)
            << islecMetni(durum.islec) << " " << goster(durum.sol) << " " << goster(durum.sag);
}

TEST(DaxDeger, TekliIslecler) {
    EXPECT_EQ(goster(tekliIslem(TekliIslec::eksi, bos)), "∅");
    EXPECT_EQ(goster(tekliIslem(TekliIslec::eksi, m("2"))), "s:-2");
    EXPECT_EQ(goster(tekliIslem(TekliIslec::degil, bos)), "b:TRUE");
    EXPECT_EQ(goster(tekliIslem(TekliIslec::degil, s(3))), "b:FALSE");
}

} // namespace
} // namespace dengemat::dax
