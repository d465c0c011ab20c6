// Row style guess.
#include "import/satir_duzeni.h"

#include <optional>
#include <string_view>

#include "import/desenler.h"

namespace dengemat {

namespace {

bool bosluk(char c) {
    return c == ' ' || c == '\t';
}

// Length of a "-", "." or "–" mark after optional blanks at konum; 0 if none.
std::size_t isaretSonu(std::string_view s, std::size_t konum) {
    while (konum < s.size() && bosluk(s[konum]))
        ++konum;
    if (konum < s.size() && (s[konum] == '-' || s[konum] == '.')) return konum + 1;
    // The en dash is several bytes in UTF-8, so it is compared as a string, and its whole byte
    // length is skipped.
    if (s.substr(konum).starts_with("–")) return konum + std::string_view("–").size();
    return 0;
}

// Traces: "IV. Dönem" matches "IV" followed by '.', so true. "A. Dönen" passes the A..K rule
// because something non-blank follows the mark, but a lone "A." fails. "12. Stoklar" passes, while
// "1.234" fails because a digit follows the mark, so amounts are not taken as marks. "120." has
// three digits and fails.
bool maliTabloIsareti(std::string_view s) {
    // Roman numerals I to V, longest first so "IV" is not read as "I".
    for (const std::string_view roma : {"III", "II", "IV", "V", "I"})
        if (s.starts_with(roma) && isaretSonu(s, roma.size()) > 0) return true;

    const auto sonrakiDolu = [&](std::size_t konum) {
        while (konum < s.size() && bosluk(s[konum]))
            ++konum;
        return konum < s.size() ? std::optional<char>(s[konum]) : std::nullopt;
    };
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'K') {
        const std::size_t son = isaretSonu(s, 1);
        if (son > 0 && sonrakiDolu(son)) return true;
    }
    std::size_t rakamlar = 0;
    while (rakamlar < s.size() && rakamlar < 3 && s[rakamlar] >= '0' && s[rakamlar] <= '9')
        ++rakamlar;
    if (rakamlar == 1 || rakamlar == 2) {
        const std::size_t son = isaretSonu(s, rakamlar);
        const auto sonraki = son > 0 ? sonrakiDolu(son) : std::nullopt;
        if (sonraki && (*sonraki < '0' || *sonraki > '9')) return true;
    }
    return false;
}

} // namespace

// Each row counts once, by its first non-empty cell; the break also stops on a cell that is
// neither kind. A tie goes to "mizan".
std::string satirDuzeniTahmini(std::span<const HucreSatiri> satirlar) {
    std::size_t mizan = 0;
    std::size_t maliTablo = 0;
    for (const HucreSatiri& satir : satirlar) {
        for (const HucreDegeri& hucre : satir) {
            const std::string metin = hucreMetni(hucre);
            if (metin.empty()) continue;
            if (hesapKoduGibi(metin))
                ++mizan;
            else if (maliTabloIsareti(metin))
                ++maliTablo;
            break;
        }
    }
    if (mizan == 0 && maliTablo == 0) return "bilinmiyor";
    return mizan >= maliTablo ? "mizan" : "mali-tablo";
}

} // namespace dengemat
