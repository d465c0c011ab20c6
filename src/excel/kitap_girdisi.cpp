/*
 * Builds the whole workbook description from the analysis model. It copies the model's tables,
 * relationships and measures, then writes the dashboard: the title and notes in A2–A4, the key
 * figures in rows 5–10, and the statement blocks from raporBloklari at row 13 onward. Below those
 * it places six pivots, and it adds two slicers and, with at least two periods, a timeline.
 * raporBloklari must run before the pivots are placed, because their cells are offset from the
 * blocks' last row. Every table and column name goes through modelAdi in the model's language, so
 * filters match the names the model carries.
 */
#include "excel/kitap_girdisi.h"

#include <algorithm>

#include "excel/kitap_adlari.h"
#include "excel/model_adlari.h"
#include "excel/olcu_katalogu.h"
#include "workspace/hesap_plani.h"

namespace dengemat {

namespace {

// Returns the English text for Dil::en and the Turkish text for any other language.
std::string metin(Dil dil, std::string_view tr, std::string_view en) {
    return std::string(dil == Dil::en ? en : tr);
}

// Gives the model name of a key in the given language; a key not in the name table comes back
// unchanged.
std::string ad(std::string_view anahtar, Dil dil) {
    return std::string(modelAdi(anahtar, dil));
}

// Takes a zero-based column and a one-based row, so (1, 15) gives "B15".
std::string adres(std::size_t sutun, int satir) {
    return harf(sutun) + std::to_string(satir);
}

// One statement line. Its measure id becomes a measure name through olcuAdi. The optional filter
// (table, column, value) is placed before the period filter. kalin marks subtotal rows.
struct BlokSatiri {
    std::string etiket;
    std::string olcuId;
    std::optional<std::array<std::string, 3>> filtre;
    bool kalin = false;
};

// Appends cells to a vector it holds by reference, so the model and that vector must outlive the
// writer. A block has its heading in row 13, column headings in row 14 and lines from row 15.
class BlokYazici {
public:
    BlokYazici(const AnalizModeli& model, std::vector<PanoHucresi>& hucreler)
        : model_(model), hucreler_(hucreler) {}

    // Writes the block at column c; returns its last row.
    int yaz(std::size_t c, const std::string& baslik, const std::vector<BlokSatiri>& satirlar) {
        const Dil dil = model_.dil;
        const Donem& p = model_.donemler.back();
        // The period before the last one, present only when there are two or more periods. With a
        // single period, only the label column and one value column are written.
        const Donem* q =
            model_.donemler.size() >= 2 ? &model_.donemler[model_.donemler.size() - 2] : nullptr;
        deger(adres(c, 13), baslik, true);
        deger(adres(c, 14), metin(dil, "Kalem", "Line"), true);
        deger(adres(c + 1, 14), p.ad, true);
        if (q != nullptr) {
            deger(adres(c + 2, 14), q->ad, true);
            deger(adres(c + 3, 14), metin(dil, "Fark", "Change"), true);
            deger(adres(c + 4, 14), metin(dil, "Fark %", "Change %"), true);
        }
        int satir = 15;
        for (const BlokSatiri& s : satirlar) {
            deger(adres(c, satir), s.etiket, s.kalin);
            olcu(adres(c + 1, satir), s, p.ad);
            if (q != nullptr) {
                olcu(adres(c + 2, satir), s, q->ad);
                const std::string x = adres(c + 1, satir);
                const std::string y = adres(c + 2, satir);
                // N() turns an empty or text cell into 0, so a measure that gives no value still
                // yields a number here.
                formul(adres(c + 3, satir), "=N(" + x + ")-N(" + y + ")", "para");
                // When the prior value is 0 the cell shows empty text. Otherwise the change is
                // divided by the absolute prior value, so the sign follows the direction of
                // change. For x=120 and y=-100 the result is 220/100 = 2.2.
                formul(adres(c + 4, satir),
                       "=IF(N(" + y + ")=0,\"\",(N(" + x + ")-N(" + y + "))/ABS(N(" + y + ")))",
                       "yuzde");
            }
            ++satir;
        }
        // Returns the heading row 14 plus one row per line: 12 lines end at row 26, and no lines
        // return 14.
        return 14 + static_cast<int>(satirlar.size());
    }

private:
    void deger(std::string hucre, std::string d, bool kalin) {
        PanoHucresi h;
        h.hucre = std::move(hucre);
        h.deger = std::move(d);
        h.kalin = kalin;
        hucreler_.push_back(std::move(h));
    }
    void formul(std::string hucre, std::string f, std::string bicim) {
        PanoHucresi h;
        h.hucre = std::move(hucre);
        h.formul = std::move(f);
        h.bicim = std::move(bicim);
        hucreler_.push_back(std::move(h));
    }
    void olcu(std::string hucre, const BlokSatiri& s, const std::string& donem) {
        PanoHucresi h;
        h.hucre = std::move(hucre);
        h.olcu = std::string(olcuAdi(s.olcuId, model_.dil));
        if (s.filtre) h.filtreler.push_back(*s.filtre);
        // Every measure cell is filtered to its period through the period table's dDonem column.
        // The line's own filter, if it has one, comes first.
        h.filtreler.push_back({ad("donem", model_.dil), ad("dDonem", model_.dil), donem});
        h.bicim = "para";
        h.kalin = s.kalin;
        hucreler_.push_back(std::move(h));
    }

