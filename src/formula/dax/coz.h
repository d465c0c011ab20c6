// Reading a DAX text: the one entry point of the language layer.
#pragma once

#include <string_view>

#include "base/hata.h"
#include "formula/dax/agac.h"

namespace dengemat::dax {

// The tree of one DAX expression. Fails, with a "DAX: " message as the
// Hata's whole text (see mesajlar.h), for a text over enUzunMetin characters,
// a token that does not scan, a syntax error, or nesting over enDerinIcIce.
// Never throws for any input; the tree may be shared between threads.
[[nodiscard]] Sonuc<DaxIfade> daxCoz(std::string_view metin);

} // namespace dengemat::dax
