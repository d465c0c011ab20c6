// Filter context operations: column filters, relationship propagation.
#include "formula/dax/filtre.h"

#include <algorithm>

namespace dengemat::dax {

namespace {

// A linear search, suited to the short column lists it is given.
bool icerir(const std::vector<std::size_t>& v, std::size_t x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

} // namespace

bool SutunFiltresi::gecer(const ModelTablosu& tablo, std::uint32_t satir) const {
    // With one column, the code indexes the permission vector. Codes at or beyond its size do not
    // pass.
    if (cols.size() == 1) {
        const std::uint32_t kod = tablo.sozlukler[cols[0]].kodlar[satir];
        return kod < tekIzin.size() && tekIzin[kod] != 0;
    }
    // Compares tuple by tuple in order without building a key.
    const auto yer =
        std::lower_bound(tuples.begin(), tuples.end(), satir,
                         [&](const std::vector<std::uint32_t>& tuple, std::uint32_t s) {
                             for (std::size_t i = 0; i < cols.size(); ++i) {
                                 const std::uint32_t kod = tablo.sozlukler[cols[i]].kodlar[s];
                                 // The first differing column decides the order, which makes the
                                 // comparison lexicographic.
                                 if (tuple[i] != kod) return tuple[i] < kod;
                             }
                             return false;
                         });
    // lower_bound finds only the first tuple that is not less than the row, so an exact
    // column-by-column match is still required.
    if (yer == tuples.end()) return false;
    for (std::size_t i = 0; i < cols.size(); ++i)
        if ((*yer)[i] != tablo.sozlukler[cols[i]].kodlar[satir]) return false;
    return true;
}

SutunFiltresiRef sutunFiltresi(const ModelTablosu& tablo, std::vector<std::size_t> cols,
                               std::vector<std::vector<std::uint32_t>> tuples) {
    auto filtre = std::make_shared<SutunFiltresi>();
    // Sorting and removing duplicates is what the binary search in gecer depends on.
    std::sort(tuples.begin(), tuples.end());
    tuples.erase(std::unique(tuples.begin(), tuples.end()), tuples.end());
    if (cols.size() == 1) {
        // For example, kodSayisi 4 with tuples {1} and {3} gives tekIzin [0,1,0,1]. Codes outside
        // the dictionary are dropped. The tuples are still kept alongside.
        filtre->tekIzin.assign(tablo.sozlukler[cols[0]].kodSayisi(), 0);
        for (const auto& tuple : tuples)
            if (tuple[0] < filtre->tekIzin.size()) filtre->tekIzin[tuple[0]] = 1;
    }
    filtre->cols = std::move(cols);
    filtre->tuples = std::move(tuples);
    return filtre;
}

std::optional<SutunFiltresiRef> sutunlarCikarilmis(const ModelTablosu& tablo,
                                                   const SutunFiltresiRef& filtre,
                                                   const std::vector<std::size_t>& cikan) {
    std::vector<std::size_t> kalanYer;
    std::vector<std::size_t> kalan;
    for (std::size_t i = 0; i < filtre->cols.size(); ++i)
        if (!icerir(cikan, filtre->cols[i])) {
            kalanYer.push_back(i);
            kalan.push_back(filtre->cols[i]);
        }
    // With nothing removed, the same shared filter is returned. With every column removed, the
    // result is empty, meaning the filter disappears.
    if (kalan.size() == filtre->cols.size()) return filtre;
    if (kalan.empty()) return std::nullopt;
    // Projecting can create duplicate tuples, which sutunFiltresi removes. For example, cols {2,5}
    // with tuples (1,7) and (1,8), after removing column 5, become cols {2} with the single tuple
    // (1). Rows with code 1 then pass whatever their column 5 holds.
    std::vector<std::vector<std::uint32_t>> tuples;
    for (const auto& tuple : filtre->tuples) {
        std::vector<std::uint32_t> yeni;
        for (const std::size_t yer : kalanYer)
            yeni.push_back(tuple[yer]);
        tuples.push_back(std::move(yeni));
    }
    return sutunFiltresi(tablo, std::move(kalan), std::move(tuples));
}

FiltreBaglami FiltreBaglami::bos(const DaxModel& model) {
    FiltreBaglami baglam;
    // Each table starts with no filter, every relationship has no direction override, and none is
    // switched on.
    baglam.tablolar.resize(model.tableCount());
    baglam.yonler.resize(model.relationships().size());
    baglam.acilan.assign(model.relationships().size(), 0);
    return baglam;
}

bool FiltreBaglami::filtreVarMi() const {
    return std::any_of(tablolar.begin(), tablolar.end(),
                       [](const auto& t) { return t.has_value(); });
}

SatirListesi FiltreIslemleri::suzgectenGecir(std::size_t tablo, const SatirListesi& aday,
                                             const std::vector<SutunFiltresiRef>& filtreler) {
    const ModelTablosu& t = model_.tablo(tablo);
    auto sonuc = std::make_shared<std::vector<std::uint32_t>>();
    // Each tried row costs one budget step and is kept only if every filter passes. The input
    // order is kept, so ascending candidates give an ascending result.
    const auto dene = [&](std::uint32_t satir) {
        sayac_.adim();
        for (const auto& f : filtreler)
            if (!f->gecer(t, satir)) return;
        sonuc->push_back(satir);
    };
    // A null candidate list means every row of the table. The result is never null, though it may
    // be empty.
    if (aday) {
        for (const std::uint32_t satir : *aday)
            dene(satir);
    } else {
        for (std::uint32_t satir = 0; satir < t.satirSayisi(); ++satir)
            dene(satir);
    }
    return sonuc;
}

void FiltreIslemleri::sutunFiltreleriniAyarla(FiltreBaglami& baglam, std::size_t tablo,
                                              std::vector<SutunFiltresiRef> filtreler) {
    // An empty filter list clears the slot, which means every row is active.
    if (filtreler.empty()) {
        baglam.tablolar[tablo].reset();
        return;
    }
    // The rows are recomputed from the whole table, not from the previous row list, because the
    // filter set has been rebuilt.
    SatirListesi rows = suzgectenGecir(tablo, nullptr, filtreler);
    baglam.tablolar[tablo] = TabloFiltresi{std::move(rows), std::move(filtreler)};
}

void FiltreIslemleri::satirFiltresiAyarla(FiltreBaglami& baglam, std::size_t tablo,
                                          SatirListesi rows) {
    // A row list with no column filters. Later column filters intersect it rather than replace
    // columns in it.
    baglam.tablolar[tablo] = TabloFiltresi{std::move(rows), std::nullopt};
}

void FiltreIslemleri::sutunFiltresiEkle(FiltreBaglami& baglam, std::size_t tablo,
                                        SutunFiltresiRef yeni, FiltreKipi kip,
                                        std::vector<const SutunFiltresi*>* buCalc) {
    std::vector<SutunFiltresiRef> filtreler;
    auto& mevcut = baglam.tablolar[tablo];
    // In intersect mode, a row-list filter is narrowed in place, and the new filter is not
    // recorded in buCalc. In any other mode, filtreler stays empty, so the row list is replaced by
    // the new filter alone.
    if (mevcut && !mevcut->filtreler) {
        if (kip == FiltreKipi::kesis) {
            mevcut->rows = suzgectenGecir(tablo, mevcut->rows, {yeni});
            return;
        }
    } else if (mevcut) {
        // Filters listed in buCalc came from the same call and are kept whole, so they intersect
        // with the new one. Every other filter loses the new filter's columns. For example, an
        // outer filter on (Color, Size) keeps only its Size part when a Color filter arrives.
        for (const SutunFiltresiRef& eski : *mevcut->filtreler) {
            const bool buCalcin = buCalc != nullptr && std::find(buCalc->begin(), buCalc->end(),
                                                                 eski.get()) != buCalc->end();
            if (buCalcin) {
                filtreler.push_back(eski);
            } else if (auto kalan = sutunlarCikarilmis(model_.tablo(tablo), eski, yeni->cols)) {
                filtreler.push_back(std::move(*kalan));
            }
        }
    }
    if (buCalc != nullptr) buCalc->push_back(yeni.get());
    filtreler.push_back(std::move(yeni));
    sutunFiltreleriniAyarla(baglam, tablo, std::move(filtreler));
}

void FiltreIslemleri::sutunlariKaldir(FiltreBaglami& baglam, std::size_t tablo,
                                      const std::vector<std::size_t>& cols, bool hepsi) {
    auto& mevcut = baglam.tablolar[tablo];
    if (!mevcut) return;
    // Removing every column, or meeting a row-list filter with no columns to project, clears the
    // slot entirely.
    if (hepsi || !mevcut->filtreler) {
        mevcut.reset();
        return;
    }
    std::vector<SutunFiltresiRef> filtreler;
    for (const SutunFiltresiRef& eski : *mevcut->filtreler)
        if (auto kalan = sutunlarCikarilmis(model_.tablo(tablo), eski, cols))
            filtreler.push_back(std::move(*kalan));
    // When projection removes every filter, the empty list clears the slot.
    sutunFiltreleriniAyarla(baglam, tablo, std::move(filtreler));
}

void FiltreIslemleri::yalnizSutunlariTut(FiltreBaglami& baglam, std::size_t tablo,
                                         const std::vector<std::size_t>& cols) {
    std::vector<std::size_t> cikan;
    // Takes the complement of cols and passes it to sutunlariKaldir.
    for (std::size_t s = 0; s < model_.tablo(tablo).sutunlar.size(); ++s)
        if (!icerir(cols, s)) cikan.push_back(s);
    sutunlariKaldir(baglam, tablo, cikan, false);
}

bool FiltreIslemleri::acikMi(const FiltreBaglami& baglam, std::size_t iliski) const {
    // An unset override is an empty optional, which differs from yok, so only an explicit yok
    // switches the relationship off.
    if (baglam.yonler[iliski] == CaprazFiltre::yok) return false;
    // Otherwise the relationship counts when the model marks it active or the context has switched
    // it on.
    return model_.relationships()[iliski].active || baglam.acilan[iliski] != 0;
}

CaprazFiltre FiltreIslemleri::yonu(const FiltreBaglami& baglam, std::size_t iliski) const {
    return baglam.yonler[iliski].value_or(model_.relationships()[iliski].crossFilter);
}

SatirListesi FiltreIslemleri::etkinSatirlar(const FiltreBaglami& baglam, std::size_t tablo) {
    // With no filter anywhere, or no relationships, nothing can propagate, so the table's own rows
    // are returned, or null for all rows.
    if (!baglam.filtreVarMi() || model_.relationships().empty()) {
        const auto& f = baglam.tablolar[tablo];
        return f ? f->rows : nullptr;
    }
    std::vector<char> ziyaret(model_.tableCount(), 0);
    // The start table is marked visited so that propagation does not come back into it.
    ziyaret[tablo] = 1;
    return yay(baglam, tablo, 0, ziyaret);
}

// Narrows a table's rows by the filters of the tables it points to (one
// side), recursively up to four levels, and by the many sides of "both"
// relationships into it. A dimension without a filter of its own still
// passes on the filter of the table it points to, so a snowflake works.
SatirListesi FiltreIslemleri::yay(const FiltreBaglami& baglam, std::size_t tablo, int derinlik,
                                  std::vector<char>& ziyaret) {
    const auto& kendi = baglam.tablolar[tablo];
    SatirListesi rows = kendi ? kendi->rows : nullptr;
    // A row list that is already empty cannot narrow further.
    if (derinlik > 3 || (rows && rows->empty())) return rows;
    const ModelTablosu& t = model_.tablo(tablo);
    const auto& iliskiler = model_.relationships();

    // Keeps the rows whose code in `sutun` is allowed.
    const auto daralt = [&](std::size_t sutun, const std::vector<char>& izin) {
        auto yeni = std::make_shared<std::vector<std::uint32_t>>();
        const auto& kodlar = t.sozlukler[sutun].kodlar;
        const auto dene = [&](std::uint32_t satir) {
            sayac_.adim();
            if (izin[kodlar[satir]] != 0) yeni->push_back(satir);
        };
        if (rows) {
            for (const std::uint32_t satir : *rows)
                dene(satir);
        } else {
            for (std::uint32_t satir = 0; satir < t.satirSayisi(); ++satir)
                dene(satir);
        }
        rows = std::move(yeni);
    };

    // The filters coming down from the one sides: per relationship the from
    // codes allowed and how many from rows hold them. The narrowest goes
    // first, so the rows are gathered by its index and the others only check
    // what is left.
    struct Daraltan {
        const DaxIliski* il;
        std::vector<char> toIzin;
        std::size_t bulunacak;
    };
    std::vector<Daraltan> daraltanlar;
    for (std::size_t i = 0; i < iliskiler.size(); ++i) {
        const DaxIliski& il = iliskiler[i];
        // The target is marked visited only while its own propagation runs. This cuts cycles on
        // the current path but lets another branch pass through the same table.
        if (il.fromTablo != tablo || ziyaret[il.toTablo] != 0 || !acikMi(baglam, i)) continue;
        ziyaret[il.toTablo] = 1;
        const SatirListesi hedef = yay(baglam, il.toTablo, derinlik + 1, ziyaret);
        ziyaret[il.toTablo] = 0;
        // A null result means the one side is unfiltered, so it restricts nothing.
        if (!hedef) continue;
        // Codes of the to column that the to rows hold.
        const SutunSozlugu& toSozluk = model_.tablo(il.toTablo).sozlukler[il.toSutun];
        std::vector<char> toIzin(toSozluk.kodSayisi(), 0);
        for (const std::uint32_t satir : *hedef)
            toIzin[toSozluk.kodlar[satir]] = 1;
        // il.grupBasi groups the from rows by to code. For example, allowed codes 2 and 5 with
        // grupBasi[2..3]=10,14 and grupBasi[5..6]=20,21 give 4 + 1 = 5 rows.
        std::size_t bulunacak = 0;
        for (std::size_t kod = 0; kod < toIzin.size(); ++kod)
            if (toIzin[kod] != 0) bulunacak += il.grupBasi[kod + 1] - il.grupBasi[kod];
        daraltanlar.push_back({&il, std::move(toIzin), bulunacak});
    }
    // Ascending by expected row count. A stable sort keeps relationship order among ties.
    std::stable_sort(
        daraltanlar.begin(), daraltanlar.end(),
        [](const Daraltan& x, const Daraltan& y) { return x.bulunacak < y.bulunacak; });
    for (const Daraltan& d : daraltanlar) {
        const DaxIliski& il = *d.il;
        // Gathering applies only while no row list exists yet, and when the expected count is
        // under a quarter of the table. For example, 200 of 1000 rows qualifies, since 800 < 1000.
        if (!rows && d.bulunacak * 4 < t.satirSayisi()) {
            // Few from rows meet the to rows: gather them by the index
            // instead of scanning the whole table.
            auto toplanan = std::make_shared<std::vector<std::uint32_t>>();
            toplanan->reserve(d.bulunacak);
            std::size_t grup = 0;
            for (std::size_t kod = 0; kod < d.toIzin.size(); ++kod) {
                if (d.toIzin[kod] == 0) continue;
                ++grup;
                toplanan->insert(toplanan->end(), il.fromSatirlari.begin() + il.grupBasi[kod],
                                 il.fromSatirlari.begin() + il.grupBasi[kod + 1]);
            }
            // A single range is used as it comes. Several ranges are sorted together so the list
            // stays ascending.
            if (grup > 1) std::sort(toplanan->begin(), toplanan->end());
            rows = std::move(toplanan);
        } else {
            // The from codes that meet the to rows.
            std::vector<char> izin(il.toKodu.size(), 0);
            for (std::size_t kod = 0; kod < il.toKodu.size(); ++kod)
                izin[kod] = il.toKodu[kod] != DaxIliski::yokKod && d.toIzin[il.toKodu[kod]] != 0;
            daralt(il.fromSutun, izin);
        }
        // Once nothing is left, the remaining narrowers and the both-direction pass cannot change
        // the result.
        if (rows->empty()) return rows;
    }

    for (std::size_t i = 0; i < iliskiler.size(); ++i) {
        const DaxIliski& il = iliskiler[i];
        // Only both-direction relationships from unvisited many sides reach back into this table.
        if (il.toTablo != tablo || ziyaret[il.fromTablo] != 0 || !acikMi(baglam, i) ||
            yonu(baglam, i) != CaprazFiltre::iki)
            continue;
        const auto& kaynak = baglam.tablolar[il.fromTablo];
        // Only the many side's own filter slot is used, not its propagated rows. A slot that keeps
        // every row restricts nothing.
        if (!kaynak || kaynak->rows->size() == model_.tablo(il.fromTablo).satirSayisi()) continue;
        const SutunSozlugu& fromSozluk = model_.tablo(il.fromTablo).sozlukler[il.fromSutun];
        // Collects the to codes reached by the many side's rows and keeps this table's rows
        // holding one of them.
        std::vector<char> izin(t.sozlukler[il.toSutun].kodSayisi(), 0);
        for (const std::uint32_t satir : *kaynak->rows) {
            const std::uint32_t toKod = il.toKodu[fromSozluk.kodlar[satir]];
            if (toKod != DaxIliski::yokKod) izin[toKod] = 1;
        }
        daralt(il.toSutun, izin);
        // An emptied list ends the pass early, since no further relationship can add rows back.
        if (rows->empty()) return rows;
    }
    return rows;
}

} // namespace dengemat::dax
