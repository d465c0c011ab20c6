// Table functions: FILTER, the ALL family as tables, VALUES, DISTINCT; and
// RELATED, which reads the one side of a relationship from a row.
#include <algorithm>

#include "formula/dax/ad.h"
#include "formula/dax/degerlendirici.h"
#include "formula/dax/fonksiyon_ortak.h"

namespace dengemat::dax {

// Handles the table functions by name and returns no value for any other name. Each branch checks
// its own argument count, so a[0] is only read once that check or an explicit emptiness test has
// passed.
std::optional<DaxDeger> Degerlendirici::tabloFonksiyonu(const Call& cagri, const Kapsam& kapsam) {
    const std::string& ad = cagri.name;
    const auto& a = cagri.args;

    // The distinct combinations of some columns of one table over the given
    // rows (all rows when null), in first-seen order.
    const auto farkliDegerler = [&](const std::vector<SutunYeri>& sutunlar,
                                    const SatirListesi& rows, bool tumu) {
        // Every column is taken from the table of the first column. sutunlarOku rejects mixed
        // tables, so one ModelTablosu serves all the code and value lookups below.
        const ModelTablosu& t = model().tablo(sutunlar[0].tablo);
        DaxTablo sonuc{t.name, sutunlar[0].tablo, {}, nullptr, nullptr, {}};
        for (const SutunYeri& s : sutunlar)
            sonuc.sutunlar.push_back(t.sutunlar[s.sutun]);
        // gorulen stays sorted by code tuple, so lower_bound both detects a duplicate and gives
        // its insertion point. Rows are still emitted in first-seen order. For example, code
        // tuples (3,1), (3,1), (2,4) give the output rows (3,1) then (2,4), while gorulen holds
        // [(2,4),(3,1)].
        std::vector<std::vector<std::uint32_t>> gorulen;
        const auto ekle = [&](std::uint32_t satir) {
            sayac().adim();
            std::vector<std::uint32_t> kodlar;
            for (const SutunYeri& s : sutunlar)
                kodlar.push_back(t.sozlukler[s.sutun].kodlar[satir]);
            const auto yer = std::lower_bound(gorulen.begin(), gorulen.end(), kodlar);
            if (yer != gorulen.end() && *yer == kodlar) return;
            gorulen.insert(yer, std::move(kodlar));
            DaxSatir yeni;
            for (const SutunYeri& s : sutunlar)
                yeni.push_back(saklanan(t.rows[satir][s.sutun]));
            sonuc.satirlar.push_back(std::move(yeni));
        };
        // A null row list, or tumu set, means every row of the model table in table order.
        // Otherwise only the listed row numbers are visited, in list order, and that order fixes
        // first-seen order.
        if (rows && !tumu) {
            for (const std::uint32_t satir : *rows)
                ekle(satir);
        } else {
            for (std::uint32_t satir = 0; satir < t.satirSayisi(); ++satir)
                ekle(satir);
        }
        return DaxDeger::tablo(tabloYap(std::move(sonuc)));
    };
    // Reads every argument from bas onward as a column reference. It fails as soon as one of them
    // belongs to a different table from the first.
    const auto sutunlarOku = [&](std::size_t bas) {
        std::vector<SutunYeri> sutunlar;
        for (std::size_t i = bas; i < a.size(); ++i) {
            sutunlar.push_back(sutunYeri(*a[i]));
            if (sutunlar.back().tablo != sutunlar[0].tablo)
                daxHata("DAX: " + ad + " sütunları aynı tablodan olmalı");
        }
        return sutunlar;
    };

    // FILTER evaluates the predicate once per row. A model-backed input yields row numbers into
    // the model table instead of copied rows, which keeps the result linked to the model. A
    // detached input has its passing rows copied.
    if (ad == "FILTER") {
        argumanSayisi(cagri, 2, 2);
        const DaxTabloRef t = tablo(a[0], kapsam);
        DaxTablo sonuc{t->kaynak, t->kaynakTablo, t->sutunlar, t->model, nullptr, {}};
        auto numaralar = std::make_shared<std::vector<std::uint32_t>>();
        for (std::size_t i = 0; i < t->satirSayisi(); ++i) {
            sayac().adim();
            // The frame chains to the outer row frames through kapsam.satirlar. This lets column
            // references and RELATED inside the predicate walk outward, as ilgiliDeger does
            // through onceki.
            const SatirCercevesi cerceve{t->kaynakTablo, &t->sutunAdlari(), &t->satir(i),
                                         kapsam.satirlar};
            // Only the row frame changes for the predicate; the filter context, measures and
            // variables stay those of the caller.
            Kapsam ic = kapsam;
            ic.satirlar = &cerceve;
            if (!mantiga(skaler(a[1], ic))) continue;
            if (t->model != nullptr)
                numaralar->push_back(t->modelSatirNo(i));
            else
                sonuc.satirlar.push_back(t->satir(i));
        }
        if (t->model != nullptr) sonuc.modelSatirlari = std::move(numaralar);
        return DaxDeger::tablo(tabloYap(std::move(sonuc)));
    }
    if (ad == "ALL" || ad == "ALLSELECTED" || ad == "REMOVEFILTERS") {
        if (a.empty()) {
            const auto birincil = model().primaryTable();
            // With no arguments, only ALLSELECTED with a primary table gets past this check. Every
            // other case fails on the count, so *birincil is only read when it is present.
            if (ad != "ALLSELECTED" || !birincil) argumanSayisi(cagri, 1, SIZE_MAX);
            return DaxDeger::tablo(tumTablo(*birincil));
        }
        // A table argument must stand alone and yields all of its rows. Column arguments yield
        // their distinct combinations over every row, whatever the filters.
        if (!sutunMu(a[0])) {
            argumanSayisi(cagri, 1, 1);
            return DaxDeger::tablo(tumTablo(tabloYeri(a[0])));
        }
        return farkliDegerler(sutunlarOku(0), nullptr, true);
    }
    if (ad == "ALLEXCEPT") {
        argumanSayisi(cagri, 1, SIZE_MAX);
        const std::size_t tablo_ = tabloYeri(a[0]);
        const SatirListesi etkin = filtreler().etkinSatirlar(*kapsam.filtre, tablo_);
        // A lone table argument, or no active-row list for the table (null), returns the whole
        // table unfiltered.
        if (a.size() == 1 || !etkin) return DaxDeger::tablo(tumTablo(tablo_));
        // All rows whose listed columns hold values the active rows hold.
        const ModelTablosu& t = model().tablo(tablo_);
        std::vector<SutunFiltresiRef> filtreler_;
        // For each listed column, a filter is built on the codes the active rows hold. For
        // example, active rows with Region codes {A,B} keep every row whose Region is A or B,
        // whatever other columns were filtered.
        for (std::size_t i = 1; i < a.size(); ++i) {
            const SutunYeri yer = sutunYeri(*a[i]);
            if (yer.tablo != tablo_) daxHata("DAX: ALLEXCEPT sütunları aynı tablodan olmalı");
            std::vector<std::vector<std::uint32_t>> tuples;
            for (const std::uint32_t satir : *etkin)
                tuples.push_back({t.sozlukler[yer.sutun].kodlar[satir]});
            filtreler_.push_back(sutunFiltresi(t, {yer.sutun}, std::move(tuples)));
        }
        return DaxDeger::tablo(
            tabloYap(DaxTablo{t.name,
                              tablo_,
                              t.sutunlar,
                              &t,
                              filtreler().suzgectenGecir(tablo_, nullptr, filtreler_),
                              {}}));
    }
    if (ad == "VALUES" || ad == "DISTINCT") {
        argumanSayisi(cagri, 1, 1);
        // VALUES and DISTINCT over a table expression return that table as evaluated. Over a
        // column, they return its distinct values across the rows active in the current filter
        // context.
        if (!sutunMu(a[0])) return DaxDeger::tablo(tablo(a[0], kapsam));
        const SutunYeri yer = sutunYeri(*a[0]);
        return farkliDegerler({yer}, filtreler().etkinSatirlar(*kapsam.filtre, yer.tablo), false);
    }
    if (ad == "RELATED") {
        argumanSayisi(cagri, 1, 1);
        if (!sutunMu(a[0])) daxHata("DAX: RELATED Tablo[Sütun] bekliyor");
        const SutunYeri hedef = sutunYeri(*a[0]);
        // ilgiliDeger searches the row frames for a usable relationship. RELATED fails only when
        // no frame reaches the target table.
        if (auto deger = ilgiliDeger(kapsam.satirlar, hedef, *kapsam.filtre)) return *deger;
        daxHata("DAX: RELATED için \"" + model().tablo(hedef.tablo).name +
                "\" ilişkisi bulunamadı");
    }
    return std::nullopt;
}

} // namespace dengemat::dax

