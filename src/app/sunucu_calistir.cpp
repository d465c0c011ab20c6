#include "app/sunucu_calistir.h"

#include "core/http_sunucu.h"
#include "core/komutlar.h"
#include "core/veri_klasoru.h"

#include <csignal>
#include <iostream>
#include <pthread.h>

namespace dengemat {

int sunucuCalistir(const SunucuSecenekleri& secenekler, SunucuKipi kip) {
    // Signals are taken by this thread alone, so block them before any
    // server thread starts and inherits the mask.
    sigset_t sinyaller;
    sigemptyset(&sinyaller);
    sigaddset(&sinyaller, SIGINT);
    sigaddset(&sinyaller, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sinyaller, nullptr);

    const auto klasor = veriKlasoruSec(ortamdanKaynaklar(secenekler.veri));
    if (!klasor) {
        std::cerr << klasor.hata().metin() << "\n";
        return 1;
    }
    if (auto hazir = veriKlasorunuHazirla(*klasor); !hazir) {
        std::cerr << hazir.hata().metin() << "\n";
        return 1;
    }

    const KomutTablosu komutlar = komutTablosunuKur();
    OlayYayini olaylar;
    HttpAyarlari ayarlar;
    ayarlar.port = secenekler.port;
    auto sunucu =
        HttpSunucu::baslat(ayarlar, komutlar, gomuluVarliklar(), olaylar, yeniOturumAnahtari());
    if (!sunucu) {
        std::cerr << "Dengemat başlatılamadı / failed to start: " << sunucu.hata().metin() << "\n";
        return 1;
    }
    std::cerr << "Veri klasörü / data folder: " << klasor->string() << "\n";
    if (kip == SunucuKipi::masaustu)
        std::cerr << "Pencere yok; adresi tarayıcıda açın / no window here; open the address in "
                     "a browser\n";
    std::cout << "Dengemat: " << (*sunucu)->baslangicAdresi() << std::endl;

    int gelen = 0;
    sigwait(&sinyaller, &gelen);
    (*sunucu)->durdur();
    return 0;
}

} // namespace dengemat
