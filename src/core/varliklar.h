// Front-end files compiled into the executable.
#pragma once

#include <span>
#include <string_view>

namespace dengemat {

struct Varlik {
    std::string_view yol; // "/index.html"
    std::string_view tur; // Content-Type
    std::string_view icerik;
};

// The assets built into this executable (generated at build time).
std::span<const Varlik> gomuluVarliklar();

// "/" means "/index.html"; query and fragment are ignored. Null if missing.
const Varlik* varlikBul(std::span<const Varlik> varliklar, std::string_view hedef);

} // namespace dengemat