namespace dengemat::dax {

// Walks the row frames from the innermost outward. In each frame it takes the first relationship
// from the frame's table to the target table that the filter context leaves usable: its cross
// filter is not yok, and it is active or has been opened (acilan). That first match decides the
// result. Returns no value when no frame has one.
std::optional<DaxDeger> Degerlendirici::ilgiliDeger(const SatirCercevesi* cerceve,
                                                    const SutunYeri& hedef,
                                                    const FiltreBaglami& baglam) {
    const auto& iliskiler = model().relationships();
    for (const SatirCercevesi* f = cerceve; f != nullptr; f = f->onceki) {
        if (!f->tablo) continue;
        const ModelTablosu& kaynak = model().tablo(*f->tablo);
        for (std::size_t i = 0; i < iliskiler.size(); ++i) {
            const DaxIliski& il = iliskiler[i];
            const bool acik =
                baglam.yonler[i] != CaprazFiltre::yok && (il.active || baglam.acilan[i] != 0);
            if (il.fromTablo != *f->tablo || il.toTablo != hedef.tablo || !acik) continue;
            std::uint32_t kod = DaxIliski::yokKod;
            // When the frame's column list is the model table's own, the row pointer points into
            // kaynak.rows. The pointer difference is then the row number, and the code is read
            // straight from the dictionary.
            if (f->sutunlar == &kaynak.sutunlar) {
                const auto satirNo = static_cast<std::size_t>(f->satir - kaynak.rows.data());
                kod = kaynak.sozlukler[il.fromSutun].kodlar[satirNo];
            } else if (const auto s = sutunAra(*f->sutunlar, kaynak.sutunlar[il.fromSutun])) {
                kod = kaynak.sozlukler[il.fromSutun]
                          .kodu(anahtarMetni((*f->satir)[*s]))
                          .value_or(DaxIliski::yokKod);
            } else {
                continue;
            }
            // toKodu maps a from-side code to the to-side code. An unmatched or missing key gives
            // blank rather than an error. Otherwise the value comes from the target row that
            // toSatiri gives for that code.
            const std::uint32_t toKod = kod == DaxIliski::yokKod ? kod : il.toKodu[kod];
            if (toKod == DaxIliski::yokKod) return DaxDeger::bos();
            return model().tablo(hedef.tablo).rows[il.toSatiri[toKod]][hedef.sutun];
        }
    }
    return std::nullopt;
}

} // namespace dengemat::dax
