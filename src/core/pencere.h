// The program's own window: WebKitGTK showing the compiled-in front end and
// reaching the command table through the "dengemat:" URI scheme, so no port
// is opened. The window lives in a module loaded only when it opens (see
// pencere_modulu.h); builds without WebKitGTK have none.
#pragma once

#include "base/hata.h"
#include "core/komut.h"
#include "core/olay_yayini.h"
#include "core/varliklar.h"

#include <optional>
#include <span>
#include <string>

namespace dengemat {

struct PencereSecenekleri {
    // Saves a picture of the page to this PNG once it has drawn, prints the
    // version the page shows, and closes: for tests under a virtual display.
    std::optional<std::string> ekranGoruntusu;
    // Runs this script in the page and prints what it reports (tests).
    std::optional<std::string> betik;
};

// True when this build has the window and a display is there to show it.
[[nodiscard]] bool pencereKullanilabilir();

// Loads the window module, adds the commands only a window can answer
// (native file dialogs, opening a file, showing it in its folder) and runs
// the window until it is closed; gives the exit status. Fails, having
// changed nothing, when the module cannot be loaded: the caller can still
// serve the browser.
[[nodiscard]] Sonuc<int> pencereCalistir(KomutTablosu& komutlar, std::span<const Varlik> varliklar,
                                         OlayYayini& olaylar, const PencereSecenekleri& secenekler);

} // namespace dengemat
