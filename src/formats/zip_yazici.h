// Writes a zip archive of stored (uncompressed) parts, one part at a time,
// straight to a stream: local header, name and data per part in the order
// given, then the central directory and the end record. Names are UTF-8
// (flag 0x0800); times are zero, so the same parts give the same bytes. No
// ZIP64 records: a part or archive of 4 GiB or more and a 65,535th part are
// refused with a message before anything of them is written.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/hata.h"

namespace dengemat {

class ZipYazici {
public:
    // Writes to `cikti`, which must outlive the writer.
    explicit ZipYazici(std::ostream& cikti) : cikti_(cikti) {}

    [[nodiscard]] Durum parcaEkle(std::string_view ad, std::string_view veri);
    // The central directory and the end record; the archive is whole after it.
    [[nodiscard]] Durum bitir();

    [[nodiscard]] std::uint64_t yazilanBayt() const { return konum_; }
    [[nodiscard]] std::size_t parcaSayisi() const { return girdiler_.size(); }

private:
    struct Girdi {
        std::string ad;
        std::uint32_t crc;
        std::uint32_t boyut;
        std::uint32_t konum;
    };
    [[nodiscard]] Durum yaz(std::string_view baytlar);

    std::ostream& cikti_;
    std::vector<Girdi> girdiler_;
    std::uint64_t konum_ = 0;
    bool bitti_ = false;
};

// CRC-32 as zip archives carry it (reflected, polynomial 0xEDB88320).
[[nodiscard]] std::uint32_t zipCrc32(std::string_view veri);

} // namespace dengemat
