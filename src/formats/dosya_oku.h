// Reading an imported file into sheets of raw cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/hata.h"
#include "formats/hucre.h"

namespace dengemat {

// A text file (.csv, .txt, .tsv) as one sheet named after the file: decoded
// by metinCoz, split by csvBol; an empty cell becomes none, every other cell
// stays text. Fails, with "tr / en: detail", for an empty file, a file over
// the size, row or column limits, and bytes that are not text at all (NUL
// characters, or many control characters near the start).
[[nodiscard]] Sonuc<Sayfa> metinDosyasiOku(std::string_view dosyaAdi, std::string_view baytlar);

// Any imported file as its sheets, by its extension: text files as above,
// .xlsx/.xlsm, .ods and .xls through their readers. Another extension gets
// an error asking for CSV or text; a reader's error names what was wrong.
[[nodiscard]] Sonuc<std::vector<Sayfa>> dosyaSayfalariOku(std::string_view dosyaAdi,
                                                          std::string_view baytlar);

} // namespace dengemat
