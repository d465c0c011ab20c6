// Fixed-digit number formats: reading their codes and showing numbers under them.
#include "formats/sayi_bicimi.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace dengemat {

namespace {

// A number format shows at most 30 decimals; more zeros than that is no
// format a spreadsheet wrote.
constexpr std::size_t kEnCokBasamak = 30;

bool sifirlar(std::string_view metin) {
    return !metin.empty() && metin.size() <= kEnCokBasamak &&
           std::ranges::all_of(metin, [](char c) { return c == '0'; });
}

bool rakamlar(std::string_view metin) {
    return !metin.empty() && metin.size() <= kEnCokBasamak &&
           std::ranges::all_of(metin, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::optional<SabitBicim> sabitBicimCoz(std::string_view kod) {
    // A locale tag changes only the separators, which are ours to choose;
    // "[$€-41F]" carries a currency symbol and is no code format.
    if (kod.starts_with("[$-")) {
        const std::size_t kapa = kod.find(']');
        if (kapa == std::string_view::npos || kapa == 3) return std::nullopt;
        const std::string_view etiket = kod.substr(3, kapa - 3);
        if (!std::ranges::all_of(etiket, [](char c) {
                return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
            }))
            return std::nullopt;
        kod.remove_prefix(kapa + 1);
    }
    const std::size_t nokta = kod.find('.');
    const std::string_view tamsayi = kod.substr(0, nokta);
    if (!sifirlar(tamsayi)) return std::nullopt;
    if (nokta == std::string_view::npos) return SabitBicim{tamsayi.size(), 0};
    const std::string_view ondalik = kod.substr(nokta + 1);
    if (!sifirlar(ondalik)) return std::nullopt;
    return SabitBicim{tamsayi.size(), ondalik.size()};
}

std::string sabitBicimle(double sayi, SabitBicim bicim) {
    if (!std::isfinite(sayi)) return enKisaMetin(sayi);
    // "d.ddddddddddddddde±x": the 15 significant digits a spreadsheet keeps.
    std::array<char, 40> bilimsel{};
    const auto yazilan = std::to_chars(bilimsel.data(), bilimsel.data() + bilimsel.size(),
                                       std::fabs(sayi), std::chars_format::scientific, 14);
    const std::string_view metin(bilimsel.data(),
                                 static_cast<std::size_t>(yazilan.ptr - bilimsel.data()));
    const std::size_t e = metin.find('e');
    std::string basamaklar;
    for (const char c : metin.substr(0, e))
        if (c != '.') basamaklar += c;
    int us = 0;
    const std::string_view usMetni = metin.substr(e + 1);
    std::from_chars(usMetni.data() + (usMetni.front() == '+' ? 1 : 0),
                    usMetni.data() + usMetni.size(), us);

    // Digits before the point; made at least one by leading zeros.
    long noktaOncesi = static_cast<long>(us) + 1;
    if (noktaOncesi < 1) {
        basamaklar.insert(0, static_cast<std::size_t>(1 - noktaOncesi), '0');
        noktaOncesi = 1;
    }
    const std::size_t tutulan = static_cast<std::size_t>(noktaOncesi) + bicim.ondalikBasamagi;
    if (basamaklar.size() < tutulan + 1) basamaklar.resize(tutulan + 1, '0');
    const bool yukari = basamaklar[tutulan] >= '5';
    basamaklar.resize(tutulan);
    if (yukari) {
        std::size_t sira = tutulan;
        while (sira > 0 && basamaklar[sira - 1] == '9')
            basamaklar[--sira] = '0';
        if (sira == 0) {
            basamaklar.insert(basamaklar.begin(), '1');
            ++noktaOncesi;
        } else {
            ++basamaklar[sira - 1];
        }
    }

    std::string tamsayi = basamaklar.substr(0, static_cast<std::size_t>(noktaOncesi));
    const std::size_t ilkRakam = std::min(tamsayi.find_first_not_of('0'), tamsayi.size() - 1);
    tamsayi.erase(0, ilkRakam);
    if (tamsayi.size() < bicim.tamsayiBasamagi)
        tamsayi.insert(0, bicim.tamsayiBasamagi - tamsayi.size(), '0');
    // A negative number keeps its sign even when it rounds to zero, as the
    // spreadsheet shows "-0".
    std::string sonuc = sayi < 0 ? "-" + tamsayi : tamsayi;
    if (bicim.ondalikBasamagi > 0)
        sonuc += "." + basamaklar.substr(static_cast<std::size_t>(noktaOncesi));
    return sonuc;
}

std::string enKisaMetin(double sayi) {
    std::array<char, 40> metin{};
    const auto yazilan = std::to_chars(metin.data(), metin.data() + metin.size(), sayi);
    return std::string(metin.data(), yazilan.ptr);
}

std::optional<std::string> bicimliGorunenMetin(double sayi, SabitBicim bicim) {
    std::string gorunen = sabitBicimle(sayi, bicim);
    if (gorunen == enKisaMetin(sayi)) return std::nullopt;
    return gorunen;
}

std::optional<std::string> gosterilenGorunenMetin(double sayi, std::string_view gosterilen) {
    const std::size_t ayirici = gosterilen.find_first_of(".,");
    const std::string_view tamsayi = gosterilen.substr(0, ayirici);
    const std::string_view ondalik =
        ayirici == std::string_view::npos ? std::string_view() : gosterilen.substr(ayirici + 1);
    if (!rakamlar(tamsayi)) return std::nullopt;
    if (ayirici != std::string_view::npos && !rakamlar(ondalik)) return std::nullopt;
    std::string gorunen(tamsayi);
    if (!ondalik.empty()) gorunen += "." + std::string(ondalik);
    // The shown text must be this number at that many digits; "1.234" shown
    // for 1234 is grouping, not three decimals.
    if (sabitBicimle(sayi, SabitBicim{tamsayi.size(), ondalik.size()}) != gorunen)
        return std::nullopt;
    if (gorunen == enKisaMetin(sayi)) return std::nullopt;
    return gorunen;
}

} // namespace dengemat
