// The `coz` and `ornek` verbs: resolve a period document from a file, print
// the sample periods. Every failure is one bilingual line on stderr and exit
// code 2; nothing here may crash on a hostile file.
#include "app/fiil_calisma_alani.h"
#include "app/fiil_ortak.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <new>
#include <optional>
#include <ostream>
#include <random>

#include <nlohmann/json.hpp>

#include "app/metin_sutunu.h"
#include "app/mizan_dosyasi.h"
#include "app/sinirli_json.h"
#include "base/dosya.h"
#include "base/hata.h"
#include "workspace/bicim.h"
#include "workspace/cozum.h"
#include "workspace/kayitlar_json.h"
#include "workspace/kimlik.h"
#include "workspace/ornek.h"
#include "workspace/tarih.h"
#include "workspace/tutar.h"
#include "workspace/unicode.h"

namespace dengemat {

namespace {

using nlohmann::json;

// A period document (JSON) of one period, or any trial-balance file the
// import reads.
Sonuc<Donem> donemDosyasiOku(const std::string& dosyaYolu) {
    // Called without a DonemAyari. A file yielding zero or several periods is refused with its
    // path, so coz always works on exactly one period.
    Sonuc<DosyaDonemleri> okunan = dosyaDonemleriOku(dosyaYolu);
    if (!okunan) return okunan.hata();
    if (okunan->donemler.size() != 1)
        return Hata{"Tek dönem bekleniyordu", "One period was expected", dosyaYolu};
    return std::move(okunan->donemler.front());
}

// Amounts are always formatted in Turkish (Dil::tr) under bilingual headings. Accounts follow the
// iteration order of cozum.hesaplar, then come the totals, the balance status and the counts of
// leaf, total and unknown rows. Each mismatch between a parent row and the sum of its sub-accounts
// closes the table.
void tabloYaz(const Donem& donem, const HesapCozumu& cozum, std::ostream& out) {
    constexpr Dil dil = Dil::tr;
    out << "Dönem / Period: " << donem.ad << " (" << donem.bitis << ")\n";
    out << sutun("Kod", 6) << ' ' << sutun("Hesap / Account", 40) << ' '
        << sutun("Borç / Debit", 18, true) << ' ' << sutun("Alacak / Credit", 18, true) << ' '
        << sutun("Bakiye / Balance", 18, true) << '\n';
    for (const auto& [kod, hesap] : cozum.hesaplar) {
        out << sutun(kod, 6) << ' ' << sutun(hesapGorunenAdi(hesap, dil), 40) << ' '
            << sutun(tutarBicimle(hesap.borc, dil), 18, true) << ' '
            << sutun(tutarBicimle(hesap.alacak, dil), 18, true) << ' '
            << sutun(tutarBicimle(hesap.bakiye, dil), 18, true) << '\n';
    }
    out << sutun("", 6) << ' ' << sutun("Toplam / Total", 40) << ' '
        << sutun(tutarBicimle(cozum.toplamBorc, dil), 18, true) << ' '
        << sutun(tutarBicimle(cozum.toplamAlacak, dil), 18, true) << ' '
        << sutun(tutarBicimle(cozum.bakiyeToplami, dil), 18, true) << '\n';
    // denkMi decides whether the balance total counts as zero. Otherwise the leftover sum is
    // printed after Σ.
    out << (denkMi(cozum.bakiyeToplami) ? std::string("Denk / Balanced")
                                        : "Σ " + tutarBicimle(cozum.bakiyeToplami, dil))
        << '\n';
    out << "Yaprak satır / Leaf rows: " << cozum.yapraklar.size()
        << "; toplam satırı / total rows: " << cozum.toplamSatirlari.size()
        << "; hesap planı dışı / outside the chart: " << cozum.tanimsiz.size() << '\n';
    for (const Tutarsizlik& t : cozum.tutarsizlik) {
        out << "Tutarsızlık / Mismatch " << t.kod << ": ana satır / parent row "
            << tutarBicimle(t.ana, dil) << ", alt hesaplar / sub-accounts "
            << tutarBicimle(t.altToplam, dil) << '\n';
    }
}

// Two-space indentation; invalid UTF-8 is replaced instead of throwing.
std::string jsonMetni(const json& belge) {
    // Texts came from a validated UTF-8 file or from us; replace, never throw.
    return belge.dump(2, ' ', false, json::error_handler_t::replace);
}

} // namespace

// Failures while resolving or printing are caught here: out of memory is reported with the file
// path, any other std::exception with its what() text. In table mode, rows already written stay on
// out.
int fiilCoz(const std::string& dosyaYolu, bool jsonCikti, std::ostream& out, std::ostream& err) {
    try {
        const Sonuc<Donem> donem = donemDosyasiOku(dosyaYolu);
        if (!donem) return hataVer(err, donem.hata());
        const HesapCozumu cozum = mizanCoz(donem->satirlar);
        if (jsonCikti) {
            out << jsonMetni(hesapCozumuJsona(cozum)) << '\n';
        } else {
            tabloYaz(*donem, cozum, out);
        }
        return 0;
    } catch (const std::bad_alloc&) {
        return hataVer(err, Hata{"Bellek yetmedi", "Out of memory", dosyaYolu});
    } catch (const std::exception& h) {
        return hataVer(err, Hata{"Beklenmeyen hata", "Unexpected error", h.what()});
    }
}

int fiilOrnek(bool jsonCikti, std::ostream& out, std::ostream& err) {
    try {
        // std::random_device throws an exception derived from std::exception when no source is
        // available; the catch below turns that into the error line and exit code. Each id byte
        // takes the low 8 bits of one draw.
        std::random_device kaynak;
        const RastgeleDoldur doldur = [&](std::span<std::uint8_t> bayt) {
            for (std::uint8_t& b : bayt)
                b = static_cast<std::uint8_t>(kaynak() & 0xFF);
        };
        // The timestamp and ids are fresh on every call, so two runs print different sample
        // documents.
        const std::vector<Donem> donemler = ornekDonemler(
            zamanDamgasi(std::chrono::system_clock::now()), [&] { return yeniKimlik(doldur); });
        if (jsonCikti) {
            out << jsonMetni(donemlerJsona(donemler)) << '\n';
            return 0;
        }
        for (const Donem& d : donemler) {
            const HesapCozumu cozum = mizanCoz(d.satirlar);
            // A period without a month count is shown as 12 months.
            out << d.ad << "  " << d.bitis << "  " << d.ay.value_or(12) << " ay/months  "
                << d.satirlar.size() << " satır/rows  "
                << (denkMi(cozum.bakiyeToplami) ? std::string("Denk / Balanced")
                                                : "Σ " + tutarBicimle(cozum.bakiyeToplami, Dil::tr))
                << '\n';
        }
        return 0;
    } catch (const std::exception& h) {
        return hataVer(err,
                       Hata{"Örnek veri üretilemedi", "Sample data could not be built", h.what()});
    }
}

} // namespace dengemat
