// Parts of a workbook archive (xlsx, ods) held in memory: opening the zip,
// reading a part within the size limit, and loading a part as XML. Shared by
// the archive readers so the limits that stop hostile files live in one place.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>
#include <zip.h>

#include "base/hata.h"
#include "formats/kitap_hatalari.h"

namespace dengemat {

struct ZipKapat {
    void operator()(zip_t* arsiv) const { zip_discard(arsiv); }
};
// An open archive. It borrows the bytes it was opened on: they must outlive it.
using ZipArsivi = std::unique_ptr<zip_t, ZipKapat>;

// The bytes as a zip archive. Fails for a file over kDosyaBaytlari, what is
// not a zip, and an archive of more than kArsivGirdileri entries.
[[nodiscard]] Sonuc<ZipArsivi> zipAc(std::string_view baytlar);

// The named part (name compared without case), or none when there is no
// such entry. Fails when the entry cannot be unpacked or unpacks to more
// than kParcaBaytlari, whatever size it declares.
[[nodiscard]] Sonuc<std::optional<std::string>> parcaOku(zip_t* arsiv, const std::string& ad);

// The named part parsed as XML; an empty document for a missing part unless
// `zorunlu`. No DTD is read and no entity but the five predefined ones is
// expanded, so entity tricks have nothing to grow. `secenekler` are pugixml
// parse options. Fails for a missing required part and for broken XML.
[[nodiscard]] Sonuc<pugi::xml_document> xmlOku(zip_t* arsiv, const std::string& ad, bool zorunlu,
                                               unsigned secenekler = pugi::parse_default);

// True when the element's name without its namespace prefix is `yerel`:
// producers may bind the namespaces to any prefix.
[[nodiscard]] bool adi(const pugi::xml_node& dugum, std::string_view yerel);

} // namespace dengemat
