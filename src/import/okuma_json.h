// What the import found, as JSON: the detection for the command line and the
// screens, and the saved mappings as the interface store keeps them.
#pragma once

#include <nlohmann/json.hpp>

#include <vector>

#include "import/esleme_motoru.h"
#include "import/sayfa_okuma.h"

namespace dengemat {

// {"kod": 0, "ad": 1, ...}
[[nodiscard]] nlohmann::json eslemeJsona(const Esleme& esleme);

// The detection of one sheet: program, layout, agreement, confidence, notes,
// evidence, the engine's suggestions and what is missing.
[[nodiscard]] nlohmann::json tespitJsona(const SayfaOkumasi& okuma, const std::string& sayfaAdi);

[[nodiscard]] nlohmann::json kayitliEslemelerJsona(const std::vector<KayitliEsleme>& eslemeler);
// Entries of the wrong shape are left out rather than failing the import:
// a damaged entry must not stop every later file from being read.
[[nodiscard]] std::vector<KayitliEsleme> kayitliEslemelerJsondan(const nlohmann::json& belge);

} // namespace dengemat
