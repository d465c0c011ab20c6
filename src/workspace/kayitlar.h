// The records every part of the program works on: settings, companies, a
// company's data, periods and trial-balance rows, plus the resolved form of a
// period (main accounts) and the account-code mapping table.
//
// All are plain values: they own their strings and lists and refer to nothing
// outside themselves. "None" is std::optional; JSON reading and writing lives
// in kayitlar_json.h.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dengemat {

// A user-visible text in both languages.
struct IkiDilliMetin {
    std::string tr;
    std::string en;

    bool operator==(const IkiDilliMetin&) const = default;
};

// One entry of the recently opened company files.
struct SonAcilan {
    std::string yol;   // file path, the entry's identity
    std::string ad;    // company name shown in the menu
    std::string tarih; // ISO time stamp of the opening

    bool operator==(const SonAcilan&) const = default;
};

// Settings; a stored record is read over these defaults member by member.
struct Ayarlar {
    std::string dil = "tr";           // "tr" or "en"
    std::string tema = "sistem";      // "sistem", "acik" or "koyu"
    std::optional<std::string> aktif; // active period id
    std::optional<std::string> karsi; // comparison period id
    int apiPort = 8787;
    std::string apiAnahtar;
    bool apiAcik = false;
    std::optional<std::string> aktifFirma;
    std::vector<SonAcilan> sonAcilanlar; // newest first, unique by path, at most 8

    bool operator==(const Ayarlar&) const = default;
};

// One entry of the company list.
struct Firma {
    std::string id;
    std::string ad;
    std::string vkn;
    std::string renk; // CSS colour; empty for a company opened from a file
    std::string olusturma;
    std::string degisme; // set to now whenever the period list changes
    int donemSayisi = 0;
    std::optional<std::string> dosya;      // company file path, if any
    std::optional<std::string> kaydedildi; // last save to that file, if any

    bool operator==(const Firma&) const = default;
};

// One trial-balance row as delivered by its source.
struct MizanSatiri {
    std::string kod; // trimmed, any separators, any depth
    std::string ad;
    std::optional<double> borc;   // none when the source had no such column
    std::optional<double> alacak; // likewise
    double bakiye = 0.0;          // debit positive, 2 decimals

    bool operator==(const MizanSatiri&) const = default;
};

// One period = one trial balance.
struct Donem {
    std::string id;
    std::string ad;
    std::string bitis;     // ISO date of the last day
    std::optional<int> ay; // months the income statement covers; none reads as 12
    std::string kaynak;
    bool demo = false; // sample data
    std::vector<MizanSatiri> satirlar;
    std::string eklenme; // ISO time stamp of loading

    bool operator==(const Donem&) const = default;
};

// One company's working data, stored and saved as a whole.
struct FirmaVerisi {
    std::vector<Donem> donemler; // in the order they were added
    std::optional<std::string> aktif;
    std::optional<std::string> karsi;
    std::vector<std::string> amortismanHesaplari;
    // User tables: owned by the user-tables module and carried here untouched.
    nlohmann::json ekTablolar = nlohmann::json::array();
    // Members this version does not know; kept so a read/write round trip
    // loses nothing written by a newer version.
    nlohmann::json digerUyeler = nlohmann::json::object();

    bool operator==(const FirmaVerisi&) const = default;
};

// Account-code mapping supplied by content patches; empty without patches.
struct HesapEslemeTablosu {
    // Dotless code prefix -> main-account code; an empty target places the
    // rows under the prefix on no account.
    std::map<std::string, std::string> tablo;
    std::vector<std::size_t> uzunluklar; // distinct prefix lengths, longest first
    // Prefix -> ids of the patches that set it, first setter first; only
    // prefixes set by more than one patch.
    std::map<std::string, std::vector<std::string>> cakisma;

    bool operator==(const HesapEslemeTablosu&) const = default;
};

// One main account of a resolved period.
struct AnaHesap {
    std::string kod;                    // three digits, or a mapping target
    std::string ad;                     // see mizanCoz for the naming rule
    std::string sinif;                  // first digit
    std::string grup;                   // first two digits
    bool ters = false;                  // contra account
    std::optional<double> borc = 0.0;   // none once a leaf lacks it
    std::optional<double> alacak = 0.0; // likewise
    double bakiye = 0.0;
    std::vector<MizanSatiri> altlar;     // leaves summed here, in file order
    std::optional<MizanSatiri> anaSatir; // the file's own row for the account; never summed

    bool operator==(const AnaHesap&) const = default;
};

// A main account whose own row disagrees with the sum of its leaves.
struct Tutarsizlik {
    std::string kod;
    double ana = 0.0;       // balance of the parent row
    double altToplam = 0.0; // sum of the leaves, 0 without leaves

    bool operator==(const Tutarsizlik&) const = default;
};

// A period's rows resolved into main accounts.
struct HesapCozumu {
    std::map<std::string, AnaHesap> hesaplar; // ascending by code
    std::vector<MizanSatiri> yapraklar;       // every leaf used, file order
    std::vector<MizanSatiri> toplamSatirlari; // class and group totals, never summed
    std::vector<MizanSatiri> tanimsiz;        // rows placed on no account
    std::optional<double> toplamBorc = 0.0;   // none when any leaf lacks it
    std::optional<double> toplamAlacak = 0.0;
    double bakiyeToplami = 0.0;
    std::vector<Tutarsizlik> tutarsizlik;

    bool operator==(const HesapCozumu&) const = default;
};

} // namespace dengemat
