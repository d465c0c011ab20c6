// The one text form of a number that every part writes where a number is
// shown plainly or used as a key: the shortest text that reads back to the
// same double.
#pragma once

#include <string>

namespace dengemat {

// "0.1", "1e+21", "-2.5"; "0" for both zeros, "NaN", "Infinity" and
// "-Infinity" for the others.
[[nodiscard]] std::string sayiMetni(double x);

} // namespace dengemat
