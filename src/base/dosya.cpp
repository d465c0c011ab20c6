/*
 * Wraps POSIX calls for whole-file reads and durable writes. Most failures return the bare
 * strerror text through Hata::sistem, while normalDosyaOku returns bilingual messages prefixed
 * with the path. Tanitici owns each descriptor, so every early return closes it, and hepsiniYaz
 * retries short and interrupted writes. The two writers put the bytes into a hidden temporary file
 * in the target's folder, fsync and close it, move it into place by rename or link, and then fsync
 * the folder; when a step fails, the temporary file is unlinked.
 */
#include "base/dosya.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dengemat {
namespace {

std::string sistemMesaji(int kod) {
    return std::strerror(kod);
}

// Closes a descriptor when it goes out of scope.
class Tanitici {
public:
    explicit Tanitici(int fd) : fd_(fd) {}
    Tanitici(const Tanitici&) = delete;
    Tanitici& operator=(const Tanitici&) = delete;
    // A descriptor of -1 (a failed open, or one already closed by kapat) is not closed.
    ~Tanitici() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int fd() const { return fd_; }
    // Closes now and reports the close error, which on some file systems is
    // the first sign that the data did not reach the disk.
    int kapat() {
        // fd_ is reset whatever close returns, so the destructor never closes the same number a
        // second time.
        const int sonuc = ::close(fd_);
        fd_ = -1;
        return sonuc;
    }

private:
    int fd_;
};

Durum hepsiniYaz(int fd, std::string_view veri) {
    while (!veri.empty()) {
        // write may accept fewer bytes than asked; the loop drops what was written and sends the
        // rest.
        const ssize_t yazilan = ::write(fd, veri.data(), veri.size());
        if (yazilan < 0) {
            // Interrupted by a signal before writing anything: retry with the same data.
            if (errno == EINTR) continue;
            return Hata::sistem(sistemMesaji(errno));
        }
        veri.remove_prefix(static_cast<size_t>(yazilan));
    }
    return basarili();
}

} // namespace

Sonuc<std::string> dosyaOku(const std::filesystem::path& yol) {
    Tanitici dosya(::open(yol.c_str(), O_RDONLY | O_CLOEXEC));
    if (dosya.fd() < 0) return Hata::sistem(sistemMesaji(errno));
    std::string icerik;
    // Reads in 64 KiB chunks on the stack; the string grows as needed, with no size limit here.
    char parca[1 << 16];
    for (;;) {
        const ssize_t okunan = ::read(dosya.fd(), parca, sizeof parca);
        if (okunan < 0) {
            if (errno == EINTR) continue;
            return Hata::sistem(sistemMesaji(errno));
        }
        // A read of 0 means end of file.
        if (okunan == 0) break;
        icerik.append(parca, static_cast<size_t>(okunan));
    }
    return icerik;
}

