// Short builders for trial balances and period analyses used by the tests.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/donem_analizi.h"

namespace dengemat::test {

// A row with debit and credit totals that agree with its balance.
inline MizanSatiri satir(std::string kod, double bakiye, std::string ad = {}) {
    return {std::move(kod), std::move(ad), std::max(bakiye, 0.0), std::max(-bakiye, 0.0), bakiye};
}

inline Donem donem(std::vector<MizanSatiri> satirlar, std::string id = "d",
                   std::string bitis = "2026-12-31", std::optional<int> ay = 12) {
    Donem d;
    d.id = id;
    d.ad = bitis.size() >= 7 ? bitis.substr(0, 4) + "/" + bitis.substr(5, 2) : bitis;
    d.bitis = std::move(bitis);
    d.ay = ay;
    d.kaynak = "test";
    d.satirlar = std::move(satirlar);
    return d;
}

inline DonemAnalizi analiz(std::vector<MizanSatiri> satirlar, std::string id = "d",
                           std::string bitis = "2026-12-31", std::optional<int> ay = 12) {
    return donemAnalizEt(donem(std::move(satirlar), std::move(id), std::move(bitis), ay));
}

// Amounts are compared to the cent.
inline constexpr double kKurus = 0.001;

} // namespace dengemat::test
