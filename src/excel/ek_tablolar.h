// User tables in the analysis model: read from the company data, given
// their automatic measures, and added to the model with their ticked links
// and their measures under names that clash with nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "excel/analiz_modeli.h"

namespace dengemat {

struct EkTabloSutunu {
    std::string ad;
    std::string tur; // metin, sayi, tarih
};

struct EkTabloIliskisi {
    std::string kaynakSutun;
    std::string hedefTablo;
    std::string hedefSutun;
    std::string yon; // ekCok: this table is the many side; ekBir: the one side
    bool onayli = false;
};

struct EkTabloOlcusu {
    std::string ad;
    std::string dax;
    std::string bicim; // para, sayi, yuzde
    bool otomatik = false;
};

struct EkTablo {
    std::string ad;
    std::vector<EkTabloSutunu> sutunlar;
    std::vector<std::vector<ModelHucresi>> satirlar; // each as long as sutunlar
    std::vector<EkTabloIliskisi> iliskiler;
    std::vector<EkTabloOlcusu> olculer;
};

// The company data's user tables. A member of the wrong kind is read as
// absent; a table without a name is left out; rows are cut or padded to the
// columns.
[[nodiscard]] std::vector<EkTablo> ekTablolarOku(const nlohmann::json& ekTablolar);

// A column name that names an identifier (a code, a tax number, an id):
// such a column is text and gets no automatic sum.
[[nodiscard]] bool kimlikGibiAd(std::string_view ad);

// "Toplam c" (SUM) for every number column not named like an identifier,
// then "T Satır Sayısı" (COUNTROWS).
[[nodiscard]] std::vector<EkTabloOlcusu> otomatikOlculer(const EkTablo& tablo);

// Adds the tables whose names are new and that have columns, the ticked
// links whose ends exist (the first between two tables), and the automatic
// and user-written measures, renamed "N (T)", "N (T 2)", ... on a clash.
[[nodiscard]] AnalizModeli ekTablolariEkle(AnalizModeli model,
                                           const std::vector<EkTablo>& tablolar);

} // namespace dengemat
