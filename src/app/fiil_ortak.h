// What the verbs share: any failure is one bilingual line on stderr and exit
// code 2, and no exception leaves a verb.
#pragma once

#include <exception>
#include <new>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "base/hata.h"
#include "workspace/dil.h"
#include "workspace/kayitlar.h"

namespace dengemat {

inline int hataVer(std::ostream& err, const Hata& hata) {
    err << hata.metin() << '\n';
    return 2;
}

// Runs a verb's body; out of memory or an unexpected exception becomes its
// line, with `ek` as the detail of the former.
template <typename F> int korumali(std::ostream& err, F govde, const std::string& ek = {}) {
    try {
        return govde();
    } catch (const std::bad_alloc&) {
        return hataVer(err, Hata{"Bellek yetmedi", "Out of memory", ek});
    } catch (const std::exception& h) {
        return hataVer(err, Hata{"Beklenmeyen hata", "Unexpected error", h.what()});
    }
}

// A --dil value other than tr or en (empty reads as tr).
[[nodiscard]] inline std::optional<Hata> dilHatasi(const std::string& dil) {
    if (dil.empty() || dil == "tr" || dil == "en") return std::nullopt;
    return Hata{"Bilinmeyen dil", "Unknown language", dil + " (tr, en)"};
}

// A verb's JSON answer: a bad byte in a text is replaced, never a throw.
inline std::string jsonYaz(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A bilingual text in the language of a readable table.
inline const std::string& secili(const IkiDilliMetin& m, Dil dil) {
    return dil == Dil::en ? m.en : m.tr;
}

} // namespace dengemat
