/*
 * Runs named commands from a table keyed by name. calistir looks the name up, then takes one of
 * three paths: long commands go through uzunCalistir, which numbers the job, wires progress
 * reports and registers it for cancellation; raw-body commands go straight to the body; the rest
 * pass argumanlariDenetle first. Every body runs inside korunakliCalistir, so a thrown
 * std::exception becomes one error answer. The job registry is shared with islem_iptal and is kept
 * under its own mutex.
 */
#include "core/komut.h"

#include <algorithm>

#include <cassert>

namespace dengemat {
namespace {

// For isaretsizTamsayi the reader may hold a non-negative literal as signed or as unsigned, so
// both pass when they are at least zero: 5 passes and -1 fails. tamsayi takes either integer form
// but not 2.0.
bool turUyar(const nlohmann::json& deger, ArgTuru tur) {
    switch (tur) {
    case ArgTuru::metin:
        return deger.is_string();
    case ArgTuru::tamsayi:
        return deger.is_number_integer();
    case ArgTuru::isaretsizTamsayi:
        return deger.is_number_unsigned() ||
               (deger.is_number_integer() && deger.get<std::int64_t>() >= 0);
    case ArgTuru::sayi:
        return deger.is_number();
    case ArgTuru::mantiksal:
        return deger.is_boolean();
    case ArgTuru::nesne:
        return deger.is_object();
    case ArgTuru::dizi:
        return deger.is_array();
    }
    return false;
}

std::string_view turAdi(ArgTuru tur) {
    switch (tur) {
    case ArgTuru::metin:
        return "string";
    case ArgTuru::tamsayi:
        return "integer";
    case ArgTuru::isaretsizTamsayi:
        return "unsigned integer";
    case ArgTuru::sayi:
        return "number";
    case ArgTuru::mantiksal:
        return "boolean";
    case ArgTuru::nesne:
        return "object";
    case ArgTuru::dizi:
        return "array";
    }
    return "?";
}

// A body that throws is our bug, but it must cost one answer, not the server.
Sonuc<KomutCevabi> korunakliCalistir(const KomutTanimi& komut, const KomutIstegi& istek) {
    try {
        return komut.govde(istek);
    } catch (const std::exception& e) {
        return Hata{"iç hata", "internal error", komut.ad + ": " + e.what()};
    }
}

} // namespace

KomutTablosu::KomutTablosu() {
    // The jobs live on the heap, so the command keeps them through moves of the table.
    ekle({"islem_iptal",
          {{"is", ArgTuru::isaretsizTamsayi}},
          false,
          [isler = isler_.get()](const KomutIstegi& i) {
              // The table has already checked that is exists and is a non-negative integer before
              // this body runs, so the read needs no guard.
              return jsonCevap(isler->iptalEt(i.argumanlar["is"].get<std::uint64_t>()));
          }});
}

void KomutTablosu::ekle(KomutTanimi tanim) {
    assert(tanim.govde && "a command needs a body");
    const std::string ad = tanim.ad;
    // emplace keeps the first definition when a name repeats; only debug builds stop at the assert
    // below.
    const bool yeni = komutlar_.emplace(ad, std::move(tanim)).second;
    assert(yeni && "command registered twice");
    (void)yeni;
}

Sonuc<KomutCevabi> KomutTablosu::calistir(std::string_view ad, const KomutIstegi& istek) const {
    const auto bulunan = komutlar_.find(ad);
    if (bulunan == komutlar_.end())
        return Hata{"bilinmeyen komut", "unknown command", std::string(ad)};
    const KomutTanimi& komut = bulunan->second;
    // uzunSurer is checked first, so a long command still takes the raw or argument path, but
    // inside uzunCalistir with a job number around it.
    if (komut.uzunSurer) return uzunCalistir(komut, istek);
    if (komut.hamGovdeAlir) return korunakliCalistir(komut, istek);
    auto sonuc = argumanlariDenetle(komut, istek);
    if (sonuc && komut.degistirir && degisince_) degisince_(komut.ad);
    return sonuc;
}

Sonuc<KomutCevabi> KomutTablosu::argumanlariDenetle(const KomutTanimi& komut,
                                                    const KomutIstegi& istek) const {

    if (istek.hamGovde)
        return Hata{"JSON argüman bekleniyordu", "JSON arguments expected", komut.ad};
    if (!istek.argumanlar.is_object())
        return Hata{"argümanlar bir nesne olmalı", "arguments must be an object", komut.ad};
    for (const ArgTanimi& arg : komut.argumanlar) {
        const auto deger = istek.argumanlar.find(arg.ad);
        // A null value counts as absent, so an optional argument may be sent as null and a
        // required one sent as null is reported missing. Keys the command does not declare are not
        // checked.
        const bool yok = deger == istek.argumanlar.end() || deger->is_null();
        if (yok) {
            if (arg.istegeBagli) continue;
            return Hata{"eksik argüman", "missing argument", komut.ad + "." + arg.ad};
        }
        // The detail reads like donem_sil.id (string) when id arrived as a number.
        if (!turUyar(*deger, arg.tur))
            return Hata{"yanlış argüman türü", "wrong argument type",
                        komut.ad + "." + arg.ad + " (" + std::string(turAdi(arg.tur)) + ")"};
    }
    return korunakliCalistir(komut, istek);
}

void KomutTablosu::buyukGovdeli(std::string_view ad) {
    const auto komut = komutlar_.find(ad);
    assert(komut != komutlar_.end() && "unknown command");
    if (komut != komutlar_.end()) komut->second.buyukGovde = true;
}

std::size_t KomutTablosu::azamiGovde(std::string_view ad, std::size_t buyuk) const {
    const auto komut = komutlar_.find(ad);
    if (komut == komutlar_.end()) return std::min(kKucukGovde, buyuk);
    // kKucukGovde is 4 MiB. With buyuk at 64 MiB, an ordinary or unknown command gets 4 MiB and a
    // document or raw-body command gets 64 MiB; a buyuk of 1 MiB caps every command at 1 MiB.
    return komut->second.hamGovdeAlir || komut->second.buyukGovde ? buyuk
                                                                  : std::min(kKucukGovde, buyuk);
}

std::vector<std::string> KomutTablosu::adlar() const {
    std::vector<std::string> sonuc;
    sonuc.reserve(komutlar_.size());
    for (const auto& [ad, tanim] : komutlar_)
        sonuc.push_back(ad);
    return sonuc;
}

Sonuc<KomutCevabi> KomutTablosu::uzunCalistir(const KomutTanimi& komut,
                                              const KomutIstegi& istek) const {
    std::uint64_t is = 0;
    {
        const std::scoped_lock kilit(isler_->kilit);
        is = ++isler_->son;
    }
    // The publisher is copied now, so a later ilerleyinceCagir does not change where this job's
    // progress reports go.
    const auto yayinla = ilerleyince_;
    istek.ilerleme = Ilerleme([yayinla, is, ad = komut.ad](const IlerlemeDurumu& d) {
        if (!yayinla) return;
        yayinla({{"is", is},
                 {"komut", ad},
                 {"asama", {{"tr", d.asama.tr}, {"en", d.asama.en}}},
                 {"yapilan", d.yapilan},
                 {"toplam", d.toplam},
                 {"iptalEdilebilir", d.iptalEdilebilir},
                 {"bitti", false}});
    });
    {
        const std::scoped_lock kilit(isler_->kilit);
        // The reporter is stored under its job number so that islem_iptal can find it and call its
        // iptalEt.
        isler_->calisan.emplace(is, istek.ilerleme);
    }
    // The job ends on every path, so the screens never keep a stale bar.
    struct Bitir {
        const KomutTablosu& tablo;
        std::uint64_t is;
        const std::string& ad;
        // Runs once the answer is built or the stack unwinds: the job leaves calisan, then one
        // report with bitti true goes out.
        ~Bitir() {
            {
                const std::scoped_lock kilit(tablo.isler_->kilit);
                tablo.isler_->calisan.erase(is);
            }
            if (tablo.ilerleyince_)
                tablo.ilerleyince_({{"is", is}, {"komut", ad}, {"bitti", true}});
        }
    } bitir{*this, is, komut.ad};
    if (komut.hamGovdeAlir) return korunakliCalistir(komut, istek);
    auto sonuc = argumanlariDenetle(komut, istek);
    if (sonuc && komut.degistirir && degisince_) degisince_(komut.ad);
    return sonuc;
}

bool KomutTablosu::Isler::iptalEt(std::uint64_t is) {
    const std::scoped_lock k(kilit);
    const auto bulunan = calisan.find(is);
    if (bulunan == calisan.end()) return false;
    bulunan->second.iptalEt();
    return true;
}

} // namespace dengemat
