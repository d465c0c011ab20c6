// The filter context: per model table the rows it leaves, and whether they
// come from column filters (SutunFiltresi) or from a row list set directly.
//
// A FiltreBaglami is a value: CALCULATE and a measure's context transition
// copy it and change the copy; row lists and column filters are shared
// between copies and never changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "formula/dax/butce.h"
#include "formula/dax/model.h"

namespace dengemat::dax {

// Allowed combinations of values of some columns of one table, held as the
// columns' dictionary codes. A row passes when its codes in cols form one of
// the tuples.
struct SutunFiltresi {
    std::vector<std::size_t> cols;
    std::vector<std::vector<std::uint32_t>> tuples; // sorted, each once
    std::vector<char> tekIzin;                      // one column: per code, whether allowed

    [[nodiscard]] bool gecer(const ModelTablosu& tablo, std::uint32_t satir) const;
};
using SutunFiltresiRef = std::shared_ptr<const SutunFiltresi>;

// The filter over those columns allowing those tuples (in any order, repeats
// allowed).
[[nodiscard]] SutunFiltresiRef sutunFiltresi(const ModelTablosu& tablo,
                                             std::vector<std::size_t> cols,
                                             std::vector<std::vector<std::uint32_t>> tuples);

// Ascending row numbers of one table.
using SatirListesi = std::shared_ptr<const std::vector<std::uint32_t>>;

struct TabloFiltresi {
    SatirListesi rows;
    // The column filters that left rows; none for a row-list filter.
    std::optional<std::vector<SutunFiltresiRef>> filtreler;
};

struct FiltreBaglami {
    std::vector<std::optional<TabloFiltresi>> tablolar; // per model table
    // Per relationship: a direction set by CROSSFILTER or USERELATIONSHIP.
    std::vector<std::optional<CaprazFiltre>> yonler;
    // Per relationship: switched on by USERELATIONSHIP.
    std::vector<char> acilan;

    [[nodiscard]] static FiltreBaglami bos(const DaxModel& model);
    [[nodiscard]] bool filtreVarMi() const;
};

// How a new column filter meets the old ones on its columns.
enum class FiltreKipi {
    kesis, // a row-list filter is narrowed by it
    dusur, // a row-list filter is dropped first
};

// Rows of the table under an evaluation (budget checks, filter making).
class FiltreIslemleri {
public:
    FiltreIslemleri(const DaxModel& model, ButceSayaci& sayac) : model_(model), sayac_(sayac) {}

    // The rows the filter context leaves of the table, relationships
    // included; null when it leaves all of them.
    [[nodiscard]] SatirListesi etkinSatirlar(const FiltreBaglami& baglam, std::size_t tablo);

    // Sets the table's column filters (none removes its entry).
    void sutunFiltreleriniAyarla(FiltreBaglami& baglam, std::size_t tablo,
                                 std::vector<SutunFiltresiRef> filtreler);
    // Makes the rows the table's filter, a row-list filter.
    static void satirFiltresiAyarla(FiltreBaglami& baglam, std::size_t tablo, SatirListesi rows);
    // Applies a new column filter. Filters in `buCalc` (those the current
    // CALCULATE has added; may be null) keep all their columns; the others
    // lose the new filter's columns, so the new one replaces them there.
    void sutunFiltresiEkle(FiltreBaglami& baglam, std::size_t tablo, SutunFiltresiRef yeni,
                           FiltreKipi kip, std::vector<const SutunFiltresi*>* buCalc);
    // Removes these columns from the table's column filters, or all of its
    // filter when `hepsi` or when it is a row-list filter.
    void sutunlariKaldir(FiltreBaglami& baglam, std::size_t tablo,
                         const std::vector<std::size_t>& cols, bool hepsi);
    // Keeps only these columns in the table's column filters.
    void yalnizSutunlariTut(FiltreBaglami& baglam, std::size_t tablo,
                            const std::vector<std::size_t>& cols);

    // The rows of `aday` (all rows when null) that pass every filter.
    [[nodiscard]] SatirListesi suzgectenGecir(std::size_t tablo, const SatirListesi& aday,
                                              const std::vector<SutunFiltresiRef>& filtreler);

private:
    SatirListesi yay(const FiltreBaglami& baglam, std::size_t tablo, int derinlik,
                     std::vector<char>& ziyaret);
    [[nodiscard]] bool acikMi(const FiltreBaglami& baglam, std::size_t iliski) const;
    [[nodiscard]] CaprazFiltre yonu(const FiltreBaglami& baglam, std::size_t iliski) const;

    const DaxModel& model_;
    ButceSayaci& sayac_;
};

// A column filter without some of its columns: the distinct remaining
// tuples; none when no column remains.
[[nodiscard]] std::optional<SutunFiltresiRef>
sutunlarCikarilmis(const ModelTablosu& tablo, const SutunFiltresiRef& filtre,
                   const std::vector<std::size_t>& cikan);

} // namespace dengemat::dax
