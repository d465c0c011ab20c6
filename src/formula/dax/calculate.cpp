// CALCULATE and CALCULATETABLE: the context transition, then the filter
// arguments from left to right, each changing the filter context the next
// one and the expression see.
#include <algorithm>
#include <set>

#include "formula/dax/ad.h"
#include "formula/dax/degerlendirici.h"
#include "formula/dax/fonksiyon_ortak.h"

namespace dengemat::dax {

namespace {

// Whether the argument is one of the listed binary operators, TekliIslec::degil, or a call named
// icindeCagrisi. Only such arguments can become column filters in filtreArgumani. Anything else,
// such as a bare column or a measure, falls to the row condition on the primary table.
bool kosulMu(const DaxIfade& ifade) {
    if (const auto* b = std::get_if<Binary>(&ifade->icerik))
        return b->op == IkiliIslec::esit || b->op == IkiliIslec::esitDegil ||
               b->op == IkiliIslec::kucuk || b->op == IkiliIslec::kucukEsit ||
               b->op == IkiliIslec::buyuk || b->op == IkiliIslec::buyukEsit ||
               b->op == IkiliIslec::ve || b->op == IkiliIslec::veya;
    if (const auto* u = std::get_if<Unary>(&ifade->icerik)) return u->op == TekliIslec::degil;
    if (const auto* c = std::get_if<Call>(&ifade->icerik)) return c->name == icindeCagrisi;
    return false;
}

// The column nodes of a condition. A measure in it is evaluated per value
// combination with a context transition, as FILTER(ALL(columns), ...) would.
void sutunlariTopla(const DaxIfade& ifade, std::vector<const DaxDugum*>& sutunlar) {
    // The tree is walked depth first, left before right, so columns come out in the order they
    // appear. Duplicates are kept for the caller to remove, and any other node kind adds nothing.
    std::visit(
        [&](const auto& d) {
            using T = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<T, Col>) {
                // The node itself is kept, not just its name, so that sutunYeri can later resolve
                // it to a table and a column.
                sutunlar.push_back(ifade.get());
            } else if constexpr (std::is_same_v<T, Unary>) {
                sutunlariTopla(d.operand, sutunlar);
            } else if constexpr (std::is_same_v<T, Binary>) {
                sutunlariTopla(d.left, sutunlar);
                sutunlariTopla(d.right, sutunlar);
            } else if constexpr (std::is_same_v<T, Call>) {
                for (const DaxIfade& arg : d.args)
                    sutunlariTopla(arg, sutunlar);
            } else if constexpr (std::is_same_v<T, Let>) {
                // LET definitions are walked before the body, so a column used only inside a
                // variable still counts.
                for (const Tanim& tanim : d.defs)
                    sutunlariTopla(tanim.expr, sutunlar);
                sutunlariTopla(d.body, sutunlar);
            }
        },
        ifade->icerik);
}

} // namespace

// Decided from the call name alone. Any node that is not a Call with one of these names returns
// false, even if it would evaluate to a table, and filtreArgumani then treats it as a condition.
bool tabloIfadesiMi(const DaxIfade& ifade) {
    // clang-format off
    static const std::set<std::string, std::less<>> adlar = {
        "FILTER", "VALUES", "DISTINCT", "TOPN", "ALL", "ALLEXCEPT", "ALLSELECTED",
        "CALCULATETABLE", "ADDCOLUMNS", "SELECTCOLUMNS", "SUMMARIZE", "UNION", "INTERSECT",
        "EXCEPT", "RELATEDTABLE", "SAMEPERIODLASTYEAR", "DATEADD", "PREVIOUSYEAR",
        "PREVIOUSMONTH", "PREVIOUSQUARTER", "KEEPFILTERS", "DATESINPERIOD", "DATESYTD",
        "DATESMTD", "DATESQTD", "DATESBETWEEN", "REMOVEFILTERS", "OFFSET", "INDEX", "WINDOW",
        "PARALLELPERIOD", "NEXTDAY", "NEXTMONTH", "NEXTQUARTER", "NEXTYEAR", "PREVIOUSDAY",
        "FIRSTDATE", "LASTDATE", "STARTOFMONTH", "ENDOFMONTH", "STARTOFQUARTER", "ENDOFQUARTER",
        "STARTOFYEAR", "ENDOFYEAR", "TREATAS", "SUMMARIZECOLUMNS", "GENERATE", "GENERATEALL",
        "NATURALINNERJOIN", "NATURALLEFTOUTERJOIN", "DATATABLE",
        std::string(tabloCagrisi), std::string(satirKumesiCagrisi)};
    // clang-format on
    const auto* cagri = std::get_if<Call>(&ifade->icerik);
    return cagri != nullptr && adlar.count(cagri->name) != 0;
}

