// DAX operators over values.
#include "formula/dax/islecler.h"

#include <cmath>

#include "formula/dax/ad.h"
#include "formula/dax/harmanlama.h"

namespace dengemat::dax {

namespace {

// What a blank equals besides blank.
bool bosaEsit(const DaxDeger& d) {
    // Blank equals blank, "", 0 and FALSE, so BLANK()=0 is true and BLANK()="x" is false.
    if (d.bosVeyaBosMetinMi()) return true;
    if (d.sayiMi()) return d.sayiDegeri() == 0.0;
    if (d.mantikMi()) return !d.mantikDegeri();
    return false;
}

// + and - give blank only when both sides are blank. * and / give blank when either side is blank,
// and division by zero also gives blank, so 5/0 is blank. The power operator gives blank for a
// non-finite result.
DaxDeger aritmetik(IkiliIslec islec, const DaxDeger& sol, const DaxDeger& sag) {
    const bool ikisiBos = sol.bosMu() && sag.bosMu();
    const bool biriBos = sol.bosMu() || sag.bosMu();
    const double a = sayiya(sol);
    const double b = sayiya(sag);
    switch (islec) {
    case IkiliIslec::arti:
        return ikisiBos ? DaxDeger::bos() : DaxDeger::sayi(a + b);
    case IkiliIslec::eksi:
        return ikisiBos ? DaxDeger::bos() : DaxDeger::sayi(a - b);
    case IkiliIslec::carpi:
        return biriBos ? DaxDeger::bos() : DaxDeger::sayi(a * b);
    case IkiliIslec::bolu:
        return biriBos || b == 0.0 ? DaxDeger::bos() : DaxDeger::sayi(a / b);
    default: {
        const double sonuc = std::pow(a, b);
        return std::isfinite(sonuc) ? DaxDeger::sayi(sonuc) : DaxDeger::bos();
    }
    }
}

} // namespace

// A blank on either side follows bosaEsit. If either side is a number and both read as numbers,
// they are compared numerically. Otherwise their key texts are passed through adAnahtari and
// compared.
bool daxEsit(const DaxDeger& sol, const DaxDeger& sag) {
    if (sol.bosMu()) return bosaEsit(sag);
    if (sag.bosMu()) return bosaEsit(sol);
    if (sol.sayiMi() || sag.sayiMi()) {
        const auto a = sayiOku(sol);
        const auto b = sayiOku(sag);
        if (a && b) return *a == *b;
    }
    return adAnahtari(anahtarMetni(sol)) == adAnahtari(anahtarMetni(sag));
}

// Compares numerically only when both sides read as finite numbers. Otherwise their texts are
// ordered by the Turkish collation.
int daxKarsilastir(const DaxDeger& sol, const DaxDeger& sag) {
    const auto a = sayiOku(sol);
    const auto b = sayiOku(sag);
    if (a && b && std::isfinite(*a) && std::isfinite(*b)) return *a < *b ? -1 : *a > *b ? 1 : 0;
    return metinKarsilastir(metne(sol), metne(sag));
}

DaxDeger ikiliIslem(IkiliIslec islec, const DaxDeger& sol, const DaxDeger& sag) {
    switch (islec) {
    case IkiliIslec::veya:
        return DaxDeger::mantik(mantiga(sol) || mantiga(sag));
    case IkiliIslec::ve:
        return DaxDeger::mantik(mantiga(sol) && mantiga(sag));
    case IkiliIslec::esit:
        return DaxDeger::mantik(daxEsit(sol, sag));
    case IkiliIslec::esitDegil:
        return DaxDeger::mantik(!daxEsit(sol, sag));
    case IkiliIslec::kucuk:
        return DaxDeger::mantik(daxKarsilastir(sol, sag) < 0);
    case IkiliIslec::kucukEsit:
        return DaxDeger::mantik(daxKarsilastir(sol, sag) <= 0);
    case IkiliIslec::buyuk:
        return DaxDeger::mantik(daxKarsilastir(sol, sag) > 0);
    case IkiliIslec::buyukEsit:
        return DaxDeger::mantik(daxKarsilastir(sol, sag) >= 0);
    case IkiliIslec::birlestir:
        return DaxDeger::metin(metne(sol) + metne(sag));
    default:
        return aritmetik(islec, sol, sag);
    }
}

DaxDeger tekliIslem(TekliIslec islec, const DaxDeger& deger) {
    // NOT works on the value's logical form. Negating a blank stays blank, and any other value is
    // negated as a number.
    if (islec == TekliIslec::degil) return DaxDeger::mantik(!mantiga(deger));
    if (deger.bosMu()) return DaxDeger::bos();
    return DaxDeger::sayi(-sayiya(deger));
}

} // namespace dengemat::dax
