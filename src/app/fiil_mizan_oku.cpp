// The mizan-oku verb: file -> sheet -> mapping -> rows -> period.
#include "app/fiil_mizan_oku.h"
#include "app/json_yazici.h"
#include "app/mizan_dosyasi.h"
#include "app/terminal_ilerlemesi.h"

#include <filesystem>
#include <ostream>

#include <nlohmann/json.hpp>

#include "formats/dosya_oku.h"
#include "import/okuma_json.h"
#include "import/sayfa_okuma.h"
#include "workspace/kayitlar_json.h"

namespace dengemat {

namespace {

using nlohmann::json;

// What the verb keeps of a file once it is read. The file's bytes and its
// sheets are let go first: they are the bulk of the memory, and the output
// needs only the reading, the sheet's name and the header's row number.
struct Okunan {
    std::string sayfaAdi;
    std::size_t baslikNumarasi = 0; // as the sheet numbers it
    SayfaOkumasi okuma;
};

// The header row number is printed only when baslikSatiri is non-negative; a negative value means
// the mapping was guessed from the content.
void metinYaz(std::ostream& out, const Okunan& okunan, const Donem& donem) {
    const SayfaOkumasi& okuma = okunan.okuma;
    out << "Sayfa / Sheet: " << okunan.sayfaAdi << '\n';
    if (okuma.baslikSatiri >= 0) {
        const std::size_t no = okunan.baslikNumarasi;
        out << "Başlık " << no << ". satırda / Header on row " << no << '\n';
    } else
        out << "Başlık yok — içerikten tahmin / No header — guessed from content\n";
    out << okuma.tespit.programAdi.tr << " / " << okuma.tespit.programAdi.en << '\n';
    for (const IkiDilliMetin& not_ : okuma.tespit.notlar)
        out << "  " << not_.tr << " / " << not_.en << '\n';
    for (const AlanOnerisi& oneri : okuma.motor().oneriler) {
        // esleme holds 0-based column indexes, printed 1-based; a field with no column prints "—".
        const auto sutun = okuma.esleme.find(oneri.alan);
        out << "  " << oneri.alan << ": "
            << (sutun == okuma.esleme.end() ? std::string("—") : std::to_string(sutun->second + 1))
            << '\n';
    }
    for (const IkiDilliMetin& eksik : okuma.eksik)
        out << "  ! " << eksik.tr << " / " << eksik.en << '\n';
    out << donem.ad << " (" << donem.bitis << "): " << donem.satirlar.size() << " satır / rows\n";
    for (const SatirHatasi& hata : okuma.kurulan.hatalar)
        out << "Satır " << hata.satir << ": " << hata.neden.tr << " / Row " << hata.satir << ": "
            << hata.neden.en << '\n';
}

Sonuc<Okunan> dosyayiOku(const std::string& dosya, const std::optional<std::string>& sayfa,
                         const std::string& dosyaAdi) {
    // The file's bytes live only inside this lambda and are freed when it returns. Read errors
    // pass through unchanged, while parse errors are wrapped with the file message.
    Sonuc<std::vector<Sayfa>> sayfalar = [&]() -> Sonuc<std::vector<Sayfa>> {
        const Sonuc<std::string> baytlar = baytlariOku(dosya);
        if (!baytlar) return baytlar.hata();
        Sonuc<std::vector<Sayfa>> okunan = dosyaSayfalariOku(dosyaAdi, *baytlar);
        if (!okunan)
            return Hata{"Dosya okunamadı", "Could not read the file", okunan.hata().metin()};
        return okunan;
    }();
    if (!sayfalar) return sayfalar.hata();
    // Returns nullopt when the requested sheet is not found. The refusal then names the requested
    // sheet, or shows nothing if none was given.
    std::optional<Onizleme> onizleme = onizlemeHazirla(*sayfalar, sayfa, dosyaAdi, {});
    if (!onizleme) return Hata{"Sayfa bulunamadı", "Sheet not found", sayfa.value_or("")};
    const Sayfa& secilen = (*sayfalar)[onizleme->sayfa];
    const int baslik = onizleme->okuma.baslikSatiri;
    // With no header the number is 0; otherwise the sheet turns the 0-based index into its own row
    // number. The sheets vector is freed on return.
    return Okunan{secilen.ad,
                  baslik < 0 ? 0 : secilen.satirNumarasi(static_cast<std::size_t>(baslik)),
                  std::move(onizleme->okuma)};
}

// One row, members in the order mizanSatiriJsona's object keeps them.
void satirYaz(JsonYazici& yazici, const MizanSatiri& satir) {
    // A missing debit or credit is written as null, while the balance is always a number.
    const auto secimliSayi = [&yazici](const std::optional<double>& sayi) {
        if (sayi)
            yazici.sayi(*sayi);
        else
            yazici.bos();
    };
    yazici.nesneBasla();
    yazici.anahtar("ad");
    yazici.metin(satir.ad);
    yazici.anahtar("alacak");
    secimliSayi(satir.alacak);
    yazici.anahtar("bakiye");
    yazici.sayi(satir.bakiye);
    yazici.anahtar("borc");
    secimliSayi(satir.borc);
    yazici.anahtar("kod");
    yazici.metin(satir.kod);
    yazici.nesneBitir();
}

// The document {"tespit", "esleme", "donem", "hatalar"} as dump(2) would
// print it. Only the period's rows are many; they go straight to the output
// while everything else is built as a (small) tree, so every member but the
// rows keeps the form its own JSON function gives it.
void jsonYaz(std::ostream& out, const SayfaOkumasi& okuma, const std::string& sayfaAdi,
             Donem donem) {
    // Moving the rows out keeps the tree small. Rows are written only where donemJsona's object
    // has a "satirlar" key.
    const std::vector<MizanSatiri> satirlar = std::move(donem.satirlar);
    // A moved-from vector is left valid but unspecified, so it is cleared to make the period truly
    // empty for donemJsona.
    donem.satirlar.clear();
    json hatalar = json::array();
    for (const SatirHatasi& hata : okuma.kurulan.hatalar)
        hatalar.push_back({{"satir", hata.satir}, {"neden", ikiDilliMetinJsona(hata.neden)}});
    const json belge = {{"tespit", tespitJsona(okuma, sayfaAdi)},
                        {"esleme", eslemeJsona(okuma.esleme)},
                        {"donem", donemJsona(donem)},
                        {"hatalar", std::move(hatalar)}};
    JsonYazici yazici(out);
    yazici.nesneBasla();
    // nlohmann::json objects keep keys sorted, so members print as donem, esleme, hatalar, tespit,
    // as dump would print them.
    for (const auto& uye : belge.items()) {
        yazici.anahtar(uye.key());
        if (uye.key() != "donem") {
            yazici.deger(uye.value());
            continue;
        }
        yazici.nesneBasla();
        for (const auto& alan : uye.value().items()) {
            yazici.anahtar(alan.key());
            if (alan.key() != "satirlar") {
                yazici.deger(alan.value());
                continue;
            }
            yazici.diziBasla();
            for (const MizanSatiri& satir : satirlar)
                satirYaz(yazici, satir);
            yazici.diziBitir();
        }
        yazici.nesneBitir();
    }
    yazici.nesneBitir();
    yazici.bitir();
    out << '\n';
}

} // namespace

int fiilMizanOku(const std::string& dosya, const std::optional<std::string>& sayfa, bool jsonCikti,
                 std::ostream& out, std::ostream& err) {
    try {
        // Only the bare file name, not the path, is used for the progress line, the reader, the
        // period and the messages.
        const std::string dosyaAdi = std::filesystem::path(dosya).filename().string();
        TerminalIlerlemesi gosterge(err, jsonCikti);
        gosterge.ilerleme().asama({"Okunuyor: " + dosyaAdi, "Reading: " + dosyaAdi});
        Sonuc<Okunan> okunan = dosyayiOku(dosya, sayfa, dosyaAdi);
        // Clears the progress line before anything goes to out or err, so it never mixes with the
        // result.
        gosterge.temizle();
        if (!okunan) {
            err << okunan.hata().metin() << '\n';
            return 2;
        }
        const SayfaOkumasi& okuma = okunan->okuma;
        // Moves the rows into the period. okuma is still used afterwards for its mapping,
        // detection and errors, but its row list is now empty.
        Donem donem = okumadanDonem(okuma, std::move(okunan->okuma.kurulan.satirlar), dosyaAdi);
        // Recorded before donem is moved into jsonYaz.
        const bool satirYok = donem.satirlar.empty();
        if (jsonCikti)
            jsonYaz(out, okuma, okunan->sayfaAdi, std::move(donem));
        else
            metinYaz(out, *okunan, donem);
        // The output is printed first; then a read that gave no rows exits 1, which is kept apart
        // from the 2 of a failed read.
        if (satirYok) {
            err << "Hiç satır okunamadı / No rows could be read: " << dosyaAdi << '\n';
            return 1;
        }
        return 0;
    } catch (const std::exception& hata) { // allocation failure and the like
        err << Hata{"Mizan okunamadı", "The trial balance could not be read", hata.what()}.metin()
            << '\n';
        return 2;
    }
}

} // namespace dengemat
