// `dengemat analiz FILE... [--json] [--dil en]`: reads period documents,
// analyses every period together (so comparisons and prior periods see each
// other) and prints, per period in period order, the period, its balance
// sheet and its income statement.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "base/hata.h"
#include "workspace/kayitlar.h"

namespace dengemat {

// Reads the periods of every file, in argument order: each file holds one
// period (a Donem as JSON) or a JSON array of them. A period without `kaynak`
// gets the file's name, one without an id gets "donem-<n>" (its position
// among all periods read); two periods with the same id are refused, as are
// unreadable, oversized or malformed files. The one place to teach the verb
// a new file kind.
[[nodiscard]] Sonuc<std::vector<Donem>>
analizDonemleriOku(const std::vector<std::string>& dosyalar);

// The verb body. With `json` an array of {"donem": {"id", "ad", "bitis",
// "ay", "kaynak"}, "bilanco": ..., "gelir": ...} (record member names);
// otherwise a readable table in `dil` ("tr" or "en"). Bad input prints one
// bilingual line on `err` and returns 2; success returns 0.
int fiilAnaliz(const std::vector<std::string>& dosyalar, bool json, const std::string& dil,
               std::ostream& out, std::ostream& err);

} // namespace dengemat
