// The program's own window: WebKitGTK showing the compiled-in front end and
// reaching the command table through the "dengemat:" URI scheme, so no port
// is opened. Built only when WebKitGTK is there.
#pragma once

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
};

// True when this build has the window and a display is there to show it.
[[nodiscard]] bool pencereKullanilabilir();

// Adds the commands only a window can answer (native file dialogs, opening a
// file, showing it in its folder) and runs the window until it is closed.
// Returns the exit status.
int pencereCalistir(KomutTablosu& komutlar, std::span<const Varlik> varliklar, OlayYayini& olaylar,
                    const PencereSecenekleri& secenekler);

} // namespace dengemat
