#include "core/komut_govdesi.h"

#include "base/sinirli_json.h"

#include <string>

namespace dengemat {

Sonuc<nlohmann::json> komutArgumanlari(std::string_view ad, std::string_view govde) {
    if (govde.empty()) return nlohmann::json::object();
    auto argumanlar = sinirliJsonCoz(govde);
    if (argumanlar) return argumanlar;
    // The reader's syntax error quotes a byte offset, which tells a client
    // nothing it can act on; the command's name does.
    if (jsonSiniriAsildi(argumanlar.hata())) return argumanlar.hata().ile(std::string(ad));
    return Hata{"geçersiz JSON", "invalid JSON", std::string(ad)};
}

} // namespace dengemat
