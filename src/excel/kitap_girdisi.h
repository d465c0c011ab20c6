// What a workbook holds, described before any part is written: the model's
// tables, relationships and measures, the dashboard's pivots, cells,
// slicers and timeline, and the statement blocks under the key figures.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "excel/analiz_modeli.h"

namespace dengemat {

using AlanAdi = std::array<std::string, 2>; // table, column

struct PivotTanimi {
    std::string ad;
    std::vector<AlanAdi> satirlar;
    std::optional<AlanAdi> sutun;
    std::vector<std::string> degerler; // measure names
    std::string konum;                 // top-left cell, "A17"
    bool grafik = false;
    std::string grafikBaslik;
};

// A dashboard cell: a value, a worksheet formula, or a measure under
// filters. bicim: genel, metin, tarih, para, tam, ondalik, yuzde.
struct PanoHucresi {
    std::string hucre;
    ModelHucresi deger;
    std::optional<std::string> formul;
    std::optional<std::string> olcu;
    std::vector<std::array<std::string, 3>> filtreler; // table, column, value
    std::optional<std::string> bicim;
    bool kalin = false;
};

struct Dilimleyici {
    AlanAdi alan;
    std::string baslik;
    std::vector<std::string> pivotlar; // empty: every pivot
    int sutunSayisi = 1;
};

struct ZamanCizelgesi {
    AlanAdi alan;
    std::string baslik;
};

struct KitapOlcusu {
    std::string tablo;
    std::string ad;
    std::string dax;
    OlcuBicimi bicim;
};

struct KitapGirdisi {
    std::string dosyaAdi;
    std::string panoAdi;
    Dil pivotDili = Dil::tr;
    std::vector<ModelTablosu> tablolar;
    std::vector<ModelIliskisi> iliskiler;
    std::vector<KitapOlcusu> olculer;
    std::vector<PivotTanimi> pivotlar;
    std::vector<PanoHucresi> hucreler;
    std::vector<Dilimleyici> dilimleyiciler;
    std::vector<ZamanCizelgesi> zamanCizelgeleri;
};

struct RaporBloklari {
    std::vector<PanoHucresi> hucreler;
    int sonSatir = 12;
};

// The income-statement block and the balance-sheet summary from row 13,
// each line a measure cell per period (latest and the one before), with
// change formulas when there are two.
[[nodiscard]] RaporBloklari raporBloklari(const AnalizModeli& model);

[[nodiscard]] KitapGirdisi kitapGirdisi(const AnalizModeli& model, const std::string& firma,
                                        const std::string& dosyaAdi);

} // namespace dengemat
