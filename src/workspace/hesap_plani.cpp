// Building the chart tables from their data texts, and the lookups.
#include "workspace/hesap_plani.h"

#include <cassert>
#include <vector>

#include "workspace/hesap_plani_veri.h"

namespace dengemat {

namespace {

// Splits on every '|' and keeps empty fields. "a||b" gives three fields, "a|" gives two, and a
// line with no '|' gives one field.
std::vector<std::string> alanlar(std::string_view satir) {
    std::vector<std::string> sonuc;
    std::size_t bas = 0;
    while (true) {
        const std::size_t ayrac = satir.find('|', bas);
        // On the last field `ayrac` is npos, so `ayrac - bas` wraps to a huge count and `substr`
        // takes everything up to the end of the line.
        sonuc.emplace_back(satir.substr(bas, ayrac - bas));
        if (ayrac == std::string_view::npos) break;
        bas = ayrac + 1;
    }
    return sonuc;
}

// Calls `isle` with the fields of every non-empty line.
template <typename Islev> void satirlariOku(std::string_view metin, Islev isle) {
    // The data texts open and close with a newline, which produces empty lines. Those are skipped
    // rather than handed to `isle` as a single empty field.
    while (!metin.empty()) {
        const std::size_t son = metin.find('\n');
        const std::string_view satir = metin.substr(0, son);
        if (!satir.empty()) isle(alanlar(satir));
        if (son == std::string_view::npos) break;
        // Only reached when a newline was found, so `son + 1` is at most `metin.size()` and never
        // passes the end.
        metin.remove_prefix(son + 1);
    }
}

// The tables are `std::map` keyed by `std::string` with the default comparator, so `find` needs a
// `std::string` rather than a `string_view`.
std::string kodStr(std::string_view kod) {
    return std::string(kod);
}

} // namespace

const std::map<std::string, SinifTanimi>& sinifTanimlari() {
    // A function-local static, so the table is built on the first call only, and the language
    // initialises it once even when threads make that first call at the same time.
    static const auto tablo = [] {
        std::map<std::string, SinifTanimi> sonuc;
        satirlariOku(veri::kSiniflarMetni, [&](std::vector<std::string> a) {
            assert(a.size() == 5 && "class line needs digit|tr|en|bolum|taraf");
            // `emplace` does not overwrite, so if a class digit appeared twice, the first line
            // would win.
            sonuc.emplace(a[0], SinifTanimi{a[1], a[2], a[3], a[4]});
        });
        return sonuc;
    }();
    return tablo;
}

const std::map<std::string, GrupTanimi>& grupTanimlari() {
    static const auto tablo = [] {
        std::map<std::string, GrupTanimi> sonuc;
        satirlariOku(veri::kGruplarMetni, [&](std::vector<std::string> a) {
            assert(a.size() == 3 && "group line needs code|tr|en");
            // The class digit is not a field in the data. It is taken from the first character of
            // the group code, so "25" belongs to class "2".
            sonuc.emplace(a[0], GrupTanimi{a[0], a[1], a[2], a[0].substr(0, 1)});
        });
        return sonuc;
    }();
    return tablo;
}

const std::map<std::string, HesapTanimi>& hesapTanimlari() {
    static const auto tablo = [] {
        std::map<std::string, HesapTanimi> sonuc;
        satirlariOku(veri::kHesaplarMetni, [&](std::vector<std::string> a) {
            assert((a.size() == 3 || (a.size() == 4 && a[3] == "t")) &&
                   "account line needs code|tr|en with an optional |t");
            // Contra is decided by the field count alone. The assertion checks the fourth field is
            // "t", but in builds where assert is compiled out, any four-field line counts as
            // contra.
            const bool ters = a.size() == 4;
            sonuc.emplace(a[0], HesapTanimi{a[0], a[1], a[2], ters});
        });
        return sonuc;
    }();
    return tablo;
}

HesapTanimi hesapTanimiBul(std::string_view kod) {
    const auto& tablo = hesapTanimlari();
    if (const auto bulunan = tablo.find(kodStr(kod)); bulunan != tablo.end()) {
        return bulunan->second;
    }
    // `substr(0, 2)` never throws at position 0, and a code shorter than two characters yields a
    // shorter group key. Example: "615" is not listed, so its group "61" is found, giving "Satış
    // İndirimleri (-) — 615" with `ters` true.
    const std::string grupKodu = kodStr(kod.substr(0, 2));
    const auto& gruplar = grupTanimlari();
    const auto grup = gruplar.find(grupKodu);
    // Groups whose accounts are all deducted in the income statement.
    const bool ters = grupKodu == "61" || grupKodu == "62" || grupKodu == "63" ||
                      grupKodu == "65" || grupKodu == "66" || grupKodu == "68";
    if (grup != gruplar.end()) {
        return {kodStr(kod), grup->second.tr + " — " + kodStr(kod),
                grup->second.en + " — " + kodStr(kod), ters};
    }
    // Reached when the two-digit prefix is not a known group. Example: "900" has group "90", which
    // is not listed, so it becomes "Hesap 900" / "Account 900", not contra.
    return {kodStr(kod), "Hesap " + kodStr(kod), "Account " + kodStr(kod), ters};
}

GrupTanimi grupTanimiBul(std::string_view kod) {
    const auto& tablo = grupTanimlari();
    if (const auto bulunan = tablo.find(kodStr(kod)); bulunan != tablo.end()) {
        return bulunan->second;
    }
    // Example: "16" is not a listed group, so the result is {"16", "Grup 16", "Group 16", "1"}. An
    // empty code gives an empty class digit.
    return {kodStr(kod), "Grup " + kodStr(kod), "Group " + kodStr(kod), kodStr(kod.substr(0, 1))};
}

std::string sinifAdi(std::string_view anahtar, Dil dil) {
    const auto& tablo = sinifTanimlari();
    const auto bulunan = tablo.find(kodStr(anahtar));
    // An unknown key is returned as its own name in either language.
    if (bulunan == tablo.end()) return kodStr(anahtar);
    // Every language other than `Dil::en` gets the Turkish name.
    return dil == Dil::en ? bulunan->second.en : bulunan->second.tr;
}

} // namespace dengemat
