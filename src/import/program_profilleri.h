// Accounting programs recognised by a mark in the file name, the sheet name
// or the title rows, with the layouts each is known to export.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/baslik.h"
#include "workspace/kayitlar.h"

namespace dengemat {

// How a profile was established.
struct KanitNotu {
    std::string tur;    // "cikti" (an export looked at) or "belge" (a description of one)
    std::string kaynak; // where; may be empty
    IkiDilliMetin aciklama;
};

struct ProgramProfili {
    std::string id;
    IkiDilliMetin ad;
    bool (*iz)(std::string_view normal) = nullptr; // over baslikNormal texts; null for "genel"
    std::optional<std::string> dogrulama;          // "dogrulandi" or "dogrulanmadi"
    std::vector<std::string> duzenler;             // layout ids, preferred first
    std::vector<IkiDilliMetin> notlar;
    std::vector<KanitNotu> kanit;
};

// The profiles in detection order, "genel" (nothing recognised) last.
[[nodiscard]] const std::vector<ProgramProfili>& programProfilleri();

struct ProgramIzi {
    const ProgramProfili* profil = nullptr; // points into programProfilleri()
    std::string metin;                      // the normalised text that matched
};

// For each profile in table order, the first of the file name, the sheet
// name and the non-empty cells of the first 15 rows (all through
// baslikNormal) that carries its mark.
[[nodiscard]] std::vector<ProgramIzi> programIziBul(std::span<const HucreSatiri> satirlar,
                                                    std::string_view dosyaAdi,
                                                    std::string_view sayfaAdi);

} // namespace dengemat
