// Maths functions over numbers: rounding, integer parts, powers and logs,
// GCD and LCM. Arguments read as numbers (blank as 0); a result that is not
// finite is blank.
#include <cmath>
#include <numbers>
#include <numeric>

#include "formula/dax/degerlendirici.h"
#include "formula/dax/fonksiyon_ortak.h"

namespace dengemat::dax {

namespace {

DaxDeger sonlu(double x) {
    return std::isfinite(x) ? DaxDeger::sayi(x) : DaxDeger::bos();
}

// x · 10^d with the noise of binary fractions taken off, so that 1.1 at one
// digit is 11 and not 11.000000000000002.
double olcekli(double x, double d) {
    const double v = x * std::pow(10.0, d);
    const double yakin = std::round(v);
    return std::fabs(v - yakin) < 1e-9 * std::max(1.0, std::fabs(v)) ? yakin : v;
}

// |x| at d digits, up (away from zero) or down (towards it).
double basamakla(double mutlak, double d, bool yukari) {
    const double v = olcekli(mutlak, d);
    return (yukari ? std::ceil(v) : std::floor(v)) / std::pow(10.0, d);
}

// Away from zero to the next integer of the given parity (EVEN(0) is 2).
double parite(double x, bool cift) {
    double v = std::ceil(std::fabs(x));
    const bool ciftMi = std::fmod(v, 2.0) == 0.0;
    if (ciftMi != cift || (cift && v == 0.0)) v += 1.0;
    if (cift && std::fmod(v, 2.0) != 0.0) v += 1.0;
    return x < 0 ? -v : v;
}

} // namespace

std::optional<DaxDeger> Degerlendirici::matematikFonksiyonu(const Call& cagri,
                                                            const Kapsam& kapsam) {
    const std::string& ad = cagri.name;
    const auto& a = cagri.args;
    const auto sayi = [&](std::size_t i) { return sayiya(skaler(a[i], kapsam)); };
    const auto basamak = [&] { return a.size() > 1 ? std::trunc(sayi(1)) : 0.0; };

    if (ad == "ROUND") {
        argumanSayisi(cagri, 1, 2);
        const double d = basamak();
        return sonlu(std::floor(olcekli(sayi(0), d) + 0.5) / std::pow(10.0, d));
    }
    if (ad == "ROUNDUP" || ad == "ROUNDDOWN" || ad == "TRUNC") {
        argumanSayisi(cagri, 1, 2);
        const double x = sayi(0);
        const double d = basamak();
        const double mutlak = basamakla(std::fabs(x), d, ad == "ROUNDUP");
        return sonlu(x < 0 ? -mutlak : mutlak);
    }
    if (ad == "INT" || ad == "CEILING" || ad == "FLOOR") {
        argumanSayisi(cagri, 1, 2); // a significance is ignored
        const double x = sayi(0);
        return sonlu(ad == "CEILING" ? std::ceil(x) : std::floor(x));
    }
    if (ad == "MOD" || ad == "QUOTIENT") {
        argumanSayisi(cagri, 2, 2);
        const double x = sayi(0);
        const double y = sayi(1);
        if (y == 0.0) return DaxDeger::bos();
        return sonlu(ad == "MOD" ? std::fmod(x, y) : std::trunc(x / y));
    }
    if (ad == "SQRT" || ad == "EXP" || ad == "LN" || ad == "SIGN" || ad == "EVEN" || ad == "ODD") {
        argumanSayisi(cagri, 1, 1);
        const double x = sayi(0);
        if (ad == "SQRT") return sonlu(std::sqrt(x));
        if (ad == "EXP") return sonlu(std::exp(x));
        if (ad == "LN") return x > 0 ? sonlu(std::log(x)) : DaxDeger::bos();
        if (ad == "SIGN") return DaxDeger::sayi(x > 0 ? 1 : x < 0 ? -1 : 0);
        return DaxDeger::sayi(parite(x, ad == "EVEN"));
    }
    if (ad == "POWER") {
        argumanSayisi(cagri, 2, 2);
        return sonlu(std::pow(sayi(0), sayi(1)));
    }
    if (ad == "LOG") {
        argumanSayisi(cagri, 1, 2);
        const double x = sayi(0);
        const double taban = a.size() > 1 ? sayi(1) : 10.0;
        if (x <= 0 || taban <= 0 || taban == 1.0) return DaxDeger::bos();
        return sonlu(std::log(x) / std::log(taban));
    }
    if (ad == "PI") {
        argumanSayisi(cagri, 0, 0);
        return DaxDeger::sayi(std::numbers::pi);
    }
    if (ad == "GCD" || ad == "LCM") {
        argumanSayisi(cagri, 1, SIZE_MAX);
        // Whole numbers up to 2^53 are exact in a double.
        constexpr double sinir = 9007199254740992.0;
        std::int64_t sonuc = ad == "GCD" ? 0 : 1;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const double x = std::trunc(std::fabs(sayi(i)));
            if (!(x < sinir)) return DaxDeger::bos();
            const auto n = static_cast<std::int64_t>(x);
            if (ad == "GCD") {
                sonuc = std::gcd(sonuc, n);
            } else {
                if (n == 0) return DaxDeger::sayi(0);
                sonuc = std::lcm(sonuc, n);
                if (static_cast<double>(sonuc) >= sinir) return DaxDeger::bos();
            }
        }
        return DaxDeger::sayi(static_cast<double>(sonuc));
    }
    return std::nullopt;
}

} // namespace dengemat::dax
