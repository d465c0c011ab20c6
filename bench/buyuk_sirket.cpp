/*
 * Builds 24 monthly periods of 5,000 rows each, with balances from a fixed-seed linear
 * congruential generator, so every call returns the same company. Rows cycle through the chart's
 * codes in the chart's order, and each pass over the chart gets the next numeric suffix.
 */
#include "buyuk_sirket.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "workspace/hesap_plani.h"

namespace dengemat {

std::vector<Donem> buyukSirket() {
    std::vector<std::string> kodlar;
    for (const auto& [kod, tanim] : hesapTanimlari())
        kodlar.push_back(kod);
    std::uint64_t durum = 20261216;
    const auto zar = [&](std::uint64_t n) {
        durum = durum * 6364136223846793005ULL + 1442695040888963407ULL;
        return (durum >> 33) % n;
    };
    std::vector<Donem> sonuc;
    for (int p = 0; p < 24; ++p) {
        Donem d;
        const int yil = 2024 + p / 12;
        const int ay = p % 12 + 1;
        char ad[16];
        std::snprintf(ad, sizeof ad, "%d/%02d", yil, ay);
        char bitis[16];
        std::snprintf(bitis, sizeof bitis, "%d-%02d-28", yil, ay);
        d.id = ad;
        d.ad = ad;
        d.bitis = bitis;
        d.ay = ay;
        for (int i = 0; i < 5000; ++i) {
            const std::string& kod = kodlar[static_cast<std::size_t>(i) % kodlar.size()];
            // zar(2'000'000) gives 0..1,999,999, so the balance runs from -10,000.00 to 9,999.99;
            // positive balances go to debit, negative ones to credit, zero to neither.
            const double bakiye = (static_cast<double>(zar(2'000'000)) - 1'000'000) / 100;
            d.satirlar.push_back({kod + "." + std::to_string(i / kodlar.size() + 1), "Alt hesap",
                                  bakiye > 0 ? bakiye : 0.0, bakiye < 0 ? -bakiye : 0.0, bakiye});
        }
        sonuc.push_back(std::move(d));
    }
    return sonuc;
}

} // namespace dengemat
