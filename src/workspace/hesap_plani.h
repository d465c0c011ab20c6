// The built-in chart of accounts (the Turkish uniform chart): 9 classes,
// 57 groups and 250 main accounts with Turkish and English names, and the
// lookups with their fallbacks for codes the chart does not list.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "workspace/dil.h"

namespace dengemat {

struct SinifTanimi {
    std::string tr;
    std::string en;
    std::string bolum; // section key: donen, duran, kvyk, uvyk, ozkaynak, gelir, ...
    std::string taraf; // side label: Aktif, Pasif, Gelir Tablosu, ...
};

struct GrupTanimi {
    std::string kod; // two digits
    std::string tr;
    std::string en;
    std::string sinif; // first digit

    bool operator==(const GrupTanimi&) const = default;
};

struct HesapTanimi {
    std::string kod; // three digits
    std::string tr;
    std::string en;
    bool ters = false; // contra: normally on the other side of its class, deducted in statements

    bool operator==(const HesapTanimi&) const = default;
};

// The tables, keyed by class digit, group code and main-account code. Built
// once from the data texts on first use; the references stay valid for the
// life of the program.
[[nodiscard]] const std::map<std::string, SinifTanimi>& sinifTanimlari();
[[nodiscard]] const std::map<std::string, GrupTanimi>& grupTanimlari();
[[nodiscard]] const std::map<std::string, HesapTanimi>& hesapTanimlari();

// The definition of a main-account code. A code not in the chart gets a
// made-up one: "<group name> — <kod>" when its group is known, else
// "Hesap <kod>" / "Account <kod>"; contra exactly for the groups 61, 62, 63,
// 65, 66 and 68.
[[nodiscard]] HesapTanimi hesapTanimiBul(std::string_view kod);

// The definition of a group code, or {kod, "Grup <kod>", "Group <kod>", first
// digit} for an unknown group.
[[nodiscard]] GrupTanimi grupTanimiBul(std::string_view kod);

// The class name in the given language; an unknown class key is its own name.
[[nodiscard]] std::string sinifAdi(std::string_view anahtar, Dil dil);

} // namespace dengemat
