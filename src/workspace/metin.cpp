// Turkish text folding (ICU) and the name and header similarity measures.
#include "workspace/metin.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "workspace/unicode.h"

namespace dengemat {

namespace {

// Converts UTF-8 into ICU's UTF-16 text. Every ICU-based helper below starts from here.
icu::UnicodeString unicodeMetin(std::string_view metin) {
    // ICU counts in int32; no text we fold comes near 2 GiB (input files are capped far below).
    const auto uzunluk = static_cast<std::int32_t>(std::min<std::size_t>(metin.size(), INT32_MAX));
    return icu::UnicodeString::fromUTF8(icu::StringPiece(metin.data(), uzunluk));
}

// toUTF8String appends to its argument, so it starts from an empty string to get exactly the
// converted text.
std::string utf8Metin(const icu::UnicodeString& metin) {
    std::string sonuc;
    metin.toUTF8String(sonuc);
    return sonuc;
}

// A function-local static is built once, on the first call, and then shared by every caller. Its
// first-call initialisation is thread-safe.
const icu::Locale& turkce() {
    static const icu::Locale yerel("tr", "TR");
    return yerel;
}

std::u32string turkceKucukNoktalar(std::string_view metin) {
    icu::UnicodeString u = unicodeMetin(metin);
    u.toLower(turkce());
    return kodNoktalari(utf8Metin(u));
}

// Splits on beyazBoslukMu. Leading, trailing and repeated blanks give no empty words: "  a  b "
// gives {"a", "b"}.
std::vector<std::u32string> bosluklaBol(std::u32string_view metin) {
    std::vector<std::u32string> kelimeler;
    std::u32string kelime;
    for (const char32_t c : metin) {
        if (beyazBoslukMu(c)) {
            if (!kelime.empty()) kelimeler.push_back(std::move(kelime));
            // A moved-from string has valid but unspecified content, so it is reset before the
            // next word is collected.
            kelime.clear();
        } else {
            kelime.push_back(c);
        }
    }
    if (!kelime.empty()) kelimeler.push_back(std::move(kelime));
    return kelimeler;
}

// The word set of an account name as adBenzerligi compares it.
std::set<std::u32string> adKelimeleri(std::string_view ad) {
    // Folding first turns "Değ." into "deg.", so the ASCII abbreviation table below can match.
    std::u32string metin = kodNoktalari(turkceKatla(ad));
    // "(-)" marks a contra account and says nothing about the name.
    for (std::size_t konum = metin.find(U"(-)"); konum != std::u32string::npos;
         konum = metin.find(U"(-)", konum)) {
        // Replaced by a blank rather than deleted, so the words on either side stay apart. The
        // search resumes at that blank.
        metin.replace(konum, 3, U" ");
    }
    // These marks split words: "Satış(Yurtiçi)" gives two words. Characters not in the list, such
    // as "-", stay inside words.
    for (char32_t& c : metin) {
        if (std::u32string_view(U".,;:()/").find(c) != std::u32string_view::npos) c = U' ';
    }
    // Abbreviations the accounting programs use in account names.
    static const std::pair<std::u32string_view, std::u32string_view> kKisaltmalar[] = {
        {U"deg", U"deger"},
        {U"dus", U"dusuklugu"},
        {U"kars", U"karsiligi"},
        {U"fin", U"finansal"},
        {U"kir", U"kiralama"}};
    static const std::u32string_view kDolgu[] = {U"ve", U"ile", U"the", U"and"};
    std::set<std::u32string> kelimeler;
    for (std::u32string& kelime : bosluklaBol(metin)) {
        // Only whole words are expanded, and this happens before the length filter. So "dus" is
        // kept as "dusuklugu", and "kir" as "kiralama".
        for (const auto& [kisa, uzun] : kKisaltmalar) {
            if (kelime == kisa) kelime = uzun;
        }
        // Words of one or two letters and the fillers are dropped. The set also drops repeats. For
        // example, "Birikmiş Amortismanlar (-)" gives {"amortismanlar", "birikmis"}.
        if (kelime.size() <= 2) continue;
        if (std::find(std::begin(kDolgu), std::end(kDolgu), kelime) != std::end(kDolgu)) continue;
        kelimeler.insert(std::move(kelime));
    }
    return kelimeler;
}

// substr clamps to the text, so a prefix longer than the text never matches.
bool ileBaslar(std::u32string_view metin, std::u32string_view onek) {
    return metin.substr(0, onek.size()) == onek;
}

} // namespace

std::string turkceKatla(std::string_view metin) {
    icu::UnicodeString u = unicodeMetin(metin);
    u.toLower(turkce());
    u.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0x0131)), icu::UnicodeString(u'i'));
    UErrorCode durum = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(durum);
    icu::UnicodeString ayrik;
    if (U_SUCCESS(durum)) ayrik = nfd->normalize(u, durum);
    if (U_FAILURE(durum)) ayrik = u; // ICU data missing: fold without decomposition
    std::u32string sonuc;
    for (const char32_t c : kodNoktalari(utf8Metin(ayrik))) {
        // After NFD, letters like ç, ş, ğ and â are a base letter plus combining marks. Dropping
        // every code point of general category M leaves c, s, g, a.
        if ((U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) == 0) sonuc.push_back(c);
    }
    return utf8Yaz(sonuc);
}

