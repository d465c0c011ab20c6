// Logical, information and scalar maths functions: IF, SWITCH, AND, OR,
// NOT, TRUE, FALSE, BLANK, ISBLANK, DIVIDE, ABS.
#include <cmath>

#include "formula/dax/degerlendirici.h"
#include "formula/dax/fonksiyon_ortak.h"
#include "formula/dax/islecler.h"

namespace dengemat::dax {

// Returns nullopt for names outside this set of functions.
std::optional<DaxDeger> Degerlendirici::mantikFonksiyonu(const Call& cagri, const Kapsam& kapsam) {
    const std::string& ad = cagri.name;
    const auto& a = cagri.args;
    if (ad == "IF") {
        argumanSayisi(cagri, 2, 3);
        // Only the chosen branch is evaluated.
        if (mantiga(skaler(a[0], kapsam))) return degerlendir(a[1], kapsam);
        return a.size() == 3 ? degerlendir(a[2], kapsam) : DaxDeger::bos();
    }
    if (ad == "SWITCH") {
        // The count is checked only when there are fewer than three arguments; there is no upper
        // limit.
        if (a.size() < 3) argumanSayisi(cagri, 3, SIZE_MAX);
        const DaxDeger deger = skaler(a[0], kapsam);
        std::size_t i = 1;
        // Pairs are compared in order and the first match wins; later pairs are never evaluated.
        // For SWITCH(x, 1, "a", 2, "b", "z"), i takes the values 1 and 3, then stops at 5, which
        // is the default "z".
        for (; i + 1 < a.size(); i += 2)
            if (daxEsit(deger, skaler(a[i], kapsam))) return degerlendir(a[i + 1], kapsam);
        return i < a.size() ? degerlendir(a[i], kapsam) : DaxDeger::bos();
    }
    if (ad == "AND" || ad == "OR") {
        argumanSayisi(cagri, 2, 2);
        const bool sol = mantiga(skaler(a[0], kapsam));
        // The second operand is evaluated only when the first does not already decide the result.
        if (ad == "AND") return DaxDeger::mantik(sol && mantiga(skaler(a[1], kapsam)));
        return DaxDeger::mantik(sol || mantiga(skaler(a[1], kapsam)));
    }
    if (ad == "NOT") {
        argumanSayisi(cagri, 1, 1);
        return DaxDeger::mantik(!mantiga(skaler(a[0], kapsam)));
    }
    if (ad == "TRUE" || ad == "FALSE") {
        argumanSayisi(cagri, 0, 0);
        return DaxDeger::mantik(ad == "TRUE");
    }
    if (ad == "BLANK") {
        argumanSayisi(cagri, 0, 0);
        return DaxDeger::bos();
    }
    if (ad == "ISBLANK") {
        argumanSayisi(cagri, 1, 1);
        return DaxDeger::mantik(skaler(a[0], kapsam).bosVeyaBosMetinMi());
    }
    if (ad == "DIVIDE") {
        argumanSayisi(cagri, 2, 3);
        const DaxDeger pay = skaler(a[0], kapsam);
        const DaxDeger payda = skaler(a[1], kapsam);
        // The alternate result is evaluated only when the denominator reads as zero.
        if (sayiya(payda) == 0.0) return a.size() == 3 ? skaler(a[2], kapsam) : DaxDeger::bos();
        return ikiliIslem(IkiliIslec::bolu, pay, payda);
    }
    if (ad == "ABS") {
        argumanSayisi(cagri, 1, 1);
        const DaxDeger x = skaler(a[0], kapsam);
        // A blank argument stays blank instead of becoming 0.
        return x.bosMu() ? x : DaxDeger::sayi(std::fabs(sayiya(x)));
    }
    return std::nullopt;
}

} // namespace dengemat::dax
