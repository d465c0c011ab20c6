// Information functions over the context: SELECTEDVALUE, HASONEVALUE,
// ISINSCOPE, ISFILTERED, ISCROSSFILTERED, ISEMPTY, EARLIER, EARLIEST; and
// COALESCE, IFERROR, ISERROR, COUNTBLANK.
#include "formula/dax/dax_hatasi.h"
#include "formula/dax/degerlendirici.h"
#include "formula/dax/fonksiyon_ortak.h"

namespace dengemat::dax {

// Returns nullopt when the name is none of these functions. Each branch checks its argument count
// with argumanSayisi before it reads any argument.
std::optional<DaxDeger> Degerlendirici::bilgiFonksiyonu(const Call& cagri, const Kapsam& kapsam) {
    const std::string& ad = cagri.name;
    const auto& a = cagri.args;

    // The one active value of a column, when there is exactly one.
    const auto tekDeger = [&](const DaxIfade& ifade) -> std::optional<DaxDeger> {
        // Visits every row the context leaves of the column's table and compares dictionary codes,
        // not values, with the first row's code. It returns the stored value of that first row.
        // For example, codes 4, 4, 4 give the first row's value, codes 4, 7 give nullopt, and no
        // rows give nullopt.
        const SutunYeri yer = sutunYeri(*ifade);
        const ModelTablosu& t = model().tablo(yer.tablo);
        const auto& kodlar = t.sozlukler[yer.sutun].kodlar;
        std::optional<std::uint32_t> ilk;
        bool tek = true;
        etkinSatirlarda(yer.tablo, kapsam, [&](std::uint32_t satir) {
            if (!ilk)
                ilk = satir;
            else if (kodlar[satir] != kodlar[*ilk])
                tek = false;
        });
        if (!ilk || !tek) return std::nullopt;
        return t.rows[*ilk][yer.sutun];
    };

    if (ad == "SELECTEDVALUE") {
        argumanSayisi(cagri, 1, 2);
        // A non-column argument, or a column without exactly one value, falls through to the
        // alternate result. The alternate is evaluated only in that case.
        const auto deger = sutunMu(a[0]) ? tekDeger(a[0]) : std::nullopt;
        if (deger) return *deger;
        return a.size() == 2 ? skaler(a[1], kapsam) : DaxDeger::bos();
    }
    if (ad == "HASONEVALUE" || ad == "ISINSCOPE") {
        argumanSayisi(cagri, 1, 1);
        // ISINSCOPE is answered the same way as HASONEVALUE here. A non-column argument gives
        // false without scanning.
        return DaxDeger::mantik(sutunMu(a[0]) && tekDeger(a[0]).has_value());
    }
    if (ad == "ISFILTERED" || ad == "ISCROSSFILTERED") {
        argumanSayisi(cagri, 1, 1);
        const std::size_t tablo_ = tabloYeri(a[0]);
        const std::size_t hepsi = model().tablo(tablo_).satirSayisi();
        // ISFILTERED reads only the table's own entry in the filter context, so only filters
        // placed on that table count. ISCROSSFILTERED takes the effective rows, which include
        // filters arriving through relationships.
        const SatirListesi rows =
            ad == "ISFILTERED"
                ? (kapsam.filtre->tablolar[tablo_] ? kapsam.filtre->tablolar[tablo_]->rows
                                                   : nullptr)
                : filtreler().etkinSatirlar(*kapsam.filtre, tablo_);
        // A null list means all rows, and a list as long as the table also counts as unfiltered.
        // For example, with a 10-row table, 10 rows left give false and 3 give true.
        return DaxDeger::mantik(rows != nullptr && rows->size() < hepsi);
    }
    if (ad == "ISEMPTY") {
        argumanSayisi(cagri, 1, 1);
        // A call named tabloCagrisi is evaluated as a table. Anything else goes through
        // degerlendir, which may yield a table or a scalar.
        const DaxDeger deger = std::holds_alternative<Call>(a[0]->icerik) &&
                                       std::get<Call>(a[0]->icerik).name == tabloCagrisi
                                   ? DaxDeger::tablo(tablo(a[0], kapsam))
                                   : degerlendir(a[0], kapsam);
        if (deger.tabloMu()) return DaxDeger::mantik(deger.tabloDegeri()->satirSayisi() == 0);
        // A scalar counts as empty when it is blank or empty text.
        return DaxDeger::mantik(deger.bosVeyaBosMetinMi());
    }
    if (ad == "EARLIER" || ad == "EARLIEST") {
        argumanSayisi(cagri, 1, 2);
        if (!sutunMu(a[0])) daxHata("DAX: EARLIER(Tablo[Sütun]) bekliyor");
        const auto& col = std::get<Col>(a[0]->icerik);
        // The row contexts outside the innermost one; EARLIEST the outermost.
        const SatirCercevesi* onceki = kapsam.satirlar ? kapsam.satirlar->onceki : nullptr;
        // With frames A (outermost), B and C (innermost), EARLIER reads B and EARLIEST walks out
        // to A.
        if (ad == "EARLIEST" && onceki != nullptr) {
            const SatirCercevesi* dis = onceki;
            while (dis->onceki != nullptr)
                dis = dis->onceki;
            onceki = dis;
        }
        const DaxDeger* deger = satirdakiSutun(onceki, model().resolveTable(col.table), col.column);
        // When no value is found for the column, the result is blank.
        return deger != nullptr ? *deger : DaxDeger::bos();
    }
    if (ad == "COALESCE") {
        argumanSayisi(cagri, 1, SIZE_MAX);
        // Arguments are evaluated in order, and any argument after the first non-blank one is
        // never evaluated. If all are blank or empty text, the result is blank.
        for (const DaxIfade& arg : a) {
            DaxDeger deger = skaler(arg, kapsam);
            if (!deger.bosVeyaBosMetinMi()) return deger;
        }
        return DaxDeger::bos();
    }
    if (ad == "IFERROR" || ad == "ISERROR") {
        // IFERROR takes exactly two arguments and ISERROR exactly one.
        argumanSayisi(cagri, ad == "IFERROR" ? 2 : 1, ad == "IFERROR" ? 2 : 1);
        try {
            DaxDeger deger = skaler(a[0], kapsam);
            if (ad == "ISERROR") return DaxDeger::mantik(false);
            // IFERROR also replaces a blank first result with the second argument.
            return deger.bosMu() ? skaler(a[1], kapsam) : deger;
        } catch (const DaxError& hata) {
            // Running out of budget is rethrown, so it is never turned into an ordinary error
            // result. Exceptions of other types are not caught.
            if (hata.butceBitti) throw;
        }
        // The fallback is evaluated outside the try block, so its own errors propagate.
        return ad == "ISERROR" ? DaxDeger::mantik(true) : skaler(a[1], kapsam);
    }
    if (ad == "COUNTBLANK") {
        argumanSayisi(cagri, 1, 1);
        if (!sutunMu(a[0])) daxHata("DAX: bu toplama fonksiyonu Tablo[Sütun] bekliyor");
        const SutunYeri yer = sutunYeri(*a[0]);
        const ModelTablosu& t = model().tablo(yer.tablo);
        std::size_t n = 0;
        // Counts active rows whose value is blank or empty text. The result is a number, 0 when no
        // rows qualify.
        etkinSatirlarda(yer.tablo, kapsam, [&](std::uint32_t satir) {
            if (t.rows[satir][yer.sutun].bosVeyaBosMetinMi()) ++n;
        });
        return DaxDeger::sayi(static_cast<double>(n));
    }
    return std::nullopt;
}

} // namespace dengemat::dax