// Returns nullopt for a name it does not handle. USERELATIONSHIP or CROSSFILTER reaching here is
// outside any filter argument and is an error.
std::optional<DaxDeger> Degerlendirici::calculateFonksiyonu(const Call& cagri,
                                                            const Kapsam& kapsam) {
    const std::string& ad = cagri.name;
    if (ad == "USERELATIONSHIP" || ad == "CROSSFILTER")
        daxHata("DAX: " + ad + " yalnız CALCULATE/CALCULATETABLE içinde kullanılır");
    // Outside a filter argument, KEEPFILTERS has no filters to keep, so it simply evaluates its
    // one argument in the caller's scope.
    if (ad == "KEEPFILTERS") {
        argumanSayisi(cagri, 1, 1);
        return degerlendir(cagri.args[0], kapsam);
    }
    if (ad != "CALCULATE" && ad != "CALCULATETABLE") return std::nullopt;
    // At least the expression itself; any number of filter arguments may follow it.
    argumanSayisi(cagri, 1, SIZE_MAX);

    // The context transition comes first. Filter arguments are then applied on top of its result,
    // so they can replace what it set.
    FiltreBaglami baglam = baglamGecisi(kapsam);
    // Shared by all filter arguments of this one call: every column filter they add is handed to
    // sutunFiltresiEkle together with this list.
    std::vector<const SutunFiltresi*> buCalc;
    // Applied left to right, in place: the second argument already sees what the first one removed
    // or added.
    for (std::size_t i = 1; i < cagri.args.size(); ++i)
        filtreArgumani(cagri.args[i], baglam, kapsam, buCalc);
    // The expression runs without a row context (nullptr); measures and variables carry over from
    // the caller.
    const Kapsam ic{&baglam, nullptr, kapsam.olculer, kapsam.degiskenler};
    DaxDeger sonuc = degerlendir(cagri.args[0], ic);
    // Checked only after evaluation, so a scalar inside CALCULATETABLE is computed in full before
    // the call fails.
    if (ad == "CALCULATETABLE" && !sonuc.tabloMu()) daxHata("DAX: CALCULATETABLE tablo döndürmeli");
    return sonuc;
}

