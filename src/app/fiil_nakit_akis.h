// `dengemat nakit-akis FILE... [--onceki AD --simdiki AD] [--dil tr|en]
// [--json]`: the cash-flow statement between two periods of the files read
// as `analiz` reads them. Without a pair, the last period closes and its
// prior period opens.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace dengemat {

struct NakitAkisSecenekleri {
    bool json = false;
    std::string dil;                   // "tr" (default) or "en"
    std::optional<std::string> onceki; // opening period, by name or id
    std::optional<std::string> simdiki;
};

// Prints the statement (JSON with the record member names, or a table) and
// returns 0; bad input or no pair prints one bilingual line and returns 2.
int fiilNakitAkis(const std::vector<std::string>& dosyalar, const NakitAkisSecenekleri& secenek,
                  std::ostream& out, std::ostream& err);

} // namespace dengemat
