/*
 * Turns an errno code, or the text the C library gives for one, into a Turkish and English pair
 * when the code is in the table below. Anything else passes through as the library's own text.
 */
#include "session/sistem_nedeni.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

namespace dengemat {
namespace {

struct Neden {
    int kod;
    const char* tr;
    const char* en;
};

constexpr std::array kNedenler{
    Neden{ENOENT, "Böyle bir dosya ya da klasör yok", "No such file or folder"},
    Neden{EACCES, "Erişim izni yok", "Permission denied"},
    Neden{EPERM, "Bu işleme izin verilmiyor", "Operation not permitted"},
    Neden{EROFS, "Disk yalnızca okunabilir", "The disk is read-only"},
    Neden{ENOSPC, "Diskte yer kalmadı", "No space left on the disk"},
    Neden{EDQUOT, "Disk kotası doldu", "Disk quota exceeded"},
    Neden{ENOTDIR, "Yolun bir parçası klasör değil", "A part of the path is not a folder"},
    Neden{EISDIR, "Bu bir klasör, dosya değil", "This is a folder, not a file"},
    Neden{ENAMETOOLONG, "Dosya adı çok uzun", "The file name is too long"},
    Neden{EFBIG, "Dosya çok büyük", "The file is too large"},
    Neden{EIO, "Disk okunurken ya da yazılırken hata oldu", "The disk failed to read or write"},
};

// For example EACCES gives "Erişim izni yok / Permission denied".
std::string cift(const Neden& n) {
    return std::string(n.tr) + " / " + n.en;
}

} // namespace

std::string sistemNedeni(int kod) {
    for (const Neden& n : kNedenler)
        if (n.kod == kod) return cift(n);
    // Codes not in the table get strerror's text, in the library's current language.
    return std::strerror(kod);
}

// Only a message equal to the whole strerror text of a code in the table is translated; a message
// with a path added to it comes back unchanged.
std::string sistemNedeni(std::string_view mesaj) {
    for (const Neden& n : kNedenler)
        if (mesaj == std::strerror(n.kod)) return cift(n);
    return std::string(mesaj);
}

} // namespace dengemat
