// Making nodes and naming operators.
#include "formula/dax/agac.h"

#include <algorithm>
#include <cassert>

namespace dengemat::dax {

namespace {

// One level is added for the edge down to the child: a leaf child gives 1.
int altDerinlik(const DaxIfade& alt) {
    assert(alt && "node built with a missing child");
    return alt->derinlik + 1;
}

// Variants without children (Num, Str, Bool, VarRef, Col, Measure) fall through to 0. Binary over
// two Num leaves gives max(1, 1) = 1, and a Call with no arguments also gives 0.
int derinlikHesapla(const DugumIcerigi& icerik) {
    if (const auto* let = std::get_if<Let>(&icerik)) {
        int enDerin = altDerinlik(let->body);
        for (const Tanim& tanim : let->defs)
            enDerin = std::max(enDerin, altDerinlik(tanim.expr));
        return enDerin;
    }
    if (const auto* tekli = std::get_if<Unary>(&icerik)) return altDerinlik(tekli->operand);
    if (const auto* ikili = std::get_if<Binary>(&icerik))
        return std::max(altDerinlik(ikili->left), altDerinlik(ikili->right));
    if (const auto* cagri = std::get_if<Call>(&icerik)) {
        int enDerin = 0;
        for (const DaxIfade& arguman : cagri->args)
            enDerin = std::max(enDerin, altDerinlik(arguman));
        return enDerin;
    }
    return 0;
}

// Moves the node's children into `bekleyen`, leaving it without any.
void cocuklariAl(DugumIcerigi& icerik, std::vector<DaxIfade>& bekleyen) {
    // Variants without children push nothing, so the loop in the destructor ends once only leaves
    // remain.
    if (auto* let = std::get_if<Let>(&icerik)) {
        for (Tanim& tanim : let->defs)
            bekleyen.push_back(std::move(tanim.expr));
        bekleyen.push_back(std::move(let->body));
    } else if (auto* tekli = std::get_if<Unary>(&icerik)) {
        bekleyen.push_back(std::move(tekli->operand));
    } else if (auto* ikili = std::get_if<Binary>(&icerik)) {
        bekleyen.push_back(std::move(ikili->left));
        bekleyen.push_back(std::move(ikili->right));
    } else if (auto* cagri = std::get_if<Call>(&icerik)) {
        for (DaxIfade& arguman : cagri->args)
            bekleyen.push_back(std::move(arguman));
    }
}

} // namespace

DaxDugum::DaxDugum(DugumIcerigi icerik_, std::size_t konum_, int derinlik_)
    : icerik(std::move(icerik_)), konum(konum_), derinlik(derinlik_) {}

// Each child popped from the stack has its own children moved onto the stack before it is
// released, so its destructor finds nothing to recurse into. A chain of 100,000 unary nodes is
// freed in 100,000 passes with at most one entry waiting at a time.
DaxDugum::~DaxDugum() {
    std::vector<DaxIfade> bekleyen;
    cocuklariAl(icerik, bekleyen);
    while (!bekleyen.empty()) {
        DaxIfade dugum = std::move(bekleyen.back());
        bekleyen.pop_back();
        // Only the last holder may take a node apart. A count of one cannot
        // rise under us: no one else has a pointer to copy. The node itself
        // was made non-const by yeniDugum.
        if (dugum && dugum.use_count() == 1)
            cocuklariAl(const_cast<DaxDugum&>(*dugum).icerik, bekleyen);
        // Freed here, childless, or just released when others still hold it.
    }
}

DaxIfade yeniDugum(DugumIcerigi icerik, std::size_t konum) {
    // Depth is read from the children before icerik is moved into the new node.
    const int derinlik = derinlikHesapla(icerik);
    return std::make_shared<DaxDugum>(std::move(icerik), konum, derinlik);
}

std::string_view islecMetni(TekliIslec islec) {
    switch (islec) {
    case TekliIslec::eksi:
        return "-";
    case TekliIslec::degil:
        return "NOT";
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer.
    return "?";
}

std::string_view islecMetni(IkiliIslec islec) {
    switch (islec) {
    case IkiliIslec::veya:
        return "||";
    case IkiliIslec::ve:
        return "&&";
    case IkiliIslec::esit:
        return "=";
    case IkiliIslec::esitDegil:
        return "<>";
    case IkiliIslec::kucuk:
        return "<";
    case IkiliIslec::kucukEsit:
        return "<=";
    case IkiliIslec::buyuk:
        return ">";
    case IkiliIslec::buyukEsit:
        return ">=";
    case IkiliIslec::birlestir:
        return "&";
    case IkiliIslec::arti:
        return "+";
    case IkiliIslec::eksi:
        return "-";
    case IkiliIslec::carpi:
        return "*";
    case IkiliIslec::bolu:
        return "/";
    case IkiliIslec::us:
        return "^";
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer.
    return "?";
}

} // namespace dengemat::dax
