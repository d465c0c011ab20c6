// Small helpers the function groups share: argument checks and messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "formula/dax/agac.h"
#include "formula/dax/dax_hatasi.h"
#include "formula/dax/deger.h"

namespace dengemat::dax {

// Fails unless the call has between enAz and enCok arguments.
inline void argumanSayisi(const Call& cagri, std::size_t enAz, std::size_t enCok) {
    const std::size_t n = cagri.args.size();
    if (n >= enAz && n <= enCok) return;
    const std::string aralik = enAz == enCok ? std::to_string(enAz)
                               : enCok == SIZE_MAX
                                   ? "en az " + std::to_string(enAz)
                                   : std::to_string(enAz) + "–" + std::to_string(enCok);
    daxHata("DAX: " + cagri.name + " " + aralik + " argüman bekliyor, " + std::to_string(n) +
            " verildi");
}

// Whether an argument is a Table[Column].
inline bool sutunMu(const DaxIfade& ifade) {
    return std::holds_alternative<Col>(ifade->icerik);
}

// A value as built tables store it: booleans as 1 and 0, tables as blank.
inline DaxDeger saklanan(DaxDeger d) {
    if (d.mantikMi()) return DaxDeger::sayi(d.mantikDegeri() ? 1 : 0);
    if (d.tabloMu()) return DaxDeger::bos();
    return d;
}

// Whether a filter argument is a table expression: its result, a table,
// becomes a table filter (CALCULATE, SUMMARIZECOLUMNS).
[[nodiscard]] bool tabloIfadesiMi(const DaxIfade& ifade);

} // namespace dengemat::dax
