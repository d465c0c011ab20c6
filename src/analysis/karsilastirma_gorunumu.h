// View data of the period-comparison screen.
#pragma once

#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "analysis/donem_analizi.h"
#include "workspace/dil.h"

namespace dengemat {

// The comparison of the active period with the comparison period (either
// may be null). Without a comparison period the screen asks for one:
//   {"durum": "secim", "mesaj": "Karşılaştırılacak dönemi seçin",
//    "secenekler": [{"id", "ad", "bitis", "ay"}]}       // the other periods, in list order
//   {"durum": "tekDonem", "mesaj": "Dönem karşılaştırması için ikinci bir mizan yükleyin."}
// With both (ordered by end date, see karsilastirmaSirasi):
//   {"durum": "hazir", "onceki": {...}, "simdiki": {...},
//    "uyari": "Gelir tabloları 12 ve 6 ayı kapsıyor — ..." | null,
//    "tablolar": [
//      {"anahtar": "aktif" | "pasif" | "gelir", "baslik": "Aktif — yatay ve dikey",
//       "sutunlar": {"ad", "onceki", "simdiki", "fark", "degisim",
//                    "dikeyOnceki": "% TA 2025/12", "dikeySimdiki": "% TA 2026/06"},
//       "satirlar": [{"anahtar", "ad", "seviye", "onceki", "simdiki", "fark", "degisim",
//                     "dikeyOnceki", "dikeySimdiki"}]}]}      // each figure with "...Metni"
// The income-statement table's vertical headers read "% NS" and divide by
// each period's net sales.
//
// When ready it also carries "enflasyon", the inflation card for `endeks`
// (an unknown series reads as Yİ-ÜFE):
//   {"baslik", "altBaslik", "anahtarEtiketi", "kullanilabilir", "sebep" (or null),
//    "endeksEtiketi", "seriler": [{"kod", "ad"}], "seri",
//    "cipler": [texts] (or the reason, or "Endeks bulunamadı."), "kaynak",
//    "uyarilar": [texts], "not",
//    "tablolar": [{"anahtar", "baslik", "sutunlar": {"ad", "nominal", "duzeltilmis",
//        "simdiki", "nominalFark", "nominalYuzde", "reelFark", "reelYuzde"},
//        "satirlar": [{"anahtar", "ad", "seviye", each figure with "...Metni",
//                      "nominalEksi", "reelEksi"}]}]}      // empty without a coefficient
[[nodiscard]] nlohmann::json karsilastirmaGorunumu(std::span<const DonemAnalizi> analizler,
                                                   const DonemAnalizi* aktif,
                                                   const DonemAnalizi* karsi, Dil dil,
                                                   const std::string& endeks = "yiufe");

} // namespace dengemat
