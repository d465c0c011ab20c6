// JSON from outside (files, stored documents, command bodies) read within
// limits: a document nested thousands deep parses, but copying, printing or
// freeing its tree recurses once per level and overflows the stack; and a
// document of millions of tiny values makes a tree many times its size.
#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/hata.h"

namespace dengemat {

struct JsonSinirlari {
    // Our documents nest a handful of levels; user tables and unknown
    // members kept from newer versions stay far below this.
    int derinlik = 64;
    // Values of every kind: six or seven per trial-balance row, so this is
    // some seven million rows across a company's periods.
    std::size_t degerler = 50'000'000;
};

// Checks the text in one pass that builds nothing (syntax, depth, value
// count), then parses it. Errors: "Dosya JSON olarak okunamadı / File is not
// valid JSON", "Belge çok derin / Document is nested too deeply", "Belge çok
// büyük / Document is too large".
[[nodiscard]] Sonuc<nlohmann::json> sinirliJsonCoz(std::string_view metin,
                                                   const JsonSinirlari& sinirlar = {});

// True for the depth and size refusals, false for bad syntax: callers that
// answer those two differently ask here rather than reading the text.
[[nodiscard]] bool jsonSiniriAsildi(const Hata& hata);

} // namespace dengemat
