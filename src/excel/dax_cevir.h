// Translating a DAX text between the model's two languages: the base
// tables' names, their column names and the catalog's measure names, and
// the label values compared with a label column (Taraf, GT Grup, ...).
// Other names, string literals and comments are left as written.
#pragma once

#include <string>
#include <string_view>

#include "workspace/dil.h"

namespace dengemat {

[[nodiscard]] std::string daxCevir(std::string_view dax, Dil hedef);

} // namespace dengemat
