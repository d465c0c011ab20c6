// The analysis model on the command line:
//   `dengemat model FILE... [--dil tr|en] [--json]` prints the model: tables
//   with their rows, relationships, periods and the measure catalog;
//   `dengemat olcu FILE... [--dil] [--olcu ID]... [--suzgec 'Tablo[Sütun]=a|b']...
//   [--her-donem] [--json]` evaluates measures (all without --olcu) under the
//   filters, once or per period: {id, ad, deger, hata} each;
//   `--ek-tablo T.json` (both verbs) adds user tables: one table object or an
//   array of them, as the company data holds them;
//   `dengemat olcu-sina FILE... --ek-tablo T.json --tablo T --ad AD --dax METIN
//   [--dil] [--json]` tries a user's measure on a user table as the table's
//   panel does: {basari, mesaj}; exit 1 when it fails;
//   `dengemat dax-cevir tr|en METIN` translates a DAX text's model names.
// No FILE means a company without periods.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/hata.h"
#include "excel/analiz_modeli.h"

namespace dengemat {

struct ModelFiiliSecenekleri {
    bool json = false;
    std::string dil;
    std::vector<std::string> olcular;    // ids; empty: every measure
    std::vector<std::string> suzgecler;  // "Tablo[Sütun]=a|b"
    std::vector<std::string> ekTablolar; // user-table JSON files
    bool herDonem = false;
    std::string tablo, ad, dax; // olcu-sina
};

// The periods of the files (none without files); left-out rows are listed
// on `err`.
[[nodiscard]] Sonuc<std::vector<Donem>> donemleriOku(const std::vector<std::string>& dosyalar,
                                                     bool jsonCikti, std::ostream& err);
// The user tables of the JSON files: each holds one table object or an
// array of them, as the company data keeps them.
[[nodiscard]] Sonuc<nlohmann::json> ekTabloDosyalariOku(const std::vector<std::string>& yollar);

// The analysis model of the period files (none: no periods) in `dil`, with
// the user tables of the JSON files; left-out rows are listed on `err`.
[[nodiscard]] Sonuc<AnalizModeli> analizModeliOku(const std::vector<std::string>& dosyalar,
                                                  const std::string& dil,
                                                  const std::vector<std::string>& ekTablolar,
                                                  bool jsonCikti, std::ostream& err);

int fiilModel(const std::vector<std::string>& dosyalar, const ModelFiiliSecenekleri& s,
              std::ostream& out, std::ostream& err);
int fiilOlcu(const std::vector<std::string>& dosyalar, const ModelFiiliSecenekleri& s,
             std::ostream& out, std::ostream& err);
int fiilOlcuSina(const std::vector<std::string>& dosyalar, const ModelFiiliSecenekleri& s,
                 std::ostream& out, std::ostream& err);
int fiilDaxCevir(const std::string& dil, const std::string& metin, std::ostream& out,
                 std::ostream& err);

} // namespace dengemat
