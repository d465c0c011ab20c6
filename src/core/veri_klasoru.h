// Where the program keeps its data: `--veri DIR` first, then the environment
// variable DENGEMAT_VERI, then $XDG_DATA_HOME/com.norvikon.dengemat, then
// ~/.local/share/com.norvikon.dengemat.
#pragma once

#include "workspace/kayitlar.h"

#include "base/hata.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dengemat {

struct VeriKlasoruKaynaklari {
    std::optional<std::string> arguman; // --veri
    std::optional<std::string> dengematVeri;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
};

// Reads the sources from the process environment (the argument is given).
VeriKlasoruKaynaklari ortamdanKaynaklar(std::optional<std::string> arguman);

// Chooses the folder; empty values count as unset. Fails only when no source
// gives a folder (no HOME either).
Sonuc<std::filesystem::path> veriKlasoruSec(const VeriKlasoruKaynaklari& kaynaklar);

// The user's documents folder: XDG_DOCUMENTS_DIR, else the one named in
// user-dirs.dirs, else ~/Documents.
std::filesystem::path belgelerKlasoru();

// Creates the folder (and its parents) if missing, private to the user.
Durum veriKlasorunuHazirla(const std::filesystem::path& klasor);

// Warnings for what others on this computer could read: the data folder or
// the master key with group or other permission bits. Changes nothing.
[[nodiscard]] std::vector<IkiDilliMetin> gizlilikUyarilari(const std::filesystem::path& veriKlasoru,
                                                           const std::filesystem::path& anahtar);

} // namespace dengemat
