// Code normalisation and main-account lookup.
#include "workspace/kod.h"

#include "workspace/unicode.h"

namespace dengemat {

namespace {

bool ayiriciMi(char32_t c) {
    return c == U'.' || c == U'-' || c == U'_' || c == U'/' || c == U',' || beyazBoslukMu(c);
}

bool rakamMi(char c) {
    return c >= '0' && c <= '9';
}

bool asciiMi(std::string_view metin) {
    for (const char c : metin)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The ASCII members of ayiriciMi: the separators and the ASCII white space
// (tab to carriage return, and the blank).
bool asciiAyiriciMi(char c) {
    return c == '.' || c == '-' || c == '_' || c == '/' || c == ',' || c == ' ' ||
           (c >= '\t' && c <= '\r');
}

// kodNormalle for pure ASCII, the form nearly every code takes; it skips the
// code-point round trip and gives the same result.
std::string asciiKodNormalle(std::string_view kod) {
    std::string sonuc;
    sonuc.reserve(kod.size());
    bool noktaBekliyor = false;
    for (const char c : kod) {
        if (asciiAyiriciMi(c)) {
            noktaBekliyor = !sonuc.empty();
            continue;
        }
        if (noktaBekliyor) sonuc.push_back('.');
        noktaBekliyor = false;
        sonuc.push_back(c);
    }
    return sonuc;
}

} // namespace

std::string kodNormalle(std::string_view kod) {
    if (asciiMi(kod)) return asciiKodNormalle(kod);
    std::u32string sonuc;
    bool noktaBekliyor = false;
    for (const char32_t c : kodNoktalari(kod)) {
        if (ayiriciMi(c)) {
            noktaBekliyor = !sonuc.empty(); // no dot at the start
            continue;
        }
        if (noktaBekliyor) sonuc.push_back(U'.');
        noktaBekliyor = false;
        sonuc.push_back(c);
    }
    return utf8Yaz(sonuc);
}

std::string kodNoktasiz(std::string_view kod) {
    std::string sonuc = kodNormalle(kod);
    std::erase(sonuc, '.');
    return sonuc;
}

bool hesapKoduBicimindeMi(std::string_view normalKod) {
    if (normalKod.empty() || normalKod.front() < '1' || normalKod.front() > '9') return false;
    // kodNormalle leaves no dot at either end and never two in a row, so the
    // rest only has to be digits and dots; check anyway for callers that did not normalise.
    char onceki = normalKod.front();
    for (const char c : normalKod.substr(1)) {
        if (c == '.' && onceki == '.') return false;
        if (c != '.' && !rakamMi(c)) return false;
        onceki = c;
    }
    return onceki != '.';
}

const HesapEslemeTablosu& bosEslemeTablosu() {
    static const HesapEslemeTablosu bos;
    return bos;
}

AnaHesapEslesmesi anaHesapEslesmesi(std::string_view normalKod, const HesapEslemeTablosu& tablo) {
    if (!hesapKoduBicimindeMi(normalKod)) return {std::nullopt, 3};
    std::string noktasiz(normalKod);
    std::erase(noktasiz, '.');

    for (const std::size_t uzunluk : tablo.uzunluklar) {
        if (uzunluk > noktasiz.size()) continue;
        const auto bulunan = tablo.tablo.find(noktasiz.substr(0, uzunluk));
        if (bulunan == tablo.tablo.end()) continue;
        if (bulunan->second.empty()) return {std::nullopt, uzunluk, true};
        return {bulunan->second, uzunluk};
    }

    if (noktasiz.size() < 3) return {std::nullopt, 3};
    const std::size_t ilkNokta = normalKod.find('.');
    if (ilkNokta != std::string_view::npos && ilkNokta < 3) return {std::nullopt, 3};
    return {noktasiz.substr(0, 3), 3};
}

std::optional<std::string> anaHesapKodu(std::string_view kod, const HesapEslemeTablosu& tablo) {
    return anaHesapEslesmesi(kodNormalle(kod), tablo).ana;
}

} // namespace dengemat
