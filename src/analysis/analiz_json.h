// JSON writing of the statements and analyses, with the record member names
// (`aktif`, `gruplar`, `hesaplar`, `sira` ...). None is written as null.
//
// `TabloHesabi.kaynak` is written as the full account (anaHesapJsona, with
// its sub-account rows), so a reader can drill down without the resolution.
// A `sira` entry is {"tur": "kalem", "kalem": letter} or {"tur": "ara",
// "ara": subtotal id}; `araToplamlar` is an object keyed by id.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/bilanco.h"
#include "analysis/bulgular.h"
#include "analysis/enflasyon.h"
#include "analysis/erken_uyari.h"
#include "analysis/favok.h"
#include "analysis/gelir_tablosu.h"
#include "analysis/karsilastirma.h"
#include "analysis/nakit_akis.h"
#include "analysis/oranlar.h"
#include "analysis/pano.h"
#include "analysis/smm_tablosu.h"

namespace dengemat {

[[nodiscard]] nlohmann::json tabloHesabiJsona(const TabloHesabi& hesap);
[[nodiscard]] nlohmann::json bilancoJsona(const Bilanco& bilanco);
[[nodiscard]] nlohmann::json gelirTablosuJsona(const GelirTablosu& gelir);
[[nodiscard]] nlohmann::json karsilastirmaJsona(const std::vector<KarsilastirmaSatiri>& satirlar);
[[nodiscard]] nlohmann::json smmTablosuJsona(const SmmTablosu& tablo);
[[nodiscard]] nlohmann::json favokSonucuJsona(const FavokSonucu& sonuc);
// {"temel", "oranlar", "duPont"}; empty values null.
[[nodiscard]] nlohmann::json oranTemeliJsona(const OranTemeli& temel);
[[nodiscard]] nlohmann::json oranSetiJsona(const OranSeti& set, const DuPontSonucu& duPont);
[[nodiscard]] nlohmann::json bulgularJsona(const std::vector<Bulgu>& bulgular);
[[nodiscard]] nlohmann::json nakitAkisJsona(const NakitAkisTablosu& tablo);
[[nodiscard]] nlohmann::json erkenUyariJsona(const ErkenUyari& uyari);
// {"uyarilar": [...], "enCokDegisen": <warning or null>}
[[nodiscard]] nlohmann::json erkenUyarilarJsona(const std::vector<ErkenUyari>& uyarilar,
                                                const std::optional<ErkenUyari>& enCokDegisen);
[[nodiscard]] nlohmann::json panoOzetiJsona(const PanoOzeti& ozet);
[[nodiscard]] nlohmann::json enflasyonJsona(const EnflasyonSonucu& sonuc);
// {"kod", "ad", "baz", "seriKodu", "kaynak", "alinma", "ilkAy", "sonAy",
//  "degerler": {"YYYY-MM": value}}
[[nodiscard]] nlohmann::json endeksSerisiJsona(const EndeksSerisi& seri);

} // namespace dengemat
