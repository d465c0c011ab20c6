/*
 * Checks a new password against rules taken in a fixed order, and separately grades its strength.
 * parolaKuraliDenetle returns the message of the first rule broken: fewer than 8 code points, a
 * common password after trimming and Turkish lower-casing, one character repeated, a run stepping
 * by +1 or -1, or fewer than 4 distinct characters. parolaGucu does not apply those rules; it
 * scores length and character kinds from 0 to 3. parolaGucuAdi turns that score into a
 * two-language label.
 */
#include "workspace/parola.h"

#include "workspace/unicode.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <set>

namespace dengemat {
namespace {

// What cracking tools try first: the words for "password", digit and
// keyboard runs, word-and-digit habits, the product and the trade.
constexpr std::array<std::string_view, 19> yayginParolalar = {
    "password", "parola",     "şifre",     "sifre",    "12345678",  "123456789", "1234567890",
    "qwertyui", "qwertyuiop", "asdfghjkl", "1qaz2wsx", "qwerty123", "password1", "parola123",
    "sifre123", "abc12345",   "admin123",  "dengemat", "muhasebe"};

// The Turkish locale makes "ŞİFRE" and "PAROLA" lower to "şifre" and "parola", matching the list.
std::string turkceKucuk(std::string_view metin) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(
        icu::StringPiece(metin.data(), static_cast<int32_t>(metin.size())));
    u.toLower(icu::Locale("tr"));
    std::string sonuc;
    u.toUTF8String(sonuc);
    return sonuc;
}

// Compares each neighbour pair: "1234" steps +1 and "dcba" steps -1. Signed 64-bit differences
// avoid unsigned wrap-around. A text of zero or one code point passes trivially.
bool ardisik(const std::u32string& s, int adim) {
    for (size_t i = 1; i < s.size(); ++i)
        if (static_cast<std::int64_t>(s[i]) - static_cast<std::int64_t>(s[i - 1]) != adim)
            return false;
    return true;
}

bool icinde(std::u32string_view kume, char32_t c) {
    return kume.find(c) != std::u32string_view::npos;
}

} // namespace

std::optional<IkiDilliMetin> parolaKuraliDenetle(std::string_view parola) {
    // Counts code points, not bytes, so "şifreşif" has exactly 8. The length is taken before
    // trimming.
    if (kodNoktalari(parola).size() < 8)
        return IkiDilliMetin{"Parola en az 8 karakter olmalı",
                             "Password must be at least 8 characters"};
    // Trimming first means " password " is caught as "password".
    const std::string kucuk = turkceKucuk(kirp(parola));
    if (std::find(yayginParolalar.begin(), yayginParolalar.end(), kucuk) != yayginParolalar.end())
        return IkiDilliMetin{"Bu parola çok yaygın; kırma programlarının ilk denediklerinden.",
                             "This password is too common — cracking tools try it first."};
    const std::u32string noktalar = kodNoktalari(kucuk);
    if (!noktalar.empty() &&
        std::all_of(noktalar.begin(), noktalar.end(), [&](char32_t c) { return c == noktalar[0]; }))
        return IkiDilliMetin{"Parola tek harfin tekrarı olamaz.",
                             "The password cannot be one repeated character."};
    // An empty text counts as a run too, so a password of blanks fails here.
    if (ardisik(noktalar, 1) || ardisik(noktalar, -1))
        return IkiDilliMetin{"Parola ardışık karakterlerden oluşamaz (1234…, abcd…).",
                             "The password cannot be a run of consecutive characters (1234…, "
                             "abcd…)."};
    // "aabbaabb" has 2 distinct characters and fails. "abab1212" has 4 and passes.
    if (std::set<char32_t>(noktalar.begin(), noktalar.end()).size() < 4)
        return IkiDilliMetin{"Parolada en az 4 farklı karakter olmalı.",
                             "The password must use at least 4 different characters."};
    return std::nullopt;
}

// Counts up to four kinds, and the length is also in code points. "_" counts as no kind. Letters
// outside ASCII and the Turkish set, such as â, count as other. "Muhasebe2025!" has 13 characters
// and 4 kinds, which gives 2.
int parolaGucu(std::string_view parola) {
    const std::u32string s = kodNoktalari(parola);
    if (s.size() < 8) return 0;
    constexpr std::u32string_view kucukTurkce = U"çğıöşü";
    constexpr std::u32string_view buyukTurkce = U"ÇĞİÖŞÜ";
    bool kucuk = false, buyuk = false, rakam = false, diger = false;
    for (const char32_t c : s) {
        if ((c >= U'a' && c <= U'z') || icinde(kucukTurkce, c))
            kucuk = true;
        else if ((c >= U'A' && c <= U'Z') || icinde(buyukTurkce, c))
            buyuk = true;
        else if (c >= U'0' && c <= U'9')
            rakam = true;
        else if (c != U'_')
            diger = true;
    }
    const int siniflar = int{kucuk} + int{buyuk} + int{rakam} + int{diger};
    if (s.size() >= 16 && siniflar >= 3) return 3;
    if (s.size() >= 12 && siniflar >= 2) return 2;
    return 1;
}

// Any value other than 0, 1 or 2, negative ones included, is labelled "güçlü".
IkiDilliMetin parolaGucuAdi(int guc) {
    switch (guc) {
    case 0:
        return {"çok kısa", "too short"};
    case 1:
        return {"zayıf", "weak"};
    case 2:
        return {"iyi", "fine"};
    default:
        return {"güçlü", "strong"};
    }
}

} // namespace dengemat
