// libFuzzer target for the ods reader: any bytes must give sheets or an
// error, never a crash, a leak, a hang or a read out of bounds, and repeat
// counts must never make it allocate past the limits. Bytes that start like
// a zip ("PK") are read as the archive; anything else becomes content.xml of
// an archive built around it, so mutations reach the XML reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bellek_zip.h"
#include "formats/ods_oku.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    std::string_view baytlar(reinterpret_cast<const char*>(veri), boyut);
    std::string arsiv;
    if (!baytlar.starts_with("PK")) {
        arsiv = dengemat::fuzz::bellekteZip({{"content.xml", baytlar}});
        baytlar = arsiv;
    }
    const auto sayfalar = dengemat::odsOku(baytlar);
    if (!sayfalar && sayfalar.hata().metin().empty()) std::abort();
    if (sayfalar && !dengemat::fuzz::gorunenlerYerinde(*sayfalar)) std::abort();
    return 0;
}
