// Evaluation by node: literals, variables, columns, measures, operators,
// and the dispatch of calls to the function groups.
#include "formula/dax/degerlendirici.h"

#include <algorithm>

#include "formula/dax/ad.h"
#include "formula/dax/dax_hatasi.h"
#include "formula/dax/islecler.h"
#include "formula/dax/mesajlar.h"
#include "formula/dax/sinirlar.h"

namespace dengemat::dax {

namespace {

// Takes the name from a table call only when it has exactly one argument and that argument is a
// string literal. A column node gives its table part. Any other node gives an empty string.
std::string tabloAdi(const DaxIfade& ifade) {
    if (const auto* cagri = std::get_if<Call>(&ifade->icerik);
        cagri != nullptr && cagri->name == tabloCagrisi && cagri->args.size() == 1)
        if (const auto* str = std::get_if<Str>(&cagri->args[0]->icerik)) return str->deger;
    if (const auto* col = std::get_if<Col>(&ifade->icerik)) return col->table;
    return {};
}

} // namespace

// Makes two passes from the innermost frame outward. The first pass runs only when a table is
// given and takes the first frame of that table that has the column. The second pass takes the
// first frame of any table with a column of that name. For example, an inner Sales row and an
// outer Product row that both have a "Name" column: asking for Product's "Name" returns the outer
// row's value. It returns null when no frame has the column.
const DaxDeger* satirdakiSutun(const SatirCercevesi* cerceve, std::optional<std::size_t> tablo,
                               std::string_view sutun) {
    if (tablo)
        for (const SatirCercevesi* f = cerceve; f != nullptr; f = f->onceki)
            if (f->tablo == tablo)
                if (const auto i = sutunAra(*f->sutunlar, sutun)) return &(*f->satir)[*i];
    for (const SatirCercevesi* f = cerceve; f != nullptr; f = f->onceki)
        if (const auto i = sutunAra(*f->sutunlar, sutun)) return &(*f->satir)[*i];
    return nullptr;
}

// filtreIslemleri_ is handed sayac_, which is declared and so constructed before it. Reordering
// these members would pass it a counter that is not yet built.
Degerlendirici::Degerlendirici(const DaxModel& model, const DaxButce& butce)
    : model_(model), sayac_(butce), filtreIslemleri_(model, sayac_) {}

SutunYeri Degerlendirici::sutunYeri(const DaxDugum& dugum) {
    const auto* col = std::get_if<Col>(&dugum.icerik);
    if (col == nullptr) daxHata("DAX: Tablo[Sütun] bekleniyordu");
    // The cache is keyed by the node's address. A failed lookup is stored as an empty optional, so
    // resolution is tried once per node, while the error below is raised on every call.
    auto [yer, yeni] = sutunOnbellegi_.try_emplace(&dugum);
    if (yeni) {
        if (const auto tablo = model_.resolveTable(col->table))
            if (const auto sutun = model_.tablo(*tablo).sutunBul(col->column))
                yer->second = SutunYeri{*tablo, *sutun};
    }
    if (!yer->second) {
        // The missing-table message is raised first, so the column message is reached only when
        // the table resolves but the column does not. Returning past these calls would dereference
        // an empty optional.
        if (!model_.resolveTable(col->table))
            daxHata("DAX: " + tirnakla(col->table) + " tablosu bulunamadı");
        daxHata("DAX: " + tirnakla(col->table + "[" + col->column + "]") + " sütunu bulunamadı");
    }
    return *yer->second;
}

std::size_t Degerlendirici::tabloYeri(const DaxIfade& ifade) {
    // A column goes through sutunYeri, so it shares its cache and also fails when the column, not
    // just the table, is missing.
    if (std::holds_alternative<Col>(ifade->icerik)) return sutunYeri(*ifade).tablo;
    const std::string ad = tabloAdi(ifade);
    const auto tablo = model_.resolveTable(ad);
    if (!tablo) daxHata("DAX: " + tirnakla(ad) + " tablosu bulunamadı");
    return *tablo;
}

DaxTabloRef Degerlendirici::tabloYap(DaxTablo t) {
    // Every table value is counted against the budget by its row count before it is shared.
    sayac_.satirlar(t.satirSayisi());
    return std::make_shared<const DaxTablo>(std::move(t));
}

DaxTabloRef Degerlendirici::etkinTablo(std::size_t tablo, const Kapsam& kapsam) {
    const ModelTablosu& t = model_.tablo(tablo);
    // The row list comes from etkinSatirlar, which follows relationships. A null list there means
    // every row of the model table.
    return tabloYap(DaxTablo{
        t.name, tablo, t.sutunlar, &t, filtreIslemleri_.etkinSatirlar(*kapsam.filtre, tablo), {}});
}

DaxTabloRef Degerlendirici::tumTablo(std::size_t tablo) {
    const ModelTablosu& t = model_.tablo(tablo);
    // A null row list marks all rows, the same convention that etkinSatirlarda relies on.
    return tabloYap(DaxTablo{t.name, tablo, t.sutunlar, &t, nullptr, {}});
}

DaxDeger Degerlendirici::skaler(const DaxIfade& ifade, const Kapsam& kapsam) {
    DaxDeger deger = degerlendir(ifade, kapsam);
    if (!deger.tabloMu()) return deger;
    const DaxTablo& t = *deger.tabloDegeri();
    // An empty table reduces to blank. A 1×1 table gives its only cell. Anything else, such as two
    // rows or two columns, is an error.
    if (t.satirSayisi() == 0) return DaxDeger::bos();
    if (t.satirSayisi() == 1 && t.sutunlar.size() == 1) return t.satir(0)[0];
    daxHata("DAX: tablo tek değere indirgenemiyor");
}

DaxTabloRef Degerlendirici::tablo(const DaxIfade& ifade, const Kapsam& kapsam) {
    // A bare table call is resolved directly to its active rows, without first being wrapped in a
    // DaxDeger by degerlendir.
    if (const auto* cagri = std::get_if<Call>(&ifade->icerik);
        cagri != nullptr && cagri->name == tabloCagrisi)
        return etkinTablo(tabloYeri(ifade), kapsam);
    DaxDeger deger = degerlendir(ifade, kapsam);
    if (!deger.tabloMu()) daxHata("DAX: tablo bekleniyordu ama skaler değer geldi");
    return deger.tabloDegeri();
}

DaxDeger Degerlendirici::degerlendir(const DaxIfade& ifade, const Kapsam& kapsam) {
    const DaxDugum& dugum = *ifade;
    return std::visit(
        [&](const auto& d) -> DaxDeger {
            using T = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<T, Num>) {
                return DaxDeger::sayi(d.deger);
            } else if constexpr (std::is_same_v<T, Str>) {
                return DaxDeger::metin(d.deger);
            } else if constexpr (std::is_same_v<T, Bool>) {
                return DaxDeger::mantik(d.deger);
            } else if constexpr (std::is_same_v<T, VarRef>) {
                // The key derived from the name is cached per node. The scan then walks from the
                // innermost frame outward, so an inner definition with the same key hides an outer
                // one.
                auto [yer, yeni] = degiskenAnahtarlari_.try_emplace(&dugum);
                if (yeni) yer->second = adAnahtari(d.name);
                const std::string& anahtar = yer->second;
                for (const DegiskenCercevesi* v = kapsam.degiskenler; v != nullptr; v = v->onceki)
                    if (v->anahtar == anahtar) return v->deger;
                daxHata("DAX: tanımsız değişken " + tirnakla(d.name));
            } else if constexpr (std::is_same_v<T, Let>) {
                return letDegerlendir(d, kapsam);
            } else if constexpr (std::is_same_v<T, Col>) {
                return sutunDegerlendir(dugum, d, kapsam);
            } else if constexpr (std::is_same_v<T, Measure>) {
                return olcuDegerlendir(dugum, d, kapsam);
            } else if constexpr (std::is_same_v<T, Unary>) {
                return tekliIslem(d.op, skaler(d.operand, kapsam));
            } else if constexpr (std::is_same_v<T, Binary>) {
                // C++ && and || short-circuit here. When the left operand decides the result, the
                // right operand is not evaluated, and any error it would raise does not occur.
                if (d.op == IkiliIslec::ve)
                    return DaxDeger::mantik(mantiga(skaler(d.left, kapsam)) &&
                                            mantiga(skaler(d.right, kapsam)));
                if (d.op == IkiliIslec::veya)
                    return DaxDeger::mantik(mantiga(skaler(d.left, kapsam)) ||
                                            mantiga(skaler(d.right, kapsam)));
                // The left value is bound to a named local first, because C++ leaves the order of
                // function argument evaluation unspecified. This fixes left-then-right evaluation.
                const DaxDeger sol = skaler(d.left, kapsam);
                return ikiliIslem(d.op, sol, skaler(d.right, kapsam));
            } else {
                // Every node kind not matched above is passed to cagriDegerlendir as a call.
                return cagriDegerlendir(d, kapsam);
            }
        },
        dugum.icerik);
}

