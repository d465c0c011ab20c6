/*
 * Registers the two file commands in the command table. Reading takes its path as a text argument
 * and answers the file's raw bytes. Writing takes a raw body, with the path carried in a
 * percent-encoded header, and makes any missing folders before an atomic write. Write failures
 * come back as "<path>: <message>" system errors.
 */
#include "core/dosya_komutlari.h"

#include "base/dosya.h"
#include "core/yuzde_kodlama.h"
#include "formats/sinirlar.h"

#include <filesystem>
#include <system_error>

namespace dengemat {
namespace {

namespace fs = std::filesystem;

const Hata hamBaytBekleniyordu{"ham bayt bekleniyordu", "raw bytes expected", ""};
const Hata yolBasligiYok{"dosya-yolu başlığı yok", "missing path header", ""};

// "<path>: <system message>", the form both commands fail with.
Hata yolHatasi(const std::string& yol, const std::string& mesaj) {
    return Hata::sistem(yol + ": " + mesaj);
}

// Checked before percent-decoding: only tab and printable ASCII may appear, so a control byte or
// any byte above 126 makes the header count as missing.
bool basliktaGorunurAscii(std::string_view deger) {
    for (const char ch : deger) {
        const auto c = static_cast<unsigned char>(ch);
        if (!(c == '\t' || (c >= 32 && c <= 126))) return false;
    }
    return true;
}

Sonuc<KomutCevabi> dosyaOkuKomutu(const KomutIstegi& istek) {
    const std::string yol = istek.argumanlar.at("yol").get<std::string>();
    // Regular files only, no larger than the readers take: /dev/zero would
    // fill memory and a FIFO would hold the command thread for good.
    auto icerik = normalDosyaOku(fs::path(yol), sinir::kDosyaBaytlari);
    if (!icerik) return Hata::sistem(icerik.hata().detay); // "<path>: <message>"
    return KomutCevabi{HamBaytlar{std::move(*icerik)}};
}

Sonuc<KomutCevabi> dosyaYazKomutu(const KomutIstegi& istek) {
    if (!istek.hamGovde) return hamBaytBekleniyordu;
    const auto baslik = istek.basliklar.find("dosya-yolu");
    if (baslik == istek.basliklar.end() || !basliktaGorunurAscii(baslik->second))
        return yolBasligiYok;
    const std::optional<std::string> yol = yuzdeCoz(baslik->second);
    // A header that does not decode, or that decodes to empty text, is refused the same way as a
    // missing one.
    if (!yol || yol->empty()) return yolBasligiYok;

    const fs::path hedef(*yol);
    // A bare file name has no parent part and is written relative to the working folder.
    if (hedef.has_parent_path()) {
        const fs::path klasor = hedef.parent_path();
        std::error_code hata;
        if (!fs::is_directory(klasor, hata)) {
            fs::create_directories(klasor, hata);
            // When the folder cannot be made, the error names the folder rather than the file.
            if (hata) return yolHatasi(klasor.string(), hata.message());
        }
    }
    if (auto yazim = dosyaYazAtomik(hedef, *istek.hamGovde); !yazim)
        return yolHatasi(*yol, yazim.hata().metin());
    // On success the answer carries the decoded path that was written.
    return jsonCevap(*yol);
}

} // namespace

void dosyaKomutlariniEkle(KomutTablosu& tablo) {
    tablo.ekle({"dosya_oku", {{"yol", ArgTuru::metin}}, false, dosyaOkuKomutu});
    tablo.ekle({"dosya_yaz", {}, true, dosyaYazKomutu});
}

} // namespace dengemat