// Cases are tried in this order: relationship modifiers, the ALL family, KEEPFILTERS, table
// expressions, single-table conditions, and finally a row condition on the primary table.
void Degerlendirici::filtreArgumani(const DaxIfade& arg, FiltreBaglami& baglam, const Kapsam& dis,
                                    std::vector<const SutunFiltresi*>& buCalc) {
    // Arguments see the filters set so far and the caller's row context and
    // variables, so FILTER(ALL(F), F[k] = H[k]) inside an iterator over H works.
    const Kapsam kapsam{&baglam, dis.satirlar, dis.olculer, dis.degiskenler};
    const auto* cagri = std::get_if<Call>(&arg->icerik);
    // A non-call argument gets an empty name, matches none of the named cases, and goes on to the
    // table and condition cases below.
    const std::string ad = cagri != nullptr ? cagri->name : std::string();

    if (ad == "USERELATIONSHIP" || ad == "CROSSFILTER") {
        const auto& a = cagri->args;
        // Both ends must be column references. A third argument is read only by CROSSFILTER.
        if (a.size() < 2 || !sutunMu(a[0]) || !sutunMu(a[1]))
            daxHata("DAX: " + ad + "(Tablo1[Sütun], Tablo2[Sütun]) bekliyor");
        const auto& c1 = std::get<Col>(a[0]->icerik);
        const auto& c2 = std::get<Col>(a[1]->icerik);
        const auto iliski =
            model().findRelationshipBetween(c1.table, c1.column, c2.table, c2.column);
        if (!iliski)
            daxHata("DAX: " + ad + " için ilişki bulunamadı: " + c1.table + "[" + c1.column +
                    "] ↔ " + c2.table + "[" + c2.column + "]");
        const DaxIliski& il = model().relationships()[*iliski];
        if (ad == "USERELATIONSHIP") {
            // acilan marks this relationship as in use for this context, and any earlier direction
            // override on it is cleared.
            baglam.acilan[*iliski] = 1;
            baglam.yonler[*iliski].reset();
            const auto& iliskiler = model().relationships();
            // Every other relationship with the same fromTablo and toTablo is set to yok, so only
            // the named one links the two tables. Relationships running the opposite way keep
            // their state.
            for (std::size_t i = 0; i < iliskiler.size(); ++i)
                if (i != *iliski && iliskiler[i].fromTablo == il.fromTablo &&
                    iliskiler[i].toTablo == il.toTablo)
                    baglam.yonler[i] = CaprazFiltre::yok;
            return;
        }
        // With no third argument, CROSSFILTER defaults to both directions.
        std::string yon = "BOTH";
        if (a.size() > 2) {
            if (const auto* c = std::get_if<Call>(&a[2]->icerik)) {
                // A Call node gives its own name as the direction, unless it is the tabloCagrisi
                // node, whose first argument is evaluated to text. Any other node is evaluated as
                // a scalar.
                yon = c->name == tabloCagrisi && !c->args.empty()
                          ? metne(degerlendir(c->args[0], kapsam))
                          : c->name;
            } else {
                yon = metne(skaler(a[2], kapsam));
            }
        }
        // Compared in upper case, so "none" and "None" both give yok. Any unrecognised word, not
        // only BOTH, gives iki.
        yon = asciiBuyuk(yon);
        baglam.yonler[*iliski] = yon == "NONE"                        ? CaprazFiltre::yok
                                 : yon == "ONEWAY" || yon == "SINGLE" ? CaprazFiltre::tek
                                                                      : CaprazFiltre::iki;
        return;
    }

    // ALLSELECTED is handled exactly like ALL here.
    if (ad == "ALL" || ad == "REMOVEFILTERS" || ad == "ALLEXCEPT" || ad == "ALLSELECTED") {
        const auto& a = cagri->args;
        // With no argument, every table's filter is cleared, including filters set by earlier
        // arguments of this same CALCULATE.
        if (a.empty()) {
            // Every filter goes.
            for (auto& t : baglam.tablolar)
                t.reset();
            return;
        }
        const std::size_t tablo_ = tabloYeri(a[0]);
        std::vector<std::size_t> sutunlar;
        // For ALLEXCEPT the first argument is the table, so columns start at index 1. For the
        // others, a column as the first argument is itself a column to clear. Non-column arguments
        // are skipped.
        for (std::size_t i = ad == "ALLEXCEPT" ? 1 : 0; i < a.size(); ++i)
            if (sutunMu(a[i])) sutunlar.push_back(sutunYeri(*a[i]).sutun);
        if (ad == "ALLEXCEPT") {
            filtreler().yalnizSutunlariTut(baglam, tablo_, sutunlar);
        } else {
            // The last argument tells sutunlariKaldir whether the first argument was something
            // other than a column.
            filtreler().sutunlariKaldir(baglam, tablo_, sutunlar, !sutunMu(a[0]));
        }
        return;
    }

    if (ad == "KEEPFILTERS") {
        argumanSayisi(*cagri, 1, 1);
        // A copy of the context before the wrapped argument is applied, so each table's new filter
        // can be compared with its old one.
        const FiltreBaglami once = baglam;
        // The wrapped argument is applied like any other filter argument; the old filters are then
        // merged back in below.
        filtreArgumani(cagri->args[0], baglam, dis, buCalc);
        for (std::size_t t = 0; t < baglam.tablolar.size(); ++t) {
            auto& simdi = baglam.tablolar[t];
            const auto& eski = once.tablolar[t];
            // A table keeps whatever the argument left when it had no old filter, has no new
            // filter, or still shares the very same row list object. So a filter the argument
            // removed stays removed.
            if (!eski || !simdi || simdi->rows == eski->rows) continue;
            // When both filters are column filters, the merged list starts with the old filters.
            // Each new filter is appended only if an equal reference is not already there.
            if (simdi->filtreler && eski->filtreler) {
                // Both column-based: all the old filters join the new ones.
                std::vector<SutunFiltresiRef> hepsi = *eski->filtreler;
                for (const auto& f : *simdi->filtreler)
                    if (std::find(hepsi.begin(), hepsi.end(), f) == hepsi.end()) hepsi.push_back(f);
                filtreler().sutunFiltreleriniAyarla(baglam, t, std::move(hepsi));
            } else {
                // Otherwise the two row lists are intersected, which requires both to be sorted.
                // For example, old {1,3,5} and new {3,4,5} leave {3,5}.
                auto kesisim = std::make_shared<std::vector<std::uint32_t>>();
                std::set_intersection(simdi->rows->begin(), simdi->rows->end(), eski->rows->begin(),
                                      eski->rows->end(), std::back_inserter(*kesisim));
                FiltreIslemleri::satirFiltresiAyarla(baglam, t, std::move(kesisim));
            }
        }
        return;
    }

    // Evaluated in the context built so far and with the caller's row context. A result that is
    // not a table is ignored.
    if (tabloIfadesiMi(arg)) {
        const DaxDeger deger = degerlendir(arg, kapsam);
        if (deger.tabloMu()) tabloFiltresiUygula(*deger.tabloDegeri(), baglam, buCalc);
        return;
    }

    // Columns are collected for every argument, but only a condition whose columns all belong to
    // one table becomes a column filter.
    std::vector<const DaxDugum*> sutunlar;
    sutunlariTopla(arg, sutunlar);
    if (kosulMu(arg) && !sutunlar.empty()) {
        std::vector<SutunYeri> yerler;
        // Duplicates are removed by column index, and the first occurrence keeps its place; so
        // F[k] used twice yields one entry.
        for (const DaxDugum* d : sutunlar) {
            const SutunYeri yer = sutunYeri(*d);
            if (std::none_of(yerler.begin(), yerler.end(),
                             [&](const SutunYeri& y) { return y.sutun == yer.sutun; }))
                yerler.push_back(yer);
        }
        // yerler cannot be empty here, because sutunlar was not.
        const std::size_t tablo_ = yerler[0].tablo;
        // A condition spanning two tables, such as F[a] > H[b], fails this test and falls through
        // to the row condition below.
        if (std::all_of(yerler.begin(), yerler.end(),
                        [&](const SutunYeri& y) { return y.tablo == tablo_; })) {
            kosulFiltresi(arg, tablo_, yerler, baglam, kapsam, buCalc);
            return;
        }
    }

    // Any other condition: a row condition on the primary table.
    const auto birincil = model().primaryTable();
    // Without a primary table, the argument is dropped with no error.
    if (!birincil) return;
    // The condition is tested on each row of the table etkinTablo returns for the context built so
    // far, using the full row as the row context.
    const DaxTabloRef t = etkinTablo(*birincil, kapsam);
    auto kalan = std::make_shared<std::vector<std::uint32_t>>();
    for (std::size_t i = 0; i < t->satirSayisi(); ++i) {
        sayac().adim();
        // The row frame has no parent, so the caller's outer row context is not visible, unlike in
        // kosulFiltresi.
        const SatirCercevesi cerceve{*birincil, &t->sutunAdlari(), &t->satir(i), nullptr};
        // The scope is built from dis, so measures and variables are the caller's. Each row costs
        // one budget step.
        if (mantiga(skaler(arg, Kapsam{&baglam, &cerceve, dis.olculer, dis.degiskenler})))
            kalan->push_back(t->modelSatirNo(i));
    }
    FiltreIslemleri::satirFiltresiAyarla(baglam, *birincil, std::move(kalan));
}

