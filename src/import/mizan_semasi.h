// The fields a trial-balance table can carry, with their labels, content
// kinds and the header words that name them.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/kayitlar.h"

namespace dengemat {

// Field id -> zero-based column.
using Esleme = std::map<std::string, std::size_t>;

enum class AlanTuru { kod, metin, sayi, tarih, yon };

struct AlanTanimi {
    std::string id;
    IkiDilliMetin etiket;
    AlanTuru tur = AlanTuru::metin;
    bool zorunlu = false;
    std::optional<std::string> tekrarAlan; // where a second matching column goes
    std::vector<std::string> esAnlamlar;   // header words, compared after baslikNormal
};

struct AlanSemasi {
    std::string id;
    IkiDilliMetin ad;
    std::vector<AlanTanimi> alanlar; // in display order
    IkiDilliMetin enAzBirGrubuAdi;   // at least one of the group must be mapped
    std::vector<std::string> enAzBirGrubu;
};

// The trial-balance schema "mizan".
[[nodiscard]] const AlanSemasi& mizanSemasi();

// The field of the schema with this id, or null.
[[nodiscard]] const AlanTanimi* alanBul(const AlanSemasi& sema, std::string_view id);

} // namespace dengemat
