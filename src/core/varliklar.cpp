/*
 * Looks up a compiled-in front-end file by request path after dropping any query or fragment, with
 * an empty path or "/" meaning "/index.html".
 */
#include "core/varliklar.h"

namespace dengemat {

const Varlik* varlikBul(std::span<const Varlik> varliklar, std::string_view hedef) {
    const size_t son = hedef.find_first_of("?#");
    if (son != std::string_view::npos) hedef = hedef.substr(0, son);
    if (hedef.empty() || hedef == "/") hedef = "/index.html";
    for (const Varlik& v : varliklar)
        if (v.yol == hedef) return &v;
    return nullptr;
}

} // namespace dengemat