DaxDeger Degerlendirici::letDegerlendir(const Let& let, const Kapsam& kapsam) {
    std::vector<DegiskenCercevesi> cerceveler;
    cerceveler.reserve(let.defs.size()); // frames point to each other: no moving
    // Only the copy grows. The caller's scope keeps its own variable chain.
    Kapsam ic = kapsam;
    for (const Tanim& tanim : let.defs) {
        // Each definition sees the ones before it, so VAR b = a + 1 reads a. A name defined again
        // later hides the earlier one.
        DaxDeger deger = degerlendir(tanim.expr, ic);
        cerceveler.push_back({adAnahtari(tanim.name), std::move(deger), ic.degiskenler});
        ic.degiskenler = &cerceveler.back();
    }
    // The frames stay alive on this stack until the body returns. The result is returned by value,
    // so it does not point into them.
    return degerlendir(let.body, ic);
}

DaxDeger Degerlendirici::sutunDegerlendir(const DaxDugum& dugum, const Col& col,
                                          const Kapsam& kapsam) {
    // Uses the same cache as sutunYeri, so each node resolves once whichever path reaches it
    // first.
    auto [yer, yeni] = sutunOnbellegi_.try_emplace(&dugum);
    if (yeni) {
        if (const auto tablo = model_.resolveTable(col.table))
            if (const auto sutun = model_.tablo(*tablo).sutunBul(col.column))
                yer->second = SutunYeri{*tablo, *sutun};
    }
    const std::optional<SutunYeri> sutunYeri_ = yer->second;
    if (sutunYeri_) {
        // Rows of the model table itself: the column's place is known.
        const auto& modelSutunlari = model_.tablo(sutunYeri_->tablo).sutunlar;
        // When a frame's column list is the model table's own vector, compared by pointer, its row
        // is a model row. The cached column number can then index it directly instead of searching
        // by name.
        for (const SatirCercevesi* f = kapsam.satirlar; f != nullptr; f = f->onceki)
            if (f->tablo == sutunYeri_->tablo && f->sutunlar == &modelSutunlari)
                return (*f->satir)[sutunYeri_->sutun];
    }
    const auto tablo =
        sutunYeri_ ? std::optional(sutunYeri_->tablo) : model_.resolveTable(col.table);
    // The name search still runs when the column did not resolve. A row frame of a computed table
    // may carry a column of that name.
    if (const DaxDeger* deger = satirdakiSutun(kapsam.satirlar, tablo, col.column)) return *deger;
    if (!sutunYeri_) (void)sutunYeri(dugum); // fails with the right message

    // No row context: the column's one value over the active rows.
    const ModelTablosu& t = model_.tablo(sutunYeri_->tablo);
    // Equal dictionary codes mean equal values. So one pass compares each active row's code with
    // the first row's code. For example, codes 2, 2, 2 on rows 4, 7, 9 give rows[4]'s value, while
    // codes 2 and 3 raise the error.
    const auto& kodlar = t.sozlukler[sutunYeri_->sutun].kodlar;
    std::optional<std::uint32_t> ilkSatir;
    bool tekDeger = true;
    etkinSatirlarda(sutunYeri_->tablo, kapsam, [&](std::uint32_t satir) {
        if (!ilkSatir)
            ilkSatir = satir;
        else if (kodlar[satir] != kodlar[*ilkSatir])
            tekDeger = false;
    });
    // No active rows, or more than one distinct code, both fail.
    if (!ilkSatir || !tekDeger)
        daxHata("DAX: " + tirnakla(col.table + "[" + col.column + "]") +
                " tek değere indirgenemiyor (satır bağlamı yok)");
    return t.rows[*ilkSatir][sutunYeri_->sutun];
}

