/*
 * Runs the excel verb: it checks the options, reads the periods and extra tables, builds the
 * workbook with progress on stderr, and writes the result in one atomic step. The SIGINT handler
 * only sets an atomic flag. A watcher thread polls that flag every 50 ms and passes it on as the
 * progress object's cancel. The watcher is stopped and joined before the result is looked at. If
 * the flag is set once the file is written, the file is removed, so a cancelled run leaves nothing
 * behind.
 */
#include "app/fiil_excel.h"

#include "app/fiil_model.h"
#include "app/fiil_ortak.h"
#include "app/terminal_ilerlemesi.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include "base/dosya.h"
#include "excel/excel_uret.h"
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
    // Keeps the handler that was in place so the destructor can put it back. Copying is deleted so
    // that restore happens exactly once.
    SinyalYakalayici() { eski = std::signal(SIGINT, durdur); }
    ~SinyalYakalayici() { std::signal(SIGINT, eski); }
    SinyalYakalayici(const SinyalYakalayici&) = delete;
    SinyalYakalayici& operator=(const SinyalYakalayici&) = delete;
    void (*eski)(int) = SIG_DFL;
};

} // namespace

int fiilExcel(const std::vector<std::string>& dosyalar, const ExcelFiiliSecenekleri& s,
              std::ostream& out, std::ostream& err) {
    return korumali(err, [&] {
        const SinyalYakalayici yakalayici;
        // The flag is file-wide, so it is cleared here; otherwise a Ctrl+C from an earlier call in
        // the same process would cancel this run at once.
        durdurIstendi = false;
        if (s.cikti.empty())
            return hataVer(err, Hata{"Çıktı yolu gerekli", "An output path is needed", "--cikti"});
        if (const auto h = dilHatasi(s.dil)) return hataVer(err, *h);
        const auto donemler = donemleriOku(dosyalar, s.json, err);
        if (!donemler) return hataVer(err, donemler.hata());
        const auto tablolar = ekTabloDosyalariOku(s.ekTablolar);
        if (!tablolar) return hataVer(err, tablolar.hata());
        TerminalIlerlemesi terminal(err, s.json);
        const Ilerleme& ilerleme = terminal.ilerleme();
        // Ctrl+C reaches the run through its cancel flag.
        std::atomic<bool> izleniyor{true};
        // Captures izleniyor, ilerleme and the flag by reference, so it must be joined before this
        // scope ends; polling every 50 ms bounds how late a cancel arrives.
        std::thread bekci([&] {
            while (izleniyor) {
                if (durdurIstendi) ilerleme.iptalEt();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        auto kitap =
            excelUret({*donemler, ekTablolarOku(*tablolar), dilOku(s.dil), s.firmaAdi}, ilerleme,
                      [](std::span<std::uint8_t> hedef) {
                          // RAND_bytes returns 1 on success. Any other result refills every byte
                          // of hedef from std::random_device, one call per byte truncated to 8
                          // bits.
                          if (RAND_bytes(hedef.data(), static_cast<int>(hedef.size())) != 1) {
                              std::random_device rd;
                              for (std::uint8_t& b : hedef)
                                  b = static_cast<std::uint8_t>(rd());
                          }
                      });
        // The watcher is stopped only after excelUret returns, whether it succeeded or not, so
        // Ctrl+C can cancel at any point of the build.
        izleniyor = false;
        bekci.join();
        terminal.temizle();
        if (!kitap) return hataVer(err, kitap.hata());
        std::filesystem::path yol(s.cikti);
        std::error_code hata;
        // An existing folder gets the workbook's own file name appended. The error_code overload
        // turns a missing path into "not a folder" instead of an exception.
        if (std::filesystem::is_directory(yol, hata)) yol /= kitap->dosyaAdi;
        if (auto y = dosyaYazAtomik(yol, kitap->bayt); !y)
            return hataVer(err, Hata{"Dosya oluşturulamadı", "Could not create the file",
                                     yol.string() + ": " + y.hata().metin()});
        // A Ctrl+C that lands after the build but before this check still counts: the file just
        // written is deleted and the cancel error is returned.
        if (durdurIstendi) {
            std::filesystem::remove(yol, hata);
            return hataVer(err, vazgecildi());
        }
        if (s.json) {
            nlohmann::json notlar = nlohmann::json::array();
            // The notes array stays empty unless the workbook carries demo data. Only dil equal to
            // "en" picks English, so an empty dil gives Turkish.
            if (kitap->demo)
                notlar.push_back(s.dil == "en" ? "Contains DEMO data." : "DEMO veri içerir.");
            out << jsonYaz({{"dosya", yol.string()},
                            {"bayt", kitap->bayt.size()},
                            {"tablolar", kitap->tablolar},
                            {"iliskiler", kitap->iliskiler},
                            {"olculer", kitap->olculer},
                            {"notlar", notlar}})
                << '\n';
        } else {
            out << yol.string() << '\n';
        }
        return 0;
    });
}

} // namespace dengemat
