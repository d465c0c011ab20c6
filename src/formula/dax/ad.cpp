// Name keys: ASCII names (nearly all of them) take a plain loop; others go
// through ICU's Turkish lower-casing.
#include "formula/dax/ad.h"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace dengemat::dax {

namespace {

char asciiKucukHarf(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char asciiBuyukHarf(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string adAnahtari(std::string_view ad) {
    const bool asciiMi = std::all_of(ad.begin(), ad.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::string anahtar;
    if (asciiMi) {
        // Turkish lower case of "I" is "ı", which then reads as "i".
        anahtar.reserve(ad.size());
        for (const char c : ad)
            anahtar.push_back(asciiKucukHarf(c));
        return anahtar;
    }
    static const icu::Locale turkce("tr");
    icu::UnicodeString metin =
        icu::UnicodeString::fromUTF8(icu::StringPiece(ad.data(), static_cast<int32_t>(ad.size())));
    metin.toLower(turkce);
    metin.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0x0131)),
                         icu::UnicodeString(static_cast<UChar32>(u'i')));
    metin.toUTF8String(anahtar);
    return anahtar;
}

std::string asciiBuyuk(std::string_view ad) {
    std::string sonuc(ad);
    std::transform(sonuc.begin(), sonuc.end(), sonuc.begin(), asciiBuyukHarf);
    return sonuc;
}

bool asciiEsit(std::string_view sol, std::string_view sag) {
    return std::equal(sol.begin(), sol.end(), sag.begin(), sag.end(),
                      [](char a, char b) { return asciiBuyukHarf(a) == asciiBuyukHarf(b); });
}

} // namespace dengemat::dax
