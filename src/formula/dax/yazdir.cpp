// One-line form of a tree.
#include "formula/dax/yazdir.h"

#include <charconv>
#include <type_traits>

namespace dengemat::dax {

namespace {

// The text between its quotes, each quote doubled.
std::string alintila(std::string_view metin, char acan, char kapayan) {
    // Only the closer is doubled: alintila("a]b", '[', ']') gives "[a]]b]", while a "[" inside
    // stays single.
    std::string sonuc(1, acan);
    for (const char c : metin) {
        sonuc.push_back(c);
        if (c == kapayan) sonuc.push_back(c);
    }
    sonuc.push_back(kapayan);
    return sonuc;
}

// The shortest text that reads back as the same double.
std::string sayiYaz(double sayi) {
    char tampon[32];
    // Without a format, to_chars writes the shortest round-trip form, e.g. 0.1 as "0.1"; the
    // buffer is larger than any such form.
    const auto sonuc = std::to_chars(tampon, tampon + sizeof tampon, sayi);
    return std::string(tampon, sonuc.ptr);
}

// This is declared ahead because yazListe and yaz call each other.
void yaz(const DaxIfade& ifade, std::string& cikti);

void yazListe(std::string_view bas, const std::vector<DaxIfade>& ogeler, std::string& cikti) {
    cikti += "(";
    cikti += bas;
    // Each element is preceded by a space, so a call without arguments prints as "(NOW)".
    for (const DaxIfade& oge : ogeler) {
        cikti += " ";
        yaz(oge, cikti);
    }
    cikti += ")";
}

void yaz(const DaxIfade& ifade, std::string& cikti) {
    std::visit(
        [&](const auto& dugum) {
            using Tur = std::decay_t<decltype(dugum)>;
            if constexpr (std::is_same_v<Tur, Num>) {
                cikti += sayiYaz(dugum.deger);
            } else if constexpr (std::is_same_v<Tur, Str>) {
                cikti += alintila(dugum.deger, '"', '"');
            } else if constexpr (std::is_same_v<Tur, Bool>) {
                cikti += dugum.deger ? "TRUE" : "FALSE";
            } else if constexpr (std::is_same_v<Tur, VarRef>) {
                cikti += "(var " + dugum.name + ")";
            } else if constexpr (std::is_same_v<Tur, Let>) {
                cikti += "(let (";
                for (std::size_t sira = 0; sira < dugum.defs.size(); ++sira) {
                    // A space separates definitions, with none before the first, so two give "((a
                    // 1) (b 2))".
                    cikti += sira == 0 ? "(" : " (";
                    cikti += dugum.defs[sira].name + " ";
                    yaz(dugum.defs[sira].expr, cikti);
                    cikti += ")";
                }
                cikti += ") ";
                yaz(dugum.body, cikti);
                cikti += ")";
            } else if constexpr (std::is_same_v<Tur, Col>) {
                // The result is 'T'[c]: the table name, then the column name, each with its own
                // closer doubled.
                cikti += alintila(dugum.table, '\'', '\'') + alintila(dugum.column, '[', ']');
            } else if constexpr (std::is_same_v<Tur, Measure>) {
                cikti += alintila(dugum.name, '[', ']');
            } else if constexpr (std::is_same_v<Tur, Unary>) {
                // Unary and binary nodes reuse the list form with the operator text as its head,
                // e.g. (- x).
                yazListe(islecMetni(dugum.op), {dugum.operand}, cikti);
            } else if constexpr (std::is_same_v<Tur, Binary>) {
                yazListe(islecMetni(dugum.op), {dugum.left, dugum.right}, cikti);
            } else {
                // A node type with no branch above fails to compile here rather than printing
                // nothing.
                static_assert(std::is_same_v<Tur, Call>);
                yazListe(dugum.name, dugum.args, cikti);
            }
        },
        ifade->icerik);
}

} // namespace

std::string yazdir(const DaxIfade& ifade) {
    std::string cikti;
    // All nodes append to one buffer in a single walk, each head written before its children.
    yaz(ifade, cikti);
    return cikti;
}

} // namespace dengemat::dax
