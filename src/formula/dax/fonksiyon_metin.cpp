// Text functions. Lengths and positions count characters (code points),
// not bytes; UPPER and LOWER follow Turkish casing (i ↔ İ, ı ↔ I).
#include <cmath>
#include <string>
#include <vector>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "formula/dax/ad.h"
#include "formula/dax/degerlendirici.h"
#include "formula/dax/fonksiyon_ortak.h"
#include "formula/dax/utf8.h"

namespace dengemat::dax {

namespace {

// The byte offset where each character starts, and the end.
std::vector<std::size_t> karakterSinirlari(const std::string& metin) {
    // A byte that kodNoktasiOku cannot read advances by one and counts as one character. The
    // result has one more entry than the character count, ending with the byte length; for
    // example, "aç", whose ç takes two bytes, gives {0, 1, 3}.
    std::vector<std::size_t> sinirlar;
    std::size_t i = 0;
    while (i < metin.size()) {
        sinirlar.push_back(i);
        const auto nokta = kodNoktasiOku(std::string_view(metin).substr(i));
        i += nokta ? nokta->uzunluk : 1;
    }
    sinirlar.push_back(metin.size());
    return sinirlar;
}

// Characters [bas, bas + uzunluk) of the text, clipped to it.
std::string parca(const std::string& metin, std::size_t bas, std::size_t uzunluk) {
    const auto sinirlar = karakterSinirlari(metin);
    const std::size_t adet = sinirlar.size() - 1;
    if (bas >= adet) return {};
    // Comparing uzunluk with adet−bas avoids computing bas+uzunluk, which could overflow. For
    // example, "abcde" with bas 3 and uzunluk 10 gives son 5, which is "de".
    const std::size_t son = uzunluk >= adet - bas ? adet : bas + uzunluk;
    return metin.substr(sinirlar[bas], sinirlar[son] - sinirlar[bas]);
}

std::size_t karakterSayisi(const std::string& metin) {
    return karakterSinirlari(metin).size() - 1;
}

std::string turkceHarf(const std::string& metin, bool buyuk) {
    // The locale is built once and reused on every call.
    static const icu::Locale turkce("tr");
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(
        icu::StringPiece(metin.data(), static_cast<int32_t>(metin.size())));
    if (buyuk)
        u.toUpper(turkce);
    else
        u.toLower(turkce);
    std::string sonuc;
    u.toUTF8String(sonuc);
    return sonuc;
}

// A count argument read as a whole number of characters, at least 0.
std::size_t adet(double x) {
    // NaN and values ≤ 0 give 0, values from 1e15 up are capped at 1e15, and fractions are
    // truncated, so 2.7 gives 2.
    if (!(x > 0)) return 0;
    return x >= 1e15 ? static_cast<std::size_t>(1e15) : static_cast<std::size_t>(x);
}

} // namespace

std::optional<DaxDeger> Degerlendirici::metinFonksiyonu(const Call& cagri, const Kapsam& kapsam) {
    const std::string& ad = cagri.name;
    const auto& a = cagri.args;
    const auto metin = [&](std::size_t i) { return metne(skaler(a[i], kapsam)); };
    const auto sayi = [&](std::size_t i) { return sayiya(skaler(a[i], kapsam)); };

    if (ad == "CONCATENATE") {
        argumanSayisi(cagri, 2, 2);
        return DaxDeger::metin(metin(0) + metin(1));
    }
    if (ad == "LEFT" || ad == "RIGHT") {
        argumanSayisi(cagri, 1, 2);
        const std::string t = metin(0);
        // Without a count, one character is taken.
        const std::size_t n = a.size() > 1 ? adet(sayi(1)) : 1;
        const std::size_t uzunluk = karakterSayisi(t);
        if (ad == "LEFT") return DaxDeger::metin(parca(t, 0, n));
        // RIGHT starts at length−n, or at 0 when n covers the whole text. For example, "abcde"
        // with n = 2 starts at 3 and gives "de".
        return DaxDeger::metin(parca(t, n >= uzunluk ? 0 : uzunluk - n, n));
    }
    if (ad == "MID") {
        argumanSayisi(cagri, 3, 3);
        const double bas = sayi(1);
        // Positions count from 1, so a start below 1, or NaN, gives empty text. MID("abcdef", 2,
        // 3) becomes parca(…, 1, 3), which is "bcd".
        if (!(bas >= 1)) return DaxDeger::metin("");
        return DaxDeger::metin(parca(metin(0), adet(bas) - 1, adet(sayi(2))));
    }
    if (ad == "LEN") {
        argumanSayisi(cagri, 1, 1);
        return DaxDeger::sayi(static_cast<double>(karakterSayisi(metin(0))));
    }
    if (ad == "UPPER" || ad == "LOWER") {
        argumanSayisi(cagri, 1, 1);
        return DaxDeger::metin(turkceHarf(metin(0), ad == "UPPER"));
    }
    if (ad == "TRIM") {
        argumanSayisi(cagri, 1, 1);
        const std::string t = metin(0);
        // Only leading and trailing space, tab, CR and LF are removed; runs inside the text stay.
        const auto bas = t.find_first_not_of(" \t\r\n");
        if (bas == std::string::npos) return DaxDeger::metin("");
        return DaxDeger::metin(t.substr(bas, t.find_last_not_of(" \t\r\n") - bas + 1));
    }
    if (ad == "SUBSTITUTE") {
        argumanSayisi(cagri, 3, 3);
        std::string t = metin(0);
        const std::string eski = metin(1);
        const std::string yeni = metin(2);
        // With an empty search text, find would match at every position without advancing, so the
        // text is returned unchanged.
        if (eski.empty()) return DaxDeger::metin(t);
        std::string sonuc;
        std::size_t i = 0;
        // Searching resumes after each replaced occurrence, so matches do not overlap and inserted
        // text is not rescanned. For example, replacing "aa" with "b" in "aaa" gives "ba".
        for (std::size_t yer; (yer = t.find(eski, i)) != std::string::npos; i = yer + eski.size())
            sonuc.append(t, i, yer - i).append(yeni);
        sonuc.append(t, i);
        return DaxDeger::metin(sonuc);
    }
    if (ad == "VALUE") {
        argumanSayisi(cagri, 1, 1);
        return DaxDeger::sayi(sayi(0));
    }
    if (ad == "FIND" || ad == "SEARCH") {
        argumanSayisi(cagri, 2, 4);
        std::string aranan = metin(0);
        std::string icinde = metin(1);
        if (ad == "SEARCH") {
            // SEARCH compares the adAnahtari forms of both texts, so the position is counted in
            // the transformed text.
            aranan = adAnahtari(aranan);
            icinde = adAnahtari(icinde);
        }
        const std::size_t yer = icinde.find(aranan);
        // The fourth argument is the not-found result and is evaluated only then; the third
        // argument is not read.
        if (yer == std::string::npos) return a.size() > 3 ? skaler(a[3], kapsam) : DaxDeger::bos();
        // The byte offset is turned into a 1-based character position by counting the characters
        // before it.
        return DaxDeger::sayi(static_cast<double>(karakterSayisi(icinde.substr(0, yer)) + 1));
    }
    if (ad == "UNICHAR") {
        argumanSayisi(cagri, 1, 1);
        const double n = std::floor(sayi(0));
        // The value is floored first. Codes outside 1..0x10FFFF, and those in the surrogate range
        // 0xD800–0xDFFF, give empty text.
        if (!(n > 0 && n <= 0x10FFFF) || (n >= 0xD800 && n <= 0xDFFF)) return DaxDeger::metin("");
        std::string sonuc;
        utf8Ekle(sonuc, static_cast<char32_t>(n));
        return DaxDeger::metin(sonuc);
    }
    if (ad == "UNICODE") {
        argumanSayisi(cagri, 1, 1);
        // Reads the first code point only. Empty text, or a first character that cannot be read,
        // gives 0.
        const auto nokta = kodNoktasiOku(metin(0));
        return DaxDeger::sayi(nokta ? static_cast<double>(nokta->deger) : 0.0);
    }
    return std::nullopt;
}

} // namespace dengemat::dax
