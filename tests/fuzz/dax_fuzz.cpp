// libFuzzer target for the DAX reader, which reads measures from company
// files and queries from the live data server: any bytes must give a tree or
// a "DAX: " message, never a crash, a hang or a stack overflow. A message
// and a tree's texts are valid UTF-8 (they go out as JSON), a text that
// parses was valid UTF-8, a tree is never deeper than the limit, and the
// same text always gives the same tree.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "formula/dax/coz.h"
#include "formula/dax/sinirlar.h"
#include "formula/dax/utf8.h"
#include "formula/dax/yazdir.h"

namespace {

using namespace dengemat::dax;

// Depth counted afresh, not read from the nodes.
int derinlik(const DaxIfade& ifade) {
    int enDerin = -1;
    const auto alt = [&](const DaxIfade& cocuk) { enDerin = std::max(enDerin, derinlik(cocuk)); };
    if (const auto* let = std::get_if<Let>(&ifade->icerik)) {
        for (const Tanim& tanim : let->defs)
            alt(tanim.expr);
        alt(let->body);
    } else if (const auto* tekli = std::get_if<Unary>(&ifade->icerik)) {
        alt(tekli->operand);
    } else if (const auto* ikili = std::get_if<Binary>(&ifade->icerik)) {
        alt(ikili->left);
        alt(ikili->right);
    } else if (const auto* cagri = std::get_if<Call>(&ifade->icerik)) {
        for (const DaxIfade& arguman : cagri->args)
            alt(arguman);
    }
    return enDerin + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    const std::string_view metin(reinterpret_cast<const char*>(veri), boyut);
    const auto sonuc = daxCoz(metin);
    if (!sonuc) {
        const std::string mesaj = sonuc.hata().metin();
        if (!mesaj.starts_with("DAX: ") || !gecerliUtf8Mi(mesaj)) std::abort();
        return 0;
    }
    if (!gecerliUtf8Mi(metin)) std::abort();
    const int enDerin = derinlik(*sonuc);
    if (enDerin > enDerinIcIce || enDerin != (*sonuc)->derinlik) std::abort();
    const std::string satir = yazdir(*sonuc);
    if (!gecerliUtf8Mi(satir)) std::abort();
    const auto yeniden = daxCoz(metin);
    if (!yeniden || yazdir(*yeniden) != satir) std::abort();
    return 0;
}
