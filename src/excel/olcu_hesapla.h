// The analysis model as the DAX engine's model, and one measure evaluated
// on it under filters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/hata.h"
#include "excel/analiz_modeli.h"
#include "formula/dax/butce.h"
#include "formula/dax/deger.h"
#include "formula/dax/model.h"

namespace dengemat {

// Every table, relationship and measure of the model. A measure that does
// not parse is kept with its parse error, which a reference to it reports.
[[nodiscard]] Sonuc<dax::DaxModel> daxModeli(const AnalizModeli& model);

// Values of one column that a measure is filtered on.
struct OlcuSuzgeci {
    std::string tablo;
    std::string sutun;
    std::vector<std::string> degerler;
};

struct OlcuSonucu {
    std::optional<dax::DaxDeger> deger; // none for blank or on failure
    std::optional<std::string> hata;    // the "DAX: " message
};

// The DAX text olcuHesapla evaluates: "[name]", or CALCULATE over it with
// one filter per column (= for one value, IN for several; none for an
// empty list).
[[nodiscard]] std::string olcuIfadesi(const std::string& olcuAdi,
                                      const std::vector<OlcuSuzgeci>& suzgecler);

[[nodiscard]] OlcuSonucu olcuHesapla(const dax::DaxModel& daxModel, const std::string& olcuAdi,
                                     const std::vector<OlcuSuzgeci>& suzgecler = {},
                                     const dax::DaxButce& butce = {});

} // namespace dengemat
