// Recursive descent over the token list, one method per grammar level.
#include "formula/dax/parser.h"

#include <algorithm>
#include <cassert>

#include "formula/dax/ad.h"
#include "formula/dax/mesajlar.h"
#include "formula/dax/sinirlar.h"

namespace dengemat::dax {

namespace {

// The names a VAR block brings into view; they leave it with the block,
// however the block ends.
class GorunurAdlar {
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

class DaxParser::IcIce {
public:
    explicit IcIce(DaxParser& parser) : parser_(parser) { ++parser_.duzey_; }
    IcIce(const IcIce&) = delete;
    IcIce& operator=(const IcIce&) = delete;
    ~IcIce() { --parser_.duzey_; }

private:
    DaxParser& parser_;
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

DaxIfade DaxParser::parseVarBlock() {
    const IcIce icIce(*this);
    if (cokDerinMi()) return nullptr;
    const std::size_t konum = peek().konum;
    GorunurAdlar gorunurAdlar(degiskenler_);
    std::vector<Tanim> defs;
    while (anahtarMi(peek(), "VAR")) {
        next();
        const Token* ad = expect(TokenTuru::ad, "değişken adı");
        if (!ad) return nullptr;
        if (!islecMi(peek(), "=")) return hataVer(varSonrasiEsittir());
        next();
        // An or-expression: a VAR block as a value needs parentheses.
        DaxIfade expr = parseOr();
        if (!expr) return nullptr;
        gorunurAdlar.ekle(adAnahtari(ad->metin));
        defs.push_back(Tanim{ad->metin, std::move(expr)});
    }
    if (!anahtarMi(peek(), "RETURN")) return hataVer(varBlokuReturnIleBitmeli());
    next();
    DaxIfade body = parseExpr();
    if (!body) return nullptr;
    return dugum(Let{std::move(defs), std::move(body)}, konum);
}

DaxIfade DaxParser::parseZincir(DaxIfade (DaxParser::*alt)(),
                                std::initializer_list<IslecEsi> islecler) {
    DaxIfade sol = (this->*alt)();
    while (sol) {
        const Token& token = peek();
        const auto esi = std::find_if(islecler.begin(), islecler.end(),
                                      [&](const IslecEsi& e) { return islecMi(token, e.metin); });
        if (esi == islecler.end()) break;
        next();
        DaxIfade sag = (this->*alt)();
        if (!sag) return nullptr;
        sol = dugum(Binary{esi->islec, std::move(sol), std::move(sag)}, token.konum);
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
    return dugum(Unary{TekliIslec::degil, std::move(operand)}, konum);
}

DaxIfade DaxParser::parseCompare() {
    DaxIfade sol = parseConcat();
    while (sol) {
        const Token& token = peek();
        if (const auto islec = karsilastirmaIslec(token)) {
            next();
            DaxIfade sag = parseConcat();
            if (!sag) return nullptr;
            sol = dugum(Binary{*islec, std::move(sol), std::move(sag)}, token.konum);
            continue;
        }
        const bool notIn = anahtarMi(token, "NOT") && anahtarMi(peekAt(1), "IN");
        if (!notIn && !anahtarMi(token, "IN")) break;
        next();
        const std::size_t inKonumu = notIn ? next().konum : token.konum;
        DaxIfade sag = parseConcat();
        if (!sag) return nullptr;
        sol = dugum(Call{std::string(icindeCagrisi), {std::move(sol), std::move(sag)}}, inKonumu);
        if (sol && notIn) sol = dugum(Unary{TekliIslec::degil, std::move(sol)}, token.konum);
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
    return dugum(Unary{eksi ? TekliIslec::eksi : TekliIslec::degil, std::move(operand)},
                 token.konum);
}

DaxIfade DaxParser::parsePow() {
    DaxIfade taban = parsePrimary();
    if (!taban || !islecMi(peek(), "^")) return taban;
    const IcIce icIce(*this);
    if (cokDerinMi()) return nullptr;
    const std::size_t konum = next().konum;
    DaxIfade us = parseUnary();
    if (!us) return nullptr;
    return dugum(Binary{IkiliIslec::us, std::move(taban), std::move(us)}, konum);
}

DaxIfade DaxParser::parsePrimary() {
    const Token& token = peek();
    switch (token.tur) {
    case TokenTuru::sayi:
        next();
        return dugum(Num{token.sayi}, token.konum);
    case TokenTuru::metin:
        next();
        return dugum(Str{token.metin}, token.konum);
    case TokenTuru::koseli:
        next();
        return dugum(Measure{token.metin}, token.konum);
    case TokenTuru::mantiksal: {
        next();
        if (peek().tur == TokenTuru::acParantez) {
            const IcIce icIce(*this);
            if (cokDerinMi()) return nullptr;
            next();
            if (!expect(TokenTuru::kapaParantez, "\")\"")) return nullptr;
        }
        return dugum(Bool{asciiEsit(token.metin, "TRUE")}, token.konum);
    }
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
    case TokenTuru::tablo: {
        next();
        if (peek().tur == TokenTuru::koseli)
            return dugum(Col{token.metin, next().metin}, token.konum);
        return dugum(Call{std::string(tabloCagrisi), {dugum(Str{token.metin}, token.konum)}},
                     token.konum);
    }
    case TokenTuru::ad:
        return parseWord();
    default:
        return hataVer(beklenmeyen(gorunenMetin(token)));
    }
}

// A word: a call, a column of a table written without quotes, a variable,
// or else a bare word (a table name, or a word such as DAY or DESC that a
// function reads for itself).
DaxIfade DaxParser::parseWord() {
    const Token& token = next();
    if (peek().tur == TokenTuru::acParantez) {
        const IcIce icIce(*this);
        if (cokDerinMi()) return nullptr;
        next();
        auto args = parseArgs();
        if (!args) return nullptr;
        return dugum(Call{asciiBuyuk(token.metin), std::move(*args)}, token.konum);
    }
    if (peek().tur == TokenTuru::koseli) return dugum(Col{token.metin, next().metin}, token.konum);
    if (isVar(token.metin)) return dugum(VarRef{token.metin}, token.konum);
    std::string kelime = token.metin;
    // ORDERBY(T[c], DESC BLANKS LAST): the three words are one order word.
    if (siralamaYonuMu(token.metin) && peek().tur == TokenTuru::ad &&
        asciiEsit(peek().metin, "BLANKS") && peekAt(1).tur == TokenTuru::ad &&
        boslarinYeriMi(peekAt(1).metin)) {
        next();
        kelime = asciiBuyuk(token.metin) + " BLANKS " + asciiBuyuk(next().metin);
    }
    return dugum(Call{std::string(tabloCagrisi), {dugum(Str{std::move(kelime)}, token.konum)}},
                 token.konum);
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
        DaxIfade arg = bos ? dugum(Str{}, token.konum) : parseExpr();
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
    return dugum(Call{std::string(satirKumesiCagrisi), std::move(ogeler)}, konum);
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
