// Rules over the company list and the recently opened files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "workspace/kayitlar.h"

namespace dengemat {

// The palette new companies take their colour from, in turn.
inline constexpr std::string_view kFirmaRenkleri[] = {"#1f7a5c", "#2563eb", "#b45309", "#b91c1c",
                                                      "#7c3aed", "#0e7490", "#be185d", "#4d7c0f"};

// The most recently opened files kept.
inline constexpr std::size_t kEnCokSonAcilan = 8;

// A new company: name and tax number trimmed ("Firma" for an empty name), the
// palette colour number (existing companies mod 8), created and changed `simdi`.
[[nodiscard]] Firma yeniFirma(std::string_view ad, std::string_view vkn,
                              std::size_t mevcutFirmaSayisi, std::string id, std::string simdi);

// Puts an opened file first in the recent list, once per path, at most 8.
[[nodiscard]] std::vector<SonAcilan> sonAcilanlaraEkle(std::vector<SonAcilan> liste,
                                                       SonAcilan yeni);

// The company has changes not saved to its file: never saved, or changed
// after the last save. Time stamps are compared as the ISO texts
// zamanDamgasi writes, which order like the times they stand for.
[[nodiscard]] bool kaydedilmemisDegisiklikVar(const Firma& firma);

} // namespace dengemat
