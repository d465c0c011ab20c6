// The Excel export of the active company: the screen's figures and the run
// that builds the workbook on a copy of the company's data.
#include "session/oturum.h"

#include "excel/excel_uret.h"
#include "excel/kitap_adlari.h"
#include "workspace/bicim.h"

namespace dengemat {

using nlohmann::json;

// The notes use the interface language, while the workbook name and language can follow the
// requested dil. Row counts and the demo flag are summed over all periods of the active data.
Sonuc<json> Oturum::excelEkrani(const std::string& firma, std::optional<Dil> dil) {
    const std::scoped_lock kilit(kilit_);
    const Dil arayuz = dilOku(ayarlar_.dil);
    const Dil kitapDili = dil.value_or(arayuz);
    const bool en = arayuz == Dil::en;
    const auto& donemler = aktifVeri_.donemler;
    std::size_t satir = 0;
    bool demo = false;
    for (const Donem& d : donemler) {
        satir += d.satirlar.size();
        // One demo period is enough to set the demo note.
        demo = demo || d.demo;
    }
    const std::string n = sayiBicimle(static_cast<double>(satir), arayuz, 0);
    json ekran = {
        {"dosyaAdi", excelDosyaAdi(firma, donemler, kitapDili)},
        {"kitapDili", kitapDili == Dil::en ? "en" : "tr"},
        {"donemSayisi", donemler.size()},
        {"satirSayisi", satir},
        {"calisiyor", excelSuruyor_.load()},
        {"donemNotu",
         std::to_string(donemler.size()) + (en ? " period(s) included." : " dönem dahil.")},
        {"demoNotu", demo ? json(en ? "Contains DEMO data." : "DEMO veri içerir.") : json(nullptr)},
        {"buyukNotu",
         satir > 50000
             ? json(en ? "Large trial balance (" + n +
                             " rows): the workbook takes a while and the file will be big. The "
                             "program stays usable while it is written, and you can cancel."
                       : "Büyük mizan (" + n +
                             " satır): kitap bir süre alır ve dosya büyük olur. Yazılırken program "
                             "kullanılabilir kalır, vazgeçebilirsiniz.")
             : json(nullptr)},
    };
    return ekran;
}

Sonuc<std::string> Oturum::excelKitabi(const std::string& firma, std::optional<Dil> dil,
                                       const Ilerleme& ilerleme) {
    // exchange returns the old value, so a second call while one export runs gets true and stops.
    // This lets only one export run at a time.
    if (excelSuruyor_.exchange(true))
        return Hata{"Bir Excel dışa aktarması sürüyor", "An Excel export is already running", ""};
    // The guard clears the flag on every return below, errors and early returns included.
    struct Bitir {
        std::atomic<bool>& bayrak;
        ~Bitir() { bayrak = false; }
    } bitir{excelSuruyor_};
    ExcelIstegi istek;
    {
        // The lock is held only while the periods and tables are copied. The workbook is then
        // built on the copy without the lock, so the session stays usable meanwhile.
        const std::scoped_lock kilit(kilit_);
        if (aktifVeri_.donemler.empty())
            return Hata{"Önce mizan yükleyin", "Load a trial balance first", ""};
        istek.donemler = aktifVeri_.donemler;
        istek.ekTablolar = ekTablolarOku(aktifVeri_.ekTablolar);
        istek.dil = dil.value_or(dilOku(ayarlar_.dil));
        istek.firma = firma;
    }
    auto kitap = excelUret(istek, ilerleme, baglam_.rastgele);
    if (!kitap) return kitap.hata();
    // The bytes are moved out of the result instead of copied.
    return std::move(kitap->bayt);
}

} // namespace dengemat
