// Statistics over a column or an iterated expression: PRODUCT, GEOMEAN,
// MEDIAN, the STDEV and VAR forms, PERCENTILE.INC/EXC, and their X forms.
// The column forms read the non-empty values; the X forms every row's
// result (blank as 0). Nothing to read gives blank, PRODUCTX of nothing 1.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "formula/dax/degerlendirici.h"
#include "formula/dax/fonksiyon_ortak.h"

namespace dengemat::dax {

namespace {

// The statistic a name asks for, column and X forms alike.
enum class Istatistik {
    carpim,
    geoOrtalama,
    medyan,
    sapmaOrneklem,
    sapmaKitle,
    varOrneklem,
    varKitle,
    yuzdelikDahil,
    yuzdelikHaric
};

// Ties a column-form name and an X-form name to one statistic, so a single table lookup serves
// both forms.
struct IstatistikAdi {
    std::string_view sutun;
    std::string_view x;
    Istatistik tur;
};

// STDEV and STDEV.S both map to the sample deviation. Matching is exact name comparison, so the
// order of entries does not change which one is found.
constexpr IstatistikAdi istatistikAdlari[] = {
    {"PRODUCT", "PRODUCTX", Istatistik::carpim},
    {"GEOMEAN", "GEOMEANX", Istatistik::geoOrtalama},
    {"MEDIAN", "MEDIANX", Istatistik::medyan},
    {"STDEV", "STDEVX", Istatistik::sapmaOrneklem},
    {"STDEV.S", "STDEVX.S", Istatistik::sapmaOrneklem},
    {"STDEV.P", "STDEVX.P", Istatistik::sapmaKitle},
    {"VAR.S", "VARX.S", Istatistik::varOrneklem},
    {"VAR.P", "VARX.P", Istatistik::varKitle},
    {"PERCENTILE.INC", "PERCENTILEX.INC", Istatistik::yuzdelikDahil},
    {"PERCENTILE.EXC", "PERCENTILEX.EXC", Istatistik::yuzdelikHaric},
};

// Two passes: first the mean, then the sum of squared deviations. The caller passes a non-empty
// vector. For example, {2, 4, 6} has mean 4 and squares summing to 8, so the sample variance is
// 8/2 = 4 and the population variance is 8/3 ≈ 2.667.
double varyans(const std::vector<double>& v, bool orneklem) {
    double ortalama = 0;
    for (const double x : v)
        ortalama += x;
    ortalama /= static_cast<double>(v.size());
    double kareler = 0;
    for (const double x : v)
        kareler += (x - ortalama) * (x - ortalama);
    // The sample divisor is n−1 but at least 1, so one value gives 0 instead of dividing by zero.
    const double bolen = orneklem ? std::max<double>(1.0, static_cast<double>(v.size()) - 1.0)
                                  : static_cast<double>(v.size());
    return kareler / bolen;
}

// Sorted ascending; p is the position in `v` counted from 0.
double aradeger(const std::vector<double>& v, double p) {
    // Interpolates linearly between v[floor(p)] and the next element, or the element itself at the
    // end. For v = {10, 20, 30, 40} and p = 1.5, the result is 20 + 0.5·10 = 25. Callers keep p
    // within [0, size−1].
    const auto alt = static_cast<std::size_t>(std::floor(p));
    const double sonraki = alt + 1 < v.size() ? v[alt + 1] : v[alt];
    return v[alt] + (p - std::floor(p)) * (sonraki - v[alt]);
}

// Takes v by value because it may be sorted or filtered. k is read only by the two percentiles.
DaxDeger hesapla(Istatistik tur, std::vector<double> v, double k) {
    // GEOMEAN drops values that are not positive, NaN included, before the empty check. If every
    // value is zero or negative, the result is therefore blank.
    if (tur == Istatistik::geoOrtalama) std::erase_if(v, [](double x) { return !(x > 0); });
    // An empty PRODUCTX never reaches this line: the caller returns 1 for it first.
    if (v.empty()) return DaxDeger::bos();
    const auto n = static_cast<double>(v.size());
    double sonuc = 0;
    switch (tur) {
    case Istatistik::carpim:
        sonuc = 1;
        for (const double x : v)
            sonuc *= x;
        break;
    case Istatistik::geoOrtalama: {
        // Through logs: a product of many values would overflow first.
        double loglar = 0;
        for (const double x : v)
            loglar += std::log(x);
        sonuc = std::exp(loglar / n);
        break;
    }
    case Istatistik::medyan: {
        std::sort(v.begin(), v.end());
        const std::size_t orta = v.size() / 2;
        // For {1, 3, 5} the median is v[1] = 3. For {1, 3, 5, 7}, orta is 2, so the median is (3 +
        // 5)/2 = 4.
        sonuc = v.size() % 2 == 1 ? v[orta] : (v[orta - 1] + v[orta]) / 2;
        break;
    }
    case Istatistik::sapmaOrneklem:
        sonuc = std::sqrt(varyans(v, true));
        break;
    case Istatistik::sapmaKitle:
        sonuc = std::sqrt(varyans(v, false));
        break;
    case Istatistik::varOrneklem:
        sonuc = varyans(v, true);
        break;
    case Istatistik::varKitle:
        sonuc = varyans(v, false);
        break;
    case Istatistik::yuzdelikDahil:
        // k must lie in [0, 1], and NaN fails this test. The position is k·(n−1); for example, n =
        // 5 and k = 0.25 give p = 1, which is v[1].
        if (!(k >= 0 && k <= 1)) return DaxDeger::bos();
        std::sort(v.begin(), v.end());
        sonuc = aradeger(v, k * (n - 1));
        break;
    case Istatistik::yuzdelikHaric: {
        const double p = k * (n + 1);
        // The rank p = k·(n+1) must fall within [1, n], and index p−1 is used. For n = 4, k = 0.2
        // gives p = 1, which is v[0]; k = 0.1 gives p = 0.5, so the result is blank.
        if (!(p >= 1 && p <= n)) return DaxDeger::bos();
        std::sort(v.begin(), v.end());
        sonuc = aradeger(v, p - 1);
        break;
    }
    }
    // Overflow or NaN, for example from a huge product, gives blank instead of a number.
    return std::isfinite(sonuc) ? DaxDeger::sayi(sonuc) : DaxDeger::bos();
}

bool yuzdelikMi(Istatistik tur) {
    return tur == Istatistik::yuzdelikDahil || tur == Istatistik::yuzdelikHaric;
}

} // namespace

// Tries each table entry in turn and returns nullopt when the name matches neither form of any
// entry.
std::optional<DaxDeger> Degerlendirici::istatistikFonksiyonu(const Call& cagri,
                                                             const Kapsam& kapsam) {
    const auto& a = cagri.args;
    for (const IstatistikAdi& ad : istatistikAdlari) {
        const bool sutunFormu = cagri.name == ad.sutun;
        if (!sutunFormu && cagri.name != ad.x) continue;
        // k is the number of extra arguments: 1 for the percentiles, which take the percentile
        // value, and 0 otherwise.
        const std::size_t k = yuzdelikMi(ad.tur) ? 1 : 0;
        std::vector<double> degerler;
        if (sutunFormu) {
            argumanSayisi(cagri, 1 + k, 1 + k);
            if (!sutunMu(a[0])) daxHata("DAX: bu toplama fonksiyonu Tablo[Sütun] bekliyor");
            const SutunYeri yer = sutunYeri(*a[0]);
            const ModelTablosu& t = model().tablo(yer.tablo);
            etkinSatirlarda(yer.tablo, kapsam, [&](std::uint32_t satir) {
                const DaxDeger& deger = t.rows[satir][yer.sutun];
                // The column form skips blank and empty-text cells and reads the rest as numbers.
                if (!deger.bosVeyaBosMetinMi()) degerler.push_back(sayiya(deger));
            });
        } else {
            argumanSayisi(cagri, 2 + k, 2 + k);
            const DaxTabloRef t = tablo(a[0], kapsam);
            // An empty table gives blank before the percentile argument is evaluated. PRODUCTX is
            // the exception and goes on to return 1.
            if (t->satirSayisi() == 0 && ad.tur != Istatistik::carpim) return DaxDeger::bos();
            // Evaluates the expression once per row, in that row's scope.
            dolas(*t, kapsam, [&](const Kapsam& satirKapsami) {
                const DaxDeger deger = skaler(a[1], satirKapsami);
                // PRODUCTX skips blanks as SUMX does; the others count them 0.
                if (ad.tur == Istatistik::carpim && deger.bosVeyaBosMetinMi()) return;
                degerler.push_back(sayiya(deger));
            });
            // PRODUCTX with no non-blank results gives 1, the empty product.
            if (ad.tur == Istatistik::carpim && degerler.empty()) return DaxDeger::sayi(1);
        }
        // The percentile is evaluated once, in the outer scope, after the values are collected. It
        // is argument 1 in the column form and argument 2 in the X form.
        const double oran = k != 0 ? sayiya(skaler(a[sutunFormu ? 1 : 2], kapsam)) : 0.0;
        return hesapla(ad.tur, std::move(degerler), oran);
    }
    return std::nullopt;
}

} // namespace dengemat::dax
