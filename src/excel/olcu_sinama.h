// A measure a user writes on a user table, tried with the program's engine
// before it is kept: the whole model is built with it and the measure
// evaluated once; a measure that fails is never stored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "excel/ek_tablolar.h"
#include "formula/dax/butce.h"
#include "formula/dax/deger.h"
#include "workspace/dil.h"
#include "workspace/kayitlar.h"

namespace dengemat {

// As typed on the panel; names and text are trimmed when tried.
struct OlcuAdayi {
    std::string tablo;
    std::string ad;
    std::string dax;
};

struct OlcuSinamasi {
    bool basari = false;
    // "Sonuç: …", "Hata: …" or the clash message, in the language tried in;
    // empty when the name or the text is empty and nothing was tried.
    std::string mesaj;
};

// Builds the model of the periods in `dil` with the user tables, the
// candidate joining its table in place of a measure of the same name, and
// evaluates the measure without filters under `butce`.
[[nodiscard]] OlcuSinamasi olcuSina(const std::vector<Donem>& donemler, Dil dil,
                                    std::vector<EkTablo> tablolar, const OlcuAdayi& aday,
                                    const dax::DaxButce& butce);

// The company's user tables with the measure kept on its table, replacing
// one of the same name; the other members are left as they are.
[[nodiscard]] nlohmann::json olcuyuSakla(nlohmann::json ekTablolar, const OlcuAdayi& aday);

// A measure's value as the panel reports it: numbers with at most two
// decimals in the language's number format, texts as they are, blank as
// "null".
[[nodiscard]] std::string sinamaDegeri(const std::optional<dax::DaxDeger>& deger, Dil dil);

} // namespace dengemat
