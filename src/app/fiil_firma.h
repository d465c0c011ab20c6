// `dengemat firma ...`: the company store from the command line. Each verb
// opens the session on the data folder, does one job and returns the exit
// status (0 done, 2 refused with a bilingual message on `err`).
#pragma once

#include "app/mizan_dosyasi.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace dengemat {

struct FirmaFiili {
    std::optional<std::string> veri; // data folder
    bool json = false;
    std::istream* parolaGirdisi = nullptr; // set by --parola-stdin
};

int fiilFirmaListele(const FirmaFiili& f, std::ostream& out, std::ostream& err);
int fiilFirmaEkle(const FirmaFiili& f, const std::string& ad, const std::string& vkn,
                  std::ostream& out, std::ostream& err);
// Periods from period documents and trial-balance files, all read before
// any is stored; `ayar` names a single file's period.
int fiilFirmaIceAktar(const FirmaFiili& f, const std::string& id,
                      const std::vector<std::string>& dosyalar, const DonemAyari& ayar,
                      std::ostream& out, std::ostream& err);
int fiilFirmaKaydet(const FirmaFiili& f, const std::string& id, const std::string& dosya,
                    std::ostream& out, std::ostream& err);
int fiilFirmaAc(const FirmaFiili& f, const std::string& dosya, bool onay, std::ostream& out,
                std::ostream& err);

} // namespace dengemat
