// libFuzzer target for the company-file decoder: any bytes, loose JSON or
// gzip, must give a company or an error, never a crash, a leak, a hang or a
// read out of bounds. Bytes that are not gzip are decoded a second time
// gzipped, so mutations of the JSON also reach the decoder through the
// unpacking, which must not change the outcome. No password is given: a
// locked file is refused before its bytes are read, and the key derivation
// would make every run take seconds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "formats/gzip.h"
#include "workspace/firma_dosyasi.h"

namespace {

bool okundu(std::string_view bayt) {
    const auto okunan = dengemat::firmaDosyasiOku(bayt, std::nullopt);
    if (!okunan && okunan.hata().metin().empty()) std::abort(); // errors always say something
    return okunan.tamam();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    const std::string_view bayt(reinterpret_cast<const char*>(veri), boyut);
    const bool ham = okundu(bayt);
    if (dengemat::gzipMi(bayt) || dengemat::parolaKilitliMi(bayt)) return 0;
    const auto paket = dengemat::gzipSikistir(bayt);
    if (!paket) std::abort();
    if (okundu(*paket) != ham) std::abort();
    return 0;
}
