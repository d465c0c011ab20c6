// A tree written out as one line, every node in parentheses, so that two
// trees are the same exactly when their lines are: for tests, logs and the
// fuzz target. Not DAX: "1 + 2 * 3" is "(+ 1 (* 2 3))".
//
//   num 1.5            str "a""b" (DAX quoting)   bool TRUE / FALSE
//   varref (var x)     col 'T'[c] (DAX quoting)   measure [m]
//   unary (- x)        binary (&& a b)            call (SUM 'T'[c])
//   let (let ((a 1) (b (var a))) (var b))
#pragma once

#include <string>

#include "formula/dax/agac.h"

namespace dengemat::dax {

[[nodiscard]] std::string yazdir(const DaxIfade& ifade);

} // namespace dengemat::dax
