// The tokens of a DAX text and the scanner that makes them.
//
// The text is read left to right: white space and comments ("--" and "//"
// to the end of the line, "/*" to "*/") are skipped; "..." is a text with ""
// for one "; '...' a quoted table name with '' for one '; [...] a bracketed
// name with ]] for one ]; a digit, or "." before a digit, starts a number
// (digits and dots, then an optional exponent); a word starts with a letter
// (A–Z, a–z, "_", U+00C0–U+024F, U+0400–U+04FF) and goes on with those,
// digits and dots, so "STDEV.S" is one word.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/hata.h"

namespace dengemat::dax {

enum class TokenTuru {
    sayi,         // 12, 1.5, .5, 1e-3
    metin,        // "text"
    tablo,        // 'Table name'
    koseli,       // [name]
    islec,        // + - * / & = < > ^ <> <= >= && ||
    acParantez,   // (
    kapaParantez, // )
    acSuslu,      // {
    kapaSuslu,    // }
    virgul,       // ,
    anahtar,      // VAR, RETURN, NOT, IN in any case
    mantiksal,    // TRUE, FALSE in any case
    ad,           // any other word
    son,          // after the last token
};

struct Token {
    TokenTuru tur;
    // What the token says: a text, table or bracketed name with its quotes
    // and doubled closers undone; a word, number or operator as written.
    std::string metin;
    double sayi = 0;       // the value of a number
    std::size_t konum = 0; // 0-based character position of its first character
};

// The token's text for a message, or its type when it has none (the end).
[[nodiscard]] std::string gorunenMetin(const Token& token);

// True for a keyword token spelling `anahtarKelime` (given in upper case).
[[nodiscard]] bool anahtarMi(const Token& token, std::string_view anahtarKelime);

// True for an operator token spelling `islec`.
[[nodiscard]] bool islecMi(const Token& token, std::string_view islec);

// The tokens of a text, ending with one `son` token. Fails with the "DAX: "
// message for a broken UTF-8 sequence (reported as U+FFFD), a character no
// token starts with, a text, name or comment that is not closed, and a
// number that does not read ("1.2.3", "1e999").
[[nodiscard]] Sonuc<std::vector<Token>> tokenlaraAyir(std::string_view metin);

} // namespace dengemat::dax
