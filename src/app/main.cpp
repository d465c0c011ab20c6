// The `dengemat` executable: the desktop start, the headless server and the
// command-line verbs.
#include "app/sunucu_calistir.h"
#include "core/kimlik.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    using namespace dengemat;
    CLI::App uygulama{std::string(kimlik::tanim), "dengemat"};
    uygulama.set_version_flag("--version",
                              std::string(kimlik::urunAdi) + " " + std::string(kimlik::surum));
    uygulama.require_subcommand(0, 1);
    // Global options may also follow the verb: `dengemat sunucu --veri DIR`.
    uygulama.fallthrough();

    std::optional<std::string> veri;
    uygulama.add_option("--veri", veri,
                        "Veri klasörü / data folder (öntanımlı / default: DENGEMAT_VERI, "
                        "$XDG_DATA_HOME/com.norvikon.dengemat)");
    std::uint16_t port = 0;
    uygulama.add_option("--port", port, "Uygulama sunucusunun portu / app server port (0: any)");

    auto* sunucu = uygulama.add_subcommand(
        "sunucu", "Pencere açmadan sunucuyu başlatır / starts the server without a window");

    CLI11_PARSE(uygulama, argc, argv);

    const SunucuSecenekleri secenekler{veri, port};
    if (sunucu->parsed()) return sunucuCalistir(secenekler, SunucuKipi::basliksiz);
    return sunucuCalistir(secenekler, SunucuKipi::masaustu);
}
