// Recursive descent over the token list, one method per grammar level.
#include "formula/dax/parser.h"

#include <algorithm>
#include <cassert>

#include "formula/dax/ad.h"
#include "formula/dax/mesajlar.h"
#include "formula/dax/sinirlar.h"

namespace dengemat::dax {

namespace {

std::optional<IkiliIslec> karsilastirmaIslec(const Token& token) {
    static constexpr std::pair<std::string_view, IkiliIslec> islecler[] = {
        {"=", IkiliIslec::esit},  {"<>", IkiliIslec::esitDegil},
        {"<", IkiliIslec::kucuk}, {"<=", IkiliIslec::kucukEsit},
        {">", IkiliIslec::buyuk}, {">=", IkiliIslec::buyukEsit}};
    for (const auto& [metin, islec] : islecler)
        if (islecMi(token, metin)) return islec;
    return std::nullopt;
}

// The ORDERBY order words that "BLANKS FIRST" and the like may follow.
bool siralamaYonuMu(std::string_view kelime) {
    return asciiEsit(kelime, "ASC") || asciiEsit(kelime, "DESC") ||
           asciiEsit(kelime, "ASCENDING") || asciiEsit(kelime, "DESCENDING");
}

bool boslarinYeriMi(std::string_view kelime) {
    return asciiEsit(kelime, "FIRST") || asciiEsit(kelime, "LAST") || asciiEsit(kelime, "DEFAULT");
}

} // namespace

// The names a VAR block brings into view; they leave it with the block,
// however the block ends.
class DaxParser::GorunurAdlar {
public:
    explicit GorunurAdlar(std::unordered_map<std::string, int>& gorunen) : gorunen_(gorunen) {}
    GorunurAdlar(const GorunurAdlar&) = delete;
    GorunurAdlar& operator=(const GorunurAdlar&) = delete;
    ~GorunurAdlar() {
        for (const std::string& anahtar : eklenenler_)
            if (--gorunen_[anahtar] == 0) gorunen_.erase(anahtar);
    }

    void ekle(std::string anahtar) {
        ++gorunen_[anahtar];
        eklenenler_.push_back(std::move(anahtar));
    }

private:
    std::unordered_map<std::string, int>& gorunen_;
    std::vector<std::string> eklenenler_;
};

class DaxParser::IcIce {
public:
    explicit IcIce(DaxParser& parser) : parser_(parser), onceki_(parser.duzey_) {
        ++parser_.duzey_;
    }
    IcIce(const IcIce&) = delete;
    IcIce& operator=(const IcIce&) = delete;
    ~IcIce() { parser_.duzey_ = onceki_; }

