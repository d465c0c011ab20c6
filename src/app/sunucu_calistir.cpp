/*
 * Runs the app until SIGINT or SIGTERM. It opens the session, builds the command table and
 * connects the table's change and progress callbacks to an event feed that every screen listens
 * on. In desktop mode a window is tried first, and its result ends the run. If no window can be
 * used or it fails to open, the HTTP server starts on the same commands, assets and events. The
 * main thread then waits in sigwait, which is why the two signals stay blocked on every other
 * thread.
 */
#include "app/sunucu_calistir.h"

#include "app/oturum_ac.h"
#include "core/http_sunucu.h"
#include "core/komutlar.h"
#include "core/pencere.h"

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

    auto oturum = uygulamaOturumuAc(secenekler.veri);
    if (!oturum) {
        std::cerr << "Dengemat başlatılamadı / failed to start: " << oturum.hata().metin() << "\n";
        return 1;
    }

    // `oturum` stays in scope until return, so the pointer handed to the table outlives both the
    // window and the server.
    KomutTablosu komutlar = komutTablosunuKur(oturum->get());
    OlayYayini olaylar;
    // Every screen (and every open window) redraws from the new state.
    komutlar.degisinceCagir([&olaylar](const std::string& komut) {
        olaylar.yayinla("durum", {{"komut", komut}});
    });
    // Long work shows a progress bar on every screen.
    komutlar.ilerleyinceCagir(
        [&olaylar](const nlohmann::json& durum) { olaylar.yayinla("ilerleme", durum); });
    bool pencereAcilamadi = false;
    if (kip == SunucuKipi::masaustu && pencereKullanilabilir()) {
        // Unblocked while the window runs, because this path never reaches sigwait; the signals
        // are blocked again before falling back to the server.
        pthread_sigmask(SIG_UNBLOCK, &sinyaller, nullptr);
        const Sonuc<int> pencere =
            pencereCalistir(komutlar, gomuluVarliklar(), olaylar,
                            {secenekler.ekranGoruntusu, secenekler.pencereBetigi});
        // An open window decides the exit code, and the server is never started.
        if (pencere) return *pencere;
        // The program still works: the browser shows the same screens.
        std::cerr << pencere.hata().metin() << "\n";
        pencereAcilamadi = true;
        pthread_sigmask(SIG_BLOCK, &sinyaller, nullptr);
    }
    HttpAyarlari ayarlar;
    ayarlar.port = secenekler.port;
    auto oturumAnahtari = yeniOturumAnahtari();
    if (!oturumAnahtari) {
        std::cerr << "Dengemat başlatılamadı / failed to start: " << oturumAnahtari.hata().metin()
                  << "\n";
        return 1;
    }
    auto sunucu = HttpSunucu::baslat(ayarlar, komutlar, gomuluVarliklar(), olaylar,
                                     std::move(*oturumAnahtari));
    if (!sunucu) {
        std::cerr << "Dengemat başlatılamadı / failed to start: " << sunucu.hata().metin() << "\n";
        return 1;
    }
    std::cerr << "Veri klasörü / data folder: "
              << (*oturum)->firmaDeposu().klasor().parent_path().string() << "\n";
    if (pencereAcilamadi)
        std::cerr << "Pencere açılamadı; adresi tarayıcıda açın / the window could not open; open "
                     "the address in a browser\n";
    else if (kip == SunucuKipi::masaustu)
        std::cerr << "Pencere yok; adresi tarayıcıda açın / no window here; open the address in "
                     "a browser\n";
    // The address alone goes to stdout, with every other message on stderr, so a caller can read
    // just the address; endl flushes it at once.
    std::cout << "Dengemat: " << (*sunucu)->baslangicAdresi() << std::endl;

    int gelen = 0;
    // Blocks until SIGINT or SIGTERM arrives; `gelen` receives which one, but either stops the
    // server the same way.
    sigwait(&sinyaller, &gelen);
    (*sunucu)->durdur();
    return 0;
}

} // namespace dengemat
