// A table value: the rows a table expression gives, with the name of the
// table they come from.
//
// Rows of a model table are not copied: the value keeps their numbers, so
// a row list taken from a table is known to be "its original rows" (a
// FILTER over a table used as a CALCULATE filter filters the table itself).
// Such a value points into its DaxModel, which must outlive it; table
// values live only while one expression is evaluated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formula/dax/deger.h"
#include "formula/dax/model.h"

namespace dengemat::dax {

struct DaxTablo {
    // The source: a model table's name, or a fixed name ("__sabit__").
    std::string kaynak;
    // The model table of that name, if it is one.
    std::optional<std::size_t> kaynakTablo;
    std::vector<std::string> sutunlar;
    // Set when the rows are rows of a model table: their numbers (ascending
    // when they come from a filter; null for all rows), and then sutunlar
    // are that table's columns.
    const ModelTablosu* model = nullptr;
    std::shared_ptr<const std::vector<std::uint32_t>> modelSatirlari;
    // Otherwise the rows themselves, each as long as sutunlar.
    std::vector<DaxSatir> satirlar;

    [[nodiscard]] std::size_t satirSayisi() const {
        if (model == nullptr) return satirlar.size();
        return modelSatirlari ? modelSatirlari->size() : model->satirSayisi();
    }
    // The number of the i-th row in the model table; only for model rows.
    [[nodiscard]] std::uint32_t modelSatirNo(std::size_t i) const {
        return modelSatirlari ? (*modelSatirlari)[i] : static_cast<std::uint32_t>(i);
    }
    [[nodiscard]] const DaxSatir& satir(std::size_t i) const {
        return model != nullptr ? model->rows[modelSatirNo(i)] : satirlar[i];
    }
    [[nodiscard]] bool modelSatirlariMi() const { return model != nullptr; }
    // The column names; for model rows the model table's own list, whose
    // address tells a row context that its row is a model row.
    [[nodiscard]] const std::vector<std::string>& sutunAdlari() const {
        return model != nullptr ? model->sutunlar : sutunlar;
    }
};

// The column of that name in a column list: exact first, then by adAnahtari.
[[nodiscard]] std::optional<std::size_t> sutunAra(const std::vector<std::string>& sutunlar,
                                                  std::string_view ad);

} // namespace dengemat::dax
