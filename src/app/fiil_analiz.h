// `dengemat analiz FILE... [--json] [--dil en] [--donem AD] [--ay N]
// [--ters-bakiye-sinifla]`: reads period documents and trial-balance files,
// analyses every period together (so comparisons and prior periods see each
// other) and prints, per period in period order, the period, its balance
// sheet and its income statement.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/mizan_dosyasi.h"
#include "base/hata.h"
#include "workspace/kayitlar.h"

namespace dengemat {

struct AnalizSecenekleri {
    bool json = false;
    std::string dil;                // "tr" (default) or "en"
    DonemAyari ayar;                // for a single spreadsheet or text file
    bool tersBakiyeSinifla = false; // wrong-side balances on the other side
};

// Reads the periods of every file, in argument order: a period document
// (one period or a JSON array of them) or any file the import reads (see
// dosyaDonemleriOku), whose left-out rows are listed on `err`. A period
// without an id gets "donem-<n>" (its position among all periods read); two
// periods with the same id are refused, as are unreadable, oversized or
// malformed files, and `ayar` with more than one file.
[[nodiscard]] Sonuc<std::vector<Donem>> analizDonemleriOku(const std::vector<std::string>& dosyalar,
                                                           const DonemAyari& ayar,
                                                           std::ostream& err,
                                                           bool jsonCikti = true);

// The verb body. With `json` an array of {"donem": {"id", "ad", "bitis",
// "ay", "kaynak"}, "bilanco": ..., "gelir": ...} (record member names);
// otherwise a readable table in `dil`, with the balance sheet's notes. Bad
// input prints one bilingual line on `err` and returns 2; success returns 0.
int fiilAnaliz(const std::vector<std::string>& dosyalar, const AnalizSecenekleri& secenek,
               std::ostream& out, std::ostream& err);

} // namespace dengemat
