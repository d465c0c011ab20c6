// libFuzzer target for the scan of xls formula results (container and
// records): any bytes must give results or an error, never a crash, a hang
// or a read out of bounds. FreeXL itself is left out: it reads files only,
// which would make each run a disk write. Seed it with the xls fixtures:
//   fuzz_xls_formul corpus/ tests/formats/veri/xls_formul_kucuk.xls ...
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/xls_formulleri.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    const std::string_view baytlar(reinterpret_cast<const char*>(veri), boyut);
    const auto sayfalar = dengemat::xlsFormulSonuclari(baytlar);
    if (!sayfalar && sayfalar.hata().metin().empty()) std::abort();
    return 0;
}
