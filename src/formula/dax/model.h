// The data a DAX expression is evaluated over: tables with their declared
// columns and rows, the relationships between them, and measures.
//
// A DaxModel is built once from a DaxModelTanimi and never changes after:
// any number of threads may evaluate over one model at once. Names match
// through adAnahtari (case and dotted/dotless i ignored).
//
// Each column keeps a dictionary of the text forms (anahtarMetni) of its
// values: a row holds a code per column, so filters and relationships
// compare codes instead of building texts row by row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/hata.h"
#include "formula/dax/agac.h"
#include "formula/dax/deger.h"
#include "formula/dax/sozluk.h"

namespace dengemat::dax {

using DaxSatir = std::vector<DaxDeger>;

// "single", "both", "none".
enum class CaprazFiltre { tek, iki, yok };

struct ModelTablosu {
    std::string name;
    std::string anahtar; // adAnahtari(name)
    std::vector<std::string> sutunlar;
    std::vector<std::string> sutunAnahtarlari;
    std::vector<DaxSatir> rows;          // each as long as sutunlar
    std::vector<SutunSozlugu> sozlukler; // per column
    // Rows equal on every column form a group: per row its group, and the
    // rows of group g are ayniSatirlar[grupBasi[g] .. grupBasi[g+1]),
    // ascending. A context transition on a row filters to its group at once.
    std::vector<std::uint32_t> satirGrubu;
    std::vector<std::uint32_t> grupBasi;
    std::vector<std::uint32_t> ayniSatirlar;

    // The column: by exact name first, then by adAnahtari.
    [[nodiscard]] std::optional<std::size_t> sutunBul(std::string_view ad) const;
    [[nodiscard]] std::size_t satirSayisi() const { return rows.size(); }
};

// A relationship as declared: from = the many side, to = the one side.
struct DaxIliskiTanimi {
    std::string fromTable;
    std::string fromColumn;
    std::string toTable;
    std::string toColumn;
    bool active = true;
    CaprazFiltre crossFilter = CaprazFiltre::tek;
};

// A relationship with its ends found, and the code maps that filtering and
// RELATED use.
struct DaxIliski {
    std::size_t fromTablo;
    std::size_t fromSutun;
    std::size_t toTablo;
    std::size_t toSutun;
    bool active;
    CaprazFiltre crossFilter;
    // The two "table.column" keys in text order joined by "|".
    std::string anahtar;
    // Per code of the from column: the code of the same text form in the to
    // column, or yokKod.
    std::vector<std::uint32_t> toKodu;
    // Per code of the to column: the first to row with it.
    std::vector<std::uint32_t> toSatiri;
    // The from rows grouped by the to code they meet, ascending in each
    // group: those of to code k are fromSatirlari[grupBasi[k] .. grupBasi[k+1]).
    // A filter that leaves a few to rows finds its from rows without a scan.
    std::vector<std::uint32_t> grupBasi;
    std::vector<std::uint32_t> fromSatirlari;
    static constexpr std::uint32_t yokKod = UINT32_MAX;
};

struct DaxOlcu {
    std::string name;
    // The parsed text, or why it does not parse; a reference to the measure
    // reports that error.
    Sonuc<DaxIfade> ifade;
};

struct DaxTabloTanimi {
    std::string name;
    std::vector<std::string> sutunlar;
    std::vector<DaxSatir> rows;
};

struct DaxModelTanimi {
    std::vector<DaxTabloTanimi> tables;
    std::vector<DaxIliskiTanimi> relationships;
    std::vector<std::pair<std::string, std::string>> measures; // name, DAX text
    std::vector<std::pair<std::string, DaxDeger>> measureValues;
};

class DaxModel {
public:
    // Fails with a "DAX: " message for two tables or measures of one name, a
    // row whose length is not the table's column count, a relationship
    // naming an unknown table or column, or a table value among the rows.
    [[nodiscard]] static Sonuc<DaxModel> kur(DaxModelTanimi tanim);

    // Case-insensitive; when the model has exactly one table every name
    // resolves to it.
    [[nodiscard]] std::optional<std::size_t> resolveTable(std::string_view ad) const;
    [[nodiscard]] const ModelTablosu& tablo(std::size_t sira) const { return tablolar_[sira]; }
    [[nodiscard]] std::size_t tableCount() const { return tablolar_.size(); }
    // The first table; none when there is no table.
    [[nodiscard]] std::optional<std::size_t> primaryTable() const;

    [[nodiscard]] const std::vector<DaxIliski>& relationships() const { return iliskiler_; }
    // By the key of the two ends, in either direction.
    [[nodiscard]] std::optional<std::size_t> findRelationshipBetween(std::string_view tablo1,
                                                                     std::string_view sutun1,
                                                                     std::string_view tablo2,
                                                                     std::string_view sutun2) const;

    [[nodiscard]] const DaxOlcu* getMeasure(std::string_view ad) const;
    [[nodiscard]] const DaxDeger* getMeasureValue(std::string_view ad) const;

private:
    std::vector<ModelTablosu> tablolar_;
    std::unordered_map<std::string, std::size_t> tabloSirasi_;
    std::vector<DaxIliski> iliskiler_;
    std::unordered_map<std::string, DaxOlcu> olculer_;
    std::unordered_map<std::string, DaxDeger> olcuDegerleri_;
};

// The relationship key of two ends, as DaxIliski::anahtar.
[[nodiscard]] std::string iliskiAnahtari(std::string_view tablo1, std::string_view sutun1,
                                         std::string_view tablo2, std::string_view sutun2);

} // namespace dengemat::dax
