/*
 * Turns one file on disk into a list of periods, plus any warnings raised while reading it. A
 * `.json` file, or a file with no extension, is decoded as a period document: either one period or
 * an array of periods. Its row counts are checked before decoding, and a missing source is filled
 * with the file name. Any other file is read as bounded bytes, split into sheets and previewed,
 * and the rows read become one new period. That period gets a fresh id and an end date from the
 * detected month, and the caller's name/month options are applied to it. On that path, row-level
 * errors become bilingual warnings instead of failures.
 */
#include "app/mizan_dosyasi.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>

#include "app/sinirli_json.h"
#include "base/dosya.h"
#include "formats/dosya_oku.h"
#include "formats/sinirlar.h"
#include "workspace/donem_kurallari.h"
#include "workspace/kayitlar_json.h"
#include "workspace/kimlik.h"
#include "workspace/tarih.h"

namespace dengemat {

// Reading goes through normalDosyaOku with sinir::kDosyaBaytlari as the byte cap; the shared limit
// sits in one place.
Sonuc<std::string> baytlariOku(const std::string& yol) {
    return normalDosyaOku(yol, sinir::kDosyaBaytlari);
}

// The period's month comes from the sheet reading, or else from varsayilanDonem applied to the
// current time. The end date is that month's last day, and the name is derived from the end date.
// `ay` is set to the month number. For example, a detected 2025/06 gives a period ending
// 2025-06-30 with ay = 6.
Donem okumadanDonem(const SayfaOkumasi& okuma, std::vector<MizanSatiri> satirlar,
                    const std::string& kaynak) {
    std::random_device rastgele;
    // Each byte requested for the new id is the low eight bits of one random_device draw.
    const RastgeleDoldur doldur = [&](std::span<std::uint8_t> baytlar) {
        for (std::uint8_t& bayt : baytlar)
            bayt = static_cast<std::uint8_t>(rastgele() & 0xFF);
    };
    const YilAy yilAy =
        okuma.dosyaDonemi.value_or(varsayilanDonem(std::chrono::system_clock::now()));
    Donem donem;
    donem.id = yeniKimlik(doldur);
    donem.bitis = ayinSonGunu(yilAy.yil, yilAy.ay);
    donem.ad = varsayilanDonemAdi(donem.bitis);
    donem.ay = yilAy.ay;
    donem.kaynak = kaynak;
    donem.satirlar = std::move(satirlar);
    donem.eklenme = zamanDamgasi(std::chrono::system_clock::now());
    return donem;
}

namespace {

// Accepts either a single period object or an array of them. Every failure message carries the
// file path.
Sonuc<std::vector<Donem>> donemBelgesiOku(const std::string& yol) {
    Sonuc<nlohmann::json> okunan = sinirliJsonOku(yol);
    if (!okunan) {
        // Errors of the file itself already name it; those of its content get the path.
        const Hata& h = okunan.hata();
        return h.detay.rfind(yol, 0) == 0 ? h : h.ile(h.detay.empty() ? yol : yol + ": " + h.detay);
    }
    const nlohmann::json& belge = *okunan;
    // Counted before decoding, so an oversized period is refused as such.
    const auto satirSiniri = [&](const nlohmann::json& donem) -> Durum {
        const auto satirlar = donem.is_object() ? donem.find("satirlar") : donem.end();
        if (satirlar == donem.end() || !satirlar->is_array() || satirlar->size() <= kEnCokSatir)
            return basarili();
        return Hata{"Dönemde çok fazla satır var", "The period has too many rows",
                    yol + ": " + std::to_string(satirlar->size()) + " > " +
                        std::to_string(kEnCokSatir)};
    };
    // For an array, the first oversized element stops the read, before any element is decoded.
    if (belge.is_array()) {
        for (const nlohmann::json& donem : belge)
            if (Durum d = satirSiniri(donem); !d) return d.hata();
    } else if (Durum d = satirSiniri(belge); !d) {
        return d.hata();
    }
    std::vector<Donem> donemler;
    if (belge.is_array()) {
        Sonuc<std::vector<Donem>> liste = donemlerJsondan(belge);
        if (!liste) return liste.hata().ile(yol + ": " + liste.hata().detay);
        donemler = std::move(*liste);
    } else if (belge.is_object()) {
        Sonuc<Donem> donem = donemJsondan(belge);
        if (!donem) return donem.hata().ile(yol + ": " + donem.hata().detay);
        donemler.push_back(std::move(*donem));
    } else {
        return Hata{"Dönem belgesi bir dönem ya da dönem dizisi olmalı",
                    "A period document must be a period or an array of periods", yol};
    }
    // Only an empty source is filled: "/x/ocak.json" gives "ocak.json". A source already recorded
    // in the document is kept.
    for (Donem& d : donemler) {
        if (d.kaynak.empty()) d.kaynak = std::filesystem::path(yol).filename().string();
    }
    return donemler;
}

// "2025/06" or "2025-06": a year from 2000 and a month.
std::optional<YilAy> yilAyMetni(std::string_view ad) {
    // The text must be exactly seven characters with '/' or '-' at index 4. Each from_chars must
    // consume its whole field, so "2025/6a" fails. "2025-06" gives {2025, 6}; "1999/06" and
    // "2025/13" are rejected by the range check.
    if (ad.size() != 7 || (ad[4] != '/' && ad[4] != '-')) return std::nullopt;
    int yil = 0, ay = 0;
    if (std::from_chars(ad.data(), ad.data() + 4, yil).ptr != ad.data() + 4 ||
        std::from_chars(ad.data() + 5, ad.data() + 7, ay).ptr != ad.data() + 7)
        return std::nullopt;
    if (yil < 2000 || ay < 1 || ay > 12) return std::nullopt;
    return YilAy{yil, ay};
}

// The month range is checked first. A `--donem` given as YYYY/MM or YYYY-MM also sets the end date
// and the month; any other non-empty text only renames the period. An explicit `--ay` is applied
// last and wins: `--donem 2025/06 --ay 3` ends the period on 2025-06-30 with ay = 3.
Durum ayariUygula(Donem& donem, const DonemAyari& ayar) {
    if (ayar.ay && (*ayar.ay < 1 || *ayar.ay > 12))
        return Hata{"Ay sayısı 1 ile 12 arasında olmalı", "The months must be between 1 and 12",
                    std::to_string(*ayar.ay)};
    if (ayar.ad) {
        if (ayar.ad->empty()) return Hata{"Dönem adı boş", "The period name is empty", {}};
        if (const auto yilAy = yilAyMetni(*ayar.ad)) {
            donem.bitis = ayinSonGunu(yilAy->yil, yilAy->ay);
            donem.ay = yilAy->ay;
        }
        donem.ad = *ayar.ad;
    }
    if (ayar.ay) donem.ay = *ayar.ay;
    return basarili();
}

} // namespace

// The extension is lowercased, so ".JSON" is read as a document too. The JSON path returns without
// warnings and does not apply `ayar`; only sheet files get the name/month options.
Sonuc<DosyaDonemleri> dosyaDonemleriOku(const std::string& yol, const DonemAyari& ayar) {
    const std::string dosyaAdi = std::filesystem::path(yol).filename().string();
    std::string uzanti = std::filesystem::path(yol).extension().string();
    for (char& c : uzanti)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (uzanti == ".json" || uzanti.empty()) {
        auto donemler = donemBelgesiOku(yol);
        if (!donemler) return donemler.hata();
        return DosyaDonemleri{std::move(*donemler), {}};
    }

    // An immediately invoked lambda merges the byte-read failure and the sheet-split failure into
    // one result, reported below under one message.
    const Sonuc<std::vector<Sayfa>> sayfalar = [&]() -> Sonuc<std::vector<Sayfa>> {
        const Sonuc<std::string> baytlar = baytlariOku(yol);
        if (!baytlar) return baytlar.hata();
        return dosyaSayfalariOku(dosyaAdi, *baytlar);
    }();
    if (!sayfalar)
        return Hata{"Dosya okunamadı", "Could not read the file",
                    dosyaAdi + ": " + sayfalar.hata().metin()};
    // An empty preview means no sheet could be taken from the file.
    auto onizleme = onizlemeHazirla(*sayfalar, std::nullopt, dosyaAdi, {});
    if (!onizleme) return Hata{"Dosyada sayfa yok", "The file has no sheet", dosyaAdi};
    SayfaOkumasi& okuma = onizleme->okuma;
    // When no row was built, the reason lists the file name followed by each bilingual "missing"
    // item the reading recorded.
    if (okuma.kurulan.satirlar.empty()) {
        std::string neden = dosyaAdi;
        for (const IkiDilliMetin& eksik : okuma.eksik)
            neden += "; " + eksik.tr + " / " + eksik.en;
        return Hata{"Hiç satır okunamadı", "No rows could be read", neden};
    }
    DosyaDonemleri sonuc;
    // Row errors do not stop the read. Each becomes one warning in both languages, e.g.
    // "ocak.xlsx: Satır 12: … / Row 12: …".
    for (const SatirHatasi& hata : okuma.kurulan.hatalar)
        sonuc.uyarilar.push_back(dosyaAdi + ": Satır " + std::to_string(hata.satir) + ": " +
                                 hata.neden.tr + " / Row " + std::to_string(hata.satir) + ": " +
                                 hata.neden.en);
    // The rows are moved out of the reading; after this line, okuma.kurulan.satirlar must not be
    // relied on.
    Donem donem = okumadanDonem(okuma, std::move(okuma.kurulan.satirlar), dosyaAdi);
    // An invalid option fails the whole file, and the already built period and its warnings are
    // discarded.
    if (Durum d = ayariUygula(donem, ayar); !d) return d.hata();
    sonuc.donemler.push_back(std::move(donem));
    return sonuc;
}

} // namespace dengemat
