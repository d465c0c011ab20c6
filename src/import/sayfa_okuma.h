// One sheet read as a trial balance: the mapping from the generic engine
// (or, without a header, from the content guess), the rows built under it,
// and what the file name says about the period.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/hucre.h"
#include "import/dosya_adi_donem.h"
#include "import/esleme_motoru.h"
#include "import/kaynak_tespit.h"
#include "import/satir_kur.h"

namespace dengemat {

struct SayfaOkumasi {
    KaynakTespiti tespit;   // program and layout detection, with the engine's result
    int baslikSatiri = -1;  // the header row the rows were read under
    bool icerikten = false; // the content guess replaced the engine's mapping
    Esleme esleme;          // the mapping the rows were built with
    std::vector<IkiDilliMetin> eksik;
    std::string onerilenYol; // "mizan", "mali-tablo" or "bilinmiyor"
    std::optional<YilAy> dosyaDonemi;
    KurulanSatirlar kurulan;

    [[nodiscard]] const MotorSonucu& motor() const { return tespit.genelMotor; }
};

// Runs the detection (and with it the generic engine) on the sheet. When
// the detection applied a layout over no saved mapping, its header row and
// mapping are used; otherwise the engine's, except that when it found no
// header and used no saved mapping the content guess is taken if it maps
// at least as many fields (it then has nothing missing). Rows below the
// header row (all rows without one) are built with the sheet's row numbers.
// Never fails.
[[nodiscard]] SayfaOkumasi sayfaOku(const Sayfa& sayfa, std::string_view dosyaAdi,
                                    std::span<const KayitliEsleme> kayitlilar);

// Rebuilds the rows under another header row and mapping: one the user
// changed, or the layout's or the engine's when asked for. Detection stays.
void eslemeyiUygula(SayfaOkumasi& okuma, const Sayfa& sayfa, int baslikSatiri, Esleme esleme);

struct Onizleme {
    std::size_t sayfa = 0; // index of the sheet read
    SayfaOkumasi okuma;
};

// The sheet the trial balance is on (the named one, else the best scoring)
// read as above. None when there is no sheet, or none of that name.
[[nodiscard]] std::optional<Onizleme> onizlemeHazirla(std::span<const Sayfa> sayfalar,
                                                      std::optional<std::string_view> secilen,
                                                      std::string_view dosyaAdi,
                                                      std::span<const KayitliEsleme> kayitlilar);

} // namespace dengemat
