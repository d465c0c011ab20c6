#include "app/fiil_firma.h"

#include "app/oturum_ac.h"
#include "app/sinirli_json.h"
#include "base/dosya.h"
#include "workspace/kayitlar_json.h"

#include <filesystem>
#include <iostream>
#include <iterator>

namespace dengemat {
namespace {

using nlohmann::json;

int reddet(std::ostream& err, const Hata& hata) {
    err << hata.metin() << "\n";
    return 2;
}

// The whole of standard input, less one trailing line break.
std::string parolaOku(std::istream& girdi) {
    std::string parola((std::istreambuf_iterator<char>(girdi)), {});
    if (!parola.empty() && parola.back() == '\n') parola.pop_back();
    if (!parola.empty() && parola.back() == '\r') parola.pop_back();
    return parola;
}

Sonuc<std::vector<Donem>> donemDosyasiOku(const std::string& yol) {
    auto belge = sinirliJsonOku(yol);
    if (!belge) return belge.hata();
    std::vector<Donem> donemler;
    if (belge->is_array()) {
        auto liste = donemlerJsondan(*belge);
        if (!liste) return liste.hata();
        donemler = std::move(*liste);
    } else {
        auto donem = donemJsondan(*belge);
        if (!donem) return donem.hata();
        donemler.push_back(std::move(*donem));
    }
    for (const Donem& d : donemler)
        if (d.satirlar.size() > kEnCokSatir)
            return Hata{"Dönemde çok fazla satır var", "The period has too many rows", yol};
    return donemler;
}

void sonucYaz(const DosyaIslemSonucu& s, bool jsonIle, std::ostream& out) {
    if (jsonIle)
        out << s.json().dump(2) << "\n";
    else if (s.mesaj)
        out << s.mesaj->tr << "\n";
}

} // namespace

int fiilFirmaListele(const FirmaFiili& f, std::ostream& out, std::ostream& err) {
    auto o = uygulamaOturumuAc(f.veri);
    if (!o) return reddet(err, o.hata());
    const auto firmalar = (*o)->firmalar();
    if (f.json) {
        out << firmalarJsona(firmalar).dump(2) << "\n";
        return 0;
    }
    for (const Firma& firma : firmalar)
        out << firma.id << "\t" << firma.ad << "\t" << firma.donemSayisi << " dönem / periods\n";
    return 0;
}

int fiilFirmaEkle(const FirmaFiili& f, const std::string& ad, const std::string& vkn,
                  std::ostream& out, std::ostream& err) {
    auto o = uygulamaOturumuAc(f.veri);
    if (!o) return reddet(err, o.hata());
    auto firma = (*o)->firmaEkle(ad, vkn);
    if (!firma) return reddet(err, firma.hata());
    out << firma->id << "\n";
    return 0;
}

int fiilFirmaIceAktar(const FirmaFiili& f, const std::string& id,
                      const std::vector<std::string>& dosyalar, std::ostream& out,
                      std::ostream& err) {
    std::vector<Donem> donemler;
    for (const std::string& dosya : dosyalar) {
        auto okunan = donemDosyasiOku(dosya);
        if (!okunan) return reddet(err, okunan.hata());
        for (Donem& d : *okunan) {
            if (d.kaynak.empty()) d.kaynak = std::filesystem::path(dosya).filename().string();
            donemler.push_back(std::move(d));
        }
    }
    auto o = uygulamaOturumuAc(f.veri);
    if (!o) return reddet(err, o.hata());
    const size_t adet = donemler.size();
    auto aktif = (*o)->donemleriEkle(id, std::move(donemler));
    if (!aktif) return reddet(err, aktif.hata());
    out << adet << " dönem eklendi / periods added\n";
    return 0;
}

int fiilFirmaKaydet(const FirmaFiili& f, const std::string& id, const std::string& dosya,
                    std::ostream& out, std::ostream& err) {
    auto o = uygulamaOturumuAc(f.veri);
    if (!o) return reddet(err, o.hata());
    KaydetmeIstegi istek{id, std::filesystem::absolute(dosya).string()};
    if (f.parolaGirdisi != nullptr)
        istek.parola = parolaOku(*f.parolaGirdisi);
    else
        istek.kilitsiz = true; // the command line says what it wants: no password, no lock
    auto sonuc = (*o)->firmaKaydet(istek);
    if (!sonuc) return reddet(err, sonuc.hata());
    sonucYaz(*sonuc, f.json, out);
    return 0;
}

int fiilFirmaAc(const FirmaFiili& f, const std::string& dosya, bool onay, std::ostream& out,
                std::ostream& err) {
    auto o = uygulamaOturumuAc(f.veri);
    if (!o) return reddet(err, o.hata());
    AcmaIstegi istek{std::filesystem::absolute(dosya).string()};
    if (f.parolaGirdisi != nullptr) istek.parola = parolaOku(*f.parolaGirdisi);
    istek.onay = onay;
    auto sonuc = (*o)->firmaDosyasiAc(istek);
    if (!sonuc) return reddet(err, sonuc.hata());
    if (sonuc->durum == "parola_gerekli")
        return reddet(err,
                      {"Dosya parolayla kilitli", "File is password-locked", "--parola-stdin"});
    if (sonuc->durum == "onay_gerekli")
        return reddet(err, {sonuc->mesaj->tr, sonuc->mesaj->en, "--onayla"});
    sonucYaz(*sonuc, f.json, out);
    return 0;
}

} // namespace dengemat
