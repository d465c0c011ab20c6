// Account-code rules: one written form for any separator style, and the main
// account a code belongs to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "workspace/kayitlar.h"

namespace dengemat {

// Every run of white space, ".", "-", "_", "/" and "," becomes one dot, with
// no dot at either end: "120 01 003", "120-01-003" and "120.01.003" all give
// "120.01.003".
[[nodiscard]] std::string kodNormalle(std::string_view kod);

// kodNormalle without the dots: "120.01.003" gives "12001003".
[[nodiscard]] std::string kodNoktasiz(std::string_view kod);

// True for a normalised code that can belong to an account: a digit 1-9, then
// digits, optionally followed by dot-and-digits groups.
[[nodiscard]] bool hesapKoduBicimindeMi(std::string_view normalKod);

// The empty mapping table, used when no content patch is enabled.
[[nodiscard]] const HesapEslemeTablosu& bosEslemeTablosu();

// How a normalised code was placed: its main account (none for no account)
// and the dotless length a code needs to be the main account's own row (the
// length of the matching prefix of the mapping table, else 3).
struct AnaHesapEslesmesi {
    std::optional<std::string> ana;
    std::size_t anaUzunlugu = 3;
    bool haric = false; // left out on purpose by the mapping table, not unplaceable
};
[[nodiscard]] AnaHesapEslesmesi anaHesapEslesmesi(std::string_view normalKod,
                                                  const HesapEslemeTablosu& tablo);

// The main-account code of any code as written: the longest matching prefix
// of the mapping table first (an empty target means no account), else the
// first three digits. None for codes with letters, a leading 0, fewer than
// three digits, or a first segment shorter than three digits ("12.001").
[[nodiscard]] std::optional<std::string>
anaHesapKodu(std::string_view kod, const HesapEslemeTablosu& tablo = bosEslemeTablosu());

} // namespace dengemat
