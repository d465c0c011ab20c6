// The DAX operators over values, with the blank rules:
// - blank + blank, blank - blank, -blank, and * or / with a blank give
//   blank; one blank in + or - counts as 0;
// - "=" and "<>" take blank as equal to blank, 0, "" and FALSE (so
//   1 = BLANK() is false);
// - "/" by zero and "^" with a result that is not finite give blank.
// "&&" and "||" are left to the evaluator, which skips the right side when
// it can.
#pragma once

#include "formula/dax/agac.h"
#include "formula/dax/deger.h"

namespace dengemat::dax {

// Any binary operator but "&&" and "||" (for which it evaluates both).
[[nodiscard]] DaxDeger ikiliIslem(IkiliIslec islec, const DaxDeger& sol, const DaxDeger& sag);

// -x or NOT x.
[[nodiscard]] DaxDeger tekliIslem(TekliIslec islec, const DaxDeger& deger);

// "=": the equality above; also used by SWITCH.
[[nodiscard]] bool daxEsit(const DaxDeger& sol, const DaxDeger& sag);

// Ordering: numerically when both read as finite numbers (blank as 0),
// otherwise the text forms by Turkish collation. Negative, 0 or positive.
[[nodiscard]] int daxKarsilastir(const DaxDeger& sol, const DaxDeger& sag);

} // namespace dengemat::dax
