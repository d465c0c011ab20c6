// The entry points: parse, evaluate from an empty scope, and turn every
// failure into a message.
#include "formula/dax/dax.h"

#include <exception>
#include <new>

#include "formula/dax/coz.h"
#include "formula/dax/dax_hatasi.h"
#include "formula/dax/degerlendirici.h"

namespace dengemat::dax {

namespace {

// Runs f and gives its message when it fails in any way.
template <typename F> std::optional<std::string> korumali(F f) {
    try {
        f();
        return std::nullopt;
    } catch (const DaxError& hata) {
        // DaxError already carries its whole message, so it is returned as it is, whether it is a
        // plain error or a spent budget.
        return hata.mesaj;
    } catch (const std::bad_alloc&) {
        // Must come before std::exception, which bad_alloc derives from, or this branch would
        // never run.
        return "DAX: bellek yetmedi";
    } catch (const std::exception& hata) {
        return std::string("DAX: beklenmeyen hata: ") + hata.what();
    } catch (...) {
        return "DAX: beklenmeyen hata";
    }
}

// The value of the text from an empty scope.
DaxDeger hesapla(std::string_view dax, const DaxModel& model, const DaxButce& butce) {
    const Sonuc<DaxIfade> agac = daxCoz(dax);
    // A parse failure is thrown as a DaxError with the parser's text, so parse and evaluation
    // failures reach korumali the same way.
    if (!agac) daxHata(agac.hata().metin());
    Degerlendirici degerlendirici(model, butce);
    // Checked once before any work, so an already cancelled or expired budget fails even for an
    // expression that takes fewer than 4096 steps.
    degerlendirici.sayac().denetle();
    const FiltreBaglami bos = FiltreBaglami::bos(model);
    // bos lives on this frame and the scope points to it; degerlendir returns before bos goes
    // away.
    return degerlendirici.degerlendir(*agac, Kapsam{&bos});
}

} // namespace

DaxSkalerSonuc evalDax(std::string_view dax, const DaxModel& model, const DaxButce& butce) {
    DaxSkalerSonuc sonuc;
    sonuc.error = korumali([&] {
        DaxDeger deger = hesapla(dax, model, butce);
        // A table result becomes its row count: a FILTER that keeps 12 rows gives 12.
        if (deger.tabloMu())
            deger = DaxDeger::sayi(static_cast<double>(deger.tabloDegeri()->satirSayisi()));
        sonuc.value = std::move(deger);
    });
    // On failure, any value set before the throw is replaced with blank.
    if (sonuc.error) sonuc.value = DaxDeger::bos();
    return sonuc;
}

DaxTabloSonuc evalDaxTable(std::string_view dax, const DaxModel& model, const DaxButce& butce) {
    DaxTabloSonuc sonuc;
    sonuc.error = korumali([&] {
        const DaxDeger deger = hesapla(dax, model, butce);
        if (!deger.tabloMu())
            daxHata("DAX: ifade tablo döndürmedi (skaler sonuç için evalDax kullanın)");
        const DaxTablo& t = *deger.tabloDegeri();
        sonuc.columns = t.sutunlar;
        sonuc.rows.reserve(t.satirSayisi());
        for (std::size_t i = 0; i < t.satirSayisi(); ++i)
            sonuc.rows.push_back(t.satir(i));
    });
    // On failure, columns or rows already copied are discarded, so the caller sees either a whole
    // table or nothing.
    if (sonuc.error) {
        sonuc.columns.clear();
        sonuc.rows.clear();
    }
    return sonuc;
}

} // namespace dengemat::dax
