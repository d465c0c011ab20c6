// Texts the screens show, made once here in both languages so the front end
// formats no number or date itself.
#pragma once

#include "workspace/dil.h"
#include "workspace/kayitlar.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <string_view>

namespace dengemat {

[[nodiscard]] nlohmann::json iki(const IkiDilliMetin& m);

// {"tr": "31.12.2024", "en": "2024-12-31"}.
[[nodiscard]] nlohmann::json tarihCifti(std::string_view iso);

// A UTC time stamp, or a file time, in local time to the minute.
[[nodiscard]] nlohmann::json zamanCifti(std::string_view damga);
[[nodiscard]] nlohmann::json zamanCifti(std::chrono::system_clock::time_point an);

// A count or plain number with grouping: "5.000" / "5,000".
[[nodiscard]] nlohmann::json sayiCifti(double x, int ondalik = 0);

// A share 0..1 as a whole percentage: "%94" / "94%".
[[nodiscard]] nlohmann::json yuzdeCifti(double oran);

} // namespace dengemat
