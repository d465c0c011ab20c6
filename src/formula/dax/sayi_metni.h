// The text form of a DAX number: the shortest text that reads back as the
// same double. The formula layer keeps its own copy of this rule so that it
// does not depend on the workspace module.
#pragma once

#include <string>

namespace dengemat::dax {

// "0" for both zeros, "NaN", "Infinity", "-Infinity"; otherwise the shortest
// round-trip form ("0.1", "1e+21", "-2.5").
[[nodiscard]] std::string daxSayiMetni(double x);

} // namespace dengemat::dax
