// Identifiers of companies and periods.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace dengemat {

// Fills the span with random bytes. The domain draws no randomness itself;
// the caller passes its source (the system generator in the program, a fixed
// sequence in tests).
using RastgeleDoldur = std::function<void(std::span<std::uint8_t>)>;

// A random version-4 UUID text, lower-case hexadecimal: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
[[nodiscard]] std::string yeniKimlik(const RastgeleDoldur& rastgele);

} // namespace dengemat