// A condition on columns of one table: evaluated once per distinct
// combination of those columns over all rows, and the combinations that
// pass become one column filter (a row-list filter is narrowed instead).
void Degerlendirici::kosulFiltresi(const DaxIfade& kosul, std::size_t tablo_,
                                   const std::vector<SutunYeri>& yerler, FiltreBaglami& baglam,
                                   const Kapsam& kapsam,
                                   std::vector<const SutunFiltresi*>& buCalc) {
    const ModelTablosu& t = model().tablo(tablo_);
    auto& mevcut = baglam.tablolar[tablo_];
    // An existing row-list filter cannot be combined value by value. Instead, the condition is
    // tested on each row visible now and the list is narrowed to the rows that pass.
    if (mevcut && !mevcut->filtreler) {
        const SatirListesi etkin = filtreler().etkinSatirlar(baglam, tablo_);
        auto kalan = std::make_shared<std::vector<std::uint32_t>>();
        for (const std::uint32_t satir : *etkin) {
            sayac().adim();
            // Unlike the combination path below, each row is evaluated with all its columns and
            // with the outer row context as parent.
            const SatirCercevesi cerceve{tablo_, &t.sutunlar, &t.rows[satir], kapsam.satirlar};
            if (mantiga(
                    skaler(kosul, Kapsam{&baglam, &cerceve, kapsam.olculer, kapsam.degiskenler})))
                kalan->push_back(satir);
        }
        FiltreIslemleri::satirFiltresiAyarla(baglam, tablo_, std::move(kalan));
        return;
    }
    // For a combination, the row frame carries only the condition's own columns, under their table
    // names; the condition sees nothing else of the row.
    std::vector<std::string> adlar;
    std::vector<std::size_t> cols;
    for (const SutunYeri& y : yerler) {
        adlar.push_back(t.sutunlar[y.sutun]);
        cols.push_back(y.sutun);
    }
    std::vector<std::vector<std::uint32_t>> denenen;
    std::vector<std::vector<std::uint32_t>> gecen;
    // Every model row is scanned, not only the visible ones. The filter is then added in
    // FiltreKipi::kesis mode.
    for (std::uint32_t satir = 0; satir < t.satirSayisi(); ++satir) {
        sayac().adim();
        std::vector<std::uint32_t> tuple;
        for (const std::size_t s : cols)
            tuple.push_back(t.sozlukler[s].kodlar[satir]);
        // denenen is kept sorted, so a combination seen before is found by binary search and
        // evaluated only once. For example, 1,000 rows with 3 distinct values of one column run
        // the condition 3 times. Each insertion shifts the tail of the vector.
        const auto yer = std::lower_bound(denenen.begin(), denenen.end(), tuple);
        if (yer != denenen.end() && *yer == tuple) continue;
        denenen.insert(yer, tuple);
        DaxSatir degerler;
        for (const std::size_t s : cols)
            degerler.push_back(t.rows[satir][s]);
        const SatirCercevesi cerceve{tablo_, &adlar, &degerler, kapsam.satirlar};
        if (mantiga(skaler(kosul, Kapsam{&baglam, &cerceve, kapsam.olculer, kapsam.degiskenler})))
            gecen.push_back(std::move(tuple));
    }
    // The passing code tuples become one column filter over cols, handed over with buCalc.
    filtreler().sutunFiltresiEkle(baglam, tablo_,
                                  sutunFiltresi(t, std::move(cols), std::move(gecen)),
                                  FiltreKipi::kesis, &buCalc);
}

