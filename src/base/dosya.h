// Whole-file reading and crash-safe replacement of files.
//
// Every file the program writes (company files, backups, workbooks, reports)
// goes through `dosyaYazAtomik`, so a crash or a full disk never leaves a
// half-written file where a good one stood.
#pragma once

#include "base/hata.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace dengemat {

// Reads the whole file. On failure the error is the bare system message
// ("No such file or directory"); callers prefix the path as they need.
Sonuc<std::string> dosyaOku(const std::filesystem::path& yol);

// Reads a regular file of at most `azami` bytes. Anything else (a folder, a
// device such as /dev/zero, a FIFO, which would block) is refused without
// reading, as is a file over the limit, even one that grows while read.
// The error's detail is always "<path>: <the system's message>", under "Dosya
// bulunamadı / File not found", "Dosya okunamadı / Could not read the file"
// or "Dosya çok büyük / The file is too large".
Sonuc<std::string> normalDosyaOku(const std::filesystem::path& yol, std::size_t azami);

// Writes `icerik` to a temporary file in the target's folder, flushes it to
// disk, then renames it over the target. The target is either the old file
// or the complete new one, never a mix, and readable by the user alone
// (0600). Missing parent folders are not
// created here. On failure the temporary file is removed and the error is the
// bare system message.
Durum dosyaYazAtomik(const std::filesystem::path& yol, std::string_view icerik);

// Creates the file with `icerik` and mode `kip` unless a file of that name
// exists, in which case nothing is written and the answer is false. The
// bytes reach the disk under a temporary name first and are then linked into
// place, so the file is either absent or complete and never replaced.
Sonuc<bool> dosyaYoksaOlustur(const std::filesystem::path& yol, std::string_view icerik,
                              unsigned kip);

// Renames without ever replacing an existing target (fails with EEXIST).
// Errors are the bare system message.
Durum tasiUzerineYazmadan(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);

} // namespace dengemat
