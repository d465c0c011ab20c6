// Every message of the DAX reader, word for word, with its position rule:
// positions are 0-based and count characters; a token is shown by its text
// (a text without its quotes, a name without its brackets), and the end of
// the text by its type, "son".
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "dax_yardimci.h"

namespace dengemat::dax {
namespace {

using test::hata;

struct HataDurumu {
    std::string dax;
    std::string mesaj;
};

void denetle(std::span<const HataDurumu> durumlar) {
    for (const HataDurumu& durum : durumlar)
        EXPECT_EQ(hata(durum.dax), durum.mesaj) << durum.dax;
}

// A character no token starts with; the argument separator is "," only, so
// the ";" of Turkish spreadsheets is one of them.
TEST(DaxHata, BeklenmeyenKarakter) {
    const HataDurumu durumlar[] = {
        {"SUM(1; 2)", "DAX: beklenmeyen karakter \";\" (konum 5)"},
        {"\"şş\" | 1", "DAX: beklenmeyen karakter \"|\" (konum 5)"},
        {"\"😀\" € 1", "DAX: beklenmeyen karakter \"€\" (konum 4)"},
        {"/* ğ\n */ 1 ! 2", "DAX: beklenmeyen karakter \"!\" (konum 11)"},
        {"a¿", "DAX: beklenmeyen karakter \"¿\" (konum 1)"},
        {"aɐ", "DAX: beklenmeyen karakter \"ɐ\" (konum 1)"},
        {"aԀ", "DAX: beklenmeyen karakter \"Ԁ\" (konum 1)"},
        {"1 : 2", "DAX: beklenmeyen karakter \":\" (konum 2)"},
        {"@x", "DAX: beklenmeyen karakter \"@\" (konum 0)"},
    };
    denetle(durumlar);
}

// Bytes that are not UTF-8 stop the scan where they stand, even inside a
// text or a comment, shown as the replacement character.
TEST(DaxHata, BozukUtf8) {
    const HataDurumu durumlar[] = {
        {"ab\xff", "DAX: beklenmeyen karakter \"\xEF\xBF\xBD\" (konum 2)"},
        {"\"ş\xC3\x28\"", "DAX: beklenmeyen karakter \"\xEF\xBF\xBD\" (konum 2)"},
        {"-- \xC0\xAF", "DAX: beklenmeyen karakter \"\xEF\xBF\xBD\" (konum 3)"},
        {"[\xED\xA0\x80]", "DAX: beklenmeyen karakter \"\xEF\xBF\xBD\" (konum 1)"},
        {"1 \xF4\x90\x80\x80", "DAX: beklenmeyen karakter \"\xEF\xBF\xBD\" (konum 2)"},
        {"1 \xE2\x82", "DAX: beklenmeyen karakter \"\xEF\xBF\xBD\" (konum 2)"},
        {std::string("1 \0 2", 5),
         std::string("DAX: beklenmeyen karakter \"") + '\0' + "\" (konum 2)"},
    };
    denetle(durumlar);
}

// A text, name or comment running to the end, at the position it opens;
// a number that has no decimal reading.
TEST(DaxHata, KapanmayanVeGecersizSayi) {
    const HataDurumu durumlar[] = {
        {"\"abc", "DAX: metin kapanmadı (konum 0)"},
        {"1 & \"a\"\"", "DAX: metin kapanmadı (konum 4)"},
        {"ş + 'Hesap", "DAX: tablo adı kapanmadı (konum 4)"},
        {"[a]]", "DAX: köşeli ad kapanmadı (konum 0)"},
        {"T[c] + [d", "DAX: köşeli ad kapanmadı (konum 7)"},
        {"1 /* yorum *", "DAX: yorum kapanmadı (konum 2)"},
        {"1.2.3", "DAX: geçersiz sayı \"1.2.3\" (konum 0)"},
        {"x + 1..", "DAX: geçersiz sayı \"1..\" (konum 4)"},
        {"1e999", "DAX: geçersiz sayı \"1e999\" (konum 0)"},
    };
    denetle(durumlar);
}

// expect: a closing parenthesis or brace, or a variable name, that is not
// there; the first error met is the one reported.
TEST(DaxHata, Bekleniyordu) {
    const HataDurumu durumlar[] = {
        {"(1 + 2", "DAX: \")\" bekleniyordu, \"son\" bulundu"},
        {"SUM(1 2", "DAX: \")\" bekleniyordu, \"2\" bulundu"},
        {"f(1, \"x\" [m])", "DAX: \")\" bekleniyordu, \"m\" bulundu"},
        {"TRUE(1)", "DAX: \")\" bekleniyordu, \"1\" bulundu"},
        {"(1 'T')", "DAX: \")\" bekleniyordu, \"T\" bulundu"},
        {"{1, 2", "DAX: \"}\" bekleniyordu, \"son\" bulundu"},
        {"{1 2}", "DAX: \"}\" bekleniyordu, \"2\" bulundu"},
        {"{(1, 2)}", "DAX: \")\" bekleniyordu, \",\" bulundu"},
        {"VAR 1 = 2 RETURN 1", "DAX: değişken adı bekleniyordu, \"1\" bulundu"},
        {"VAR RETURN 1", "DAX: değişken adı bekleniyordu, \"RETURN\" bulundu"},
        {"VAR true = 1 RETURN 1", "DAX: değişken adı bekleniyordu, \"true\" bulundu"},
        {"VAR [x] = 1 RETURN 1", "DAX: değişken adı bekleniyordu, \"x\" bulundu"},
        {"VAR(T[c])", "DAX: değişken adı bekleniyordu, \"(\" bulundu"},
        {"VAR", "DAX: değişken adı bekleniyordu, \"son\" bulundu"},
    };
    denetle(durumlar);
}

// VAR without "=", a VAR block without RETURN, and a VAR block where only
// an or-expression may stand (a definition's value).
TEST(DaxHata, VarBloklari) {
    const HataDurumu durumlar[] = {
        {"VAR x 1 RETURN x", "DAX: VAR sonrası \"=\" bekleniyordu"},
        {"VAR x", "DAX: VAR sonrası \"=\" bekleniyordu"},
        {"VAR x <> 1 RETURN x", "DAX: VAR sonrası \"=\" bekleniyordu"},
        {"VAR x = 1", "DAX: VAR bloğu RETURN ile bitmeli"},
        {"VAR x = 1 x", "DAX: VAR bloğu RETURN ile bitmeli"},
        {"VAR x = 1, 2", "DAX: VAR bloğu RETURN ile bitmeli"},
        {"VAR x = 1 VAR y = 2", "DAX: VAR bloğu RETURN ile bitmeli"},
        {"VAR x = VAR y = 1 RETURN y RETURN x", "DAX: beklenmeyen \"VAR\""},
        {"VAR x = 1 RETURN", "DAX: beklenmeyen \"son\""},
    };
    denetle(durumlar);
}

// A token that cannot start an operand, and input left after a whole
// expression.
TEST(DaxHata, BeklenmeyenVeSondaKalan) {
    const HataDurumu durumlar[] = {
        {"", "DAX: beklenmeyen \"son\""},
        {"  -- yalnız yorum", "DAX: beklenmeyen \"son\""},
        {"1 +", "DAX: beklenmeyen \"son\""},
        {"* 2", "DAX: beklenmeyen \"*\""},
        {")", "DAX: beklenmeyen \")\""},
        {"{,}", "DAX: beklenmeyen \",\""},
        {"1 == 2", "DAX: beklenmeyen \"=\""},
        {"f(1, return)", "DAX: beklenmeyen \"return\""},
        {"1 IN", "DAX: beklenmeyen \"son\""},
        {"NOT IN {1}", "DAX: beklenmeyen \"IN\""},
        {"1 + VAR x = 1 RETURN x", "DAX: beklenmeyen \"VAR\""},
        {"1 2", "DAX: ifade sonunda beklenmeyen \"2\""},
        {"1 + 2)", "DAX: ifade sonunda beklenmeyen \")\""},
        {"1,5", "DAX: ifade sonunda beklenmeyen \",\""},
        {"[a] [b]", "DAX: ifade sonunda beklenmeyen \"b\""},
        {"1 \"x\"", "DAX: ifade sonunda beklenmeyen \"x\""},
        {"[a] NOT [b]", "DAX: ifade sonunda beklenmeyen \"NOT\""},
        {"1 RETURN", "DAX: ifade sonunda beklenmeyen \"RETURN\""},
        {"ASC BLANKS", "DAX: ifade sonunda beklenmeyen \"BLANKS\""},
    };
    denetle(durumlar);
}

} // namespace
} // namespace dengemat::dax
