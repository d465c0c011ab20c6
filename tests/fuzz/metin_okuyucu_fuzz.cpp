// libFuzzer target for the text-file reader: any bytes under a .csv name must
// give either a sheet or an error, never a crash, a hang or a read out of
// bounds, and the decoded text must always be valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/csv_bol.h"
#include "formats/dosya_oku.h"
#include "formats/metin_coz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    const std::string_view baytlar(reinterpret_cast<const char*>(veri), boyut);
    if (!dengemat::gecerliUtf8Mi(dengemat::metinCoz(baytlar))) std::abort();
    const auto sayfa = dengemat::metinDosyasiOku("fuzz.csv", baytlar);
    if (!sayfa && sayfa.hata().metin().empty()) std::abort(); // errors always say something
    return 0;
}
