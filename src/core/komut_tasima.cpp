/*
 * Turns a transport request into a command call, and the answer back into a status, a content type
 * and a body. The content type picks the path: octet-stream passes the bytes raw, JSON or no type
 * is parsed into arguments, and anything else gets 415.
 */
#include "core/komut_tasima.h"

#include "base/sinirli_json.h"
#include "core/komut_govdesi.h"

#include <algorithm>

namespace dengemat {

std::string kucukHarf(std::string_view metin) {
    std::string sonuc(metin);
    std::transform(sonuc.begin(), sonuc.end(), sonuc.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return sonuc;
}

TasimaYaniti tasimaHatasi(int durum, const Hata& hata) {
    return {durum, "text/plain; charset=utf-8", hata.metin()};
}

TasimaYaniti komutuTasi(const KomutTablosu& tablo, const std::string& ad,
                        std::string_view icerikTuru, std::string govde,
                        std::map<std::string, std::string> basliklar) {
    KomutIstegi istek;
    istek.basliklar = std::move(basliklar);
    const std::string tur = kucukHarf(icerikTuru);
    // rfind at position 0 is a prefix test, so a type with parameters such as a charset still
    // matches.
    if (tur.rfind("application/octet-stream", 0) == 0) {
        istek.hamGovde = std::move(govde);
    } else if (tur.empty() || tur.rfind("application/json", 0) == 0) {
        auto argumanlar = komutArgumanlari(ad, govde);
        if (!argumanlar)
            return tasimaHatasi(jsonSiniriAsildi(argumanlar.hata()) ? 413 : 400, argumanlar.hata());
        istek.argumanlar = std::move(*argumanlar);
    } else {
        return tasimaHatasi(415,
                            Hata{"desteklenmeyen içerik türü", "unsupported content type", tur});
    }

    const auto sonuc = tablo.calistir(ad, istek);
    // Any refusal from the table, including an unknown command name, becomes 422.
    if (!sonuc) return tasimaHatasi(422, sonuc.hata());
    if (const auto* ham = std::get_if<HamBaytlar>(&*sonuc))
        return {200, "application/octet-stream", ham->bayt};
    // Texts from files may hold broken UTF-8, which must not turn a good
    // answer into an exception.
    return {200, "application/json",
            std::get<nlohmann::json>(*sonuc).dump(-1, ' ', false,
                                                  nlohmann::json::error_handler_t::replace)};
}

} // namespace dengemat
