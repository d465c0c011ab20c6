// Zip archives built in memory for the workbook fuzz targets: the fuzzed
// bytes become a part stored uncompressed, so mutations reach the XML
// readers instead of dying in the archive's checksums.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <zip.h>

namespace dengemat::fuzz {

// The parts (name, content) as a zip archive; empty if libzip fails.
inline std::string
bellekteZip(const std::vector<std::pair<std::string, std::string_view>>& parcalar) {
    zip_error_t hata;
    zip_error_init(&hata);
    zip_source_t* kaynak = zip_source_buffer_create(nullptr, 0, 0, &hata);
    zip_error_fini(&hata);
    if (kaynak == nullptr) return {};
    zip_source_keep(kaynak); // kept past zip_close, which writes into it
    zip_t* arsiv = zip_open_from_source(kaynak, ZIP_TRUNCATE, nullptr);
    if (arsiv == nullptr) {
        zip_source_free(kaynak);
        zip_source_free(kaynak);
        return {};
    }
    for (const auto& [ad, icerik] : parcalar) {
        zip_source_t* parca = zip_source_buffer(arsiv, icerik.data(), icerik.size(), 0);
        const zip_int64_t sira = zip_file_add(arsiv, ad.c_str(), parca, ZIP_FL_OVERWRITE);
        if (sira < 0) {
            zip_source_free(parca);
            continue;
        }
        zip_set_file_compression(arsiv, static_cast<zip_uint64_t>(sira), ZIP_CM_STORE, 0);
    }
    std::string baytlar;
    if (zip_close(arsiv) != 0) {
        zip_discard(arsiv);
    } else if (zip_source_open(kaynak) == 0) {
        zip_stat_t durum;
        if (zip_source_stat(kaynak, &durum) == 0 && (durum.valid & ZIP_STAT_SIZE) != 0) {
            baytlar.resize(durum.size);
            const zip_int64_t okunan = zip_source_read(kaynak, baytlar.data(), durum.size);
            baytlar.resize(okunan > 0 ? static_cast<std::size_t>(okunan) : 0);
        }
        zip_source_close(kaynak);
    }
    zip_source_free(kaynak);
    return baytlar;
}

// Every recorded shown text sits on a number cell of its sheet; the import
// trusts the key to name such a cell.
template <typename Sayfalar> bool gorunenlerYerinde(const Sayfalar& sayfalar) {
    for (const auto& sayfa : sayfalar)
        for (const auto& [anahtar, metin] : sayfa.gorunenMetinler) {
            const std::size_t satir = anahtar >> 32;
            const std::size_t sutun = anahtar & 0xFFFFFFFFu;
            if (satir >= sayfa.satirlar.size() || sutun >= sayfa.satirlar[satir].size())
                return false;
            if (sayfa.satirlar[satir][sutun].index() != 1 || metin.empty()) return false;
        }
    return true;
}

} // namespace dengemat::fuzz
