/*
 * Builds the workbook in two reported stages. The first builds the base model, adds the user
 * tables and then the DAX model; the second writes the package into an in-memory stream.
 * Cancellation is checked between model steps and handed to paketYaz as a flag. Every failure is
 * returned as it came.
 */
#include "excel/excel_uret.h"

#include <sstream>

#include "excel/kitap_adlari.h"
#include "excel/kitap_girdisi.h"
#include "excel/olcu_hesapla.h"
#include "excel/paket_yazici.h"

namespace dengemat {

Sonuc<ExcelKitabi> excelUret(const ExcelIstegi& istek, const Ilerleme& ilerleme,
                             const std::function<void(std::span<std::uint8_t>)>& rastgele) {
    ilerleme.asama({"Model kuruluyor…", "Building the model…"}, 0, true);
    auto temel = modelKur(istek.donemler, istek.dil);
    if (!temel) return temel.hata();
    const AnalizModeli model = ekTablolariEkle(std::move(*temel), istek.ekTablolar);
    if (ilerleme.iptalIstendi()) return vazgecildi();
    const auto dm = daxModeli(model);
    if (!dm) return dm.hata();
    if (ilerleme.iptalIstendi()) return vazgecildi();

    ilerleme.asama({"Excel yazılıyor…", "Writing the workbook…"}, 0, true);
    ExcelKitabi kitap;
    kitap.dosyaAdi = excelDosyaAdi(istek.firma, model.donemler, model.dil);
    const KitapGirdisi girdi = kitapGirdisi(model, istek.firma, kitap.dosyaAdi);
    PaketSecenekleri secenekler;
    // Points at the local dm, which lives until paketYaz has returned.
    secenekler.daxModel = &*dm;
    secenekler.iptal = ilerleme.iptalBayragi();
    secenekler.rastgele = rastgele;
    std::ostringstream paket;
    const auto ozet = paketYaz(girdi, secenekler, paket);
    if (!ozet) return ozet.hata();
    kitap.bayt = std::move(paket).str();
    // The counts come from the workbook input, not from the model.
    kitap.tablolar = girdi.tablolar.size();
    kitap.iliskiler = girdi.iliskiler.size();
    kitap.olculer = girdi.olculer.size();
    kitap.demo = std::any_of(model.donemler.begin(), model.donemler.end(),
                             [](const Donem& d) { return d.demo; });
    return kitap;
}

} // namespace dengemat