Sonuc<std::string> normalDosyaOku(const std::filesystem::path& yol, std::size_t azami) {
    // Every detail is "<path>: <what the system would say>".
    const auto hata = [&](const char* tr, const char* en, const std::string& neden) {
        return Hata{tr, en, yol.string() + ": " + neden};
    };
    const auto okunamadi = [&](const std::string& neden) {
        return hata("Dosya okunamadı", "Could not read the file", neden);
    };
    const auto cokBuyuk = [&](const std::string& boyut) {
        return hata("Dosya çok büyük", "The file is too large",
                    sistemMesaji(EFBIG) + " (" + boyut + " > " + std::to_string(azami) + ")");
    };
    // Non-blocking, so opening a FIFO returns at once; the type is judged on
    // the descriptor, so a swapped path cannot slip anything else in.
    Tanitici dosya(::open(yol.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (dosya.fd() < 0) {
        if (errno == ENOENT)
            return hata("Dosya bulunamadı", "File not found", sistemMesaji(ENOENT));
        return okunamadi(sistemMesaji(errno));
    }
    struct stat bilgi {};
    if (::fstat(dosya.fd(), &bilgi) != 0) return okunamadi(sistemMesaji(errno));
    if (!S_ISREG(bilgi.st_mode)) return okunamadi("normal bir dosya değil / not a regular file");
    const auto boyut = static_cast<std::uintmax_t>(bilgi.st_size);
    // The size from fstat is checked first, so a file that is already too large is refused without
    // allocating or reading.
    if (boyut > azami) return cokBuyuk(std::to_string(boyut));
    // One allocation of the size seen, one byte more so the end shows
    // without regrowing; a file that grew is still read within the limit.
    std::string icerik(static_cast<std::size_t>(boyut) + 1, '\0');
    std::size_t dolu = 0;
    for (;;) {
        // The buffer is full, so the file grew or the spare byte was reached. Past the limit the
        // read is refused; otherwise the buffer doubles, capped at azami+1 so that one byte too
        // many can still be seen. For example, with azami 100 and a 10-byte file the buffer is 11;
        // if 11 bytes arrive it grows to 22, 44, 88 and then 101, and filling 101 (more than 100)
        // fails.
        if (dolu == icerik.size()) {
            if (dolu > azami) return cokBuyuk(std::to_string(dolu) + "+");
            icerik.resize(std::min(icerik.size() * 2, azami + 1));
        }
        const ssize_t okunan = ::read(dosya.fd(), icerik.data() + dolu, icerik.size() - dolu);
        if (okunan < 0) {
            if (errno == EINTR) continue;
            return okunamadi(sistemMesaji(errno));
        }
        if (okunan == 0) break;
        dolu += static_cast<std::size_t>(okunan);
    }
    // Drops the spare byte and any growth that was not filled.
    icerik.resize(dolu);
    return icerik;
}

Durum dosyaYazAtomik(const std::filesystem::path& yol, std::string_view icerik) {
    // The temporary file lives in the target's folder, so the rename stays on one file system and
    // replaces the target in one step.
    const std::filesystem::path klasor =
        yol.has_parent_path() ? yol.parent_path() : std::filesystem::path(".");
    std::string sablon =
        (klasor / std::string(".").append(yol.filename().string()).append(".yaziliyor-XXXXXX"))
            .string();
    // mkostemp replaces the six X's with a unique name and creates the file exclusively.
    Tanitici gecici(::mkostemp(sablon.data(), O_CLOEXEC));
    if (gecici.fd() < 0) return Hata::sistem(sistemMesaji(errno));

    auto birak = [&](int kod) {
        ::unlink(sablon.c_str());
        return Hata::sistem(sistemMesaji(kod));
    };
    // Company files, backups and workbooks hold names and amounts: only the
    // user may read them (mkstemp's 0600), whatever an older copy allowed.
    if (::fchmod(gecici.fd(), 0600) != 0) return birak(errno);
    if (auto yazim = hepsiniYaz(gecici.fd(), icerik); !yazim) {
        ::unlink(sablon.c_str());
        return yazim.hata();
    }
    // The data reaches the disk before the rename, so the target name never points at contents
    // that could still be lost.
    if (::fsync(gecici.fd()) != 0) return birak(errno);
    if (gecici.kapat() != 0) return birak(errno);
    if (::rename(sablon.c_str(), yol.c_str()) != 0) return birak(errno);

    // Make the rename itself durable.
    Tanitici klasorFd(::open(klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Failure to open or sync the folder is ignored, because the file itself is already complete
    // and in place.
    if (klasorFd.fd() >= 0) ::fsync(klasorFd.fd());
    return basarili();
}

Sonuc<bool> dosyaYoksaOlustur(const std::filesystem::path& yol, std::string_view icerik,
                              unsigned kip) {
    const std::filesystem::path klasor =
        yol.has_parent_path() ? yol.parent_path() : std::filesystem::path(".");
    std::string sablon =
        (klasor / std::string(".").append(yol.filename().string()).append(".yeni-XXXXXX")).string();
    Tanitici gecici(::mkostemp(sablon.data(), O_CLOEXEC));
    if (gecici.fd() < 0) return Hata::sistem(sistemMesaji(errno));
    int hataKodu = 0;
    // Errors are collected in hataKodu rather than returned at once, so the single unlink below
    // removes the temporary name on every path.
    if (::fchmod(gecici.fd(), static_cast<mode_t>(kip)) != 0) hataKodu = errno;
    if (hataKodu == 0) {
        if (auto yazim = hepsiniYaz(gecici.fd(), icerik); !yazim)
            hataKodu = errno != 0 ? errno : EIO;
    }
    if (hataKodu == 0 && ::fsync(gecici.fd()) != 0) hataKodu = errno;
    if (gecici.kapat() != 0 && hataKodu == 0) hataKodu = errno;
    bool olustu = false;
    if (hataKodu == 0) {
        // link fails with EEXIST when the name already exists, which makes creating only if absent
        // a single step; that case gives a plain false, not an error.
        if (::link(sablon.c_str(), yol.c_str()) == 0)
            olustu = true;
        else if (errno != EEXIST)
            hataKodu = errno;
    }
    ::unlink(sablon.c_str());
    if (hataKodu != 0) return Hata::sistem(sistemMesaji(hataKodu));
    // The folder is synced only when a new name was actually added to it.
    if (olustu) {
        Tanitici klasorFd(::open(klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (klasorFd.fd() >= 0) ::fsync(klasorFd.fd());
    }
    return olustu;
}

Durum tasiUzerineYazmadan(const std::filesystem::path& kaynak, const std::filesystem::path& hedef) {
    // RENAME_NOREPLACE makes the kernel check for an existing target in the same step as the
    // rename, so nothing can appear between a check and the move.
    if (::renameat2(AT_FDCWD, kaynak.c_str(), AT_FDCWD, hedef.c_str(), RENAME_NOREPLACE) != 0)
        return Hata::sistem(sistemMesaji(errno));
    return basarili();
}

} // namespace dengemat
