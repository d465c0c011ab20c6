// The mizan-oku verb: file -> sheet -> mapping -> rows -> period.
#include "app/fiil_mizan_oku.h"
#include "app/mizan_dosyasi.h"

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

void metinYaz(std::ostream& out, const Sayfa& sayfa, const SayfaOkumasi& okuma,
              const Donem& donem) {
    out << "Sayfa / Sheet: " << sayfa.ad << '\n';
    const int baslik = okuma.baslikSatiri;
    if (baslik >= 0) {
        const std::size_t no = sayfa.satirNumarasi(static_cast<std::size_t>(baslik));
        out << "Başlık " << no << ". satırda / Header on row " << no << '\n';
    } else
        out << "Başlık yok — içerikten tahmin / No header — guessed from content\n";
    out << okuma.tespit.programAdi.tr << " / " << okuma.tespit.programAdi.en << '\n';
    for (const IkiDilliMetin& not_ : okuma.tespit.notlar)
        out << "  " << not_.tr << " / " << not_.en << '\n';
    for (const AlanOnerisi& oneri : okuma.motor().oneriler) {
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

} // namespace

int fiilMizanOku(const std::string& dosya, const std::optional<std::string>& sayfa, bool jsonCikti,
                 std::ostream& out, std::ostream& err) {
    try {
        const Sonuc<std::string> baytlar = baytlariOku(dosya);
        if (!baytlar) {
            err << baytlar.hata().metin() << '\n';
            return 2;
        }
        const std::string dosyaAdi = std::filesystem::path(dosya).filename().string();
        const Sonuc<std::vector<Sayfa>> sayfalar = dosyaSayfalariOku(dosyaAdi, *baytlar);
        if (!sayfalar) {
            err << Hata{"Dosya okunamadı", "Could not read the file", sayfalar.hata().metin()}
                       .metin()
                << '\n';
            return 2;
        }
        const auto onizleme = onizlemeHazirla(*sayfalar, sayfa, dosyaAdi, {});
        if (!onizleme) {
            err << Hata{"Sayfa bulunamadı", "Sheet not found", sayfa.value_or("")}.metin() << '\n';
            return 2;
        }
        const Sayfa* secilen = &(*sayfalar)[onizleme->sayfa];
        const SayfaOkumasi& okuma = onizleme->okuma;
        const Donem donem = okumadanDonem(okuma, dosyaAdi);
        if (jsonCikti) {
            json hatalar = json::array();
            for (const SatirHatasi& hata : okuma.kurulan.hatalar)
                hatalar.push_back(
                    {{"satir", hata.satir}, {"neden", ikiDilliMetinJsona(hata.neden)}});
            const json belge = {{"tespit", tespitJsona(okuma, secilen->ad)},
                                {"esleme", eslemeJsona(okuma.esleme)},
                                {"donem", donemJsona(donem)},
                                {"hatalar", std::move(hatalar)}};
            out << belge.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
        } else {
            metinYaz(out, *secilen, okuma, donem);
        }
        if (donem.satirlar.empty()) {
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
