// The ratios screen's and the checks screen's data, every figure written as
// the screen shows it.
#pragma once

#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "analysis/bulgular.h"
#include "analysis/donem_analizi.h"
#include "analysis/oranlar.h"
#include "workspace/dil.h"

namespace dengemat {

// {
//   "giris", "donem", "karsiDonem" (name or null), "dipnot",
//   "favok": <favokKartiGorunumu of the active period with its prior one>,
//   "gruplar": [{"grup", "ad", "oranlar": [{
//       "id", "ad", "grupAdi", "durum", "durumAdi", "rozet" (a badge is shown),
//       "degerMetni", "karsiMetni" (or null), "sebep", "yorum" (or null),
//       "formul", "yillik" (the annualisation note, or null),
//       "kullanilan": [{"alan", "etiket", "degerMetni", "karsiMetni"}]}]}],
//   "duPont": {"baslik", "altBaslik", "sebep" (or null), "netMarj", "aktifDevir",
//              "ozkaynakCarpani", "carpim", "roe": display texts}
// }
[[nodiscard]] nlohmann::json oranlarGorunumu(std::span<const DonemAnalizi> analizler,
                                             const DonemAnalizi& aktif, const DonemAnalizi* karsi,
                                             std::span<const std::string> amortismanHesaplari,
                                             Dil dil);

// {"baslik", "altBaslik", "bosMetni", "donem",
//  "bulgular": [{"id", "seviye", "seviyeAdi", "baslik", "aciklama", "cozum" (or null),
//                "hesap" (or null), "eylemler": [{"tur", "ekran", "kod", "etiket"}]}],
//  "dikkatSayisi"}
[[nodiscard]] nlohmann::json denetimGorunumu(const DonemAnalizi& aktif,
                                             std::span<const YamaKurali> kurallar, Dil dil);

} // namespace dengemat
