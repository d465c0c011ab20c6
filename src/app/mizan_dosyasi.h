// A trial-balance file on disk read into a period, for the verbs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/hata.h"
#include "import/sayfa_okuma.h"
#include "workspace/kayitlar.h"

namespace dengemat {

// The file's bytes; refuses what is not a regular file or is over the
// readers' size limit before reading it.
[[nodiscard]] Sonuc<std::string> baytlariOku(const std::string& yol);

// The period `satirlar` (the reading's rows, passed apart so a caller done
// with them moves them in rather than copying a hundred thousand rows)
// become: a new id, the end of the month the file name names (else the
// month before this one), named after its end date.
[[nodiscard]] Donem okumadanDonem(const SayfaOkumasi& okuma, std::vector<MizanSatiri> satirlar,
                                  const std::string& kaynak);

// Overrides of the default period of one file, from the command line.
struct DonemAyari {
    std::optional<std::string> ad; // the name; "2025/06" or "2025-06" also sets the end month
    std::optional<int> ay;         // months the income statement covers, 1-12
};

// What a file gave: its periods, and the rows left out with their reasons
// ("Satır 7: ... / Row 7: ...") for the caller to show.
struct DosyaDonemleri {
    std::vector<Donem> donemler;
    std::vector<std::string> uyarilar;
};

// The periods of any importable file: a period document (".json", one
// period or a list), or a spreadsheet or text file read as the import screen
// reads it and named by the same default-period rule, which `ayar`
// overrides. Fails, naming the file, when it cannot be read or gives no row.
[[nodiscard]] Sonuc<DosyaDonemleri> dosyaDonemleriOku(const std::string& yol,
                                                      const DonemAyari& ayar = {});

} // namespace dengemat
