// Restating the earlier of two periods into the purchasing power of the
// later one with a price index, line by line on the comparison's rows. An
// analytical view only, and it says so; no index value is ever invented.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/donem_analizi.h"
#include "analysis/endeks.h"
#include "base/hata.h"
#include "workspace/kayitlar.h"

namespace dengemat {

struct DuzeltmeSecenekleri {
    std::string endeks = "yiufe";
    std::optional<double> katsayi; // typed by the user; used as it is
    OzelEndeks ozelEndeks;         // the user's own index values

    bool operator==(const DuzeltmeSecenekleri&) const = default;
};

// A coefficient that is not a positive finite number, a user index month
// not in YYYY-MM form or a value that is not positive, and an unknown
// series are refused, never used.
[[nodiscard]] Durum duzeltmeSecenekleriDenetle(const DuzeltmeSecenekleri& secenekler);

struct DuzeltmeKatsayisi {
    std::optional<double> katsayi;
    std::optional<double> endeksOnceki;
    std::optional<double> endeksSimdiki;
    std::string seri;
    std::optional<IkiDilliMetin> sebep; // why there is no coefficient

    bool operator==(const DuzeltmeKatsayisi&) const = default;
};

[[nodiscard]] DuzeltmeKatsayisi duzeltmeKatsayisi(const std::string& oncekiBitis,
                                                  const std::string& simdikiBitis,
                                                  const DuzeltmeSecenekleri& secenekler);

struct DuzeltilmisSatir {
    std::string anahtar;
    IkiDilliMetin ad;
    int seviye = 0;
    double nominalOnceki = 0;
    std::optional<double> duzeltilmisOnceki;
    double simdiki = 0;
    double nominalFark = 0;
    std::optional<double> nominalYuzde;
    std::optional<double> reelFark;
    std::optional<double> reelYuzde;

    bool operator==(const DuzeltilmisSatir&) const = default;
};

struct EnflasyonSonucu {
    std::string oncekiDonem;
    std::string simdikiDonem;
    std::string seri;
    IkiDilliMetin endeksAd;
    std::string ayOnceki;
    std::string aySimdiki;
    std::optional<double> endeksOnceki;
    std::optional<double> endeksSimdiki;
    std::optional<double> katsayi;
    std::optional<double> enflasyon; // katsayi - 1
    bool kullanilabilir = false;
    std::optional<IkiDilliMetin> sebep;
    std::vector<DuzeltilmisSatir> aktif;
    std::vector<DuzeltilmisSatir> pasif;
    std::vector<DuzeltilmisSatir> gelir;
    std::vector<IkiDilliMetin> uyarilar;
    IkiDilliMetin not_; // the fixed disclaimer

    bool operator==(const EnflasyonSonucu&) const = default;
};

// `onceki` and `simdiki` as the comparison orders them (karsilastirmaSirasi).
// The options are expected to have passed duzeltmeSecenekleriDenetle; an
// unknown series reads as Yİ-ÜFE.
[[nodiscard]] EnflasyonSonucu enflasyonDuzelt(const DonemAnalizi& onceki,
                                              const DonemAnalizi& simdiki,
                                              const DuzeltmeSecenekleri& secenekler = {});

} // namespace dengemat
