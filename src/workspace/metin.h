// Text folding and similarity used to match account names and column
// headers written by many different programs.
#pragma once

#include <string>
#include <string_view>

namespace dengemat {

// Lower case by Turkish rules (İ -> i, I -> ı), then ı -> i, then canonical
// decomposition with every combining mark removed (ç -> c, â -> a).
[[nodiscard]] std::string turkceKatla(std::string_view metin);

// Lower case by Turkish rules, ı ş ğ ü ö ç -> i s g u o c, every run of
// characters other than a-z, 0-9, "/" and blank turned into one blank, blanks
// collapsed, trimmed.
[[nodiscard]] std::string baslikNormal(std::string_view metin);

// Share of the words of two account names that agree on their first five
// letters, in 0..1. Used to check that a row placed on an account by position
// really is that account.
[[nodiscard]] double adBenzerligi(std::string_view birinci, std::string_view ikinci);

// Similarity of two column headers in 0..1: the best of word overlap, word
// containment and 0.9 x edit similarity, over baslikNormal texts.
[[nodiscard]] double metinBenzerligi(std::string_view birinci, std::string_view ikinci);

// Levenshtein distance over code points with unit costs.
[[nodiscard]] std::size_t duzenlemeUzakligi(std::u32string_view a, std::u32string_view b);

} // namespace dengemat
