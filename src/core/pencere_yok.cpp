// Stand-in for builds without WebKitGTK: there is no window, so the program
// stays in browser mode.
#include "core/pencere.h"

namespace dengemat {

bool pencereKullanilabilir() {
    return false;
}

Sonuc<int> pencereCalistir(KomutTablosu&, std::span<const Varlik>, OlayYayini&,
                           const PencereSecenekleri&) {
    return Hata{"Pencere yok", "No window in this build", {}};
}

} // namespace dengemat