DaxDeger Degerlendirici::olcuDegerlendir(const DaxDugum& dugum, const Measure& ref,
                                         const Kapsam& kapsam) {
    auto [yer, yeni] = olcuOnbellegi_.try_emplace(&dugum);
    // A null pointer is cached for names that are not model measures, so the fallbacks below are
    // also decided once per node.
    if (yeni) yer->second = model_.getMeasure(ref.name);
    if (const DaxOlcu* olcu = yer->second) {
        int derinlik = 0;
        // Walks the chain of measures on the current path, counting its length as it goes. Meeting
        // the same measure again means a cycle. A chain of enDerinOlcuZinciri or more frames is
        // refused before the body is evaluated.
        for (const OlcuCercevesi* c = kapsam.olculer; c != nullptr; c = c->onceki, ++derinlik)
            if (c->olcu == olcu)
                daxHata("DAX: " + tirnakla("[" + olcu->name + "]") + " döngüsel ölçü referansı");
        if (derinlik >= enDerinOlcuZinciri)
            daxHata("DAX: " + tirnakla("[" + olcu->name + "]") + " ölçü zinciri " +
                    std::to_string(enDerinOlcuZinciri) + " düzeyi aşıyor");
        // A measure whose expression failed to parse raises that stored error only when the
        // measure is used.
        if (!olcu->ifade) daxHata(olcu->ifade.hata().metin());
        const OlcuCercevesi cerceve{olcu, kapsam.olculer};
        // A measure never sees the caller's variables.
        if (kapsam.satirlar == nullptr)
            return degerlendir(*olcu->ifade, Kapsam{kapsam.filtre, nullptr, &cerceve, nullptr});
        const FiltreBaglami gecis = baglamGecisi(kapsam);
        return degerlendir(*olcu->ifade, Kapsam{&gecis, nullptr, &cerceve, nullptr});
    }
    // Falls back first to a fixed value the model holds under that name. After that, it tries a
    // column of that name in any row frame.
    if (const DaxDeger* deger = model_.getMeasureValue(ref.name)) return *deger;
    if (const DaxDeger* deger = satirdakiSutun(kapsam.satirlar, std::nullopt, ref.name))
        return *deger;
    daxHata("DAX: " + tirnakla("[" + ref.name + "]") + " ne ölçü ne de satır bağlamında sütun");
}

