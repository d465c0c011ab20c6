// The names of the analysis model in its two languages: tables, columns and
// the label values placed in cells (ADLAR), and the income-statement group
// label of each line letter (GT_GRUP).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "workspace/dil.h"

namespace dengemat {

struct ModelAdi {
    std::string_view anahtar;
    std::string_view tr;
    std::string_view en;
};

// In table order: the three table names first, then columns and labels.
[[nodiscard]] std::span<const ModelAdi> modelAdlari();
// The name of a key in the language; the key itself when unknown.
[[nodiscard]] std::string_view modelAdi(std::string_view anahtar, Dil dil);
// Whether the key names a table (mizan, hesap, donem).
[[nodiscard]] bool tabloAnahtariMi(std::string_view anahtar);

struct GtGrubu {
    std::string_view harf;
    std::string_view tr;
    std::string_view en;
};
[[nodiscard]] std::span<const GtGrubu> gtGruplari();
// The group label of an income-statement line letter; none for another.
[[nodiscard]] std::optional<std::string_view> gtGrubu(std::string_view harf, Dil dil);

// A table name as DAX writes it: bare when it is an ASCII identifier, else
// in single quotes with every quote doubled.
[[nodiscard]] std::string daxTabloAdi(std::string_view ad);
// Table[Column], the column's "]" doubled.
[[nodiscard]] std::string daxSutun(std::string_view tablo, std::string_view sutun);
// [Measure], its "]" doubled.
[[nodiscard]] std::string daxOlcu(std::string_view ad);
// A DAX text literal, every double quote doubled.
[[nodiscard]] std::string daxMetin(std::string_view metin);

} // namespace dengemat
