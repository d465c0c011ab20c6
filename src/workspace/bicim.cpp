// Number display with our own decimal rounding and digit grouping.
#include "workspace/bicim.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace dengemat {

namespace {

// Enough for any amount; more decimals than a double carries make no sense.
constexpr int kEnCokOndalik = 15;
// Below 2^53 every whole number is exact, so the scaled value can be rounded
// as an integer; above it a double has no fraction left to round.
constexpr double kTamSinir = 9007199254740992.0;
// Exact powers of ten, so the scaling is one correctly rounded multiplication.
constexpr std::array<double, kEnCokOndalik + 1> kOnunKuvvetleri = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Digits of |x| rounded half up to `ondalik` decimals, without separators:
// the whole part and the fraction part.
struct Rakamlar {
    std::string tam;
    std::string kesir;
};

Rakamlar rakamlar(double mutlak, int ondalik) {
    const double olcekli = mutlak * kOnunKuvvetleri[static_cast<std::size_t>(ondalik)];
    std::array<char, 400> tampon{}; // DBL_MAX has 309 integer digits
    if (olcekli < kTamSinir) {
        // floor(x * 10^d + 0.5): the house rule, same as kurusaYuvarla.
        const auto yuvarli = static_cast<std::uint64_t>(std::floor(olcekli + 0.5));
        const auto son = std::to_chars(tampon.data(), tampon.data() + tampon.size(), yuvarli).ptr;
        std::string hepsi(tampon.data(), son);
        const auto kesirUzunlugu = static_cast<std::size_t>(ondalik);
        if (hepsi.size() <= kesirUzunlugu) hepsi.insert(0, kesirUzunlugu + 1 - hepsi.size(), '0');
        const std::size_t bolme = hepsi.size() - kesirUzunlugu;
        return {hepsi.substr(0, bolme), hepsi.substr(bolme)};
    }
    // No fraction left to round: the exact decimal digits of the double.
    const auto son = std::to_chars(tampon.data(), tampon.data() + tampon.size(), mutlak,
                                   std::chars_format::fixed, 0)
                         .ptr;
    return {std::string(tampon.data(), son), std::string(static_cast<std::size_t>(ondalik), '0')};
}

std::string gruplu(double mutlak, Dil dil, int ondalik) {
    ondalik = std::clamp(ondalik, 0, kEnCokOndalik);
    const Rakamlar r = rakamlar(mutlak, ondalik);
    const char binlik = dil == Dil::tr ? '.' : ',';
    const char ondalikAyraci = dil == Dil::tr ? ',' : '.';
    std::string sonuc;
    sonuc.reserve(r.tam.size() + r.tam.size() / 3 + r.kesir.size() + 1);
    for (std::size_t i = 0; i < r.tam.size(); ++i) {
        if (i > 0 && (r.tam.size() - i) % 3 == 0) sonuc.push_back(binlik);
        sonuc.push_back(r.tam[i]);
    }
    if (!r.kesir.empty()) {
        sonuc.push_back(ondalikAyraci);
        sonuc += r.kesir;
    }
    return sonuc;
}

// The same threshold for parentheses and the minus sign.
bool eksiGosterilir(double x) {
    return x < -0.004;
}

} // namespace

std::string tutarBicimle(std::optional<double> x, Dil dil, int ondalik) {
    if (!x || !std::isfinite(*x)) return std::string(kBosDeger);
    const std::string metin = gruplu(std::fabs(*x), dil, ondalik);
    return eksiGosterilir(*x) ? "(" + metin + ")" : metin;
}

std::string sayiBicimle(std::optional<double> x, Dil dil, int ondalik) {
    if (!x || !std::isfinite(*x)) return std::string(kBosDeger);
    const std::string metin = gruplu(std::fabs(*x), dil, ondalik);
    return eksiGosterilir(*x) ? "-" + metin : metin;
}

std::string duzenlemeBicimle(double x, Dil dil) {
    if (!std::isfinite(x)) return std::string(kBosDeger);
    const std::string kisa = sayiMetni(x);
    const std::size_t nokta = kisa.find('.');
    const int ondalik = kisa.find('e') != std::string::npos || nokta == std::string::npos
                            ? 2
                            : std::clamp(static_cast<int>(kisa.size() - nokta - 1), 2, 6);
    const std::string metin = gruplu(std::fabs(x), dil, ondalik);
    const bool sifirDegil = metin.find_first_of("123456789") != std::string::npos;
    return x < 0 && sifirDegil ? "-" + metin : metin;
}

std::string yuzdeBicimle(std::optional<double> x, Dil dil, int ondalik) {
    if (!x || !std::isfinite(*x)) return std::string(kBosDeger);
    const double yuzde = *x * 100.0;
    if (!std::isfinite(yuzde)) return std::string(kBosDeger);
    const std::string sayi = sayiBicimle(yuzde, dil, ondalik);
    return dil == Dil::tr ? "%" + sayi : sayi + "%";
}

std::string birimliBicimle(std::optional<double> x, std::string_view birim, Dil dil) {
    if (!x || !std::isfinite(*x)) return std::string(kBosDeger);
    if (birim == "yuzde") return yuzdeBicimle(x, dil);
    if (birim == "gun") return sayiBicimle(x, dil, 0) + (dil == Dil::tr ? " gün" : " days");
    if (birim == "tutar") return tutarBicimle(x, dil, 0);
    return sayiBicimle(x, dil, 2) + "×";
}

} // namespace dengemat
