// Day serials from date, time and duration texts.
#include "formats/gun_sayisi.h"

#include <charconv>
#include <chrono>
#include <cmath>

namespace dengemat {

namespace {

// Reads exactly `uzunluk` digits from the front of `metin`.
std::optional<int> basamakOku(std::string_view& metin, std::size_t uzunluk) {
    // On failure nothing is consumed; the view advances only after all `uzunluk` digits are read,
    // so callers can chain reads and stop at the first failure.
    if (metin.size() < uzunluk) return std::nullopt;
    int deger = 0;
    for (std::size_t sira = 0; sira < uzunluk; ++sira) {
        const char c = metin[sira];
        if (c < '0' || c > '9') return std::nullopt;
        deger = deger * 10 + (c - '0');
    }
    metin.remove_prefix(uzunluk);
    return deger;
}

// Consumes one expected character; on a mismatch or empty input the view is left unchanged and
// false comes back, which is how sureGunSayisi tests optional markers like '-' and 'T'.
bool karakterOku(std::string_view& metin, char beklenen) {
    if (metin.empty() || metin.front() != beklenen) return false;
    metin.remove_prefix(1);
    return true;
}

// A non-negative decimal number at the front, as many digits as there are.
std::optional<double> sayiOku(std::string_view& metin) {
    // The leading-digit check keeps from_chars from taking a sign, and chars_format::fixed reads
    // no exponent, so "12e3" stops after "12" and leaves "e3" for the caller to reject.
    if (metin.empty() || metin.front() < '0' || metin.front() > '9') return std::nullopt;
    double deger = 0;
    const auto [son, hata] =
        std::from_chars(metin.data(), metin.data() + metin.size(), deger, std::chars_format::fixed);
    if (hata != std::errc() || !std::isfinite(deger)) return std::nullopt;
    metin.remove_prefix(static_cast<std::size_t>(son - metin.data()));
    return deger;
}

} // namespace

std::optional<double> saatGunKesri(std::string_view metin) {
    const auto saat = basamakOku(metin, 2);
    if (!saat || !karakterOku(metin, ':')) return std::nullopt;
    const auto dakika = basamakOku(metin, 2);
    if (!dakika || !karakterOku(metin, ':')) return std::nullopt;
    const auto saniye = sayiOku(metin);
    // The seconds take whatever digits remain, so "12:30:05.25" is accepted, but any text after
    // them fails.
    if (!saniye || !metin.empty()) return std::nullopt;
    // 24:00:00 is how a time just short of midnight rounds up.
    if (*saat > 24 || *dakika > 59 || *saniye >= 61) return std::nullopt;
    // Example: "12:30:00" gives (43200 + 1800) / 86400 = 0.5208…; "24:00:00" gives exactly 1.
    return (*saat * 3600.0 + *dakika * 60.0 + *saniye) / 86400.0;
}

std::optional<double> tarihGunSayisi(std::string_view metin, bool artikYilHatasi) {
    const auto yil = basamakOku(metin, 4);
    if (!yil || !karakterOku(metin, '-')) return std::nullopt;
    const auto ay = basamakOku(metin, 2);
    if (!ay || !karakterOku(metin, '-')) return std::nullopt;
    const auto gun = basamakOku(metin, 2);
    if (!gun) return std::nullopt;
    double kesir = 0;
    if (!metin.empty()) {
        // Example: "2024-03-01T12:00:00" adds a fraction of 0.5 to the day's serial.
        if (metin.front() != 'T' && metin.front() != ' ') return std::nullopt;
        const auto saat = saatGunKesri(metin.substr(1));
        if (!saat) return std::nullopt;
        kesir = *saat;
    }

    using namespace std::chrono;
    // The invented 29 February 1900 would fail tarih.ok(), so it is answered before that check.
    if (artikYilHatasi && *yil == 1900 && *ay == 2 && *gun == 29) return 60.0 + kesir;
    const year_month_day tarih{year{*yil}, month{static_cast<unsigned>(*ay)},
                               day{static_cast<unsigned>(*gun)}};
    if (!tarih.ok()) return std::nullopt;
    constexpr sys_days kSifirGunu = 1899y / December / 30;
    constexpr sys_days kSahteGunSonrasi = 1900y / March / 1;
    const sys_days gunler{tarih};
    // Example: 1900-01-01 is 2 days after 1899-12-30 and, with the flag, becomes 1; 1900-03-01 is
    // 61 and stays 61, leaving 60 for the invented day.
    double seri = static_cast<double>((gunler - kSifirGunu).count());
    if (artikYilHatasi && gunler < kSahteGunSonrasi) seri -= 1;
    return seri + kesir;
}

std::optional<double> sureGunSayisi(std::string_view metin) {
    // An optional sign before 'P'; it is applied to the total at the end.
    const bool eksi = karakterOku(metin, '-');
    if (!karakterOku(metin, 'P')) return std::nullopt;
    double saniyeler = 0;
    bool zamanda = false;
    bool birimVar = false;
    while (!metin.empty()) {
        // 'T' is taken once: before it only 'D' is accepted, after it only 'H', 'M' and 'S', so
        // "P1H" and "PT1D" both fail, and a second 'T' fails in sayiOku.
        if (!zamanda && karakterOku(metin, 'T')) {
            zamanda = true;
            continue;
        }
        const auto deger = sayiOku(metin);
        // A number at the very end with no unit letter fails.
        if (!deger || metin.empty()) return std::nullopt;
        const char birim = metin.front();
        metin.remove_prefix(1);
        if (!zamanda && birim == 'D')
            saniyeler += *deger * 86400.0;
        else if (zamanda && birim == 'H')
            saniyeler += *deger * 3600.0;
        else if (zamanda && birim == 'M')
            saniyeler += *deger * 60.0;
        else if (zamanda && birim == 'S')
            saniyeler += *deger;
        else
            return std::nullopt;
        birimVar = true;
    }
    // "P" or "PT" alone has no unit and fails. Example: "-P1DT2H" is 86400 + 7200 = 93600 seconds,
    // 1.0833 days, returned as -1.0833.
    if (!birimVar || !std::isfinite(saniyeler)) return std::nullopt;
    const double gunler = saniyeler / 86400.0;
    return eksi ? -gunler : gunler;
}

} // namespace dengemat
