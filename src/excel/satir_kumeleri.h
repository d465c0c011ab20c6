// Row sets marked for the report join the analysis model as one table of
// their evaluated amounts, related to the periods, with one measure; and the
// model's tables as the user-table link finder compares against them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "excel/analiz_modeli.h"
#include "excel/ek_tablolar.h"

namespace dengemat {

// One row of a row set after evaluation.
struct KumeSatiri {
    std::string id;
    IkiDilliMetin etiket;
    std::string tip; // baslik and bosluk rows carry no amount
    bool hatali = false;
    std::map<std::string, std::optional<double>> tutarlar; // by period id
};

struct DegerlenmisKume {
    std::string ad;
    std::optional<std::string> enAd;
    std::vector<KumeSatiri> satirlar; // in the set's order
};

// Adds SatirKumesi / RowSet (set, order, id, item, period, amount rounded to
// kuruş), its relationship to the periods and the measure
// satirKumesiTutar. Unchanged when no row has an amount or a table of that
// name exists.
[[nodiscard]] AnalizModeli satirKumeleriniEkle(AnalizModeli model,
                                               const std::vector<DegerlenmisKume>& kumeler);

// Every table of the model with its columns typed tarih, metin or sayi
// (every number type), dates as their ISO texts; no links or measures.
[[nodiscard]] std::vector<EkTablo> mevcutTablolar(const AnalizModeli& model);

} // namespace dengemat
