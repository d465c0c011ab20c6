// A DAX model written as JSON, the form the command line and test files
// use:
//   {"tables": [{"name": "T", "columns": ["a", "b"], "rows": [[1, "x"], ...]}],
//    "relationships": [{"fromTable", "fromColumn", "toTable", "toColumn",
//                       "active": true, "crossFilter": "single|both|none"}],
//    "measures": [{"name": "M", "dax": "SUM(T[a])"}]}
// Cells are null (blank), numbers, texts or booleans.
#pragma once

#include <nlohmann/json.hpp>

#include "base/hata.h"
#include "formula/dax/deger.h"
#include "formula/dax/model.h"

namespace dengemat::dax {

// Fails naming the member that is missing or of the wrong kind.
[[nodiscard]] Sonuc<DaxModelTanimi> daxModelTanimiOku(const nlohmann::json& belge);

// A value as JSON: blank null, numbers (whole ones as integers; not finite:
// null), texts, booleans;
// a table value gives its row count.
[[nodiscard]] nlohmann::json daxDegerJson(const DaxDeger& deger);

} // namespace dengemat::dax
