// `dengemat uyarilar FILE... [--dil tr|en] [--json]`: the early warnings
// across the periods of the files, and the list of the largest changes.
// `dengemat pano FILE... [--aktif AD] [--dil tr|en] [--json]`: the
// dashboard summary of one period (the last by default). Files are read as
// `analiz` reads them.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace dengemat {

struct PanoSecenekleri {
    bool json = false;
    std::string dil;                  // "tr" (default) or "en"
    std::optional<std::string> aktif; // by id or name; `pano` only
};

// Print JSON with the record member names, or a readable table, and return
// 0; bad input prints one bilingual line on `err` and returns 2.
int fiilUyarilar(const std::vector<std::string>& dosyalar, const PanoSecenekleri& secenek,
                 std::ostream& out, std::ostream& err);
int fiilPano(const std::vector<std::string>& dosyalar, const PanoSecenekleri& secenek,
             std::ostream& out, std::ostream& err);

} // namespace dengemat
