/*
 * Command-line verbs over the company store. Each opens an application session on the data folder,
 * calls one session method, and turns the result into exit status 0, or 2 with the error text on
 * err. A password is read from all of a given input stream. Import shows per-file progress on err
 * and opens the session only after every file has been read. Saving and opening pass absolute
 * paths, so relative ones resolve against the current directory.
 */
#include "app/fiil_firma.h"
#include "app/terminal_ilerlemesi.h"

#include "app/mizan_dosyasi.h"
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

// Every refusal in this file goes through here, so 2 is the single failure status these verbs
// return.
int reddet(std::ostream& err, const Hata& hata) {
    err << hata.metin() << "\n";
    return 2;
}

// The whole of standard input, less one trailing line break.
std::string parolaOku(std::istream& girdi) {
    // Reads to end of stream, so only one final line break is dropped. "abc\r\n" and "abc\n" both
    // give "abc", but "abc\n\n" gives "abc\n".
    std::string parola((std::istreambuf_iterator<char>(girdi)), {});
    if (!parola.empty() && parola.back() == '\n') parola.pop_back();
    if (!parola.empty() && parola.back() == '\r') parola.pop_back();
    return parola;
}

// JSON mode prints the whole result. Text mode prints only the Turkish message, and nothing at all
// when the result has none.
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
    // One tab-separated line per company: id, name, then period count with a bilingual label.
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
                      const std::vector<std::string>& dosyalar, const DonemAyari& ayar,
                      std::ostream& out, std::ostream& err) {
    // Every file is read before anything is stored: a batch that fails
    // part-way stores nothing.
    if ((ayar.ad || ayar.ay) && dosyalar.size() > 1)
        return reddet(err, Hata{"--donem ve --ay tek dosyayla kullanılır",
                                "--donem and --ay go with a single file",
                                {}});
    std::vector<Donem> donemler;
    TerminalIlerlemesi gosterge(err, f.json);
    // Counts files so the progress bar moves one step per file; the first file shows step 0 of
    // dosyalar.size().
    std::uint64_t sira = 0;
    for (const std::string& dosya : dosyalar) {
        gosterge.ilerleme().asama({"Okunuyor: " + dosya, "Reading: " + dosya}, dosyalar.size());
        gosterge.ilerleme().ilerle(sira++);
        // One file can give several periods. Its warnings go to err, and its periods are moved
        // into the single batch stored below.
        auto okunan = dosyaDonemleriOku(dosya, ayar);
        gosterge.temizle();
        if (!okunan) return reddet(err, okunan.hata());
        for (const std::string& uyari : okunan->uyarilar)
            err << uyari << '\n';
        for (Donem& d : okunan->donemler)
            donemler.push_back(std::move(d));
    }
    // The session is opened only after every read has succeeded, so a bad file stops the verb
    // before the store is touched.
    auto o = uygulamaOturumuAc(f.veri);
    if (!o) return reddet(err, o.hata());
    // The count is taken here because donemler is moved into donemleriEkle on the next steps.
    const size_t adet = donemler.size();
    gosterge.ilerleme().asama({"Kaydediliyor", "Storing"});
    auto aktif = (*o)->donemleriEkle(id, std::move(donemler));
    gosterge.temizle();
    if (!aktif) return reddet(err, aktif.hata());
    out << adet << " dönem eklendi / periods added\n";
    return 0;
}

int fiilFirmaKaydet(const FirmaFiili& f, const std::string& id, const std::string& dosya,
                    std::ostream& out, std::ostream& err) {
    auto o = uygulamaOturumuAc(f.veri);
    if (!o) return reddet(err, o.hata());
    // The path is made absolute here, against the current directory, before it is handed to the
    // session.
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
    // Without a password stream the request carries none. A locked file then comes back with state
    // "parola_gerekli" and is refused, pointing to --parola-stdin.
    if (f.parolaGirdisi != nullptr) istek.parola = parolaOku(*f.parolaGirdisi);
    istek.onay = onay;
    TerminalIlerlemesi gosterge(err, f.json);
    auto sonuc = (*o)->firmaDosyasiAc(istek, gosterge.ilerleme());
    gosterge.temizle();
    if (!sonuc) return reddet(err, sonuc.hata());
    if (sonuc->durum == "parola_gerekli")
        return reddet(err,
                      {"Dosya parolayla kilitli", "File is password-locked", "--parola-stdin"});
    // This branch relies on mesaj being set in that state: its bilingual text becomes the refusal,
    // pointing to --onayla.
    if (sonuc->durum == "onay_gerekli")
        return reddet(err, {sonuc->mesaj->tr, sonuc->mesaj->en, "--onayla"});
    sonucYaz(*sonuc, f.json, out);
    return 0;
}

} // namespace dengemat
