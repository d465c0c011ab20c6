// What the session's command tables share: reading arguments and turning
// session answers into command answers.
#pragma once

#include "base/sinirli_json.h"
#include "core/komut.h"
#include "core/yuzde_kodlama.h"
#include "session/oturum.h"
#include "workspace/firma_kurallari.h"
#include "workspace/kayitlar_json.h"
#include "workspace/parola.h"

#include <algorithm>
#include <optional>
#include <string>

namespace dengemat::oturum_komutu {

using nlohmann::json;
using A = ArgTuru;

// Builds the {"tr": …, "en": …} object that answers use for text shown to the user.
inline json iki(const IkiDilliMetin& m) {
    return {{"tr", m.tr}, {"en", m.en}};
}

// A missing key and an explicit null both give nullopt. Any other value that is not a string makes
// get throw.
inline std::optional<std::string> secimliMetin(const json& argumanlar, const char* ad) {
    const auto u = argumanlar.find(ad);
    if (u == argumanlar.end() || u->is_null()) return std::nullopt;
    return u->get<std::string>();
}

// Only a real boolean true counts; a missing key, null, a number or a string all read as false.
inline bool secimliMantik(const json& argumanlar, const char* ad) {
    const auto u = argumanlar.find(ad);
    return u != argumanlar.end() && u->is_boolean() && u->get<bool>();
}

// The argument must be present and must be a string: at() throws on a missing key, and get throws
// on a non-string.
inline std::string metin(const KomutIstegi& istek, const char* ad) {
    return istek.argumanlar.at(ad).get<std::string>();
}

// Passes a failure through unchanged and converts a success with the given plain function pointer.
// Capturing lambdas cannot be passed here, which is why callers write a unary + before
// capture-less ones.
template <typename T>
inline Sonuc<KomutCevabi> cevap(const Sonuc<T>& sonuc, json (*donustur)(const T&)) {
    if (!sonuc) return sonuc.hata();
    return jsonCevap(donustur(*sonuc));
}

// For commands that only succeed or fail: success is answered with JSON null.
inline Sonuc<KomutCevabi> bosCevap(const Durum& durum) {
    if (!durum) return durum.hata();
    return jsonCevap(nullptr);
}

// Adds the unsaved flag and two texts derived from it, a long file-state message and a short
// label, each in both languages.
inline json firmaSatiri(const Firma& f) {
    json j = firmaJsona(f);
    const bool kaydedilmedi = kaydedilmemisDegisiklikVar(f);
    j["kaydedilmedi"] = kaydedilmedi;
    j["dosyaDurumu"] =
        kaydedilmedi ? iki({"Değişiklikler dosyaya kaydedilmedi (veri bu cihazda güvende)",
                            "Changes not saved to a file (data is kept safely on this device)"})
                     : iki({"Dosyaya kaydedildi", "Saved to file"});
    j["cip"] = kaydedilmedi ? iki({"kaydedilmedi", "unsaved"}) : iki({"kayıtlı", "saved"});
    return j;
}

// Each failed firm becomes {firma, hata}. With no failures the list is still an empty array, not
// null.
inline json yedekSonucuJson(const YedekSonucu& s) {
    json hatalar = json::array();
    for (const auto& [ad, neden] : s.hatalar)
        hatalar.push_back({{"firma", ad}, {"hata", neden}});
    return {{"yazilanlar", s.yazilanlar}, {"hatalar", hatalar}, {"mesaj", iki(s.mesaj)}};
}

void depoKomutlariniEkle(KomutTablosu& tablo, Oturum& o);
void firmaKomutlariniEkle(KomutTablosu& tablo, Oturum& o);
void donemKomutlariniEkle(KomutTablosu& tablo, Oturum& o);
void tabloKomutlariniEkle(KomutTablosu& tablo, Oturum& o);
void iceAktarmaKomutlariniEkle(KomutTablosu& tablo, Oturum& o);
void yedekKomutlariniEkle(KomutTablosu& tablo, Oturum& o);

} // namespace dengemat::oturum_komutu
