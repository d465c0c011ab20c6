// The two interface languages. Every user-visible text exists in both.
#pragma once

#include <string_view>

namespace dengemat {

enum class Dil { tr, en };

// Setting text to language: "en" is English, anything else Turkish (the default).
[[nodiscard]] constexpr Dil dilOku(std::string_view ad) {
    return ad == "en" ? Dil::en : Dil::tr;
}

} // namespace dengemat
