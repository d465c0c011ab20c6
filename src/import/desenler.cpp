// Hand-written matchers: cells can be long and hostile, so no backtracking.
#include "import/desenler.h"

#include <array>
#include <charconv>
#include <cmath>

#include "workspace/hesap_plani.h"
#include "workspace/metin.h"
#include "workspace/unicode.h"

namespace dengemat {

namespace {

bool rakam(char c) {
    return c >= '0' && c <= '9';
}

bool bosluk(char c) {
    return c == ' ' || c == '\t';
}

// Length of the code at the front of the text (0 when there is none):
// three digits, then digits with single separators between them.
std::size_t kodUzunlugu(std::string_view metin, std::string_view ayiricilar) {
    // The first digit is 1-9 and is followed by two digits. A separator counts only when a digit
    // follows it, so a trailing or doubled separator ends the code. Example: "120.01 Alıcılar"
    // with ".-_" gives 3, then 5 after ".0", then 6, and stops at the blank.
    if (metin.size() < 3 || metin[0] < '1' || metin[0] > '9' || !rakam(metin[1]) ||
        !rakam(metin[2]))
        return 0;
    std::size_t konum = 3;
    while (konum < metin.size()) {
        if (rakam(metin[konum])) {
            ++konum;
        } else if (ayiricilar.find(metin[konum]) != std::string_view::npos &&
                   konum + 1 < metin.size() && rakam(metin[konum + 1])) {
            konum += 2;
        } else {
            break;
        }
    }
    return konum;
}

// Moves konum past a run of digits and returns the run's length.
std::size_t rakamlar(std::string_view metin, std::size_t& konum) {
    const std::size_t bas = konum;
    while (konum < metin.size() && rakam(metin[konum]))
        ++konum;
    return konum - bas;
}

// Needs exactly three digit runs with two separators, which may differ, as in "1/2-2024".
// "2024-01-05" passes, "2024-1-5" does not, and "5.1.24" passes. An empty run has length 0 and
// fails.
bool tarihMetni(std::string_view s) {
    const auto ayirici = [](char c) { return c == '.' || c == '/' || c == '-'; };
    std::size_t konum = 0;
    const std::size_t ilk = rakamlar(s, konum);
    if (konum >= s.size() || !ayirici(s[konum++])) return false;
    const std::size_t ikinci = rakamlar(s, konum);
    if (konum >= s.size() || !ayirici(s[konum++])) return false;
    const std::size_t ucuncu = rakamlar(s, konum);
    if (konum != s.size()) return false;
    if (ilk == 4) return ikinci == 2 && ucuncu == 2;
    return ilk >= 1 && ilk <= 2 && ikinci >= 1 && ikinci <= 2 && ucuncu >= 2 && ucuncu <= 4;
}

char kucuk(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// to_chars with no format gives the shortest form that round-trips, e.g. 100.0 as "100". It may
// pick exponent form when that is shorter, e.g. 1e20 as "1e+20". Neither a number nor a text gives
// "".
std::string hucreMetni(const HucreDegeri& hucre) {
    if (const auto* sayi = std::get_if<double>(&hucre)) {
        std::array<char, 64> tampon{};
        const auto [son, hata] = std::to_chars(tampon.data(), tampon.data() + tampon.size(), *sayi);
        return hata == std::errc() ? std::string(tampon.data(), son) : std::string();
    }
    if (const auto* metin = std::get_if<std::string>(&hucre)) return kirp(*metin);
    return {};
}

bool hesapKoduGibi(std::string_view metin) {
    // The code must consume the whole text, so "1500" and "12345.67" pass.
    const std::size_t uzunluk = kodUzunlugu(metin, ". -_");
    return uzunluk > 0 && uzunluk == metin.size();
}

bool hesapKoduHucresi(std::string_view metin) {
    if (!hesapKoduGibi(metin)) return false;
    // Example: "1200.01" has its first separator at 4 and is rejected. "1500" has none and goes on
    // to a chart lookup of "150".
    const std::size_t ilkAyirici = metin.find_first_not_of("0123456789");
    if (ilkAyirici != std::string_view::npos && ilkAyirici != 3) return false;
    const char sinif = metin[0];
    // Classes 8 and 9 pass without a chart lookup.
    if (sinif == '8' || sinif == '9') return true;
    return hesapTanimlari().contains(std::string(metin.substr(0, 3)));
}

std::optional<std::pair<std::string, std::string>> kodVeAdAyir(std::string_view metin) {
    const std::size_t kod = kodUzunlugu(metin, ".-_");
    // The blank is not a separator here, so it ends the code and must come right after it.
    // "120.01" alone gives none because the code fills the text.
    if (kod == 0 || kod >= metin.size() || !bosluk(metin[kod])) return std::nullopt;
    std::string ad = kirp(metin.substr(kod));
    if (ad.empty()) return std::nullopt;
    return std::pair{std::string(metin.substr(0, kod)), std::move(ad)};
}

bool tutarMetniGibi(std::string_view s) {
    std::size_t konum = 0;
    if (konum < s.size() && (s[konum] == '+' || s[konum] == '-' || s[konum] == '(')) ++konum;
    bool rakamVar = false;
    // The loop also takes blanks, so "1.234,56 B" reaches the suffix "b". The sign or parenthesis
    // does not need a matching end: "(1.234,56) TL" passes, and so does "(12".
    while (konum < s.size() &&
           (rakam(s[konum]) || s[konum] == '.' || s[konum] == ',' || bosluk(s[konum]))) {
        rakamVar = rakamVar || rakam(s[konum]);
        ++konum;
    }
    if (!rakamVar) return false;
    if (konum < s.size() && s[konum] == ')') ++konum;
    if (konum < s.size() && s[konum] == '-') ++konum;
    while (konum < s.size() && bosluk(s[konum]))
        ++konum;
    std::string ek;
    // The suffix is lower-cased for ASCII letters only.
    for (const char c : s.substr(konum))
        ek.push_back(kucuk(c));
    return ek.empty() || ek == "b" || ek == "a" || ek == "tl" || ek == "try";
}

bool tarihGibi(const HucreDegeri& hucre) {
    if (const auto* sayi = std::get_if<double>(&hucre))
        return std::floor(*sayi) == *sayi && *sayi >= 20000 && *sayi <= 80000;
    if (const auto* metin = std::get_if<std::string>(&hucre)) return tarihMetni(kirp(*metin));
    return false;
}

bool yonKelimesiMi(std::string_view metin) {
    static constexpr std::array<std::string_view, 12> kKelimeler = {
        "b", "a", "d", "c", "borc", "alacak", "dr", "cr", "debit", "credit", "borclu", "alacakli"};
    const std::string normal = baslikNormal(metin);
    // The match is exact after baslikNormal, so longer words that contain these do not count.
    for (const auto kelime : kKelimeler)
        if (normal == kelime) return true;
    return false;
}

bool harfIceriyor(std::string_view metin) {
    for (const char c : metin)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    // The Turkish letters outside ASCII: ç ğ ı ö ş ü and their capitals.
    for (const std::string_view harf : {"ç", "ğ", "ı", "ö", "ş", "ü", "Ç", "Ğ", "İ", "Ö", "Ş", "Ü"})
        if (metin.find(harf) != std::string_view::npos) return true;
    return false;
}

} // namespace dengemat
