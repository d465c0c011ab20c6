// Building trial-balance rows from a mapped table.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "import/baslik.h"
#include "import/mizan_semasi.h"
#include "workspace/kayitlar.h"

namespace dengemat {

struct SatirHatasi {
    std::size_t satir = 0; // one-based sheet row
    IkiDilliMetin neden;

    bool operator==(const SatirHatasi&) const = default;
};

struct KurulanSatirlar {
    std::vector<MizanSatiri> satirlar;
    std::vector<SatirHatasi> hatalar;
};

// One MizanSatiri per data row with a code. The balance comes from the debit
// and credit balance columns when either is mapped, else the single balance
// column (its own side marker first, then the side column), else debit minus
// credit; a code cell "120.01 Alıcılar" gives the code and, without a name,
// the name. A row is an error, not a row, when it has no balance, the
// balance is not finite, or a mapped amount cell holds something that does
// not read as an amount (reading it as 0 would hide the loss), or a mapped
// cell is a formula saved without its result, or the side column holds a
// word no rule reads. satirOfseti is the index of the first data row in the
// sheet. With the sheet given, a numeric code takes the text its number
// format shows and errors carry the sheet's own row numbers. Never fails.
[[nodiscard]] KurulanSatirlar satirlariKur(std::span<const HucreSatiri> satirlar,
                                           const Esleme& esleme, std::size_t satirOfseti,
                                           const Sayfa* sayfa = nullptr);

} // namespace dengemat
