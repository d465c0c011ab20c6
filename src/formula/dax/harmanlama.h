// Order of texts for the DAX ordering operators: Turkish collation, so
// "ç" sorts after "c" and before "d", and case is a lesser difference.
#pragma once

#include <string_view>

namespace dengemat::dax {

// Negative, zero or positive as sol sorts before, with or after sag. Safe
// to call from many threads at once.
[[nodiscard]] int metinKarsilastir(std::string_view sol, std::string_view sag);

} // namespace dengemat::dax
