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

// Unpacked size of one workbook part (a sheet's XML, the shared strings). A
// 100,000-row sheet is a few tens of megabytes of XML. The cap applies to
// what comes out, not the size an entry declares, so a small hostile
// archive (a zip bomb) stops here; with the cell cap below it keeps a
// reader under 300 MB whatever the part holds.
inline constexpr std::size_t kParcaBaytlari = 128u * 1024u * 1024u;

// Entries in a workbook archive: a workbook has a part per sheet and a few
// more; ten thousand entries means a crafted file.
inline constexpr std::size_t kArsivGirdileri = 10'000;

// Cells held across a workbook's sheets, gaps before a row's last value
// included: a 150,000-row trial balance twenty columns wide, or the largest
// period (500,000 rows) in six. An ods file repeats a cell or row by a
// count, so a few bytes could otherwise ask for billions of cells; and at
// some 40 bytes a cell this keeps a reader under 300 MB.
inline constexpr std::size_t kHucreler = 3'145'728;

// Merged ranges in one sheet: a report merges its title and header cells,
// a few dozen ranges; a hundred thousand means a crafted file.
inline constexpr std::size_t kBirlesikAraliklar = 100'000;

// Bytes of text across a workbook's cells once shared strings and repeats
// are expanded: as much as the largest file read. One long shared string
// referenced from every cell would otherwise be copied into each.
inline constexpr std::size_t kMetinBaytlari = kDosyaBaytlari;

// Bytes of one cell's text: a worksheet cell holds at most 32,767
// characters, of at most four UTF-8 bytes. An ods space run (text:s) gives
// its length as a count.
inline constexpr std::size_t kHucreMetniBaytlari = 32'767u * 4u;

// Part of a text file looked at for control characters when deciding whether
// it is text at all; the first few kilobytes tell binary from text.
inline constexpr std::size_t kMetinYoklamaKarakterleri = 8192;

} // namespace dengemat::sinir