    // One more level, held as long as the first.
    void birDaha() { ++parser_.duzey_; }

private:
    DaxParser& parser_;
    int onceki_;
};

DaxParser::DaxParser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {
    if (tokens_.empty() || tokens_.back().tur != TokenTuru::son) {
        const std::size_t konum = tokens_.empty() ? 0 : tokens_.back().konum + 1;
        tokens_.push_back(Token{TokenTuru::son, {}, 0, konum});
    }
}

Sonuc<DaxIfade> DaxParser::parse() {
    // Brackets are counted first, in a loop: the parser spends a dozen calls
    // on each parenthesis, and a text nested a million deep would take most
    // of a small stack before the level count stopped it.
    int acik = 0;
    for (const Token& token : tokens_) {
        if (token.tur == TokenTuru::acParantez || token.tur == TokenTuru::acSuslu) {
            if (++acik > enDerinIcIce) return cokDerin();
        } else if (token.tur == TokenTuru::kapaParantez || token.tur == TokenTuru::kapaSuslu) {
            --acik;
        }
    }
    DaxIfade ifade = parseExpr();
    if (ifade && peek().tur != TokenTuru::son)
        ifade = hataVer(ifadeSonundaBeklenmeyen(gorunenMetin(peek())));
    if (!ifade) {
        assert(hata_ && "a parse method failed without an error");
        return *hata_;
    }
    return ifade;
}

const Token& DaxParser::peek() const {
    return peekAt(0);
}

const Token& DaxParser::peekAt(std::size_t ileri) const {
    return tokens_[std::min(sira_ + ileri, tokens_.size() - 1)];
}

const Token& DaxParser::next() {
    const Token& token = peek();
    if (sira_ + 1 < tokens_.size()) ++sira_;
    return token;
}

const Token* DaxParser::expect(TokenTuru tur, std::string_view what) {
    if (peek().tur != tur) {
        hataVer(bekleniyordu(what, gorunenMetin(peek())));
        return nullptr;
    }
    return &next();
}

bool DaxParser::isVar(std::string_view name) const {
    return degiskenler_.contains(adAnahtari(name));
}

DaxIfade DaxParser::parseExpr() {
    return anahtarMi(peek(), "VAR") ? parseVarBlock() : parseOr();
}

// A body that is itself a VAR block ("RETURN VAR ...") is read by this same
// loop rather than by recursion, so a long chain of blocks costs no stack;
// each block still counts as a level and nests in the tree.
DaxIfade DaxParser::parseVarBlock() {
    IcIce icIce(*this);
    GorunurAdlar gorunurAdlar(degiskenler_);
    struct Blok {
        std::size_t konum;
        std::vector<Tanim> defs;
    };
    std::vector<Blok> bloklar;
    while (anahtarMi(peek(), "VAR")) {
        if (!bloklar.empty()) icIce.birDaha();
        if (cokDerinMi()) return nullptr;
        Blok blok{peek().konum, {}};
        while (anahtarMi(peek(), "VAR"))
            if (!parseTanim(blok.defs, gorunurAdlar)) return nullptr;
        if (!anahtarMi(peek(), "RETURN")) return hataVer(varBlokuReturnIleBitmeli());
        next();
        bloklar.push_back(std::move(blok));
    }
    DaxIfade body = parseOr();
    for (auto blok = bloklar.rbegin(); body && blok != bloklar.rend(); ++blok)
        body = dugum(Let{std::move(blok->defs), std::move(body)}, blok->konum);
    return body;
}

bool DaxParser::parseTanim(std::vector<Tanim>& defs, GorunurAdlar& gorunurAdlar) {
    next();
    const Token* ad = expect(TokenTuru::ad, "değişken adı");
    if (!ad) return false;
    if (!islecMi(peek(), "=")) {
        hataVer(varSonrasiEsittir());
        return false;
    }
    next();
    // An or-expression: a VAR block as a value needs parentheses.
    DaxIfade expr = parseOr();
    if (!expr) return false;
    gorunurAdlar.ekle(adAnahtari(ad->metin));
    defs.push_back(Tanim{ad->metin, std::move(expr)});
    return true;
}

DaxIfade DaxParser::parseZincir(DaxIfade (DaxParser::*alt)(),
                                std::initializer_list<IslecEsi> islecler) {
    DaxIfade sol = (this->*alt)();
    while (sol) {
        const Token& token = peek();
        const IslecEsi* esi =
            std::find_if(islecler.begin(), islecler.end(),
                         [&](const IslecEsi& e) { return islecMi(token, e.metin); });
        if (esi == islecler.end()) break;
        next();
        DaxIfade sag = (this->*alt)();
        if (!sag) return nullptr;
        sol = ikili(esi->islec, std::move(sol), std::move(sag), token.konum);
    }
    return sol;
}

DaxIfade DaxParser::parseOr() {
    return parseZincir(&DaxParser::parseAnd, {{"||", IkiliIslec::veya}});
}

DaxIfade DaxParser::parseAnd() {
    return parseZincir(&DaxParser::parseNot, {{"&&", IkiliIslec::ve}});
}

// NOT binds looser than comparison, as in the languages accountants meet
// next to DAX: "NOT [Satış] = 0" asks whether the sales are not zero.
DaxIfade DaxParser::parseNot() {
    if (!anahtarMi(peek(), "NOT")) return parseCompare();
    const IcIce icIce(*this);
    if (cokDerinMi()) return nullptr;
    const std::size_t konum = next().konum;
    DaxIfade operand = parseNot();
    if (!operand) return nullptr;
    return tekli(TekliIslec::degil, std::move(operand), konum);
}

DaxIfade DaxParser::parseCompare() {
    DaxIfade sol = parseConcat();
    while (sol) {
        const Token& token = peek();
        const auto islec = karsilastirmaIslec(token);
        const bool notIn = anahtarMi(token, "NOT") && anahtarMi(peekAt(1), "IN");
        if (!islec && !notIn && !anahtarMi(token, "IN")) break;
        next();
        const std::size_t inKonumu = notIn ? next().konum : token.konum;
        DaxIfade sag = parseConcat();
        if (!sag) return nullptr;
        if (islec) {
            sol = ikili(*islec, std::move(sol), std::move(sag), token.konum);
        } else {
            sol = icinde(std::move(sol), std::move(sag), inKonumu);
            if (sol && notIn) sol = tekli(TekliIslec::degil, std::move(sol), token.konum);
        }
    }
    return sol;
}

DaxIfade DaxParser::parseConcat() {
    return parseZincir(&DaxParser::parseAdd, {{"&", IkiliIslec::birlestir}});
}

DaxIfade DaxParser::parseAdd() {
    return parseZincir(&DaxParser::parseMul, {{"+", IkiliIslec::arti}, {"-", IkiliIslec::eksi}});
}

DaxIfade DaxParser::parseMul() {
    return parseZincir(&DaxParser::parseUnary, {{"*", IkiliIslec::carpi}, {"/", IkiliIslec::bolu}});
}

// A NOT met here stands where an operand is expected ("1 + NOT x"), after
// the comparison level has passed; it takes the unary expression after it.
DaxIfade DaxParser::parseUnary() {
    const Token& token = peek();
    const bool eksi = islecMi(token, "-");
    const bool arti = islecMi(token, "+");
    if (!eksi && !arti && !anahtarMi(token, "NOT")) return parsePow();
    const IcIce icIce(*this);
    if (cokDerinMi()) return nullptr;
    next();
    DaxIfade operand = parseUnary();
    if (!operand || arti) return operand;
    return tekli(eksi ? TekliIslec::eksi : TekliIslec::degil, std::move(operand), token.konum);
}

DaxIfade DaxParser::parsePow() {
    DaxIfade taban = parsePrimary();
    if (!taban || !islecMi(peek(), "^")) return taban;
    const IcIce icIce(*this);
    if (cokDerinMi()) return nullptr;
    const std::size_t konum = next().konum;
    DaxIfade us = parseUnary();
    if (!us) return nullptr;
    return ikili(IkiliIslec::us, std::move(taban), std::move(us), konum);
}

// The frames of the methods between one level and the next stay small
// (node building is left to the helpers below), so the stack a level takes
// is a few kilobytes even in a debug or sanitizer build.
DaxIfade DaxParser::parsePrimary() {
    const Token& token = peek();
    switch (token.tur) {
    case TokenTuru::sayi:
    case TokenTuru::metin:
    case TokenTuru::koseli:
    case TokenTuru::mantiksal:
    case TokenTuru::tablo:
        return parseYaprak();
    case TokenTuru::acParantez: {
        const IcIce icIce(*this);
        if (cokDerinMi()) return nullptr;
        next();
        DaxIfade ic = parseExpr();
        if (!ic || !expect(TokenTuru::kapaParantez, "\")\"")) return nullptr;
        return ic;
    }
    case TokenTuru::acSuslu:
        return parseRowset();
    case TokenTuru::ad:
        return peekAt(1).tur == TokenTuru::acParantez ? parseCall() : parseWord();
    default:
        return hataVer(beklenmeyen(gorunenMetin(token)));
    }
}

// A primary that holds no expression: a number, a text, a measure, a
// boolean (with "()" after it or not), or a quoted table name with or
// without a column.
DaxIfade DaxParser::parseYaprak() {
    const Token& token = next();
    switch (token.tur) {
    case TokenTuru::sayi:
        return dugum(Num{token.sayi}, token.konum);
    case TokenTuru::metin:
        return dugum(Str{token.metin}, token.konum);
    case TokenTuru::koseli:
        return dugum(Measure{token.metin}, token.konum);
    case TokenTuru::mantiksal:
        if (peek().tur == TokenTuru::acParantez) {
            const IcIce icIce(*this);
            if (cokDerinMi()) return nullptr;
            next();
            if (!expect(TokenTuru::kapaParantez, "\")\"")) return nullptr;
        }
        return dugum(Bool{asciiEsit(token.metin, "TRUE")}, token.konum);
    default:
        assert(token.tur == TokenTuru::tablo);
        if (peek().tur == TokenTuru::koseli)
            return dugum(Col{token.metin, next().metin}, token.konum);
        return tabloAdi(token.metin, token.konum);
    }
}

// name(args): a function call, the name upper-cased in ASCII.
DaxIfade DaxParser::parseCall() {
    const Token& ad = next();
    const IcIce icIce(*this);
    if (cokDerinMi()) return nullptr;
    next();
    auto args = parseArgs();
    if (!args) return nullptr;
    return cagri(asciiBuyuk(ad.metin), std::move(*args), ad.konum);
}

// Any other word: a column of a table written without quotes, a variable,
// or else a bare word (a table name, or a word such as DAY or DESC that a
// function reads for itself).
DaxIfade DaxParser::parseWord() {
    const Token& token = next();
    if (peek().tur == TokenTuru::koseli) return dugum(Col{token.metin, next().metin}, token.konum);
    if (isVar(token.metin)) return dugum(VarRef{token.metin}, token.konum);
    // ORDERBY(T[c], DESC BLANKS LAST): the three words are one order word.
    if (siralamaYonuMu(token.metin) && peek().tur == TokenTuru::ad &&
        asciiEsit(peek().metin, "BLANKS") && peekAt(1).tur == TokenTuru::ad &&
        boslarinYeriMi(peekAt(1).metin)) {
        next();
        return tabloAdi(asciiBuyuk(token.metin) + " BLANKS " + asciiBuyuk(next().metin),
                        token.konum);
    }
    return tabloAdi(token.metin, token.konum);
}

std::optional<std::vector<DaxIfade>> DaxParser::parseArgs() {
    std::vector<DaxIfade> args;
    if (peek().tur == TokenTuru::kapaParantez) {
        next();
        return args;
    }
    while (true) {
        // An argument left out ("f(1,,2)", "f(1,)") is an empty text.
        const Token& token = peek();
        const bool bos = token.tur == TokenTuru::virgul || token.tur == TokenTuru::kapaParantez;
        DaxIfade arg = bos ? bosMetin(token.konum) : parseExpr();
        if (!arg) return std::nullopt;
        args.push_back(std::move(arg));
        if (peek().tur != TokenTuru::virgul) break;
        next();
    }
    if (!expect(TokenTuru::kapaParantez, "\")\"")) return std::nullopt;
    return args;
}

DaxIfade DaxParser::parseRowset() {
    const IcIce icIce(*this);
    if (cokDerinMi()) return nullptr;
    const std::size_t konum = next().konum;
    std::vector<DaxIfade> ogeler;
    if (peek().tur != TokenTuru::kapaSuslu) {
        while (true) {
            DaxIfade oge = parseExpr();
            if (!oge) return nullptr;
            ogeler.push_back(std::move(oge));
            if (peek().tur != TokenTuru::virgul) break;
            next();
        }
    }
    if (!expect(TokenTuru::kapaSuslu, "\"}\"")) return nullptr;
    return cagri(std::string(satirKumesiCagrisi), std::move(ogeler), konum);
}

DaxIfade DaxParser::ikili(IkiliIslec islec, DaxIfade sol, DaxIfade sag, std::size_t konum) {
    return dugum(Binary{islec, std::move(sol), std::move(sag)}, konum);
}

DaxIfade DaxParser::tekli(TekliIslec islec, DaxIfade operand, std::size_t konum) {
    return dugum(Unary{islec, std::move(operand)}, konum);
}

DaxIfade DaxParser::icinde(DaxIfade sol, DaxIfade sag, std::size_t konum) {
    return dugum(Call{std::string(icindeCagrisi), {std::move(sol), std::move(sag)}}, konum);
}

DaxIfade DaxParser::cagri(std::string name, std::vector<DaxIfade> args, std::size_t konum) {
    return dugum(Call{std::move(name), std::move(args)}, konum);
}

DaxIfade DaxParser::tabloAdi(std::string ad, std::size_t konum) {
    return dugum(Call{std::string(tabloCagrisi), {dugum(Str{std::move(ad)}, konum)}}, konum);
}

DaxIfade DaxParser::bosMetin(std::size_t konum) {
    return dugum(Str{}, konum);
}

bool DaxParser::cokDerinMi() {
    if (duzey_ <= enDerinIcIce) return false;
    hataVer(cokDerin());
    return true;
}

DaxIfade DaxParser::dugum(DugumIcerigi icerik, std::size_t konum) {
    DaxIfade yeni = yeniDugum(std::move(icerik), konum);
    if (yeni->derinlik > enDerinIcIce) return hataVer(cokDerin());
    return yeni;
}

DaxIfade DaxParser::hataVer(Hata hata) {
    if (!hata_) hata_ = std::move(hata);
    return nullptr;
}

} // namespace dengemat::dax
