// The Power Pivot workbook of a company's periods and user tables, built in
// memory: the model in the workbook's language, its description, then the
// package. Stages are reported as "model" and "yazim"; a cancel stops it
// with "Vazgeçildi / Cancelled".
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/hata.h"
#include "base/ilerleme.h"
#include "excel/ek_tablolar.h"
#include "workspace/dil.h"
#include "workspace/kayitlar.h"

namespace dengemat {

struct ExcelIstegi {
    std::vector<Donem> donemler;
    std::vector<EkTablo> ekTablolar;
    Dil dil = Dil::tr;
    std::string firma;
};

struct ExcelKitabi {
    std::string bayt;
    std::string dosyaAdi;
    std::size_t tablolar = 0;
    std::size_t iliskiler = 0;
    std::size_t olculer = 0;
    bool demo = false;
};

[[nodiscard]] Sonuc<ExcelKitabi> excelUret(const ExcelIstegi& istek, const Ilerleme& ilerleme,
                                           const std::function<void(std::span<std::uint8_t>)>& rastgele);

} // namespace dengemat