FiltreBaglami Degerlendirici::baglamGecisi(const Kapsam& kapsam) {
    FiltreBaglami baglam = *kapsam.filtre;
    // The walk runs from the innermost frame outward, and gorulen lets only the first frame of
    // each table count. Frames with no source table are skipped.
    std::vector<char> gorulen(model_.tableCount(), 0);
    for (const SatirCercevesi* f = kapsam.satirlar; f != nullptr; f = f->onceki) {
        if (!f->tablo || gorulen[*f->tablo] != 0) continue;
        gorulen[*f->tablo] = 1;
        const ModelTablosu& t = model_.tablo(*f->tablo);
        std::vector<std::size_t> cols;
        std::vector<std::uint32_t> tuple;
        if (f->sutunlar == &t.sutunlar) {
            // A row of the table itself: its codes are at hand, and the rows
            // it leaves are its group of equal rows.
            const auto satirNo = static_cast<std::size_t>(f->satir - t.rows.data());
            for (std::size_t s = 0; s < t.sutunlar.size(); ++s) {
                cols.push_back(s);
                tuple.push_back(t.sozlukler[s].kodlar[satirNo]);
            }
            // ayniSatirlar holds the rows grouped by equal content, and grupBasi gives where each
            // group starts. For example, grupBasi[g]=5 and grupBasi[g+1]=8 select
            // ayniSatirlar[5..7].
            const std::uint32_t grup = t.satirGrubu[satirNo];
            auto grupSatirlari = std::make_shared<std::vector<std::uint32_t>>(
                t.ayniSatirlar.begin() + t.grupBasi[grup],
                t.ayniSatirlar.begin() + t.grupBasi[grup + 1]);
            SutunFiltresiRef filtre = sutunFiltresi(t, std::move(cols), {std::move(tuple)});
            auto& mevcut = baglam.tablolar[*f->tablo];
            // A filter that is only a row list is narrowed to the group. std::set_intersection
            // requires both lists to be in ascending order.
            if (mevcut && !mevcut->filtreler) {
                auto kalan = std::make_shared<std::vector<std::uint32_t>>();
                std::set_intersection(mevcut->rows->begin(), mevcut->rows->end(),
                                      grupSatirlari->begin(), grupSatirlari->end(),
                                      std::back_inserter(*kalan));
                mevcut->rows = std::move(kalan);
            } else {
                // Over every column the new filter replaces all the others.
                mevcut = TabloFiltresi{std::move(grupSatirlari),
                                       std::vector<SutunFiltresiRef>{std::move(filtre)}};
            }
            continue;
        } else {
            // Frame columns are matched to model columns by name. Unknown names and repeats are
            // skipped. Values missing from the dictionary are given DaxIliski::yokKod.
            for (std::size_t i = 0; i < f->sutunlar->size(); ++i) {
                const auto s = t.sutunBul((*f->sutunlar)[i]);
                if (!s || std::find(cols.begin(), cols.end(), *s) != cols.end()) continue;
                cols.push_back(*s);
                tuple.push_back(
                    t.sozlukler[*s].kodu(anahtarMetni((*f->satir)[i])).value_or(DaxIliski::yokKod));
            }
        }
        // A frame sharing no column name with the table adds no filter.
        if (cols.empty()) continue;
        SutunFiltresiRef filtre = sutunFiltresi(t, std::move(cols), {std::move(tuple)});
        auto& mevcut = baglam.tablolar[*f->tablo];
        // A row-list-only filter is narrowed in place. Otherwise the new filter is added in
        // intersect mode, with no list of this CALCULATE's filters.
        if (mevcut && !mevcut->filtreler) {
            mevcut->rows = filtreIslemleri_.suzgectenGecir(*f->tablo, mevcut->rows, {filtre});
        } else {
            filtreIslemleri_.sutunFiltresiEkle(baglam, *f->tablo, std::move(filtre),
                                               FiltreKipi::kesis, nullptr);
        }
    }
    return baglam;
}

