// gzip compression for company files and backups.
#pragma once

#include "base/hata.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace dengemat {

// Ceiling on what one gunzip may produce: a company file far beyond any real
// one, so a small hostile file cannot claim gigabytes of memory.
inline constexpr std::size_t gzipAzamiCikti = std::size_t{1} << 30;

[[nodiscard]] bool gzipMi(std::string_view bayt);
[[nodiscard]] Sonuc<std::string> gzipSikistir(std::string_view veri);
// Fails on damaged or truncated data, trailing garbage, or output above `sinir`.
[[nodiscard]] Sonuc<std::string> gzipAc(std::string_view veri, std::size_t sinir = gzipAzamiCikti);

} // namespace dengemat