    const AnalizModeli& model_;
    std::vector<PanoHucresi>& hucreler_;
};

// Finds the table whose name equals the key's name in the model's language; returns nullptr when
// there is none.
const ModelTablosu* tabloBul(const AnalizModeli& model, std::string_view anahtar) {
    const std::string a = ad(anahtar, model.dil);
    const auto t = std::find_if(model.tablolar.begin(), model.tablolar.end(),
                                [&](const ModelTablosu& x) { return x.ad == a; });
    return t == model.tablolar.end() ? nullptr : &*t;
}

// The IS line text that some account row carries for the letter.
std::optional<std::string> gtKalemi(const AnalizModeli& model, std::string_view harfi) {
    const ModelTablosu* hesap = tabloBul(model, "hesap");
    if (hesap == nullptr) return std::nullopt;
    // Returns the position, in the account table's column list, of the column carrying the key's
    // name.
    const auto sutun = [&](std::string_view anahtar) {
        const std::string a = ad(anahtar, model.dil);
        return static_cast<std::size_t>(
            std::find_if(hesap->sutunlar.begin(), hesap->sutunlar.end(),
                         [&](const ModelSutunu& s) { return s.ad == a; }) -
            hesap->sutunlar.begin());
    };
    const std::size_t kod = sutun("gtKod");
    const std::size_t kalem = sutun("gtKalem");
    // The first account row whose gtKod text equals the letter and whose gtKalem is text supplies
    // the line. Rows holding non-text cells are passed over.
    for (const auto& satir : hesap->satirlar) {
        const auto* k = std::get_if<std::string>(&satir[kod]);
        const auto* m = std::get_if<std::string>(&satir[kalem]);
        if (k != nullptr && m != nullptr && *k == harfi) return *m;
    }
    return std::nullopt;
}

} // namespace

RaporBloklari raporBloklari(const AnalizModeli& model) {
    RaporBloklari bloklar;
    // With no periods the result has no cells and keeps the default sonSatir of 12.
    if (model.donemler.empty()) return bloklar;
    const Dil dil = model.dil;
    BlokYazici yazici(model, bloklar.hucreler);

    std::vector<BlokSatiri> gelir;
    // Each entry names the letter after whose line a subtotal row follows, the subtotal's measure
    // id, and a "Turkish|English" label.
    const std::array<std::pair<std::string_view, std::pair<const char*, const char*>>, 5>
        araToplamlar = {{{"B", {"netSatis", "NET SATIŞLAR|NET SALES"}},
                         {"C", {"brutKar", "BRÜT SATIŞ KÂRI|GROSS PROFIT"}},
                         {"E", {"faaliyetKari", "FAALİYET KÂRI|OPERATING PROFIT"}},
                         {"L", {"vergiOncesi", "VERGİ ÖNCESİ KÂR|PROFIT BEFORE TAX"}},
                         {"K", {"netKar", "DÖNEM NET KÂRI|NET PROFIT"}}}};
    // Letters are taken in statement order, with L before K. For each letter, its line row comes
    // first (only if some account row carries that letter), then the subtotal that closes on it. A
    // subtotal row is written even when its letter has no line; for example, NET SALES follows B
    // either way.
    for (const std::string_view harfi :
         {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "L", "K"}) {
        // A line row shows the gtTutar measure filtered to the account table's gtKalem column
        // equal to the line text, and its label is indented by three blanks.
        if (const auto kalem = gtKalemi(model, harfi))
            gelir.push_back(
                {"   " + *kalem, "gtTutar",
                 std::array<std::string, 3>{ad("hesap", dil), ad("gtKalem", dil), *kalem}, false});
        for (const auto& [sonra, toplam] : araToplamlar) {
            if (sonra != harfi) continue;
            const std::string_view iki = toplam.second;
            // The Turkish label is the text before the '|' and the English label is the text after
            // it.
            const std::size_t ayrac = iki.find('|');
            gelir.push_back(
                {std::string(dil == Dil::en ? iki.substr(ayrac + 1) : iki.substr(0, ayrac)),
                 toplam.first, std::nullopt, true});
        }
    }
    const int gelirSonu = yazici.yaz(0, metin(dil, "Gelir Tablosu", "Income statement"), gelir);

    // Gives the indented name of an account class, from sinifAdi, for classes 1 to 5.
    const auto sinif = [&](const char* s) { return "   " + sinifAdi(s, dil); };
    const std::vector<BlokSatiri> bilanco = {
        {sinif("1"), "donenVarlik", std::nullopt, false},
        {sinif("2"), "duranVarlik", std::nullopt, false},
        {metin(dil, "TOPLAM AKTİF", "TOTAL ASSETS"), "toplamAktif", std::nullopt, true},
        {sinif("3"), "kvyk", std::nullopt, false},
        {sinif("4"), "uvyk", std::nullopt, false},
        {sinif("5"), "ozkaynak", std::nullopt, false},
        {metin(dil, "TOPLAM PASİF", "TOTAL LIABILITIES AND EQUITY"), "toplamPasif", std::nullopt,
         true},
        {metin(dil, "Net işletme sermayesi", "Net working capital"), "netIsletmeSermayesi",
         std::nullopt, false},
        {metin(dil, "Bilanço farkı (0 olmalı)", "Balance check (should be 0)"), "bilancoFarki",
         std::nullopt, false},
    };
    // With two periods the income block fills columns A–E, so the balance block starts at G and
    // leaves F blank. With one period the income block fills A–B and the balance block starts at
    // D.
    const int bilancoSonu =
        yazici.yaz(model.donemler.size() >= 2 ? 6 : 3,
                   metin(dil, "Bilanço Özeti", "Balance sheet summary"), bilanco);
    // Takes the lower of the two blocks' last rows, so that anything placed below does not overlap
    // either block.
    bloklar.sonSatir = std::max(gelirSonu, bilancoSonu);
    return bloklar;
}

KitapGirdisi kitapGirdisi(const AnalizModeli& model, const std::string& firma,
                          const std::string& dosyaAdi) {
    const Dil dil = model.dil;
    KitapGirdisi k;
    k.dosyaAdi = dosyaAdi;
    k.panoAdi = metin(dil, "Pano", "Dashboard");
    k.pivotDili = dil;
    k.tablolar = model.tablolar;
    k.iliskiler = model.iliskiler;
    for (const Olcu& o : model.olculer)
        k.olculer.push_back({o.tablo, o.ad, o.dax, o.bicim});

    // Must come before the pivots are placed, since konum reads bloklar.sonSatir.
    RaporBloklari bloklar = raporBloklari(model);
    const int n = static_cast<int>(model.donemler.size());
    // Places a cell r rows below sonSatir+4, in column c. For sonSatir 26, konum(0, 0) is "A30"
    // and konum(26, 0) is "A56".
    const auto konum = [&](int r, int c) {
        return adres(static_cast<std::size_t>(c), bloklar.sonSatir + 4 + r);
    };
    const AlanAdi donem{ad("donem", dil), ad("dDonem", dil)};
    const AlanAdi bolum{ad("hesap", dil), ad("bolum", dil)};
    const AlanAdi grup{ad("hesap", dil), ad("grup", dil)};
    const auto olculer = [&](std::initializer_list<const char*> idler) {
        std::vector<std::string> adlar;
        for (const char* id : idler)
            adlar.emplace_back(olcuAdi(id, dil));
        return adlar;
    };
    // Column offsets for the second and third pivot columns grow with the period count; n=2 gives
    // columns 6 (G) and 12 (M).
    const int d = n + 4;
    const int f = 2 * (n + 4);
    // The slicer below refers to entries 0, 1 and 4 (Assets, Liabilities, HorizontalAnalysis) by
    // position, so reordering this list changes which pivots it drives. Only the sales-trend pivot
    // asks for a chart.
    k.pivotlar = {
        {metin(dil, "Aktif", "Assets"),
         {bolum, grup},
         donem,
         olculer({"aktifTutar"}),
         konum(0, 0),
         false,
         {}},
        {metin(dil, "Pasif", "Liabilities"),
         {bolum, grup},
         donem,
         olculer({"pasifTutar"}),
         konum(0, d),
         false,
         {}},
        {metin(dil, "GelirTablosu", "IncomeStatement"),
         {{ad("hesap", dil), ad("gtKalem", dil)}, {ad("hesap", dil), ad("hesapAd", dil)}},
         donem,
         olculer({"gtTutar"}),
         konum(26, 0),
         false,
         {}},
        {metin(dil, "Oranlar", "Ratios"),
         {donem},
         std::nullopt,
         olculer(
             {"cariOran", "asitTest", "borcOzkaynak", "netMarj", "roe", "nakitDonusum", "altmanZ"}),
         konum(0, f),
         false,
         {}},
        {metin(dil, "YatayAnaliz", "HorizontalAnalysis"),
         {bolum, grup},
         donem,
         olculer({"tutarToplam", "oncekiTutar", "degisimYuzde", "dikeyAktif"}),
         konum(62, 0),
         false,
         {}},
        {metin(dil, "SatisTrendi", "SalesTrend"),
         {donem},
         std::nullopt,
         olculer({"netSatis", "netKar"}),
         konum(26, d),
         true,
         metin(dil, "Net satış ve net kâr", "Net sales and net profit")},
    };

    const auto deger = [&](std::string hucre, std::string yazi, bool kalin) {
        PanoHucresi h;
        h.hucre = std::move(hucre);
        h.deger = std::move(yazi);
        h.kalin = kalin;
        k.hucreler.push_back(std::move(h));
    };
    // The company name and the dash appear only when the name is not empty.
    deger("A2",
          (firma.empty() ? "" : firma + " — ") +
              metin(dil, "Finansal analiz", "Financial analysis"),
          true);
    deger("A3",
          metin(dil,
                "Bilgilendirme amaçlıdır; mali müşavirlik, vergi ya da yatırım tavsiyesi "
                "değildir.",
                "For information only; not accounting, tax or investment advice."),
          false);
    // A4 reports how many tables, relationships and measures the model holds.
    const std::string t = std::to_string(model.tablolar.size());
    const std::string r = std::to_string(model.iliskiler.size());
    const std::string m = std::to_string(model.olculer.size());
    deger("A4",
          dil == Dil::en
              ? "Data Model: " + t + " tables · " + r + " relationships · " + m +
                    " DAX measures — to see it: Power Pivot → Manage (Diagram View shows "
                    "relationships). The \"Queries\" pane lists Power Query only."
              : "Veri Modeli: " + t + " tablo · " + r + " ilişki · " + m +
                    " DAX ölçüsü — görmek için: Power Pivot → Yönet (Diyagram Görünümü ilişkileri "
                    "gösterir). \"Sorgular\" bölmesi yalnız Power Query'yi listeler.",
          false);
    // The key figures are written only when at least one period exists. Their names go in row 6
    // and the values for the last period in row 7. With two periods, the prior period's label goes
    // in A9 and its values in row 10, all across columns A–H.
    if (n > 0) {
        const std::array<std::pair<const char*, const char*>, 8> anahtar = {
            {{"toplamAktif", "para"},
             {"ozkaynak", "para"},
             {"netSatis", "para"},
             {"netKar", "para"},
             {"cariOran", "ondalik"},
             {"borcOzkaynak", "ondalik"},
             {"roe", "yuzde"},
             {"nakitDonusum", "ondalik"}}};
        // Writes one measure cell per key figure, in columns A to H of the given row, each
        // filtered to the named period.
        const auto satirYaz = [&](int satir, const std::string& donemAdi) {
            for (std::size_t i = 0; i < anahtar.size(); ++i) {
                PanoHucresi h;
                h.hucre = adres(i, satir);
                h.olcu = std::string(olcuAdi(anahtar[i].first, dil));
                h.filtreler.push_back({donem[0], donem[1], donemAdi});
                h.bicim = anahtar[i].second;
                k.hucreler.push_back(std::move(h));
            }
        };
        deger("A5", metin(dil, "Dönem: ", "Period: ") + model.donemler.back().ad, true);
        for (std::size_t i = 0; i < anahtar.size(); ++i)
            deger(adres(i, 6), std::string(olcuAdi(anahtar[i].first, dil)), true);
        satirYaz(7, model.donemler.back().ad);
        if (n >= 2) {
            const std::string& q = model.donemler[model.donemler.size() - 2].ad;
            deger("A9", metin(dil, "Önceki: ", "Prior: ") + q, false);
            satirYaz(10, q);
        }
    }
    // The block cells are moved after the dashboard cells; bloklar is not read again afterward.
    for (PanoHucresi& h : bloklar.hucreler)
        k.hucreler.push_back(std::move(h));

    // The period slicer has an empty pivot list. The section slicer is tied by name to the pivots
    // at positions 0, 1 and 4.
    k.dilimleyiciler = {{donem, metin(dil, "Dönem", "Period"), {}, 1},
                        {bolum,
                         metin(dil, "Bölüm", "Section"),
                         {k.pivotlar[0].ad, k.pivotlar[1].ad, k.pivotlar[4].ad},
                         1}};
    // The timeline uses the period table's date column and is added only when there are at least
    // two periods.
    if (n >= 2)
        k.zamanCizelgeleri.push_back(
            {{ad("donem", dil), ad("tarih", dil)}, metin(dil, "Dönem tarihi", "Period date")});
    return k;
}

} // namespace dengemat
