// The DAX parser: tokens in, one expression tree out.
//
// Grammar, loosest binding first (every binary level left-associative):
//   expression  VAR block when the next token is VAR, else or-expression
//   VAR block   ("VAR" name "=" or-expression)+ "RETURN" expression
//   ||   &&   NOT (prefix, so "NOT a = b" is NOT (a = b))
//   = <> < <= > >= IN, NOT IN   (operands are concatenations)
//   &   + -   * /
//   unary       "-" | "+" | NOT, applied to a unary expression
//   power       primary ["^" unary]   (so "-2^2" is -(2^2), "2^3^2" 2^(3^2))
//   primary     number, text, TRUE/FALSE ["()"], { e, ... }, ( e ), [m],
//               'T'[c], 'T', name(args), name[c], variable, bare word
// A VAR name is visible to the definitions after it and to the body.
// Nesting is capped at enDerinIcIce levels, both while reading and in the
// finished tree.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/hata.h"
#include "formula/dax/agac.h"
#include "formula/dax/token.h"

namespace dengemat::dax {

class DaxParser {
public:
    // The tokens of one text, as tokenlaraAyir gives them (ending with `son`).
    explicit DaxParser(std::vector<Token> tokens);

    // The tree of the whole token list, or the first error met. Call once.
    [[nodiscard]] Sonuc<DaxIfade> parse();

private:
    // Holds one level of nesting (or more) while it lives.
    class IcIce;
    // The names a VAR block brings into view while it lives.
    class GorunurAdlar;

    // Every parse method gives the node it read, or nullptr once it has
    // recorded an error; callers pass the nullptr up.
    const Token& peek() const;
    const Token& peekAt(std::size_t ileri) const;
    const Token& next();
    // The next token when it has this type (and consumes it); otherwise
    // records "‹what› bekleniyordu" and gives nullptr.
    const Token* expect(TokenTuru tur, std::string_view what);
    [[nodiscard]] bool isVar(std::string_view name) const;

    DaxIfade parseExpr();
    DaxIfade parseVarBlock();
    DaxIfade parseOr();
    DaxIfade parseAnd();
    DaxIfade parseNot();
    DaxIfade parseCompare();
    DaxIfade parseConcat();
    DaxIfade parseAdd();
    DaxIfade parseMul();
    DaxIfade parseUnary();
    DaxIfade parsePow();
    DaxIfade parsePrimary();
    // After "(": the arguments up to and with ")".
    std::optional<std::vector<DaxIfade>> parseArgs();
    DaxIfade parseYaprak();
    DaxIfade parseCall();
    DaxIfade parseWord();
    DaxIfade parseRowset();
    // One "VAR name = expr", added to `defs` and brought into view.
    bool parseTanim(std::vector<Tanim>& defs, GorunurAdlar& gorunurAdlar);

    // Node builders; each gives nullptr with the error when the tree gets
    // too deep.
    DaxIfade ikili(IkiliIslec islec, DaxIfade sol, DaxIfade sag, std::size_t konum);
    DaxIfade tekli(TekliIslec islec, DaxIfade operand, std::size_t konum);
    DaxIfade icinde(DaxIfade sol, DaxIfade sag, std::size_t konum);
    DaxIfade cagri(std::string name, std::vector<DaxIfade> args, std::size_t konum);
    DaxIfade tabloAdi(std::string ad, std::size_t konum);
    DaxIfade bosMetin(std::size_t konum);

    // One left-associative level: operands from `alt`, joined by the
    // operators of `islecler`.
    struct IslecEsi {
        std::string_view metin;
        IkiliIslec islec;
    };
    DaxIfade parseZincir(DaxIfade (DaxParser::*alt)(), std::initializer_list<IslecEsi> islecler);

    // Records a nesting error when the level count is over the limit.
    [[nodiscard]] bool cokDerinMi();
    // A node; nullptr with the error when the tree gets too deep.
    DaxIfade dugum(DugumIcerigi icerik, std::size_t konum);
    // Records the first error and gives nullptr.
    DaxIfade hataVer(Hata hata);

    std::vector<Token> tokens_;
    std::size_t sira_ = 0;
    int duzey_ = 0;
    // Visible variables by adAnahtari, each with how many blocks define it.
    std::unordered_map<std::string, int> degiskenler_;
    std::optional<Hata> hata_;
};

} // namespace dengemat::dax
