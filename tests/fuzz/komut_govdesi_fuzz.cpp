// libFuzzer target for the reader of JSON command bodies, the bytes any
// local client can send: they must give the arguments or a refusal naming
// the command, never a crash, a hang or a tree deeper than the reader's
// limit; and a body refused as bad syntax is one the plain parser refuses
// too, so the limits never turn into wrong verdicts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/sinirli_json.h"
#include "core/komut_govdesi.h"

namespace {

int derinlik(const nlohmann::json& deger) {
    int enDerin = 0;
    if (deger.is_structured())
        for (const auto& alt : deger)
            enDerin = std::max(enDerin, derinlik(alt));
    return enDerin + (deger.is_structured() ? 1 : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    const std::string_view govde(reinterpret_cast<const char*>(veri), boyut);
    const auto argumanlar = dengemat::komutArgumanlari("fuzz", govde);
    if (!argumanlar) {
        const dengemat::Hata& hata = argumanlar.hata();
        if (hata.detay != "fuzz") std::abort();
        if (!dengemat::jsonSiniriAsildi(hata) && nlohmann::json::accept(govde)) std::abort();
        return 0;
    }
    if (govde.empty() ? *argumanlar != nlohmann::json::object() : !nlohmann::json::accept(govde))
        std::abort();
    if (derinlik(*argumanlar) > dengemat::JsonSinirlari{}.derinlik) std::abort();
    return 0;
}
