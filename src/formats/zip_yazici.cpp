/*
 * Builds a zip archive in the order of calls: each parcaEkle checks its limits, writes a 30-byte
 * local header, then the name and data through yaz, and keeps a Girdi with the part's CRC, size
 * and starting offset. bitir turns those Girdi records into the central directory and appends the
 * 22-byte end record. konum_ is the offset of the next byte to be written, so it is each part's
 * header offset and, at bitir, the directory's offset. After a successful bitir, parcaEkle is
 * refused and a further bitir writes nothing.
 */
#include "formats/zip_yazici.h"

#include <limits>

#include <libdeflate.h>

namespace dengemat {

namespace {

// Sizes and offsets are kept strictly below this (the checks use >=), so every one fits the 32-bit
// fields of the headers.
constexpr std::uint64_t kEnBuyuk = std::numeric_limits<std::uint32_t>::max();
// parcaEkle refuses once 65534 parts are held, so the part counts in the end record's 16-bit
// fields never wrap.
constexpr std::size_t kEnCokParca = 65534;

// Zip fields are little-endian, low byte first: 0x0800 is written as 0x00, 0x08.
void ekle16(std::string& s, std::uint16_t x) {
    s += static_cast<char>(x & 0xFF);
    s += static_cast<char>(x >> 8);
}

void ekle32(std::string& s, std::uint32_t x) {
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((x >> (8 * i)) & 0xFF);
}

Hata sinirHatasi(std::string_view tr, std::string_view en, std::string detay) {
    return Hata{std::string(tr), std::string(en), std::move(detay)};
}

} // namespace

std::uint32_t zipCrc32(std::string_view veri) {
    // libdeflate's CRC uses the processor's carry-less multiply: the check
    // costs far less than writing the bytes.
    return libdeflate_crc32(0, veri.data(), veri.size());
}

// konum_ advances only after a good write, so it always counts bytes actually accepted by the
// stream.
Durum ZipYazici::yaz(std::string_view baytlar) {
    cikti_.write(baytlar.data(), static_cast<std::streamsize>(baytlar.size()));
    if (!cikti_) return Hata{"Arşiv yazılamadı", "Could not write the archive", ""};
    konum_ += baytlar.size();
    return basarili();
}

Durum ZipYazici::parcaEkle(std::string_view ad, std::string_view veri) {
    if (bitti_) return Hata{"Arşiv kapandı", "The archive is closed", std::string(ad)};
    if (girdiler_.size() >= kEnCokParca)
        return sinirHatasi("Excel dosyası 65.535 parçadan az olmalı",
                           "An Excel file must hold fewer than 65,535 parts", std::string(ad));
    if (ad.size() > 0xFFFF || veri.size() >= kEnBuyuk)
        return sinirHatasi("Dosyanın bir parçası 4 GiB'ı aşıyor",
                           "A part of the file exceeds 4 GiB", std::string(ad));
    // 30 is the fixed local header size; with konum_ 100, a 9-byte name and 1000 bytes of data,
    // the part would end at 1139.
    const std::uint64_t sonraki = konum_ + 30 + ad.size() + veri.size();
    if (sonraki >= kEnBuyuk)
        return sinirHatasi("Dosya 4 GiB'ı aşıyor", "The file exceeds 4 GiB", std::string(ad));
    // The offset is taken before the header is written, so the directory will point at the
    // header's first byte.
    const Girdi g{std::string(ad), zipCrc32(veri), static_cast<std::uint32_t>(veri.size()),
                  static_cast<std::uint32_t>(konum_)};
    std::string baslik;
    baslik.reserve(30 + ad.size());
    ekle32(baslik, 0x04034B50);
    ekle16(baslik, 20);     // version needed
    ekle16(baslik, 0x0800); // names are UTF-8
    // Method 0 (stored) is why the packed and unpacked sizes written next are both the data size.
    ekle16(baslik, 0);      // stored
    ekle16(baslik, 0);      // time
    ekle16(baslik, 0);      // date
    ekle32(baslik, g.crc);
    ekle32(baslik, g.boyut);
    ekle32(baslik, g.boyut);
    ekle16(baslik, static_cast<std::uint16_t>(ad.size()));
    ekle16(baslik, 0); // extra
    baslik += ad;
    if (auto y = yaz(baslik); !y) return y;
    if (auto y = yaz(veri); !y) return y;
    girdiler_.push_back(g);
    return basarili();
}

Durum ZipYazici::bitir() {
    // A second call writes nothing, so the directory is never written twice.
    if (bitti_) return basarili();
    std::string dizin;
    for (const Girdi& g : girdiler_) {
        ekle32(dizin, 0x02014B50);
        ekle16(dizin, 20); // made by
        ekle16(dizin, 20); // needed
        ekle16(dizin, 0x0800);
        ekle16(dizin, 0);
        ekle16(dizin, 0);
        ekle16(dizin, 0);
        ekle32(dizin, g.crc);
        ekle32(dizin, g.boyut);
        ekle32(dizin, g.boyut);
        ekle16(dizin, static_cast<std::uint16_t>(g.ad.size()));
        ekle16(dizin, 0); // extra
        ekle16(dizin, 0); // comment
        ekle16(dizin, 0); // disk
        ekle16(dizin, 0); // internal attributes
        ekle32(dizin, 0); // external attributes
        ekle32(dizin, g.konum);
        dizin += g.ad;
    }
    // 22 is the fixed end record size; the check comes before the directory is written, so an
    // archive too large to describe gets no directory at all.
    if (konum_ + dizin.size() + 22 >= kEnBuyuk)
        return sinirHatasi("Dosya 4 GiB'ı aşıyor", "The file exceeds 4 GiB", "");
    std::string son;
    ekle32(son, 0x06054B50);
    ekle16(son, 0);
    ekle16(son, 0);
    // Entries on this disk and in total are the same count, as the archive is a single disk.
    ekle16(son, static_cast<std::uint16_t>(girdiler_.size()));
    ekle16(son, static_cast<std::uint16_t>(girdiler_.size()));
    ekle32(son, static_cast<std::uint32_t>(dizin.size()));
    // The directory is written next, so konum_ here is where it will start.
    ekle32(son, static_cast<std::uint32_t>(konum_));
    ekle16(son, 0);
    if (auto y = yaz(dizin); !y) return y;
    if (auto y = yaz(son); !y) return y;
    cikti_.flush();
    if (!cikti_) return Hata{"Arşiv yazılamadı", "Could not write the archive", ""};
    // Set only once the directory, end record and flush have all succeeded.
    bitti_ = true;
    return basarili();
}

} // namespace dengemat
