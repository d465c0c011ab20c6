// Limits on what the file readers accept. A file over a limit is refused with
// an error naming it; nothing is cut off silently, since a trial balance with
// rows quietly missing would still look like a trial balance.
#pragma once

#include <cstddef>

namespace dengemat::sinir {

// Largest file read into memory. A 100,000-row trial balance exported as CSV
// is about 10 MB; four times the largest real export we have seen, with room
// for UTF-16 doubling every byte.
inline constexpr std::size_t kDosyaBaytlari = 64u * 1024u * 1024u;

// Rows of one sheet: a worksheet holds at most 1,048,576 rows, so no genuine
// export has more.
inline constexpr std::size_t kSatirlar = 1'048'576;

// Cells in one row: a worksheet's last column is XFD, 16,384. Binary junk
// split at every comma would otherwise give rows of millions of cells.
inline constexpr std::size_t kSutunlar = 16'384;

// Part of a text file looked at for control characters when deciding whether
// it is text at all; the first few kilobytes tell binary from text.
inline constexpr std::size_t kMetinYoklamaKarakterleri = 8192;

} // namespace dengemat::sinir
