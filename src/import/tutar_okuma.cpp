/*
 * Reads amount texts as Turkish and English accounting programs write them. sayiMetniOku removes
 * blanks, currency signs and a trailing TL, takes a leading or trailing percent, decides from
 * where the dots and commas fall which one is the decimal mark, and leaves from_chars a plain
 * dot-decimal number. mizanTutariOku applies it to trial-balance cells: non-finite numbers become
 * none, and texts first lose a trailing side marker and a minus written as parentheses or a
 * trailing dash.
 */
#include "import/tutar_okuma.h"

#include "workspace/unicode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace dengemat {
namespace {

bool sonuIle(std::string_view s, std::string_view son) {
    return s.size() >= son.size() && s.substr(s.size() - son.size()) == son;
}

// "1.234.567" style: optional minus, 1-3 digits, then groups of ".ddd".
bool binlikNoktali(std::string_view s) {
    // "12.345" passes; "1234.567" fails on its first group and "12.34" on a short one; a bare
    // "123" fails too, as at least one group is needed.
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    size_t bas = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    const size_t ilk = i - bas;
    if (ilk < 1 || ilk > 3 || i == s.size()) return false;
    while (i < s.size()) {
        if (s[i] != '.' || i + 4 > s.size()) return false;
        for (size_t k = 1; k <= 3; ++k)
            if (s[i + k] < '0' || s[i + k] > '9') return false;
        i += 4;
    }
    return true;
}

std::optional<double> oku(const std::string& s) {
    double deger = 0;
    const char* son = s.data() + s.size();
    const auto [ptr, hata] = std::from_chars(s.data(), son, deger);
    // ptr != son rejects a read that stops before the end.
    if (hata != std::errc() || ptr != son || !std::isfinite(deger)) return std::nullopt;
    return deger;
}

} // namespace

std::optional<double> sayiMetniOku(std::string_view girdi, std::string_view dil) {
    // White space (any Unicode blank) and currency symbols go.
    std::u32string noktalar = kodNoktalari(girdi);
    std::u32string temiz;
    for (const char32_t c : noktalar)
        if (!beyazBoslukMu(c) && c != U'₺' && c != U'$' && c != U'€' && c != U'£') temiz.push_back(c);
    std::string s = utf8Yaz(temiz);
    if (s.size() >= 2) {
        std::string son = s.substr(s.size() - 2);
        std::transform(son.begin(), son.end(), son.begin(), [](unsigned char c) { return std::tolower(c); });
        if (son == "tl") s.resize(s.size() - 2);
    }
    if (s.empty()) return std::nullopt;
    bool yuzde = false;
    if (s.front() == '%') {
        yuzde = true;
        s.erase(0, 1);
    } else if (s.back() == '%') {
        yuzde = true;
        s.pop_back();
    }
    if (s.empty()) return std::nullopt;
    // A lone sign gives none, and only digits, dots and commas may follow it, so "1e5" gives none.
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return std::nullopt;
    for (size_t k = i; k < s.size(); ++k)
        if (!((s[k] >= '0' && s[k] <= '9') || s[k] == '.' || s[k] == ',')) return std::nullopt;

    const auto nokta = s.rfind('.');
    const auto virgul = s.rfind(',');
    const bool noktaVar = nokta != std::string::npos, virgulVar = virgul != std::string::npos;
    const auto sil = [&](char c) { s.erase(std::remove(s.begin(), s.end(), c), s.end()); };
    if (noktaVar && virgulVar) {
        // With both marks the later one is the decimal mark: "1.234,56" and "1,234.56" both give
        // 1234.56.
        if (virgul > nokta) {
            sil('.');
            std::replace(s.begin(), s.end(), ',', '.');
        } else {
            sil(',');
        }
    } else if (virgulVar) {
        const auto adet = std::count(s.begin(), s.end(), ',');
        // A single comma is a thousands mark only in English with three digits after it: "1,234"
        // is 1234 in "en" but 1.234 in "tr".
        const bool binlik = adet > 1 || (dil == "en" && s.size() >= 4 && virgul == s.size() - 4);
        if (binlik)
            sil(',');
        else
            std::replace(s.begin(), s.end(), ',', '.');
    } else if (noktaVar) {
        const auto adet = std::count(s.begin(), s.end(), '.');
        // In Turkish "1.234" gives 1234 while "1.5" stays 1.5; two or more dots are always
        // thousands marks.
        if (adet > 1 || (dil == "tr" && binlikNoktali(s))) sil('.');
    }
    // from_chars takes no leading plus.
    if (s[0] == '+') s.erase(0, 1);
    auto deger = oku(s);
    if (!deger) return std::nullopt;
    // "12,5%" gives 0.125.
    return yuzde ? *deger / 100 : *deger;
}

MizanTutari mizanTutariOku(const HucreDegeri& hucre) {
    if (std::holds_alternative<std::monostate>(hucre)) return {};
    if (const auto* sayi = std::get_if<double>(&hucre))
        return {std::isfinite(*sayi) ? std::optional(*sayi) : std::nullopt, std::nullopt};
    std::string s = kirp(std::get<std::string>(hucre));
    if (s.empty() || s == "-" || s == "—") return {};

    MizanTutari sonuc;
    // A side marker at the end, perhaps in parentheses, perhaps after blanks.
    static constexpr std::array<std::pair<std::string_view, char>, 10> isaretler = {{
        {"Borç", 'B'}, {"BORÇ", 'B'}, {"Dr", 'B'}, {"DR", 'B'}, {"B", 'B'},
        {"Alacak", 'A'}, {"ALACAK", 'A'}, {"Cr", 'A'}, {"CR", 'A'}, {"A", 'A'},
    }};
    // Only the first marker the text ends with is cut.
    for (const auto& [isaret, yon] : isaretler) {
        const std::string parantezli = "(" + std::string(isaret) + ")";
        if (sonuIle(s, parantezli)) {
            s.resize(s.size() - parantezli.size());
        } else if (sonuIle(s, isaret)) {
            s.resize(s.size() - isaret.size());
        } else {
            continue;
        }
        sonuc.yon = yon;
        s = kirp(s);
        break;
    }
    bool eksi = false;
    // The marker is cut first, so "(500) A" gives -500 with side 'A', and "500-" gives -500.
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        eksi = true;
        s = s.substr(1, s.size() - 2);
    } else if (!s.empty() && s.back() == '-') {
        eksi = true;
        s.pop_back();
    }
    // Cells are always read as Turkish, so "1.234" in a cell is 1234.
    sonuc.deger = sayiMetniOku(s, "tr");
    if (sonuc.deger && eksi) sonuc.deger = -*sonuc.deger;
    return sonuc;
}

} // namespace dengemat
