// Helpers shared by the view-data builders: texts in the chosen language and
// amount or percentage members written next to their display text, so a
// screen never formats a figure itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analysis/oran.h"

#include "analysis/bilanco.h"
#include "analysis/donem_analizi.h"
#include "workspace/dil.h"
#include "workspace/kayitlar.h"

namespace dengemat::gorunum {

[[nodiscard]] std::string sec(const IkiDilliMetin& metin, Dil dil);
[[nodiscard]] std::string sec(std::string_view tr, std::string_view en, Dil dil);
// The text in the language, or null.
[[nodiscard]] nlohmann::json secimliMetin(const std::optional<IkiDilliMetin>& metin, Dil dil);

// j[ad] = x or null, j[ad + "Metni"] = tutarBicimle(x) ("—" for none).
void tutarYaz(nlohmann::json& j, const std::string& ad, std::optional<double> x, Dil dil);
// j[ad] = x or null, j[ad + "Metni"] = yuzdeBicimle(x, ondalik).
void yuzdeYaz(nlohmann::json& j, const std::string& ad, std::optional<double> x, Dil dil,
              int ondalik = 1);

// A change as a percentage, or "a.d." / "n/a" when it has none (from or
// across zero), with the value under `ad` and the text under `ad`+"Metni".
void degisimYaz(nlohmann::json& j, const std::string& ad, const Degisim& degisim, Dil dil);

// {"id", "ad", "bitis", "ay"} of a period, or null.
[[nodiscard]] nlohmann::json donemOzeti(const DonemAnalizi* analiz);

// A badge: {"anahtar", "metin", "tur"} with tur "iyi", "uyari" or "bilgi".
[[nodiscard]] nlohmann::json rozet(std::string_view anahtar, std::string metin,
                                   std::string_view tur);

// The line's name in the language: the result line's fixed text, else the
// account's display name (own name in Turkish, chart name in English).
[[nodiscard]] std::string hesapAdi(const TabloHesabi& hesap, Dil dil);

// The name with the contra mark, unless the name already carries one (the
// chart's Turkish names end in "(-)").
[[nodiscard]] std::string tersIsaretli(std::string ad, bool ters);

// Whether the line opens to sub-accounts: built from more than one row, or
// from one row whose code is not the main code itself.
[[nodiscard]] bool altHesaplariVar(const TabloHesabi& hesap);

} // namespace dengemat::gorunum
