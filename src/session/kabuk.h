// The shell's view of the session: which screens exist and the state bundle
// every screen is drawn from, with the figures already formatted.
#pragma once

#include "workspace/kayitlar.h"

#include <string>
#include <vector>

namespace dengemat {

struct EkranTanimi {
    std::string id;
    IkiDilliMetin etiket;
    std::string grup; // gVeri, gTablolar, gAnaliz, gCikti
    bool donemGerekir;
};

struct MenuGrubu {
    std::string id;
    IkiDilliMetin etiket;
};

// Only the screens this build has, in menu order.
[[nodiscard]] const std::vector<EkranTanimi>& ekranTanimlari();
[[nodiscard]] const std::vector<MenuGrubu>& menuGruplari();

} // namespace dengemat
