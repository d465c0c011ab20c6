// Starting the app server from the command line and keeping it up until
// SIGINT or SIGTERM.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dengemat {

struct SunucuSecenekleri {
    std::optional<std::string> veri;
    std::uint16_t port = 0;
    // Window only: save a picture of the page and close (tests).
    std::optional<std::string> ekranGoruntusu;
    // Window only: a script to run in the page (tests).
    std::optional<std::string> pencereBetigi;
};

enum class SunucuKipi {
    masaustu,  // a window when one can be shown, else the browser address
    basliksiz, // the server only
};

int sunucuCalistir(const SunucuSecenekleri& secenekler, SunucuKipi kip);

} // namespace dengemat
