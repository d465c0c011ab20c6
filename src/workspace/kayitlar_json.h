// JSON reading and writing of the records, with the member names the stored
// documents and company files use.
//
// Reading: a missing member and a null member read alike (the record's
// default, or none); a member of the wrong type, a non-finite amount or a
// fractional count is refused with an error that names the member's path
// ("$.satirlar[2].bakiye"). Unknown members are ignored, except in
// FirmaVerisi, which keeps them for writing back. Nothing throws.
//
// Writing: none is written as null; `demo` is written only when true.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "base/hata.h"
#include "workspace/kayitlar.h"

namespace dengemat {

[[nodiscard]] nlohmann::json ikiDilliMetinJsona(const IkiDilliMetin& metin);
[[nodiscard]] Sonuc<IkiDilliMetin> ikiDilliMetinJsondan(const nlohmann::json& belge);

[[nodiscard]] nlohmann::json ayarlarJsona(const Ayarlar& ayarlar);
[[nodiscard]] Sonuc<Ayarlar> ayarlarJsondan(const nlohmann::json& belge);

[[nodiscard]] nlohmann::json firmaJsona(const Firma& firma);
[[nodiscard]] Sonuc<Firma> firmaJsondan(const nlohmann::json& belge);
// The company list: an array of Firma.
[[nodiscard]] nlohmann::json firmalarJsona(const std::vector<Firma>& firmalar);
[[nodiscard]] Sonuc<std::vector<Firma>> firmalarJsondan(const nlohmann::json& belge);

[[nodiscard]] nlohmann::json firmaVerisiJsona(const FirmaVerisi& veri);
[[nodiscard]] Sonuc<FirmaVerisi> firmaVerisiJsondan(const nlohmann::json& belge);
// Everything of the document but its periods: the selection, settings and
// members kept for newer versions. Small, so it is stored on its own.
[[nodiscard]] nlohmann::json firmaUstBilgisiJsona(const FirmaVerisi& veri);

[[nodiscard]] nlohmann::json mizanSatiriJsona(const MizanSatiri& satir);
[[nodiscard]] Sonuc<MizanSatiri> mizanSatiriJsondan(const nlohmann::json& belge);

[[nodiscard]] nlohmann::json donemJsona(const Donem& donem);
[[nodiscard]] Sonuc<Donem> donemJsondan(const nlohmann::json& belge);
// A list of periods: an array of Donem.
[[nodiscard]] nlohmann::json donemlerJsona(const std::vector<Donem>& donemler);
[[nodiscard]] Sonuc<std::vector<Donem>> donemlerJsondan(const nlohmann::json& belge);

[[nodiscard]] nlohmann::json anaHesapJsona(const AnaHesap& hesap);
[[nodiscard]] Sonuc<AnaHesap> anaHesapJsondan(const nlohmann::json& belge);

// `hesaplar` is an object keyed by main-account code, in code order.
[[nodiscard]] nlohmann::json hesapCozumuJsona(const HesapCozumu& cozum);
[[nodiscard]] Sonuc<HesapCozumu> hesapCozumuJsondan(const nlohmann::json& belge);

// `uzunluklar` is written for readers but recomputed from `tablo` on reading,
// so a table read back can never disagree with its own lengths.
[[nodiscard]] nlohmann::json hesapEslemeTablosuJsona(const HesapEslemeTablosu& tablo);
[[nodiscard]] Sonuc<HesapEslemeTablosu> hesapEslemeTablosuJsondan(const nlohmann::json& belge);

} // namespace dengemat
