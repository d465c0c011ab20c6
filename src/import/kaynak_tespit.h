// Which program exported a table and which known layout it has, weighed
// against the generic engine so that a layout is applied only when it is
// safe to.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "import/duzen_kaliplari.h"
#include "import/esleme_motoru.h"
#include "import/program_profilleri.h"

namespace dengemat {

struct DuzenAdayi {
    std::string program; // the recognised program listing the layout, else "genel"
    std::string duzen;
    double puan = 0; // 2 decimals
    std::optional<std::string> dogrulama;

    bool operator==(const DuzenAdayi&) const = default;
};

struct KaynakTespiti {
    std::string program;
    IkiDilliMetin programAdi;
    const DuzenKalibi* duzen = nullptr; // the chosen layout; points into duzenKaliplari()
    int baslikSatiri = -1;
    Esleme esleme;             // the mapping to use
    std::string eslemeKaynagi; // "program" or "genel"
    Esleme programEslemesi;    // the layout's mapping
    int programBaslikSatiri = -1; // the header row the layout matched on
    double guven = 0;          // 0..1, 2 decimals
    std::optional<std::string> dogrulama;
    std::vector<KanitNotu> kanit;
    bool otomatikUygula = false;
    std::string uyusma; // "tam", "kismi", "celiski" or "genel-yok"
    MotorSonucu genelMotor;
    Esleme genelEsleme;
    std::vector<DuzenAdayi> adaylar;
    std::vector<IkiDilliMetin> notlar;
    std::string onerilenYol; // "mizan", "mali-tablo" or "bilinmiyor"
};

// Runs the generic engine, matches every layout (score at least 0.7), looks
// for program marks and decides: the layout's mapping is applied when the
// program is verified, the two agree or do not conflict and the layout
// scores at least 0.8, or when layout and engine agree exactly; never over
// a saved mapping. Notes say why. Never fails.
[[nodiscard]] KaynakTespiti kaynakTespit(std::span<const HucreSatiri> satirlar,
                                         std::string_view dosyaAdi, std::string_view sayfaAdi,
                                         std::span<const KayitliEsleme> kayitlilar);

} // namespace dengemat
