// The cash-flow screen's data: the pair pickers, the statement with its
// lines' accounts, the cash accounts and the notes, every figure written as
// the screen shows it.
#pragma once

#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "analysis/donem_analizi.h"
#include "workspace/dil.h"

namespace dengemat {

struct NakitSecimi {
    std::optional<std::string> onceki; // period ids chosen on the screen
    std::optional<std::string> simdiki;
};

// {"baslik", "yetersiz": null or {"baslik", "metin"},
//  "donemler": {"baslik", "altBaslik", "oncekiEtiket", "simdikiEtiket",
//               "secenekler": [{"id", "ad"}], "onceki", "simdiki"},
//  "ayni": null or {"baslik", "metin"},
//  "cipler": [{"etiket", "metin", "tur"}],
//  "tablo": null or {"baslik", "sutunlar", "bolumler": [{"id", "ad", "satirlar": [
//       {"id", "ad", "seviye", "etkiMetni", "hesaplar": [{"kod", "ad", "oncekiMetni",
//        "simdikiMetni", "etkiMetni"}]}]}], "toplamlar": [{"ad", "oncekiMetni",
//        "simdikiMetni", "etkiMetni", "tur"}], "dipnot"},
//  "nakitHesaplari": null or {"baslik", "sutunlar", "satirlar"},
//  "notlar": {"baslik", "liste"}}
[[nodiscard]] nlohmann::json nakitAkisGorunumu(std::span<const DonemAnalizi> analizler,
                                               const DonemAnalizi* aktif, const DonemAnalizi* karsi,
                                               const NakitSecimi& secim,
                                               std::span<const std::string> amortismanHesaplari,
                                               Dil dil);

} // namespace dengemat