// A table value as a filter: original rows of a model table become its
// row-list filter; other rows a column filter over the columns they share
// with their source table.
void Degerlendirici::tabloFiltresiUygula(const DaxTablo& deger, FiltreBaglami& baglam,
                                         std::vector<const SutunFiltresi*>& buCalc) {
    // A table value with no source table cannot filter anything and is ignored.
    if (!deger.kaynakTablo) return;
    const std::size_t tablo_ = *deger.kaynakTablo;
    const ModelTablosu& t = model().tablo(tablo_);
    // When the value's rows are rows of this very model table, they become a row list directly.
    if (deger.model == &t) {
        SatirListesi rows = deger.modelSatirlari;
        // A null modelSatirlari stands for every model row; the list 0..n-1 is built so the filter
        // names each row explicitly.
        if (!rows) {
            auto hepsi = std::make_shared<std::vector<std::uint32_t>>(t.satirSayisi());
            for (std::uint32_t i = 0; i < hepsi->size(); ++i)
                (*hepsi)[i] = i;
            rows = std::move(hepsi);
        } else if (!std::is_sorted(rows->begin(), rows->end())) {
            auto sirali = std::make_shared<std::vector<std::uint32_t>>(*rows);
            std::sort(sirali->begin(), sirali->end());
            sirali->erase(std::unique(sirali->begin(), sirali->end()), sirali->end());
            rows = std::move(sirali);
        }
        FiltreIslemleri::satirFiltresiAyarla(baglam, tablo_, std::move(rows));
        return;
    }
    // An empty derived table filters its source table down to no rows.
    if (deger.satirSayisi() == 0) {
        FiltreIslemleri::satirFiltresiAyarla(baglam, tablo_,
                                             std::make_shared<std::vector<std::uint32_t>>());
        return;
    }
    std::vector<std::size_t> cols;
    std::vector<std::size_t> yerler;
    // Each value column whose name exists in the source table is matched once. Unknown names and
    // repeats of an already matched column are skipped.
    for (std::size_t i = 0; i < deger.sutunlar.size(); ++i)
        if (const auto s = t.sutunBul(deger.sutunlar[i]);
            s && std::find(cols.begin(), cols.end(), *s) == cols.end()) {
            cols.push_back(*s);
            yerler.push_back(i);
        }
    // With no shared column, the table value leaves the context unchanged.
    if (cols.empty()) return;
    std::vector<std::vector<std::uint32_t>> tuples;
    for (std::size_t r = 0; r < deger.satirSayisi(); ++r) {
        sayac().adim();
        std::vector<std::uint32_t> tuple;
        bool var = true;
        for (std::size_t k = 0; k < cols.size() && var; ++k) {
            // Values are looked up by their key text in the column's dictionary, so blank and ""
            // both look up the ∅ key.
            const auto kod = t.sozlukler[cols[k]].kodu(anahtarMetni(deger.satir(r)[yerler[k]]));
            // A value the column never holds has no code. Its row then adds no tuple, instead of
            // adding a tuple that matches nothing.
            var = kod.has_value();
            if (kod) tuple.push_back(*kod);
        }
        if (var) tuples.push_back(std::move(tuple));
    }
    // Added in FiltreKipi::dusur mode, unlike the FiltreKipi::kesis mode that kosulFiltresi uses.
    filtreler().sutunFiltresiEkle(baglam, tablo_,
                                  sutunFiltresi(t, std::move(cols), std::move(tuples)),
                                  FiltreKipi::dusur, &buCalc);
}

} // namespace dengemat::dax
