// A trial-balance file on disk read into a period, for the verbs.
#pragma once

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

// Any importable file (spreadsheet or text) through sheet choice, detection
// and mapping; fails when no row could be read.
[[nodiscard]] Sonuc<Donem> mizanDosyasindanDonem(const std::string& yol);

} // namespace dengemat
