/*
 * Tries out and stores measures that a user writes on a user table. olcuSina edits its own copy of
 * the tables and rebuilds the whole analysis model from the periods. It then finds the candidate
 * in that model, evaluates it once and turns the result into a message through sinamaDegeri.
 * olcuyuSakla writes the same trimmed name and text into the stored JSON tables. Both functions
 * match the table by its untrimmed name and replace any measure with the same trimmed name.
 */
#include "excel/olcu_sinama.h"

#include <algorithm>

#include "excel/dax_cevir.h"
#include "excel/olcu_hesapla.h"
#include "workspace/bicim.h"
#include "workspace/metin.h"
#include "workspace/unicode.h"

namespace dengemat {

using nlohmann::json;

namespace {

// Only Dil::en selects the English text; any other value gives Turkish.
std::string dilde(Dil dil, std::string_view tr, std::string_view en) {
    return std::string(dil == Dil::en ? en : tr);
}

// Marks the attempt as failed and prefixes the message in the tried language.
OlcuSinamasi hata(Dil dil, const std::string& mesaj) {
    return {false, dilde(dil, "Hata: ", "Error: ") + mesaj};
}

} // namespace

std::string sinamaDegeri(const std::optional<dax::DaxDeger>& deger, Dil dil) {
    // No value at all and a blank value both report as "null".
    if (!deger || deger->bosMu()) return "null";
    if (deger->sayiMi()) {
        std::string metin = sayiBicimle(deger->sayiDegeri(), dil, 2);
        // At most two decimals: trailing zeros and a bare separator go.
        const char ayrac = dil == Dil::en ? '.' : ',';
        // Only text that has a decimal separator is trimmed, so "100" keeps its zeros. In Turkish,
        // "12,50" becomes "12,5" and "3,00" becomes "3".
        if (metin.find(ayrac) != std::string::npos) {
            while (metin.back() == '0')
                metin.pop_back();
            if (metin.back() == ayrac) metin.pop_back();
        }
        // A small negative that formats as "-0,00" is reduced to "-0", which is shown as "0".
        return metin == "-0" ? "0" : metin;
    }
    if (deger->mantikMi()) return deger->mantikDegeri() ? "true" : "false";
    if (deger->metinMi()) return deger->metinDegeri();
    return "null";
}

OlcuSinamasi olcuSina(const std::vector<Donem>& donemler, Dil dil, std::vector<EkTablo> tablolar,
                      const OlcuAdayi& aday, const dax::DaxButce& butce) {
    const std::string ad = kirp(aday.ad);
    const std::string metin = kirp(aday.dax);
    if (ad.empty() || metin.empty()) return {};
    const auto tablo = std::find_if(tablolar.begin(), tablolar.end(),
                                    [&](const EkTablo& t) { return t.ad == aday.tablo; });
    // The lookup uses the table name as typed, without trimming, while the measure name is
    // trimmed.
    if (tablo == tablolar.end())
        return hata(dil, dilde(dil, "tablo bulunamadı: ", "table not found: ") + aday.tablo);
    // The workbook refuses a measure named like a column of its table.
    const std::string kucuk = turkceKucukHarf(ad);
    // Both names are lowercased with Turkish rules before comparing, so a match ignores case.
    for (const EkTabloSutunu& s : tablo->sutunlar)
        if (turkceKucukHarf(s.ad) == kucuk)
            return hata(dil, "ölçü adı sütun adıyla aynı olamaz (Power Pivot kuralı) / measure "
                             "name cannot equal a column name (Power Pivot rule): " +
                                 tablo->ad + "[" + ad + "]");
    // Exact, case-sensitive match on the trimmed name, so trying a name again replaces the earlier
    // candidate instead of adding a second one. Only this by-value copy of the tables is changed.
    std::erase_if(tablo->olculer, [&](const EkTabloOlcusu& o) { return o.ad == ad; });
    // Same format key and automatic flag that olcuyuSakla stores.
    tablo->olculer.push_back({ad, metin, "sayi", false});

    // The model is rebuilt from the periods on every try.
    auto temel = modelKur(donemler, dil);
    if (!temel) return hata(dil, dil == Dil::en ? temel.hata().en : temel.hata().tr);
    const AnalizModeli model = ekTablolariEkle(std::move(*temel), tablolar);
    // Renamed on a clash, the measure is not under its own id; an automatic
    // measure of the same name keeps that id, so its text must be ours too.
    const std::string id = "ek:" + tablo->ad + ":" + ad;
    // The model holds DAX translated into `dil`, so the candidate is identified by comparing
    // against daxCevir of its trimmed text.
    const std::string ceviri = daxCevir(metin, dil);
    const auto olcu = std::find_if(model.olculer.begin(), model.olculer.end(),
                                   [&](const Olcu& o) { return o.id == id && o.dax == ceviri; });
    if (olcu == model.olculer.end())
        return {false, dilde(dil, "Ölçü eklenemedi (ad çakışması?).",
                             "The measure could not be added (name clash?).")};
    const auto dm = daxModeli(model);
    if (!dm) return hata(dil, dil == Dil::en ? dm.hata().en : dm.hata().tr);
    // The measure is evaluated under the name the model gave it, with an empty filter list and
    // under `butce`.
    const OlcuSonucu sonuc = olcuHesapla(*dm, olcu->ad, {}, butce);
    if (sonuc.hata) return hata(dil, *sonuc.hata);
    return {true, dilde(dil, "Sonuç: ", "Result: ") + sinamaDegeri(sonuc.deger, dil)};
}

json olcuyuSakla(json ekTablolar, const OlcuAdayi& aday) {
    const std::string ad = kirp(aday.ad);
    // Only the first object whose "ad" equals the typed table name is changed. If no table
    // matches, the input comes back unchanged.
    for (json& t : ekTablolar) {
        if (!t.is_object() || !t.contains("ad") || t["ad"] != aday.tablo) continue;
        json& olculer = t["olculer"];
        // A missing or non-array "olculer" becomes an empty array before the new measure is added.
        if (!olculer.is_array()) olculer = json::array();
        json kalan = json::array();
        for (json& o : olculer)
            if (!o.is_object() || !o.contains("ad") || o["ad"] != ad) kalan.push_back(std::move(o));
        olculer = std::move(kalan);
        olculer.push_back(
            {{"ad", ad}, {"dax", kirp(aday.dax)}, {"bicim", "sayi"}, {"otomatik", false}});
        break;
    }
    return ekTablolar;
}

} // namespace dengemat
