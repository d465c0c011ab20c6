/*
 * Works out where the program keeps its data and where the user's documents go, creates the data
 * folder, and reports permission bits that expose it. ortamdanKaynaklar snapshots the environment
 * into a VeriKlasoruKaynaklari, and veriKlasoruSec ranks only the values it is given, so it never
 * reads the environment itself. veriKlasorunuHazirla then makes the chosen folder, and
 * gizlilikUyarilari only reads permissions and returns texts.
 */
#include "core/veri_klasoru.h"

#include "core/kimlik.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace dengemat {
namespace fs = std::filesystem;

namespace {
std::optional<std::string> ortam(const char* ad) {
    const char* deger = std::getenv(ad);
    if (deger == nullptr) return std::nullopt;
    return std::string(deger);
}
bool dolu(const std::optional<std::string>& deger) {
    return deger && !deger->empty();
}
} // namespace

VeriKlasoruKaynaklari ortamdanKaynaklar(std::optional<std::string> arguman) {
    return {std::move(arguman), ortam("DENGEMAT_VERI"), ortam("XDG_DATA_HOME"), ortam("HOME")};
}

Sonuc<fs::path> veriKlasoruSec(const VeriKlasoruKaynaklari& k) {
    const std::string kimlikAdi(kimlik::uygulamaKimligi);
    // The argument and DENGEMAT_VERI are used as given, made absolute against the current
    // directory, with no application id appended: `--veri veri` run from /home/u gives
    // /home/u/veri.
    if (dolu(k.arguman)) return fs::absolute(*k.arguman);
    if (dolu(k.dengematVeri)) return fs::absolute(*k.dengematVeri);
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (dolu(k.xdgDataHome) && fs::path(*k.xdgDataHome).is_absolute())
        return fs::path(*k.xdgDataHome) / kimlikAdi;
    // HOME=/home/u gives /home/u/.local/share/ followed by the application id.
    if (dolu(k.home)) return fs::path(*k.home) / ".local" / "share" / kimlikAdi;
    return Hata{"veri klasörü bulunamadı", "no data folder",
                "--veri, DENGEMAT_VERI, XDG_DATA_HOME ve HOME boş / all unset"};
}

fs::path belgelerKlasoru() {
    // With HOME unset, "/" stands in both for the default config folder and for $HOME expansion.
    const std::string ev = ortam("HOME").value_or("/");
    // An environment value wins and is returned as is, even when relative.
    if (auto d = ortam("XDG_DOCUMENTS_DIR"); dolu(d)) return *d;
    const auto ayar = ortam("XDG_CONFIG_HOME");
    const fs::path dosya =
        (dolu(ayar) ? fs::path(*ayar) : fs::path(ev) / ".config") / "user-dirs.dirs";
    // If the file is missing or unreadable the loop reads nothing and the result falls through to
    // ~/Documents.
    std::ifstream girdi(dosya);
    std::string satir;
    // XDG_DOCUMENTS_DIR="$HOME/Belgeler"
    while (std::getline(girdi, satir)) {
        constexpr std::string_view onek = "XDG_DOCUMENTS_DIR=\"";
        // The prefix test runs first, so back() is never reached on an empty line; a line must
        // start with the prefix and end with a quote.
        if (satir.rfind(onek, 0) != 0 || satir.back() != '"') continue;
        // Strips the prefix and the closing quote: XDG_DOCUMENTS_DIR="$HOME/Belgeler" leaves
        // $HOME/Belgeler.
        std::string deger = satir.substr(onek.size(), satir.size() - onek.size() - 1);
        // Only a leading $HOME (five characters) is expanded: with HOME=/home/u this gives
        // /home/u/Belgeler; other variables stay literal and usually fail the absolute test below.
        if (deger.rfind("$HOME", 0) == 0) deger = ev + deger.substr(5);
        // Relative values are skipped, so the first absolute line wins.
        if (fs::path(deger).is_absolute()) return deger;
    }
    return fs::path(ev) / "Documents";
}

Durum veriKlasorunuHazirla(const fs::path& klasor) {
    std::error_code hata;
    // An existing folder is accepted without touching its permissions; a stat error just falls
    // through to creating it.
    if (fs::is_directory(klasor, hata)) return basarili();
    fs::create_directories(klasor, hata);
    if (hata)
        return Hata{"veri klasörü oluşturulamadı", "cannot create the data folder",
                    klasor.string() + ": " + hata.message()};
    // Only the last folder is made owner-only (0700); parents keep default modes, and a failure
    // here still reports success.
    fs::permissions(klasor, fs::perms::owner_all, fs::perm_options::replace, hata);
    return basarili();
}

std::vector<IkiDilliMetin> gizlilikUyarilari(const fs::path& veriKlasoru, const fs::path& anahtar) {
    std::vector<IkiDilliMetin> uyarilar;
    // A folder or key with any group or other bit counts as open; a stat error, such as a missing
    // key file, counts as closed and gives no warning.
    const auto acik = [](const fs::path& yol) {
        std::error_code hata;
        const fs::perms izinler = fs::status(yol, hata).permissions();
        return !hata &&
               (izinler & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none;
    };
    if (acik(veriKlasoru))
        uyarilar.push_back(
            {"Veri klasörü bu bilgisayardaki başka kullanıcılara açık (chmod 700 ile "
             "kapatın): " +
                 veriKlasoru.string(),
             "The data folder is open to other users of this computer (close it "
             "with chmod 700): " +
                 veriKlasoru.string()});
    if (acik(anahtar))
        uyarilar.push_back(
            {"Ana anahtar dosyası başka kullanıcılara açık (chmod 600 ile kapatın): " +
                 anahtar.string(),
             "The master key file is open to other users (close it with chmod "
             "600): " +
                 anahtar.string()});
    // Zero, one or two warnings, the folder's before the key's.
    return uyarilar;
}

} // namespace dengemat
