// The cached results of formula cells in an Excel 97-2003 workbook, which
// FreeXL skips: a cell holding "=C2-D2" would otherwise read as empty; and,
// from the same walk, the number formats, hidden flags and merged ranges
// FreeXL does not report.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/hata.h"
#include "formats/birlesik_hucreler.h"
#include "formats/hucre.h"
#include "formats/sayi_bicimi.h"

namespace dengemat {

// One worksheet's formula results, keyed by Sayfa::gorunenAnahtari(row,
// column) so a row's cells are adjacent. A result is a number, a text, a
// boolean as "TRUE" or "FALSE", or an error as its text ("#DIV/0!"), the way
// the xlsx and ods readers give them; a formula giving an empty text has no
// entry.
struct XlsFormulSayfasi {
    std::string ad; // UTF-8, as FreeXL names the sheet
    std::map<std::uint64_t, HucreDegeri> sonuclar;
    // What FreeXL does not give either: the fixed-digit format of each
    // number cell that has one (by the same key), the hidden flag, and the
    // merged ranges.
    std::map<std::uint64_t, SabitBicim> sabitBicimler = {};
    bool gizli = false;
    std::vector<BirlesikAralik> birlesikler = {};
};

// The workbook's worksheets in their order, read from the file's bytes.
// A BIFF5 workbook (the "Book" stream) gives no sheets when it holds no
// formula, and fails when it does, since its texts are in a code page this
// reader does not decode. Fails with "tr / en: detail" for a container or
// record stream that cannot be followed, a text result without its STRING
// record, and results over the cell or text limits.
[[nodiscard]] Sonuc<std::vector<XlsFormulSayfasi>> xlsFormulSonuclari(std::string_view dosya);

} // namespace dengemat
