// The evaluator of one DAX expression over a model: the state of one
// evaluation (budget, resolved names) and the rules by node and function.
// Internal to the formula module; the entry points are in dax.h.
//
// The scope of a step (Kapsam) is a few pointers: the filter context, the
// row contexts, the measures on the path and the variables, each a chain of
// frames that live on the stack of the step that made them. An iterator
// adds one row frame per row instead of copying a scope.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "formula/dax/agac.h"
#include "formula/dax/butce.h"
#include "formula/dax/deger.h"
#include "formula/dax/filtre.h"
#include "formula/dax/model.h"
#include "formula/dax/tablo.h"

namespace dengemat::dax {

// One row context: the current row of a table (a model table, or a table
// value whose source is one or not).
struct SatirCercevesi {
    std::optional<std::size_t> tablo;
    const std::vector<std::string>* sutunlar;
    const DaxSatir* satir;
    const SatirCercevesi* onceki;
};

struct OlcuCercevesi {
    const DaxOlcu* olcu;
    const OlcuCercevesi* onceki;
};

struct DegiskenCercevesi {
    std::string anahtar; // adAnahtari of the name
    DaxDeger deger;
    const DegiskenCercevesi* onceki;
};

struct Kapsam {
    const FiltreBaglami* filtre;
    const SatirCercevesi* satirlar = nullptr;
    const OlcuCercevesi* olculer = nullptr;
    const DegiskenCercevesi* degiskenler = nullptr;
};

// A Table[Column] with its names resolved.
struct SutunYeri {
    std::size_t tablo;
    std::size_t sutun;
};

class Degerlendirici {
public:
    Degerlendirici(const DaxModel& model, const DaxButce& butce);

    // Any value, a table value included.
    [[nodiscard]] DaxDeger degerlendir(const DaxIfade& ifade, const Kapsam& kapsam);
    // A scalar: a table of one row and one column gives its value.
    [[nodiscard]] DaxDeger skaler(const DaxIfade& ifade, const Kapsam& kapsam);
    // A table argument: a bare table name gives the table's active rows.
    [[nodiscard]] DaxTabloRef tablo(const DaxIfade& ifade, const Kapsam& kapsam);

    [[nodiscard]] const DaxModel& model() const { return model_; }
    [[nodiscard]] FiltreIslemleri& filtreler() { return filtreIslemleri_; }
    [[nodiscard]] ButceSayaci& sayac() { return sayac_; }

    // The column a col node names, in a model table; fails when there is none.
    [[nodiscard]] SutunYeri sutunYeri(const DaxDugum& dugum);
    // The model table a bare table name or a column names.
    [[nodiscard]] std::size_t tabloYeri(const DaxIfade& ifade);
    // The active rows of a model table in the scope, as a table value.
    [[nodiscard]] DaxTabloRef etkinTablo(std::size_t tablo, const Kapsam& kapsam);
    [[nodiscard]] DaxTabloRef tumTablo(std::size_t tablo);
    // Calls f(row number) for each active row of the table.
    template <typename F> void etkinSatirlarda(std::size_t tablo, const Kapsam& kapsam, F f) {
        const SatirListesi rows = filtreIslemleri_.etkinSatirlar(*kapsam.filtre, tablo);
        if (rows) {
            for (const std::uint32_t satir : *rows)
                f(satir);
        } else {
            const auto n = static_cast<std::uint32_t>(model_.tablo(tablo).satirSayisi());
            for (std::uint32_t satir = 0; satir < n; ++satir)
                f(satir);
        }
    }
    // Calls f(scope) with a row context on each row of the table.
    template <typename F> void dolas(const DaxTablo& t, const Kapsam& kapsam, F f) {
        for (std::size_t i = 0; i < t.satirSayisi(); ++i) {
            sayac_.adim();
            const SatirCercevesi cerceve{t.kaynakTablo, &t.sutunAdlari(), &t.satir(i),
                                         kapsam.satirlar};
            Kapsam ic = kapsam;
            ic.satirlar = &cerceve;
            f(ic);
        }
    }

