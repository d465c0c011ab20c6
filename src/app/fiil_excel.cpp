#include "app/fiil_excel.h"

#include "app/fiil_model.h"
#include "app/fiil_ortak.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include "base/dosya.h"
#include "excel/kitap_adlari.h"
#include "excel/kitap_girdisi.h"
#include "excel/olcu_hesapla.h"
#include "excel/paket_yazici.h"

namespace dengemat {

namespace {

// Set by Ctrl+C; the writer checks it between rows and measures. A signal
// handler can reach nothing else.
std::atomic<bool> durdurIstendi{false};

extern "C" void durdur(int /*sinyal*/) {
    durdurIstendi = true;
}

// Restores the default Ctrl+C when the run ends.
struct SinyalYakalayici {
    SinyalYakalayici() { eski = std::signal(SIGINT, durdur); }
    ~SinyalYakalayici() { std::signal(SIGINT, eski); }
    SinyalYakalayici(const SinyalYakalayici&) = delete;
    SinyalYakalayici& operator=(const SinyalYakalayici&) = delete;
    void (*eski)(int) = SIG_DFL;
};

void asama(std::ostream& err, bool json, const char* tr, const char* en) {
    if (!json) err << tr << " / " << en << '\n';
}

} // namespace

int fiilExcel(const std::vector<std::string>& dosyalar, const ExcelFiiliSecenekleri& s,
              std::ostream& out, std::ostream& err) {
    return korumali(err, [&] {
        const SinyalYakalayici yakalayici;
        durdurIstendi = false;
        if (s.cikti.empty())
            return hataVer(err, Hata{"Çıktı yolu gerekli", "An output path is needed", "--cikti"});
        asama(err, s.json, "Model kuruluyor…", "Building the model…");
        const auto model = analizModeliOku(dosyalar, s.dil, s.ekTablolar, s.json, err);
        if (!model) return hataVer(err, model.hata());
        const auto dm = daxModeli(*model);
        if (!dm) return hataVer(err, dm.hata());

        std::filesystem::path yol(s.cikti);
        const std::string ad = excelDosyaAdi(s.firmaAdi, model->donemler, model->dil);
        std::error_code hata;
        if (std::filesystem::is_directory(yol, hata)) yol /= ad;
        const KitapGirdisi kitap = kitapGirdisi(*model, s.firmaAdi, yol.filename().string());

        asama(err, s.json, "Excel yazılıyor…", "Writing the workbook…");
        PaketSecenekleri secenekler;
        secenekler.daxModel = &*dm;
        secenekler.iptal = &durdurIstendi;
        secenekler.rastgele = [](std::span<std::uint8_t> hedef) {
            if (RAND_bytes(hedef.data(), static_cast<int>(hedef.size())) != 1) {
                std::random_device rd;
                for (std::uint8_t& b : hedef)
                    b = static_cast<std::uint8_t>(rd());
            }
        };
        std::ostringstream paket;
        const auto ozet = paketYaz(kitap, secenekler, paket);
        if (!ozet) return hataVer(err, ozet.hata());
        if (auto y = dosyaYazAtomik(yol, paket.str()); !y)
            return hataVer(err, Hata{"Dosya oluşturulamadı", "Could not create the file",
                                     yol.string() + ": " + y.hata().metin()});
        if (durdurIstendi) {
            std::filesystem::remove(yol, hata);
            return hataVer(err, vazgecildi());
        }
        if (s.json) {
            nlohmann::json notlar = nlohmann::json::array();
            for (const Donem& d : model->donemler)
                if (d.demo) {
                    notlar.push_back(model->dil == Dil::en ? "Contains DEMO data."
                                                           : "DEMO veri içerir.");
                    break;
                }
            out << jsonYaz({{"dosya", yol.string()},
                            {"bayt", ozet->bayt},
                            {"tablolar", kitap.tablolar.size()},
                            {"iliskiler", kitap.iliskiler.size()},
                            {"olculer", kitap.olculer.size()},
                            {"notlar", notlar}})
                << '\n';
        } else {
            out << yol.string() << '\n';
        }
        return 0;
    });
}

} // namespace dengemat
