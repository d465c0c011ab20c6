// The DAX scanner: decodes the text once, then reads tokens off the code
// points, so positions in messages count characters.
#include "formula/dax/token.h"

#include <charconv>
#include <cmath>

#include "formula/dax/ad.h"
#include "formula/dax/mesajlar.h"
#include "formula/dax/utf8.h"

namespace dengemat::dax {

namespace {

// This character is shown in the message in place of a byte sequence that does not decode.
constexpr char32_t yerineGecen = 0xFFFD;

// White space as JavaScript's \s has it: texts pasted from spreadsheets and
// web pages carry no-break spaces and byte-order marks.
bool boslukMu(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool rakamMi(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool kelimeBasiMi(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'_' ||
           (c >= 0x00C0 && c <= 0x024F) || (c >= 0x0400 && c <= 0x04FF);
}

bool kelimeIciMi(char32_t c) {
    // A dot continues a word but cannot start one, so "STDEV.S" stays a single word while a
    // leading "." starts a number or is refused.
    return kelimeBasiMi(c) || rakamMi(c) || c == U'.';
}

std::string utf8(std::u32string_view noktalar) {
    std::string metin;
    metin.reserve(noktalar.size());
    for (const char32_t nokta : noktalar)
        utf8Ekle(metin, nokta);
    return metin;
}

class Tarayici {
public:
    explicit Tarayici(std::u32string_view metin) : metin_(metin) {}

    Sonuc<std::vector<Token>> tara() {
        std::vector<Token> tokenler;
        while (true) {
            // The first failure stops the scan and returns that error alone; no partial token list
            // comes back.
            if (auto atlandi = boslukVeYorumAtla(); !atlandi) return atlandi.hata();
            if (sira_ >= metin_.size()) break;
            auto token = tokenOku();
            if (!token) return token.hata();
            tokenler.push_back(std::move(*token));
        }
        // The end token sits at the character count, so a message about a missing token points
        // just past the last character.
        tokenler.push_back(Token{TokenTuru::son, {}, 0, metin_.size()});
        return tokenler;
    }

private:
    // Past the end this yields U'\0', so lookahead like bak(1) needs no bounds check; no token
    // starts with that value.
    char32_t bak(std::size_t ileri = 0) const {
        return sira_ + ileri < metin_.size() ? metin_[sira_ + ileri] : U'\0';
    }
    bool kaldiMi(std::size_t ileri = 0) const { return sira_ + ileri < metin_.size(); }

    Durum boslukVeYorumAtla() {
        while (kaldiMi()) {
            if (boslukMu(bak())) {
                ++sira_;
            } else if ((bak() == U'-' && bak(1) == U'-') || (bak() == U'/' && bak(1) == U'/')) {
                // The line end itself is not consumed here; the next pass skips it as white space.
                while (kaldiMi() && bak() != U'\n' && bak() != U'\r')
                    ++sira_;
            } else if (bak() == U'/' && bak(1) == U'*') {
                const std::size_t acilis = sira_;
                const std::size_t kapanis = metin_.find(U"*/", sira_ + 2);
                if (kapanis == std::u32string_view::npos) return kapanmadi("yorum", acilis);
                sira_ = kapanis + 2;
            } else {
                break;
            }
        }
        return basarili();
    }

    Sonuc<Token> tokenOku() {
        const std::size_t bas = sira_;
        const char32_t c = bak();
        if (c == U'"') return kapaliOku(U'"', TokenTuru::metin, "metin");
        if (c == U'\'') return kapaliOku(U'\'', TokenTuru::tablo, "tablo adı");
        if (c == U'[') return kapaliOku(U']', TokenTuru::koseli, "köşeli ad");
        // A "." not followed by a digit falls through to the switch and is refused as an
        // unexpected character.
        if (rakamMi(c) || (c == U'.' && rakamMi(bak(1)))) return sayiOku();
        if (kelimeBasiMi(c)) return kelimeOku();

        // Operators and punctuation are ASCII: their text is what was written.
        const auto tek = [&](TokenTuru tur) {
            ++sira_;
            // Every case that reaches tek or cift is ASCII, so narrowing c to char keeps it.
            return Token{tur, std::string(1, static_cast<char>(c)), 0, bas};
        };
        const auto cift = [&] {
            sira_ += 2;
            return Token{TokenTuru::islec,
                         std::string{static_cast<char>(c), static_cast<char>(metin_[bas + 1])}, 0,
                         bas};
        };
        // clang-format off
        switch (c) {
        case U'<': return bak(1) == U'>' || bak(1) == U'=' ? cift() : tek(TokenTuru::islec);
        case U'>': return bak(1) == U'=' ? cift() : tek(TokenTuru::islec);
        case U'&': return bak(1) == U'&' ? cift() : tek(TokenTuru::islec);
        // A single "|" breaks out and is refused below, unlike "&", which is an operator on its
        // own.
        case U'|': if (bak(1) == U'|') return cift(); break;
        case U'+': case U'-': case U'*': case U'/': case U'=': case U'^': return tek(TokenTuru::islec);
        case U'(': return tek(TokenTuru::acParantez);
        case U')': return tek(TokenTuru::kapaParantez);
        case U'{': return tek(TokenTuru::acSuslu);
        case U'}': return tek(TokenTuru::kapaSuslu);
        case U',': return tek(TokenTuru::virgul);
        default: break;
        }
        // clang-format on
        return beklenmeyenKarakter(utf8(std::u32string_view(&c, 1)), bas);
    }

    // A text, quoted table name or bracketed name, from its opener up to
    // the closer, a doubled closer standing for one.
    Sonuc<Token> kapaliOku(char32_t kapayan, TokenTuru tur, std::string_view ne) {
        const std::size_t bas = sira_;
        ++sira_;
        std::u32string icerik;
        while (true) {
            // Running out of text before the closer reports the token as unclosed at its opener's
            // position.
            if (!kaldiMi()) return kapanmadi(ne, bas);
            const char32_t c = bak();
            ++sira_;
            if (c != kapayan) {
                icerik.push_back(c);
            } else if (kaldiMi() && bak() == kapayan) {
                icerik.push_back(c);
                ++sira_;
            } else {
                break;
            }
        }
        return Token{tur, utf8(icerik), 0, bas};
    }

    Sonuc<Token> sayiOku() {
        const std::size_t bas = sira_;
        // Dots are taken greedily, so "1.2.3" is one run that then fails to read, rather than two
        // numbers.
        while (kaldiMi() && (rakamMi(bak()) || bak() == U'.'))
            ++sira_;
        if (bak() == U'e' || bak() == U'E') {
            const bool isaretli = bak(1) == U'+' || bak(1) == U'-';
            // The exponent is taken only when a digit follows "e" or its sign; in "2e+x" the scan
            // stops after 2 and "e" is read next as a word.
            if (rakamMi(bak(isaretli ? 2 : 1))) {
                sira_ += isaretli ? 2 : 1;
                while (kaldiMi() && rakamMi(bak()))
                    ++sira_;
            }
        }
        // Only ASCII went in, so the UTF-8 form is the written form.
        const std::string yazilis = utf8(metin_.substr(bas, sira_ - bas));
        double deger = 0;
        const char* const son = yazilis.data() + yazilis.size();
        const auto [nerede, hata] = std::from_chars(yazilis.data(), son, deger);
        // from_chars reports 1e999 as out of range, and stopping before the end, as in "1.2.3"
        // after "1.2", also counts as failure.
        if (hata != std::errc{} || nerede != son || !std::isfinite(deger))
            return gecersizSayi(yazilis, bas);
        return Token{TokenTuru::sayi, yazilis, deger, bas};
    }

    Sonuc<Token> kelimeOku() {
        const std::size_t bas = sira_;
        while (kaldiMi() && kelimeIciMi(bak()))
            ++sira_;
        std::string kelime = utf8(metin_.substr(bas, sira_ - bas));
        TokenTuru tur = TokenTuru::ad;
        // Keywords match in any letter case, but the token keeps the case as written.
        if (asciiEsit(kelime, "TRUE") || asciiEsit(kelime, "FALSE"))
            tur = TokenTuru::mantiksal;
        else if (asciiEsit(kelime, "VAR") || asciiEsit(kelime, "RETURN") ||
                 asciiEsit(kelime, "NOT") || asciiEsit(kelime, "IN"))
            tur = TokenTuru::anahtar;
        return Token{tur, std::move(kelime), 0, bas};
    }

    std::u32string_view metin_;
    std::size_t sira_ = 0;
};

} // namespace

std::string gorunenMetin(const Token& token) {
    // The end token has no text, so its type name is shown instead.
    return token.tur == TokenTuru::son ? std::string("son") : token.metin;
}

bool anahtarMi(const Token& token, std::string_view anahtarKelime) {
    return token.tur == TokenTuru::anahtar && asciiEsit(token.metin, anahtarKelime);
}

bool islecMi(const Token& token, std::string_view islec) {
    return token.tur == TokenTuru::islec && token.metin == islec;
}

Sonuc<std::vector<Token>> tokenlaraAyir(std::string_view metin) {
    std::u32string noktalar;
    noktalar.reserve(metin.size());
    // Decoding comes first so a broken byte is refused before scanning, and its reported position
    // is the number of characters decoded before it.
    while (!metin.empty()) {
        const auto nokta = kodNoktasiOku(metin);
        if (!nokta) {
            std::string karakter;
            utf8Ekle(karakter, yerineGecen);
            return beklenmeyenKarakter(karakter, noktalar.size());
        }
        noktalar.push_back(nokta->deger);
        metin.remove_prefix(nokta->uzunluk);
    }
    return Tarayici(noktalar).tara();
}

} // namespace dengemat::dax
