// One command request as a transport carries it (a content type, a body and
// headers) turned into a command call, and the answer turned into a status,
// a content type and a body. Shared by the HTTP server and the window's URI
// scheme, so both answer alike.
#pragma once

#include "core/komut.h"

#include <map>
#include <string>
#include <string_view>

namespace dengemat {

struct TasimaYaniti {
    int durum = 200;
    std::string tur;
    std::string govde;
};

// `basliklar` has lower-case names. JSON (or no content type) carries the
// arguments; application/octet-stream carries raw bytes; anything else is
// refused.
[[nodiscard]] TasimaYaniti komutuTasi(const KomutTablosu& tablo, const std::string& ad,
                                      std::string_view icerikTuru, std::string govde,
                                      std::map<std::string, std::string> basliklar);

// ASCII lower case, for header names and content types.
[[nodiscard]] std::string kucukHarf(std::string_view metin);

// A refusal in the same form.
[[nodiscard]] TasimaYaniti tasimaHatasi(int durum, const Hata& hata);

} // namespace dengemat
