// Loads the window module on demand. Nothing here touches GTK: the program
// links none of the window's libraries, so the verbs and the headless server
// start without them.
#include "core/pencere.h"

#include "core/pencere_modulu.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace dengemat {
namespace {

// The module sits next to the executable, in the build tree as when
// installed; /proc/self/exe names the executable itself, whatever the
// working folder or the name it was started by.
std::filesystem::path modulYolu() {
    std::error_code hata;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", hata);
    if (hata) return std::filesystem::path(kPencereModulAdi);
    return program.parent_path() / kPencereModulAdi;
}

} // namespace

bool pencereKullanilabilir() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (w != nullptr && *w != '\0');
}

Sonuc<int> pencereCalistir(KomutTablosu& komutlar, std::span<const Varlik> varliklar,
                           OlayYayini& olaylar, const PencereSecenekleri& secenekler) {
    const Hata yuklenemedi{"Pencere modülü yüklenemedi", "Cannot load the window module", {}};
    const std::filesystem::path yol = modulYolu();
    // Never closed: GTK and WebKit leave threads and handlers behind that
    // would run into unmapped code.
    void* modul = dlopen(yol.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (modul == nullptr) {
        const char* neden = dlerror();
        return yuklenemedi.ile(neden != nullptr ? neden : yol.string());
    }
    // POSIX guarantees that a data pointer from dlsym converts to a function pointer.
    const auto giris = reinterpret_cast<PencereGirisi>(dlsym(modul, kPencereGirisi));
    if (giris == nullptr)
        return yuklenemedi.ile(yol.string() + ": " + kPencereGirisi +
                               " yok, başka bir sürümden / missing, from another build");

    PencereBaglami baglam;
    baglam.komutEkle = [&komutlar](KomutTanimi tanim) { komutlar.ekle(std::move(tanim)); };
    baglam.komutuTasi = [&komutlar](const std::string& ad, std::string_view icerikTuru,
                                    std::string govde,
                                    std::map<std::string, std::string> basliklar) {
        return komutuTasi(komutlar, ad, icerikTuru, std::move(govde), std::move(basliklar));
    };
    baglam.varlikBul = [varliklar](std::string_view hedef) { return varlikBul(varliklar, hedef); };
    baglam.olaylar = &olaylar;
    baglam.ekranGoruntusu = secenekler.ekranGoruntusu;
    baglam.betik = secenekler.betik;
    return giris(baglam);
}

} // namespace dengemat
