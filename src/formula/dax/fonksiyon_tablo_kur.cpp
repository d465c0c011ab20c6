// Functions that build tables or read across them: ADDCOLUMNS,
// SELECTCOLUMNS, TOPN, SUMMARIZE, RELATEDTABLE, UNION, ROW,
// GENERATESERIES; LOOKUPVALUE, CONCATENATEX, RANKX.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "formula/dax/ad.h"
#include "formula/dax/degerlendirici.h"
#include "formula/dax/fonksiyon_ortak.h"
#include "formula/dax/islecler.h"

namespace dengemat::dax {

namespace {

// A name argument: a text literal, else the fallback.
std::string adArgumani(const DaxIfade& ifade, std::string yedek) {
    // Only a text literal supplies a name. Any other expression gets the fallback, such as "Col3"
    // for the name in argument 3 of ADDCOLUMNS.
    if (const auto* str = std::get_if<Str>(&ifade->icerik)) return str->deger;
    return yedek;
}

// A bare word (ASC) or any other value, upper-cased.
std::string kelime(const DaxIfade& ifade) {
    // A bare word such as ASC arrives as a one-argument tabloCagrisi call holding a text. Anything
    // else gives an empty string, and callers then evaluate the argument instead.
    if (const auto* c = std::get_if<Call>(&ifade->icerik);
        c != nullptr && c->name == tabloCagrisi && c->args.size() == 1)
        if (const auto* str = std::get_if<Str>(&c->args[0]->icerik)) return asciiBuyuk(str->deger);
    return {};
}

} // namespace

// Handles the table-building and cross-table functions by name and returns no value for any other
// name.
std::optional<DaxDeger> Degerlendirici::tabloKurmaFonksiyonu(const Call& cagri,
                                                             const Kapsam& kapsam) {
    const std::string& ad = cagri.name;
    const auto& a = cagri.args;
    // The result keeps the source's name and source table but has no columns and no model link, so
    // its rows are stored directly.
    const auto yeniTablo = [](const DaxTablo& kaynak) {
        return DaxTablo{kaynak.kaynak, kaynak.kaynakTablo, {}, nullptr, nullptr, {}};
    };

    if (ad == "ADDCOLUMNS" || ad == "SELECTCOLUMNS") {
        argumanSayisi(cagri, 1, SIZE_MAX);
        const DaxTabloRef t = tablo(a[0], kapsam);
        DaxTablo sonuc = yeniTablo(*t);
        if (ad == "ADDCOLUMNS") sonuc.sutunlar = t->sutunAdlari();
        // Arguments after the table come in name/expression pairs, and a trailing unpaired
        // argument is ignored. For example, ADDCOLUMNS(T,"X",e1,"Y",e2) uses i = 1 and 3 and adds
        // columns X and Y after T's own columns.
        for (std::size_t i = 1; i + 1 < a.size(); i += 2)
            sonuc.sutunlar.push_back(adArgumani(a[i], "Col" + std::to_string(i)));
        dolas(*t, kapsam, [&](const Kapsam& satirKapsami) {
            DaxSatir satir;
            // ADDCOLUMNS starts each output row with a copy of the current source row.
            // SELECTCOLUMNS starts from an empty row.
            if (ad == "ADDCOLUMNS") satir = *satirKapsami.satirlar->satir;
            for (std::size_t i = 1; i + 1 < a.size(); i += 2)
                satir.push_back(saklanan(degerlendir(a[i + 1], satirKapsami)));
            sonuc.satirlar.push_back(std::move(satir));
        });
        return DaxDeger::tablo(tabloYap(std::move(sonuc)));
    }
    if (ad == "TOPN") {
        argumanSayisi(cagri, 2, 4);
        const double n = sayiya(skaler(a[0], kapsam));
        const DaxTabloRef t = tablo(a[1], kapsam);
        std::vector<double> puan;
        dolas(*t, kapsam, [&](const Kapsam& satirKapsami) {
            // Without an order expression every score is 0. The stable sort then keeps table
            // order, and TOPN returns the first n rows.
            puan.push_back(a.size() > 2 ? sayiya(skaler(a[2], satirKapsami)) : 0.0);
        });
        std::string yon = a.size() > 3 ? kelime(a[3]) : "";
        if (a.size() > 3 && yon.empty()) yon = asciiBuyuk(metne(skaler(a[3], kapsam)));
        // The direction is read from a bare word, or else from the evaluated text. Anything not
        // listed here, including no fourth argument, sorts descending.
        const bool artan = yon == "ASC" || yon == "ASCENDING" || yon == "TRUE" || yon == "1";
        std::vector<std::size_t> sira(t->satirSayisi());
        std::iota(sira.begin(), sira.end(), 0);
        std::stable_sort(sira.begin(), sira.end(), [&](std::size_t x, std::size_t y) {
            return artan ? puan[x] < puan[y] : puan[x] > puan[y];
        });
        const std::size_t adet =
            n > 0 ? std::min(sira.size(), static_cast<std::size_t>(std::min(n, 1e15))) : 0;
        DaxTablo sonuc = yeniTablo(*t);
        sonuc.sutunlar = t->sutunlar;
        // A model-backed input keeps model row numbers in ranked order rather than copying rows.
        if (t->model != nullptr) {
            sonuc.model = t->model;
            auto numaralar = std::make_shared<std::vector<std::uint32_t>>();
            for (std::size_t i = 0; i < adet; ++i)
                numaralar->push_back(t->modelSatirNo(sira[i]));
            sonuc.modelSatirlari = std::move(numaralar);
        } else {
            for (std::size_t i = 0; i < adet; ++i)
                sonuc.satirlar.push_back(t->satir(sira[i]));
        }
        return DaxDeger::tablo(tabloYap(std::move(sonuc)));
    }
    if (ad == "SUMMARIZE") {
        argumanSayisi(cagri, 1, SIZE_MAX);
        const DaxTabloRef t = tablo(a[0], kapsam);
        std::size_t ilkAd = 1;
        std::vector<SutunYeri> gruplar;
        // Leading column arguments are the group columns. Everything after the first non-column
        // argument is read as name/expression pairs.
        while (ilkAd < a.size() && sutunMu(a[ilkAd]))
            gruplar.push_back(sutunYeri(*a[ilkAd++]));
        DaxTablo sonuc = yeniTablo(*t);
        for (const SutunYeri& g : gruplar)
            sonuc.sutunlar.push_back(model().tablo(g.tablo).sutunlar[g.sutun]);
        for (std::size_t i = ilkAd; i + 1 < a.size(); i += 2)
            sonuc.sutunlar.push_back(adArgumani(a[i], "Agg"));
        // Group values per row: the row's own column, or the related one.
        std::vector<std::string> anahtarlar;
        std::vector<DaxSatir> degerler;
        std::vector<std::vector<std::uint32_t>> grupSatirlari;
        std::unordered_map<std::string, std::size_t> grupSirasi;
        for (std::size_t r = 0; r < t->satirSayisi(); ++r) {
            sayac().adim();
            const SatirCercevesi cerceve{t->kaynakTablo, &t->sutunAdlari(), &t->satir(r),
                                         kapsam.satirlar};
            DaxSatir satir;
            std::string anahtar;
            for (const SutunYeri& g : gruplar) {
                std::optional<DaxDeger> deger;
                // A group column of the row's own source table is read from the row. A column of
                // another table is reached through a relationship from the row, and the call fails
                // if neither works.
                if (t->kaynakTablo == g.tablo) {
                    if (const DaxDeger* d = satirdakiSutun(
                            &cerceve, g.tablo, model().tablo(g.tablo).sutunlar[g.sutun]))
                        deger = *d;
                } else {
                    deger = ilgiliDeger(&cerceve, g, *kapsam.filtre);
                }
                if (!deger)
                    daxHata("DAX: SUMMARIZE sütunu tabloda ya da ilişkili tabloda değil: " +
                            model().tablo(g.tablo).sutunlar[g.sutun]);
                // The group key joins each value's key text with anahtarAyirici. Rows with equal
                // key texts in every group column fall into one group, and groups are kept in
                // first-seen order.
                anahtar += anahtarMetni(*deger);
                anahtar += anahtarAyirici;
                satir.push_back(saklanan(std::move(*deger)));
            }
            const auto [yer, yeni] = grupSirasi.try_emplace(anahtar, degerler.size());
            if (yeni) {
                degerler.push_back(std::move(satir));
                grupSatirlari.emplace_back();
            }
            grupSatirlari[yer->second].push_back(static_cast<std::uint32_t>(r));
        }
        for (std::size_t g = 0; g < degerler.size(); ++g) {
            DaxSatir satir = std::move(degerler[g]);
            if (ilkAd + 1 < a.size()) {
                // Named expressions see the table filtered to the group's rows.
                FiltreBaglami baglam = *kapsam.filtre;
                // For a model-backed input, the source table is filtered to the group's row
                // numbers, sorted ascending. For a detached input the filter context is left
                // unchanged, so every group's expressions see the same filters.
                if (t->model != nullptr && t->kaynakTablo) {
                    auto rows = std::make_shared<std::vector<std::uint32_t>>();
                    for (const std::uint32_t r : grupSatirlari[g])
                        rows->push_back(t->modelSatirNo(r));
                    std::sort(rows->begin(), rows->end());
                    FiltreIslemleri::satirFiltresiAyarla(baglam, *t->kaynakTablo, std::move(rows));
                }
                // The expressions run with no row frame, so they see the group only through the
                // filter context.
                const Kapsam ic{&baglam, nullptr, kapsam.olculer, kapsam.degiskenler};
                for (std::size_t i = ilkAd; i + 1 < a.size(); i += 2)
                    satir.push_back(saklanan(degerlendir(a[i + 1], ic)));
            }
            sonuc.satirlar.push_back(std::move(satir));
        }
        return DaxDeger::tablo(tabloYap(std::move(sonuc)));
    }
    if (ad == "RELATEDTABLE") {
        // As CALCULATETABLE(T): the row context becomes a filter.
        argumanSayisi(cagri, 1, 1);
        // baglamGecisi turns the row context into filters. The variables are not passed into the
        // scope used to read the table.
        const FiltreBaglami baglam = baglamGecisi(kapsam);
        return DaxDeger::tablo(
            etkinTablo(tabloYeri(a[0]), Kapsam{&baglam, nullptr, kapsam.olculer, nullptr}));
    }
    if (ad == "UNION") {
        if (a.empty()) daxHata("DAX: UNION tablo bekliyor");
        // The column names and count come from the first table. a[0] is evaluated again inside the
        // loop, and rows are joined by position.
        const DaxTabloRef ilk = tablo(a[0], kapsam);
        DaxTablo sonuc = yeniTablo(*ilk);
        sonuc.sutunlar = ilk->sutunlar;
        for (const DaxIfade& arg : a) {
            const DaxTabloRef t = tablo(arg, kapsam);
            if (t->sutunlar.size() != sonuc.sutunlar.size())
                daxHata("DAX: UNION tablolarının sütun sayısı aynı olmalı");
            for (std::size_t r = 0; r < t->satirSayisi(); ++r)
                sonuc.satirlar.push_back(t->satir(r));
            // After each table, the step counter is given the running total of rows collected so
            // far.
            sayac().satirlar(sonuc.satirlar.size());
        }
        return DaxDeger::tablo(tabloYap(std::move(sonuc)));
    }
    if (ad == "ROW") {
        argumanSayisi(cagri, 2, SIZE_MAX);
        DaxTablo sonuc{"Row", std::nullopt, {}, nullptr, nullptr, {}};
        DaxSatir satir;
        // Names are evaluated and turned into text. A trailing unpaired argument is ignored, and
        // the result is always a single row.
        for (std::size_t i = 0; i + 1 < a.size(); i += 2) {
            sonuc.sutunlar.push_back(metne(skaler(a[i], kapsam)));
            satir.push_back(saklanan(degerlendir(a[i + 1], kapsam)));
        }
        sonuc.satirlar.push_back(std::move(satir));
        return DaxDeger::tablo(tabloYap(std::move(sonuc)));
    }
    if (ad == "GENERATESERIES") {
        argumanSayisi(cagri, 2, 3);
        const double bas = sayiya(skaler(a[0], kapsam));
        const double son = sayiya(skaler(a[1], kapsam));
        const double adim = a.size() > 2 ? sayiya(skaler(a[2], kapsam)) : 1.0;
        DaxTablo sonuc{"GenerateSeries", std::nullopt, {"Value"}, nullptr, nullptr, {}};
        // At most 100,000 values: a series is a helper table, not data.
        if (adim != 0.0 && std::isfinite(adim))
            for (std::size_t i = 0; i < 100'000; ++i) {
                // Each value is computed as bas + i*adim rather than by repeated addition, so
                // rounding does not build up. Both ends are inclusive; for example, 0,1,0.25 gives
                // 0, 0.25, 0.5, 0.75, 1. A zero or non-finite step, or a step pointing away from
                // son, gives an empty table.
                const double x = bas + static_cast<double>(i) * adim;
                if (adim > 0 ? x > son : x < son) break;
                sonuc.satirlar.push_back({DaxDeger::sayi(x)});
            }
        return DaxDeger::tablo(tabloYap(std::move(sonuc)));
    }
    if (ad == "LOOKUPVALUE") {
        // The call needs the result column plus at least one search column and search value.
        if (a.size() < 3 || !sutunMu(a[0]))
            daxHata("DAX: LOOKUPVALUE sonuç sütunu (Tablo[Sütun]) bekliyor");
        const SutunYeri sonucYeri = sutunYeri(*a[0]);
        const ModelTablosu& t = model().tablo(sonucYeri.tablo);
        std::vector<std::size_t> sutunlar;
        std::vector<std::optional<std::uint32_t>> kodlar;
        std::size_t i = 1;
        for (; i + 1 < a.size(); i += 2) {
            const SutunYeri yer = sutunYeri(*a[i]);
            if (yer.tablo != sonucYeri.tablo)
                daxHata("DAX: LOOKUPVALUE arama sütunları sonuç sütununun tablosundan olmalı");
            sutunlar.push_back(yer.sutun);
            // Each search value is turned into the dictionary code of its column. A value that the
            // dictionary lacks means no row can match, so the scan below is skipped.
            kodlar.push_back(t.sozlukler[yer.sutun].kodu(anahtarMetni(skaler(a[i + 1], kapsam))));
        }
        const bool bulunabilir =
            std::all_of(kodlar.begin(), kodlar.end(), [](const auto& k) { return k.has_value(); });
        // Scans every row of the model table in order, without looking at filters. The first row
        // matching all codes wins.
        for (std::uint32_t satir = 0; bulunabilir && satir < t.satirSayisi(); ++satir) {
            sayac().adim();
            bool uyar = true;
            for (std::size_t k = 0; k < sutunlar.size() && uyar; ++k)
                uyar = t.sozlukler[sutunlar[k]].kodlar[satir] == *kodlar[k];
            if (uyar) return t.rows[satir][sonucYeri.sutun];
        }
        // Once the pairs are used up, an argument left over is the alternate result. For example,
        // with 4 arguments i ends at 3 and a[3] is used; with 3 arguments the result is blank.
        return i < a.size() ? skaler(a[i], kapsam) : DaxDeger::bos();
    }
    if (ad == "CONCATENATEX") {
        argumanSayisi(cagri, 2, SIZE_MAX);
        const DaxTabloRef t = tablo(a[0], kapsam);
        // The separator is evaluated once in the outer scope. An empty table gives an empty text,
        // not blank.
        const std::string ayrac = a.size() > 2 ? metne(skaler(a[2], kapsam)) : "";
        std::string sonuc;
        bool ilk = true;
        dolas(*t, kapsam, [&](const Kapsam& satirKapsami) {
            if (!ilk) sonuc += ayrac;
            ilk = false;
            sonuc += metne(skaler(a[1], satirKapsami));
        });
        return DaxDeger::metin(std::move(sonuc));
    }
    if (ad == "RANKX") {
        argumanSayisi(cagri, 2, 5);
        const DaxTabloRef t = tablo(a[0], kapsam);
        std::vector<double> liste;
        dolas(*t, kapsam, [&](const Kapsam& satirKapsami) {
            liste.push_back(sayiya(skaler(a[1], satirKapsami)));
        });
        // A third argument that is an empty text literal counts as absent. The value being ranked
        // is then the expression itself, evaluated in the current scope.
        const bool ucuncuVar = a.size() > 2 && !(std::holds_alternative<Str>(a[2]->icerik) &&
                                                 std::get<Str>(a[2]->icerik).deger.empty());
        const double deger = sayiya(skaler(ucuncuVar ? a[2] : a[1], kapsam));
        std::string yon;
        if (a.size() > 3) {
            yon = kelime(a[3]);
            if (yon.empty()) yon = asciiBuyuk(metne(skaler(a[3], kapsam)));
        }
        // The direction is descending unless it is ASC, TRUE or 1.
        const bool artan = yon == "ASC" || yon == "TRUE" || yon == "1";
        const bool yogun = a.size() > 4 && (kelime(a[4]) == "DENSE" ||
                                            asciiBuyuk(metne(skaler(a[4], kapsam))) == "DENSE");
        // The rank is 1 plus the number of values strictly better than the ranked value, and DENSE
        // counts only the distinct ones. For example, with values [10,20,20,30] descending, 20
        // ranks 2 and 10 ranks 4, or 3 when dense.
        std::vector<double> dahaIyi;
        for (const double x : liste)
            if (artan ? x < deger : x > deger) dahaIyi.push_back(x);
        if (yogun) {
            std::sort(dahaIyi.begin(), dahaIyi.end());
            dahaIyi.erase(std::unique(dahaIyi.begin(), dahaIyi.end()), dahaIyi.end());
        }
        return DaxDeger::sayi(static_cast<double>(dahaIyi.size() + 1));
    }
    return std::nullopt;
}

} // namespace dengemat::dax
