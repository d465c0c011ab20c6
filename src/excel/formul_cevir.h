// Worksheet formulas written the Turkish way (Turkish function names, ";"
// between arguments, "," in numbers) turned into the English notation a
// workbook stores.
#pragma once

#include <string>
#include <string_view>

namespace dengemat {

// Quoted texts ("..." with "" inside, '...') are copied as they are. A word
// followed by "(" that names a Turkish function becomes its English name;
// DOĞRU and YANLIŞ not followed by "(" become TRUE and FALSE. Only when ";"
// stands outside quoted text is the formula Turkish-separated: then ";"
// becomes "," and a "," between two digits becomes ".".
[[nodiscard]] std::string formulCevir(std::string_view formul);

} // namespace dengemat
