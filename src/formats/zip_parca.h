// Parts of a workbook archive (xlsx, ods) held in memory: opening the zip,
// reading a part within the size limit, and loading a part as XML. Shared by
// the archive readers so the limits that stop hostile files live in one place.
// libzip finds the entries; deflated parts are unpacked in one call by
// libdeflate straight into a buffer of their declared size.
#pragma once

#include <cstddef>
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
// A temporary's bytes would be gone before the archive is read.
Sonuc<ZipArsivi> zipAc(std::string&&) = delete;

// An unpacked part's bytes. Owns them; a view taken from it must not outlive
// it. The bytes are not zeroed when the buffer grows: every byte handed out
// was written by the unpacking.
class ParcaBaytlari {
public:
    [[nodiscard]] std::size_t size() const { return boyut_; }
    [[nodiscard]] char* data() { return veri_.get(); }
    [[nodiscard]] const char* data() const { return veri_.get(); }
    // Keeps the first min(size(), yeni) bytes.
    void resize(std::size_t yeni);
    operator std::string_view() const { return {veri_.get(), boyut_}; }

private:
    std::unique_ptr<char[]> veri_;
    std::size_t boyut_ = 0;
    std::size_t kapasite_ = 0;
};

// The named part (name compared without case), or none when there is no
// such entry. Fails when the entry cannot be unpacked, declares or unpacks to
// more than kParcaBaytlari, unpacks to other than the size it declares, or
// fails its CRC.
[[nodiscard]] Sonuc<std::optional<ParcaBaytlari>> parcaOku(zip_t* arsiv, const std::string& ad);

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