    // Turns the row contexts into filters: the filter context a measure or
    // CALCULATE starts from.
    [[nodiscard]] FiltreBaglami baglamGecisi(const Kapsam& kapsam);

    // Functions, by group (fonksiyon_*.cpp). Each returns none for a name
    // it does not know.
    std::optional<DaxDeger> toplamaFonksiyonu(const Call& cagri, const Kapsam& kapsam);
    std::optional<DaxDeger> tabloFonksiyonu(const Call& cagri, const Kapsam& kapsam);
    std::optional<DaxDeger> mantikFonksiyonu(const Call& cagri, const Kapsam& kapsam);
    std::optional<DaxDeger> calculateFonksiyonu(const Call& cagri, const Kapsam& kapsam);
    std::optional<DaxDeger> bilgiFonksiyonu(const Call& cagri, const Kapsam& kapsam);
    std::optional<DaxDeger> matematikFonksiyonu(const Call& cagri, const Kapsam& kapsam);
    std::optional<DaxDeger> metinFonksiyonu(const Call& cagri, const Kapsam& kapsam);
    std::optional<DaxDeger> istatistikFonksiyonu(const Call& cagri, const Kapsam& kapsam);
    std::optional<DaxDeger> summarizeColumns(const Call& cagri, const Kapsam& kapsam);

    // The value of a one-side column for the innermost row context that
    // reaches its table over a switched-on relationship (blank when no row
    // matches); none when no row context does.
    [[nodiscard]] std::optional<DaxDeger>
    ilgiliDeger(const SatirCercevesi* cerceve, const SutunYeri& hedef, const FiltreBaglami& baglam);
    std::optional<DaxDeger> tabloKurmaFonksiyonu(const Call& cagri, const Kapsam& kapsam);

    // A new table value, counted against the budget.
    [[nodiscard]] DaxTabloRef tabloYap(DaxTablo t);

private:
    DaxDeger cagriDegerlendir(const Call& cagri, const Kapsam& kapsam);
    DaxDeger sutunDegerlendir(const DaxDugum& dugum, const Col& col, const Kapsam& kapsam);
    DaxDeger olcuDegerlendir(const DaxDugum& dugum, const Measure& olcu, const Kapsam& kapsam);
    DaxDeger letDegerlendir(const Let& let, const Kapsam& kapsam);
    DaxDeger icindeDegerlendir(const Call& cagri, const Kapsam& kapsam);
    DaxDeger satirKumesi(const Call& cagri, const Kapsam& kapsam);

    // One filter argument of CALCULATE, applied to `baglam`.
    void filtreArgumani(const DaxIfade& arg, FiltreBaglami& baglam, const Kapsam& dis,
                        std::vector<const SutunFiltresi*>& buCalc);
    void kosulFiltresi(const DaxIfade& kosul, std::size_t tablo,
                       const std::vector<SutunYeri>& yerler, FiltreBaglami& baglam,
                       const Kapsam& kapsam, std::vector<const SutunFiltresi*>& buCalc);
    void tabloFiltresiUygula(const DaxTablo& deger, FiltreBaglami& baglam,
                             std::vector<const SutunFiltresi*>& buCalc);

    const DaxModel& model_;
    ButceSayaci sayac_;
    FiltreIslemleri filtreIslemleri_;
    // Column nodes resolved once per evaluation, not once per row.
    std::unordered_map<const DaxDugum*, std::optional<SutunYeri>> sutunOnbellegi_;
    // Keys of variable names and the measures brackets name, likewise.
    std::unordered_map<const DaxDugum*, std::string> degiskenAnahtarlari_;
    std::unordered_map<const DaxDugum*, const DaxOlcu*> olcuOnbellegi_;
};

// A value of a row frame's column: the frame's own table's column of that
// name, or any row frame's column of that name.
[[nodiscard]] const DaxDeger* satirdakiSutun(const SatirCercevesi* cerceve,
                                             std::optional<std::size_t> tablo,
                                             std::string_view sutun);

} // namespace dengemat::dax
