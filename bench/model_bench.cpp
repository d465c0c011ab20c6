// The analysis model of a large company: 24 periods of 5,000 trial-balance
// rows each. Times building the model and the engine's model from the
// periods, then every catalog measure for every period (1,440 evaluations),
// and prints them against their aims (0.3 s and 0.5 s).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "buyuk_sirket.h"
#include "excel/analiz_modeli.h"
#include "excel/model_adlari.h"
#include "excel/olcu_hesapla.h"

namespace {

using namespace dengemat;
using Saat = std::chrono::steady_clock;

double ms(Saat::time_point bas) {
    return std::chrono::duration<double, std::milli>(Saat::now() - bas).count();
}

} // namespace

int main() {
    const std::vector<Donem> girdi = buyukSirket();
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
