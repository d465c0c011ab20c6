// The DAX scanner: each token kind, comments and white space, escapes,
// numbers, and positions counted in characters.
#include "formula/dax/token.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dengemat::dax {
namespace {

std::string turAdi(TokenTuru tur) {
    switch (tur) {
    case TokenTuru::sayi:
        return "sayi";
    case TokenTuru::metin:
        return "metin";
    case TokenTuru::tablo:
        return "tablo";
    case TokenTuru::koseli:
        return "koseli";
    case TokenTuru::islec:
        return "islec";
    case TokenTuru::acParantez:
    case TokenTuru::kapaParantez:
    case TokenTuru::acSuslu:
    case TokenTuru::kapaSuslu:
    case TokenTuru::virgul:
        return "nokta";
    case TokenTuru::anahtar:
        return "anahtar";
    case TokenTuru::mantiksal:
        return "mantiksal";
    case TokenTuru::ad:
        return "ad";
    case TokenTuru::son:
        return "son";
    }
    return "?";
}

// "tur:metin" for each token before the end, space-separated; or the message.
std::string tokenler(std::string_view dax) {
    const auto sonuc = tokenlaraAyir(dax);
    if (!sonuc) return "HATA: " + sonuc.hata().metin();
    EXPECT_EQ(sonuc->back().tur, TokenTuru::son) << dax;
    std::string cikti;
    for (std::size_t sira = 0; sira + 1 < sonuc->size(); ++sira) {
        const Token& token = (*sonuc)[sira];
        if (!cikti.empty()) cikti += " ";
        cikti += turAdi(token.tur) + ":" + token.metin;
    }
    return cikti;
}

struct TokenDurumu {
    std::string dax;
    std::string beklenen;
};

// Every token kind, with the escapes of texts, quoted and bracketed names.
TEST(DaxToken, HerTurVeKacislar) {
    const TokenDurumu durumlar[] = {
        {R"("metin" "a""b" "")", R"(metin:metin metin:a"b metin:)"},
        {"\"satır\nsonu\"", "metin:satır\nsonu"},
        {"'Hesap Planı' 'Ali''nin' ''", "tablo:Hesap Planı tablo:Ali'nin tablo:"},
        {"[Satış] [a]]b] []]] [] [x'\"[y]",
         "koseli:Satış koseli:a]b koseli:] koseli: koseli:x'\"[y"},
        {"<> <= >= && || + - * / & = < > ^",
         "islec:<> islec:<= islec:>= islec:&& islec:|| islec:+ islec:- islec:* islec:/ islec:& "
         "islec:= islec:< islec:> islec:^"},
        {"<>=<=>", "islec:<> islec:= islec:<= islec:>"},
        {"{}(),", "nokta:{ nokta:} nokta:( nokta:) nokta:,"},
        {"var Return nOt IN", "anahtar:var anahtar:Return anahtar:nOt anahtar:IN"},
        {"TRUE false True", "mantiksal:TRUE mantiksal:false mantiksal:True"},
        {"STDEV.S _x1 şirketİçi Выручка ÀɏЀӿ a.b.c VAR.S INX TRUE1",
         "ad:STDEV.S ad:_x1 ad:şirketİçi ad:Выручка ad:ÀɏЀӿ ad:a.b.c ad:VAR.S ad:INX ad:TRUE1"},
        {"T[c]'U'[d]", "ad:T koseli:c tablo:U koseli:d"},
    };
    for (const TokenDurumu& durum : durumlar)
        EXPECT_EQ(tokenler(durum.dax), durum.beklenen) << durum.dax;
}

// Numbers: digits and dots, an exponent only when digits follow it, and
// the value read with "." as the decimal separator.
TEST(DaxToken, Sayilar) {
    struct SayiDurumu {
        std::string dax;
        std::string beklenen;
        std::vector<double> degerler;
    };
    const SayiDurumu durumlar[] = {
        {"12 1.5 .5 1. 007", "sayi:12 sayi:1.5 sayi:.5 sayi:1. sayi:007", {12, 1.5, 0.5, 1, 7}},
        {"1e3 2E-2 3e+1 4.5e1", "sayi:1e3 sayi:2E-2 sayi:3e+1 sayi:4.5e1", {1000, 0.02, 30, 45}},
        {"1e 2e+ 3E-x", "sayi:1 ad:e sayi:2 ad:e islec:+ sayi:3 ad:E islec:- ad:x", {1, 2, 3}},
        {"1,5", "sayi:1 nokta:, sayi:5", {1, 5}},
        {"2x 3.y", "sayi:2 ad:x sayi:3. ad:y", {2, 3}},
        {"a.5 a .5", "ad:a.5 ad:a sayi:.5", {0.5}},
    };
    for (const SayiDurumu& durum : durumlar) {
        EXPECT_EQ(tokenler(durum.dax), durum.beklenen) << durum.dax;
        const auto sonuc = tokenlaraAyir(durum.dax);
        ASSERT_TRUE(sonuc) << durum.dax;
        std::vector<double> degerler;
        for (const Token& token : *sonuc)
            if (token.tur == TokenTuru::sayi) degerler.push_back(token.sayi);
        EXPECT_EQ(degerler, durum.degerler) << durum.dax;
    }
}

// Comments in all three forms and white space of every kind leave only
// the tokens; comment markers inside texts and names are text.
TEST(DaxToken, YorumlarVeBosluk) {
    const TokenDurumu durumlar[] = {
        {"1 -- yorum + 9\n+ 2 // yorum * 9\r+ /* çok\nsatır */ 3",
         "sayi:1 islec:+ sayi:2 islec:+ sayi:3"},
        {"1--2", "sayi:1"},
        {"4//5", "sayi:4"},
        {"6/**/7/***/8", "sayi:6 sayi:7 sayi:8"},
        {"/* a /* b */ 9", "sayi:9"},
        {"-- yalnız yorum", ""},
        {"\"-- //\" '/*' [*/]", "metin:-- // tablo:/* koseli:*/"},
        {"\t1\u00a0+\ufeff2\u2003\u3000\r\n", "sayi:1 islec:+ sayi:2"},
        {"- -1", "islec:- islec:- sayi:1"},
    };
    for (const TokenDurumu& durum : durumlar)
        EXPECT_EQ(tokenler(durum.dax), durum.beklenen) << durum.dax;
}

// A token's position is its first character's, counted in code points:
// "ş" is two bytes and "😀" four, but each is one character.
TEST(DaxToken, KonumKarakterSayar) {
    const auto sonuc = tokenlaraAyir("\"ş😀\" & şirket[x] /* ğ */ ^ 2");
    ASSERT_TRUE(sonuc);
    std::vector<std::size_t> konumlar;
    for (const Token& token : *sonuc)
        konumlar.push_back(token.konum);
    EXPECT_EQ(konumlar, (std::vector<std::size_t>{0, 5, 7, 13, 25, 27, 28}));
}

} // namespace
} // namespace dengemat::dax
