// `dengemat hesaplar FILE... [--aktif AD|ID] [--sutun S --islec baslar|icerir|esit|buyuk|kucuk
// --ara METIN] [--sirala S[:azalan]] [--dil tr|en] [--json]`: the account list
// the finders search. `dengemat hesap FILE... --kod KOD [--aktif AD|ID]
// [--dil tr|en] [--json]`: the account card of any code another verb prints.
// Without --aktif the last period is the reference.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace dengemat {

struct HesapFiiliSecenekleri {
    bool json = false;
    std::string dil;
    std::optional<std::string> aktif;
    std::optional<std::string> sutun; // kod, ad, grup, son, sinif, donemSayisi
    std::optional<std::string> islec;
    std::optional<std::string> ara;
    std::optional<std::string> sirala; // column, optionally ":azalan"
    std::string kod;                   // `hesap` only
};

int fiilHesaplar(const std::vector<std::string>& dosyalar, const HesapFiiliSecenekleri& s,
                 std::ostream& out, std::ostream& err);
int fiilHesap(const std::vector<std::string>& dosyalar, const HesapFiiliSecenekleri& s,
              std::ostream& out, std::ostream& err);

} // namespace dengemat
