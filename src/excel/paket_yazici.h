// The workbook package: validation, one sheet and one Excel table per model
// table, the dashboard sheet with its key-figure and statement cells, the
// fixed styles, the workbook, relationships, content types and document
// properties, stored in a zip streamed to `cikti`.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "base/hata.h"
#include "excel/kitap_girdisi.h"
#include "formula/dax/model.h"

namespace dengemat {

struct PaketSecenekleri {
    // Fills the bytes of the document's identity.
    std::function<void(std::span<std::uint8_t>)> rastgele;
    // Checked every few thousand rows and before each measure; a stop ends
    // the run with "Vazgeçildi / Cancelled".
    const std::atomic<bool>* iptal = nullptr;
    // The evaluator model the dashboard's cached values come from; none
    // leaves measure cells without a cached value.
    const dax::DaxModel* daxModel = nullptr;
    // Budget of one cached value.
    std::chrono::milliseconds olcuSuresi{10000};
};

// What was written: counts the command line reports.
struct PaketOzeti {
    std::uint64_t bayt = 0;
    std::size_t parca = 0;
};

// Checks names, cells and Excel's limits first: on any error nothing is
// written.
[[nodiscard]] Durum kitapDenetle(const KitapGirdisi& kitap);

[[nodiscard]] Sonuc<PaketOzeti> paketYaz(const KitapGirdisi& kitap, const PaketSecenekleri& s,
                                         std::ostream& cikti);

// "Vazgeçildi / Cancelled": how a stopped run ends.
[[nodiscard]] Hata vazgecildi();
[[nodiscard]] bool vazgecildiMi(const Hata& hata);

} // namespace dengemat