// boslukBekliyor is set only once something is kept, so leading separators add nothing. A trailing
// run leaves it set, but no character follows, so the result is trimmed. "  Borç-Bakiye / TL "
// gives "borc bakiye / tl". Letters outside the switch, such as â, act as separators.
std::string baslikNormal(std::string_view metin) {
    std::u32string sonuc;
    bool boslukBekliyor = false;
    for (char32_t c : turkceKucukNoktalar(metin)) {
        switch (c) {
        case U'ı':
            c = U'i';
            break;
        case U'ş':
            c = U's';
            break;
        case U'ğ':
            c = U'g';
            break;
        case U'ü':
            c = U'u';
            break;
        case U'ö':
            c = U'o';
            break;
        case U'ç':
            c = U'c';
            break;
        default:
            break;
        }
        const bool kalir = (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c == U'/';
        if (!kalir) { // any other run, blanks included, becomes one blank
            boslukBekliyor = !sonuc.empty();
            continue;
        }
        if (boslukBekliyor) sonuc.push_back(U' ');
        boslukBekliyor = false;
        sonuc.push_back(c);
    }
    return utf8Yaz(sonuc);
}

// Worked case: "Pazarlama Satış ve Dağıtım Giderleri" against "Pazarlama Satış Dağıtım Gid.". The
// word sets are {pazarlama, satis, dagitim, giderleri} and {pazarlama, satis, dagitim, gid}.
// "giderleri" matches because it starts with "gid", so the result is 4/4 = 1.
double adBenzerligi(std::string_view birinci, std::string_view ikinci) {
    const std::set<std::u32string> a = adKelimeleri(birinci);
    const std::set<std::u32string> b = adKelimeleri(ikinci);
    // A name made only of fillers, short words or marks gives an empty set. Such a name matches
    // nothing, and this also avoids dividing by zero.
    if (a.empty() || b.empty()) return 0.0;
    std::size_t eslesen = 0;
    for (const std::u32string& kelimeA : a) {
        // The prefix test runs both ways on first-five-letter stems, so endings such as "-leri"
        // and cut-off words still agree.
        const std::u32string_view basA = std::u32string_view(kelimeA).substr(0, 5);
        const bool var = std::any_of(b.begin(), b.end(), [&](const std::u32string& kelimeB) {
            return ileBaslar(kelimeB, basA) ||
                   ileBaslar(kelimeA, std::u32string_view(kelimeB).substr(0, 5));
        });
        if (var) ++eslesen;
    }
    // Words of the first name are counted but divided by the smaller set, so
    // a longer first name could pass 1; the promise is 0..1.
    const double oran =
        static_cast<double>(eslesen) / static_cast<double>(std::min(a.size(), b.size()));
    return std::min(oran, 1.0);
}

// Two-row dynamic programming: onceki holds row i-1 and simdiki row i. After the final swap,
// onceki holds the last row. Two empty texts give 0. For example, "kitten" and "sitting" give 3.
std::size_t duzenlemeUzakligi(std::u32string_view a, std::u32string_view b) {
    if (a.size() < b.size()) std::swap(a, b); // the row is as long as the shorter text
    std::vector<std::size_t> onceki(b.size() + 1);
    std::vector<std::size_t> simdiki(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        onceki[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        simdiki[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t degistir = onceki[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            simdiki[j] = std::min({onceki[j] + 1, simdiki[j - 1] + 1, degistir});
        }
        std::swap(onceki, simdiki);
    }
    return onceki[b.size()];
}

double metinBenzerligi(std::string_view birinci, std::string_view ikinci) {
    const std::u32string a = kodNoktalari(baslikNormal(birinci));
    const std::u32string b = kodNoktalari(baslikNormal(ikinci));
    // An empty side gives 0. This also keeps both divisions below away from zero.
    if (a.empty() || b.empty()) return 0.0;
    if (a == b) return 1.0;

    const std::vector<std::u32string> kelimelerA = bosluklaBol(a);
    const std::vector<std::u32string> kelimelerB = bosluklaBol(b);
    const std::set<std::u32string> kumeB(kelimelerB.begin(), kelimelerB.end());
    std::set<std::u32string> birlesim(kelimelerA.begin(), kelimelerA.end());
    birlesim.insert(kelimelerB.begin(), kelimelerB.end());
    const auto ortak = static_cast<std::size_t>(
        std::count_if(kelimelerA.begin(), kelimelerA.end(),
                      [&](const std::u32string& kelime) { return kumeB.count(kelime) > 0; }));

    // Example: "Borç Bakiye" against "Bakiye". One word is shared out of two distinct words, so
    // jaccard is 0.5. Containment gives 0.6 + 0.3 × 1/2 = 0.75. Edit distance 5 over 11 gives 0.9
    // × 0.545 ≈ 0.49. The result is 0.75.
    const double jaccard = static_cast<double>(ortak) / static_cast<double>(birlesim.size());

    const std::size_t kisa = std::min(kelimelerA.size(), kelimelerB.size());
    const std::size_t uzun = std::max(kelimelerA.size(), kelimelerB.size());
    // The shared count equals the shorter word list when every word of the shorter header appears
    // in the other header. The longer the shorter header is relative to the other, the higher the
    // score, between 0.6 and 0.9.
    const double icerme =
        ortak == kisa ? 0.6 + 0.3 * static_cast<double>(kisa) / static_cast<double>(uzun) : 0.0;

    const double duzenleme = 1.0 - static_cast<double>(duzenlemeUzakligi(a, b)) /
                                       static_cast<double>(std::max(a.size(), b.size()));

    // A word repeated in the first text counts each time, so the overlap can
    // pass 1; the promise is 0..1.
    return std::clamp(std::max({jaccard, icerme, 0.9 * duzenleme}), 0.0, 1.0);
}

std::string turkceKucukHarf(std::string_view metin) {
    icu::UnicodeString u = unicodeMetin(metin);
    u.toLower(turkce());
    return utf8Metin(u);
}

std::string turkceBuyukHarf(std::string_view metin) {
    icu::UnicodeString u = unicodeMetin(metin);
    u.toUpper(turkce());
    return utf8Metin(u);
}

// Keeps ICU's collator type out of metin.h.
struct TurkceSiralayici::Ic {
    std::unique_ptr<icu::Collator> siralayici;
};

TurkceSiralayici::TurkceSiralayici() : ic_(std::make_unique<Ic>()) {
    UErrorCode durum = U_ZERO_ERROR;
    // createInstance hands back an owned pointer. On failure the pointer is cleared, so
    // karsilastir falls back to byte order.
    ic_->siralayici.reset(icu::Collator::createInstance(turkce(), durum));
    if (U_FAILURE(durum)) ic_->siralayici.reset();
}

TurkceSiralayici::~TurkceSiralayici() = default;

int TurkceSiralayici::karsilastir(std::string_view a, std::string_view b) const {
    if (!ic_->siralayici) return a.compare(b);
    UErrorCode durum = U_ZERO_ERROR;
    const UCollationResult r = ic_->siralayici->compareUTF8(
        icu::StringPiece(a.data(),
                         static_cast<std::int32_t>(std::min<std::size_t>(a.size(), INT32_MAX))),
        icu::StringPiece(b.data(),
                         static_cast<std::int32_t>(std::min<std::size_t>(b.size(), INT32_MAX))),
        durum);
    if (U_FAILURE(durum)) return a.compare(b);
    // Maps ICU's three-way result onto -1, 0, 1. The byte-order fallbacks return any sign-correct
    // value instead.
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

} // namespace dengemat
