// Names in a workbook: column letters and the export's file name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "workspace/dil.h"
#include "workspace/kayitlar.h"

namespace dengemat {

// 0 -> "A", 25 -> "Z", 26 -> "AA".
[[nodiscard]] std::string harf(std::size_t sutun);

// "<company>_FinansalAnaliz_<latest period>.xlsx" ("FinancialAnalysis" in
// English); "Firma" / "Company" for an empty company name. Every run of
// \ / : * ? " < > | becomes one blank and both parts are trimmed; the
// period's "/" become "-" first, so no name can steer the path.
[[nodiscard]] std::string excelDosyaAdi(std::string_view firma, const std::vector<Donem>& donemler,
                                        Dil dil);

} // namespace dengemat
