// The dashboard's data and the early-warning card of the checks screen,
// every figure written as the screen shows it; charts get their points and
// their axis marks already written.
#pragma once

#include <span>

#include <nlohmann/json.hpp>

#include "analysis/bulgular.h"
#include "analysis/donem_analizi.h"
#include "workspace/dil.h"

namespace dengemat {

// Without an active period: {"bos": {"metin", "dugme"}}. Otherwise
// {"bos": null, "baslik", "donemAdi", "karsiMetni" (or null), "demo",
//  "kutular": [{"id", "etiket", "degerMetni", "degisimMetni", "yon", "durum", "dipnot"}],
//  "enBuyuk" / "enCokDegisen": {"baslik", "bosMetni" (or null),
//     "satirlar": [{"kod", "ad", "tutarMetni", "degisimMetni", "yon"}]},
//  "trend": {"baslik", "yetersizMetni" (or null), "seriler": [{"id", "ad",
//     "noktalar": [{"ad", "deger", "metin"}], "eksen": [{"deger", "metin"}]}]},
//  "uzunlukNotu", "dikkat" (or null): {"baslik", "sayilar", "dugme", "ilk"},
//  "hesaplanamayanMetni" (or null)}
[[nodiscard]] nlohmann::json panoGorunumu(std::span<const DonemAnalizi> analizler,
                                          const DonemAnalizi* aktif,
                                          std::span<const YamaKurali> kurallar, Dil dil);

// {"baslik", "altBaslik", "yetersizMetni" (under two periods, or null),
//  "bosMetni" (two or more and no warning, or null), "sayimMetni" (or null),
//  "uyarilar": [<block>], "bilgi": <block of the largest changes> or null,
//  "etiketler": {"git", "dax", "hesap", "tutar"}}, a block being
// {"id", "baslik", "seviye", "seviyeAdi", "ozet", "tahmin", "oneri", "ekran",
//  "egilim": [{"donem", "deger", "metin"}], "hesaplar": [{"kod", "ad", "degerMetni"}], "dax"}
[[nodiscard]] nlohmann::json erkenUyariKarti(std::span<const DonemAnalizi> analizler, Dil dil);

// Round marks covering [enAz, enCok]: steps of 1, 2 or 5 times a power of
// ten, four to six of them.
[[nodiscard]] std::vector<double> eksenDegerleri(double enAz, double enCok);

} // namespace dengemat
