// `dengemat enflasyon FILE... [--aktif AD] [--karsi AD] [--seri yiufe|tufe|tufe2025]
// [--katsayi K] [--ozel-endeks YYYY-MM=DEGER,...] [--dil tr|en] [--json]`: the
// comparison of two periods with the earlier restated by a price index. The
// active period is the last by default, the one compared with the period
// before it. `dengemat endeks [--seri S] [--json]`: the index series the
// program carries, month by month.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace dengemat {

struct EnflasyonFiiliSecenekleri {
    bool json = false;
    std::string dil;
    std::optional<std::string> aktif;
    std::optional<std::string> karsi;
    std::string seri = "yiufe";
    std::optional<std::string> katsayi;  // as typed: "1.25"
    std::vector<std::string> ozelEndeks; // "YYYY-MM=value"
};

// 0 on success; bad input prints one bilingual line on `err` and returns 2.
int fiilEnflasyon(const std::vector<std::string>& dosyalar, const EnflasyonFiiliSecenekleri& s,
                  std::ostream& out, std::ostream& err);
int fiilEndeks(const std::optional<std::string>& seri, bool json, std::ostream& out,
               std::ostream& err);

} // namespace dengemat
