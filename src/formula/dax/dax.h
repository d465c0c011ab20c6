// Evaluating a DAX text over a model: the entry points of the evaluator.
//
// Each call parses the text afresh and starts from an empty scope (no
// filters, no row context, no variables). Calls never throw; any failure —
// a parse error, an evaluation error, a spent budget — comes back as the
// "DAX: " message. Many threads may evaluate over one model at once: an
// evaluation keeps all its state to itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formula/dax/butce.h"
#include "formula/dax/deger.h"
#include "formula/dax/model.h"

namespace dengemat::dax {

struct DaxSkalerSonuc {
    // A table result gives its row count. Never a table value.
    DaxDeger value;
    std::optional<std::string> error; // set: value is blank and means nothing
};

struct DaxTabloSonuc {
    std::vector<std::string> columns;
    std::vector<DaxSatir> rows; // each as long as columns
    std::optional<std::string> error;
};

[[nodiscard]] DaxSkalerSonuc evalDax(std::string_view dax, const DaxModel& model,
                                     const DaxButce& butce = {});

// For a table expression; a scalar result is the error
// "DAX: ifade tablo döndürmedi (skaler sonuç için evalDax kullanın)".
[[nodiscard]] DaxTabloSonuc evalDaxTable(std::string_view dax, const DaxModel& model,
                                         const DaxButce& butce = {});

} // namespace dengemat::dax
