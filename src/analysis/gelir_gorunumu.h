// View data of the income-statement screen with its cost-of-sales tab, and
// of the EBITDA card: every figure and text the screens show, already
// formatted in the chosen language.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/donem_analizi.h"
#include "analysis/favok.h"
#include "analysis/smm_tablosu.h"
#include "workspace/dil.h"

namespace dengemat {

// The inputs of the screen that are not periods.
struct GelirGorunumuGirdileri {
    std::vector<std::string> amortismanHesaplari; // FirmaVerisi::amortismanHesaplari
    std::optional<double> alislar;                // purchases typed on the cost-of-sales tab
};

// The cost-of-sales tab of a built statement:
// {
//   "rozetler": [{"anahtar": "donem" | "acilis" | "acilisYok" | "mutabik" | "fark", "metin",
//   "tur"}], "alislarGirdisi": {"etiket", "baslik" (its title text), "yerTutucu" (the derived
//                      purchases, else 0, as an amount)},
//   "sutunlar": {"kalem", "tutar"},
//   "satirlar": [<satir>], "faaliyetGiderleri": [<satir>],
//   "notlar": ["..."],
//   "smmTablo", "smmGelirTablosu", "fark" (amounts with "...Metni")
// }
// <satir> = {"id", "ad", "tutar" (null = unknown or heading), "tutarMetni" ("—" when null),
//            "seviye" (0 heading or subtotal, 1 line, 2 detail), "baslik" (true for a
//            section heading), "kodlar": [...], "cipler": ["bilinmiyor" | "türetilmiş" ...
//            in the language], "aciklama": text | null}
[[nodiscard]] nlohmann::json smmGorunumu(const SmmTablosu& tablo, Dil dil);

// The EBITDA card:
// {
//   "baslik": "FAVÖK / EBITDA", "altBaslik",
//   "favok", "favokMetni",
//   "rozetler": [{"anahtar": "marj" | "yillik" | "yontem", "metin", "deger", "zayif": bool}],
//   "tablo": [{"anahtar": "faaliyetKari" | "amortisman" | "favok" | "netSatis" | "girdi",
//              "kod" (inputs only), "etiket", "tutar", "tutarMetni"}],
//   "yontem", "yontemAciklama", "sebep": text | null, "notlar": [...],
//   "isaretli": {"baslik", "kodlar": [...], "yerTutucu": "ör. 770.05", "ekle": "Ekle",
//                "onerilerBasligi": "Bu mizandan:", "oneriler": [{"kod", "ad"}], "yardim"}
// }
[[nodiscard]] nlohmann::json favokKartiGorunumu(const FavokSonucu& favok, const DonemAnalizi& donem,
                                                std::span<const std::string> amortismanHesaplari,
                                                Dil dil);

// The income-statement screen for `aktif` (an element of `analizler`), with
// the columns of `karsi` when given. The prior period for opening
// inventories and the depreciation change is oncekiDonemAnalizi; when there
// is none although earlier periods exist, the reason is the first note of
// both the cost-of-sales tab and the EBITDA card.
// {
//   "donem": {...}, "karsi": {...} | null, "onceki": {...} | null,
//   "rozetler": [{"anahtar": "ay" | "kapanis" | "yansitilmamis" | "ayFarki", "metin", "tur"}],
//   "sekmeler": [{"anahtar": "gelir" | "smm", "baslik", "altBaslik"}],
//   "gelir": {
//     "sutunlar": {"kalem", "donem", "pay", "karsi": name | null, "karsiPay": text | null},
//     "satirlar": [
//       {"tur": "kalem", "anahtar": "kA", "kod": "A", "ad", "etiket": "A. Brüt Satışlar",
//        <tutarlar>, "hesaplar": [{"kod", "ad", "etiket", "ters", "kart", "acilir", <tutarlar>}]},
//       {"tur": "ara", "anahtar": "netSatis", "etiket": "NET SATIŞLAR", <tutarlar>}]},
//   "smm": <smmGorunumu>,
//   "favok": <favokKartiGorunumu>
// }
// <tutarlar> = "tutar", "pay" (share of net sales), "karsi", "karsiPay" (the
// comparison period's amount and its share of its own net sales; null
// without a comparison). A line row is left out when neither period has
// accounts on it.
[[nodiscard]] nlohmann::json gelirGorunumu(std::span<const DonemAnalizi> analizler,
                                           const DonemAnalizi& aktif, const DonemAnalizi* karsi,
                                           const GelirGorunumuGirdileri& girdiler, Dil dil);

} // namespace dengemat
