// The analysis model of a large company: 24 periods of 5,000 trial-balance
// rows each. Times building the model and the engine's model from the
// periods, then every catalog measure for every period (1,440 evaluations),
// and prints them against their aims (0.3 s and 0.5 s).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "excel/analiz_modeli.h"
#include "excel/model_adlari.h"
#include "excel/olcu_hesapla.h"
#include "workspace/hesap_plani.h"

namespace {

using namespace dengemat;
using Saat = std::chrono::steady_clock;

double ms(Saat::time_point bas) {
    return std::chrono::duration<double, std::milli>(Saat::now() - bas).count();
}

// The chart's accounts with 5,000 sub-accounts spread over them; balances
// from a fixed-seed generator, so every run reads the same company.
std::vector<Donem> donemler() {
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
            const double bakiye = (static_cast<double>(zar(2'000'000)) - 1'000'000) / 100;
            d.satirlar.push_back({kod + "." + std::to_string(i / kodlar.size() + 1), "Alt hesap",
                                  bakiye > 0 ? bakiye : 0.0, bakiye < 0 ? -bakiye : 0.0, bakiye});
        }
        sonuc.push_back(std::move(d));
    }
    return sonuc;
}

} // namespace

int main() {
    const std::vector<Donem> girdi = donemler();
    auto bas = Saat::now();
    const auto model = modelKur(girdi, Dil::tr);
    const double tablolar = ms(bas);
    const auto dm = model ? daxModeli(*model) : Sonuc<dax::DaxModel>(model.hata());
    const double kurma = ms(bas);
    if (!dm) {
        std::fprintf(stderr, "%s\n", dm.hata().metin().c_str());
        return 2;
    }
    std::size_t hata = 0;
    std::size_t bos = 0;
    bas = Saat::now();
    for (const Donem& d : model->donemler)
        for (const Olcu& o : model->olculer) {
            const OlcuSonucu s = olcuHesapla(*dm, o.ad, {{"Donem", "Dönem", {d.ad}}});
            if (s.hata) ++hata;
            if (!s.deger) ++bos;
        }
    const double hesap = ms(bas);
    std::printf("model + motor modeli (24 × 5.000 satır): %8.1f ms  hedef < 300 ms  %s\n", kurma,
                kurma < 300 ? "ok" : "MISS");
    std::printf("  (tablolar %.1f ms, motor modeli %.1f ms)\n", tablolar, kurma - tablolar);
    std::printf("60 ölçü × 24 dönem (1.440 hesap):       %8.1f ms  hedef < 500 ms  %s\n", hesap,
                hesap < 500 ? "ok" : "MISS");
    std::printf("hata %zu, boş %zu\n", hata, bos);
    return hata == 0 ? 0 : 1;
}