DaxDeger Degerlendirici::satirKumesi(const Call& cagri, const Kapsam& kapsam) {
    // The table has no source table, so row frames over it carry no tablo, and baglamGecisi skips
    // them.
    DaxTablo t{"__sabit__", std::nullopt, {"Value"}, nullptr, nullptr, {}};
    for (const DaxIfade& oge : cagri.args) {
        DaxDeger deger = degerlendir(oge, kapsam);
        // An argument that evaluates to a table becomes a row holding empty text, so every row
        // stays scalar.
        if (deger.tabloMu()) deger = DaxDeger::metin("");
        t.satirlar.push_back({std::move(deger)});
    }
    return DaxDeger::tablo(tabloYap(std::move(t)));
}

DaxDeger Degerlendirici::icindeDegerlendir(const Call& cagri, const Kapsam& kapsam) {
    // Both sides are compared by their anahtarMetni key text, not by the values themselves.
    const std::string aranan = anahtarMetni(skaler(cagri.args[0], kapsam));
    const DaxDeger kume = degerlendir(cagri.args[1], kapsam);
    if (!kume.tabloMu()) return DaxDeger::mantik(aranan == anahtarMetni(kume));
    const DaxTablo& t = *kume.tabloDegeri();
    if (t.sutunlar.empty()) return DaxDeger::mantik(false);
    // Looks in the "Value" column, which satirKumesi produces, and otherwise in the first column.
    // The scan is linear and stops at the first match.
    const std::size_t sutun = sutunAra(t.sutunlar, "Value").value_or(0);
    for (std::size_t i = 0; i < t.satirSayisi(); ++i)
        if (anahtarMetni(t.satir(i)[sutun]) == aranan) return DaxDeger::mantik(true);
    return DaxDeger::mantik(false);
}

DaxDeger Degerlendirici::cagriDegerlendir(const Call& cagri, const Kapsam& kapsam) {
    // The table call has to be checked before the function groups are tried.
    if (cagri.name == tabloCagrisi) {
        const auto* ad =
            cagri.args.size() == 1 ? std::get_if<Str>(&cagri.args[0]->icerik) : nullptr;
        const std::string adMetni = ad != nullptr ? ad->deger : std::string();
        const auto t = model_.resolveTable(adMetni);
        if (!t) daxHata("DAX: " + tirnakla(adMetni) + " tablosu bulunamadı");
        return DaxDeger::tablo(etkinTablo(*t, kapsam));
    }
    if (cagri.name == satirKumesiCagrisi) return satirKumesi(cagri, kapsam);
    if (cagri.name == icindeCagrisi) return icindeDegerlendir(cagri, kapsam);
    // The groups are tried in this order, and the first one that returns a value wins. A name
    // known to two groups is therefore handled by the earlier one.
    if (auto d = mantikFonksiyonu(cagri, kapsam)) return std::move(*d);
    if (auto d = toplamaFonksiyonu(cagri, kapsam)) return std::move(*d);
    if (auto d = tabloFonksiyonu(cagri, kapsam)) return std::move(*d);
    if (auto d = calculateFonksiyonu(cagri, kapsam)) return std::move(*d);
    if (auto d = bilgiFonksiyonu(cagri, kapsam)) return std::move(*d);
    if (auto d = matematikFonksiyonu(cagri, kapsam)) return std::move(*d);
    if (auto d = metinFonksiyonu(cagri, kapsam)) return std::move(*d);
    if (auto d = tabloKurmaFonksiyonu(cagri, kapsam)) return std::move(*d);
    if (auto d = istatistikFonksiyonu(cagri, kapsam)) return std::move(*d);
    if (auto d = summarizeColumns(cagri, kapsam)) return std::move(*d);
    daxHata("DAX: desteklenmeyen fonksiyon " + tirnakla(cagri.name + "()"));
}

} // namespace dengemat::dax
