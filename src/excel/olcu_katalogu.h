// The catalog of built-in measures: 60 DAX measures over the three base
// tables, in catalog order, each able to refer only to those before it.
// One language-neutral template per measure gives both languages.
#pragma once

#include <string_view>
#include <vector>

#include "excel/analiz_modeli.h"

namespace dengemat {

[[nodiscard]] std::vector<Olcu> olculerKur(Dil dil);

// A measure's name in a language by its id; empty for an unknown id.
[[nodiscard]] std::string_view olcuAdi(std::string_view id, Dil dil);

// Format string and calculation-property element of a format kind, as the
// workbook's data model writes them.
[[nodiscard]] std::string_view bicimDizgesi(OlcuBicimi bicim);
[[nodiscard]] std::string_view bicimOgesi(OlcuBicimi bicim);
[[nodiscard]] std::string_view bicimAdi(OlcuBicimi bicim);

// "Temel" / "Base", ... and the key ("temel").
[[nodiscard]] std::string_view kategoriEtiketi(OlcuKategorisi kategori, Dil dil);
[[nodiscard]] std::string_view kategoriAdi(OlcuKategorisi kategori);

} // namespace dengemat
