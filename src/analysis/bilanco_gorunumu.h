// View data of the balance-sheet screen: every figure and text the screen
// shows, already formatted in the chosen language.
#pragma once

#include <nlohmann/json.hpp>

#include "analysis/donem_analizi.h"
#include "workspace/dil.h"

namespace dengemat {

// The balance sheet of `aktif`, with the columns of `karsi` when given
// (null: no comparison). Shape (every "x" amount comes with "xMetni", its
// display text; none is null with "—"):
// {
//   "donem": {"id", "ad", "bitis", "ay"}, "karsi": {...} | null,
//   "tersBakiyeSinifla": bool, "notlar": [text],
//   "rozetler": [{"anahtar": "denk" | "fark" | "donemKari", "metin", "tur": "iyi" | "uyari" |
//   "bilgi"}], "ipucu": "Gruba tıklayın hesaplar açılsın; ...", "sutunlar": {"hesap", "tutar",
//   "pay", "karsi": name | null, "degisim": text | null}, "taraflar": [                        //
//   "aktif" then "pasif"
//     {"anahtar": "aktif", "baslik": "Aktif",
//      "bolumler": [
//        {"anahtar": "s1", "sinif": "1", "etiket": "1 · Dönen Varlıklar", <tutarlar>,
//         "gruplar": [
//           {"anahtar": "g10", "kod": "10", "ad": "Hazır Değerler", "etiket": "10 Hazır Değerler",
//            <tutarlar>,
//            "hesaplar": [
//              {"kod": "102", "ad": "Bankalar", "etiket": "102 Bankalar" (" (−)" after contra),
//               "ters": false, "kart": true (opens the account card; false for 5DK),
//               "acilir": true (has sub-account rows, see altHesaplar), <tutarlar>}]}]}],
//      "toplamSatiri": {"etiket": "AKTİF TOPLAM", <tutarlar>}}]
// }
// <tutarlar> = "tutar", "pay" (share of the side total, 1 decimal), "karsi"
// (the comparison period's amount of the same section / group / account on
// the same side, null when absent or no comparison), "degisim" ((tutar -
// karsi) / |karsi|, null when karsi is missing or 0).
// With tersBakiyeSinifla both periods are shown with wrong-side accounts on
// the other side, "tersBakiyeSinifla" is true and "notlar" lists them.
[[nodiscard]] nlohmann::json bilancoGorunumu(const DonemAnalizi& aktif, const DonemAnalizi* karsi,
                                             Dil dil, BilancoSecenekleri secenekler = {});

} // namespace dengemat
