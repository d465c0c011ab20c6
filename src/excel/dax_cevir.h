// Translating a DAX text between the model's two languages: the base
// tables' names, their column names and the catalog's measure names, and
// the label values compared with a label column (Taraf, GT Grup, ...).
// Other names, string literals and comments are left as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "workspace/dil.h"

namespace dengemat {

[[nodiscard]] std::string daxCevir(std::string_view dax, Dil hedef);

// A base table's name (either language) in the target language; none for
// any other name.
[[nodiscard]] std::optional<std::string> tabloAdiCevir(std::string_view ad, Dil hedef);
// A base column's name (either language) in the target language; none for
// any other name.
[[nodiscard]] std::optional<std::string> sutunAdiCevir(std::string_view ad, Dil hedef);

} // namespace dengemat
