// The seam between the program and its window module. WebKitGTK, GTK and
// their ~170 shared libraries are loaded only when a window opens: every
// verb and the headless server start without them. The module is built from
// this tree with the program, so the two share these C++ types; it reaches
// the program only through the calls in PencereBaglami, never through the
// program's own symbols.
#pragma once

#include "core/komut.h"
#include "core/komut_tasima.h"
#include "core/olay_yayini.h"
#include "core/varliklar.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dengemat {

// The module's file name; it is looked for next to the executable.
inline constexpr std::string_view kPencereModulAdi = "libdengemat_pencere.so";

// The one symbol the module exports: extern "C" int (PencereBaglami&). The
// number changes whenever PencereBaglami does, so a module left over from
// another build is refused for lack of it instead of misread.
inline constexpr const char* kPencereGirisi = "dengemat_pencere_calistir_2";

// Everything the window needs from the program. Owned by the program; it
// outlives the call into the module.
struct PencereBaglami {
    // Adds a command only a window can answer (file dialogs, opening files).
    std::function<void(KomutTanimi)> komutEkle;
    // Answers one request to the window's URI scheme (see komutuTasi).
    std::function<TasimaYaniti(const std::string& ad, std::string_view icerikTuru,
                               std::string govde, std::map<std::string, std::string> basliklar)>
        komutuTasi;
    // A compiled-in front-end file by path, or null.
    std::function<const Varlik*(std::string_view yol)> varlikBul;
    // Core events; the module signs up while its window is open.
    OlayYayini* olaylar = nullptr;
    // Saves a picture of the page to this PNG once it has drawn, prints the
    // version the page shows, and closes: for tests under a virtual display.
    std::optional<std::string> ekranGoruntusu;
    // Runs this script in the page once it has loaded, prints
    // `window.dengematBetikSonucu` when the script sets it, and closes: for
    // tests that measure the window while it works.
    std::optional<std::string> betik;
};

using PencereGirisi = int (*)(PencereBaglami&);

} // namespace dengemat
