// The paste grid: six text columns a trial balance is typed or pasted into.
// A pasted block whose first row names the grid's columns is placed by those
// names; any other block lands by position from the cell pasted into.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/hata.h"
#include "import/satir_kur.h"

namespace dengemat {

// Code, name, debit, credit, debit balance, credit balance.
inline constexpr std::size_t kIzgaraSutunu = 6;
// Empty rows a fresh grid shows.
inline constexpr std::size_t kIzgaraBosSatiri = 40;
using MizanIzgaraSatiri = std::array<std::string, kIzgaraSutunu>;
using MizanIzgarasi = std::vector<MizanIzgaraSatiri>;

// The column titles, as the grid shows them.
[[nodiscard]] const std::array<std::string_view, kIzgaraSutunu>& izgaraBasliklari();

// The grid after pasting tab-separated text at (satir, sutun); the grid
// grows to hold every pasted row, cells past the last column are dropped.
[[nodiscard]] Sonuc<MizanIzgarasi> izgarayaYapistir(MizanIzgarasi izgara, std::string_view metin,
                                             std::size_t satir, std::size_t sutun);

// Trial-balance rows from the grid: code, name, debit and credit, and the
// balance columns only when some row fills either of them.
[[nodiscard]] KurulanSatirlar izgaraSatirlari(const MizanIzgarasi& izgara);

} // namespace dengemat
