// The analysis model of the DAX benchmark, generated from fixed seeds: a
// trial balance of 24 periods (Mizan), its chart of 700 accounts (Hesap)
// and its periods (Donem), once as a DaxModel and once as SQLite tables.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "formula/dax/model.h"

namespace dengemat::bench {

inline constexpr std::size_t mizanSatirSayisi = 1'000'000;
inline constexpr std::size_t hesapSayisi = 700;
inline constexpr std::size_t donemSayisi = 24;

// One trial-balance row; amounts in cents so both stores get equal numbers.
struct MizanKaydi {
    std::string donem;
    std::string hesapKodu;
    std::string altKod;
    std::string altAd;
    std::int64_t borcKurus;
    std::int64_t alacakKurus;
};

// Row i of the trial balance: the periods follow each other as they are
// loaded, the accounts and amounts are pseudo-random.
[[nodiscard]] MizanKaydi mizanKaydi(std::size_t i);

// The three tables, their relationships and the ratio measures.
[[nodiscard]] dax::DaxModelTanimi modelTanimi();

// The same rows in tables mizan, hesap and donem, join columns indexed.
void sqliteDoldur(sqlite3* db);

} // namespace dengemat::bench
