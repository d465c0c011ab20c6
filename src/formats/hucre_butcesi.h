// What a workbook's sheets may hold in all: the cell and text limits of
// formats/sinirlar.h, counted while a reader fills its sheets.
#pragma once

#include <cstddef>
#include <string>

#include "base/hata.h"
#include "formats/sinirlar.h"

namespace dengemat {

class HucreButcesi {
public:
    // Counts `kez` copies of a row of `hucre` cells holding `metinBayti`
    // bytes of text. Fails, counting nothing, when that passes kHucreler or
    // kMetinBaytlari; the error names the sheet.
    [[nodiscard]] Durum ekle(const std::string& sayfa, std::size_t hucre, std::size_t metinBayti,
                             std::size_t kez = 1) {
        if (kez == 0) return basarili();
        // Divided rather than multiplied: a repeat count can be anything.
        if (hucre > (sinir::kHucreler - hucreler_) / kez)
            return Hata{"Çalışma kitabında çok fazla hücre var", "The workbook has too many cells",
                        sayfa + ": > " + std::to_string(sinir::kHucreler)};
        if (metinBayti > (sinir::kMetinBaytlari - metinBaytlari_) / kez)
            return Hata{"Çalışma kitabında çok fazla metin var", "The workbook holds too much text",
                        sayfa + ": > " + std::to_string(sinir::kMetinBaytlari) + " bayt/bytes"};
        hucreler_ += hucre * kez;
        metinBaytlari_ += metinBayti * kez;
        return basarili();
    }

private:
    std::size_t hucreler_ = 0;
    std::size_t metinBaytlari_ = 0;
};

} // namespace dengemat
