/*
 * Restates the earlier of two period analyses into the purchasing power of the later one and
 * collects the warnings and disclaimer that go with it. duzeltmeKatsayisi turns the two period-end
 * dates into index months and divides the later index by the earlier, unless the user typed a
 * coefficient. enflasyonDuzelt then runs the balance-sheet and income comparisons and applies that
 * coefficient to every row through duzelt. When no coefficient can be found, the rows still carry
 * their nominal figures, the result is marked unusable and the reason travels in both sebep and
 * the warnings.
 */
#include "analysis/enflasyon.h"

#include <cmath>

#include "analysis/karsilastirma.h"
#include "workspace/bicim.h"
#include "workspace/donem_kurallari.h"
#include "workspace/tutar.h"

namespace dengemat {

namespace {

bool pozitifSonlu(double x) {
    return std::isfinite(x) && x > 0;
}

// Stricter than endeksAyi: exactly seven characters and a month from "01" to "12", so "2024-12-31"
// and "2024-13" are both refused. The two-digit month makes string comparison match numeric order.
bool ayBicimindeMi(const std::string& ay) {
    return ay.size() == 7 && endeksAyi(ay) == ay && ay.substr(5) >= "01" && ay.substr(5) <= "12";
}

// Falls back to the first series, Yİ-ÜFE, for an unknown code, so the restatement still runs on
// options that skipped validation.
const EndeksSerisi& seriSec(const std::string& kod) {
    const EndeksSerisi* s = endeksSerisi(kod);
    return s != nullptr ? *s : endeksSerileri().front();
}

IkiDilliMetin ayYokSebebi(const EndeksSerisi& s, const std::string& ay) {
    return {s.ad.tr + " tablosunda " + ay + " ayı yok (tablo " + s.ilkAy + " – " + s.sonAy +
                "). Endeks uydurulmaz; kendi endeksinizi girerek ya da katsayı vererek devam "
                "edebilirsiniz.",
            "Month " + ay + " is not in the " + s.ad.en + " table (table covers " + s.ilkAy +
                " – " + s.sonAy +
                "). No index is invented; you can supply your own index or a coefficient."};
}

// Covers rows from bas up to but not including son. Without a coefficient only the nominal fields
// are filled. With coefficient 1.5, a prior 1000 becomes 1500; a current 1800 gives a real
// difference of 300 and a real change of 0.2.
std::vector<DuzeltilmisSatir> duzelt(const std::vector<KarsilastirmaSatiri>& satirlar,
                                     std::size_t bas, std::size_t son,
                                     std::optional<double> katsayi) {
    std::vector<DuzeltilmisSatir> sonuc;
    for (std::size_t i = bas; i < son; ++i) {
        const KarsilastirmaSatiri& k = satirlar[i];
        DuzeltilmisSatir d{k.anahtar, k.ad,   k.seviye,       k.onceki,     std::nullopt,
                           k.simdiki, k.fark, k.degisim.oran, std::nullopt, std::nullopt};
        if (katsayi) {
            const double duz = kurusaYuvarla(k.onceki * *katsayi);
            d.duzeltilmisOnceki = duz;
            d.reelFark = kurusaYuvarla(k.simdiki - duz);
            // Dividing by the absolute restated value keeps the sign of the real change meaning
            // "better" or "worse" even when the base is negative. A base near zero leaves the
            // percentage empty.
            if (std::fabs(duz) >= 1e-9) d.reelYuzde = (k.simdiki - duz) / std::fabs(duz);
        }
        sonuc.push_back(std::move(d));
    }
    return sonuc;
}

} // namespace

// Checks run in a fixed order: series, coefficient, then user months in map key order. The first
// failure is returned, so only one error is reported at a time.
Durum duzeltmeSecenekleriDenetle(const DuzeltmeSecenekleri& s) {
    if (endeksSerisi(s.endeks) == nullptr)
        return Hata{"Bilinmeyen endeks serisi", "Unknown index series",
                    s.endeks + " (yiufe, tufe, tufe2025)"};
    if (s.katsayi && !pozitifSonlu(*s.katsayi))
        return Hata{"Düzeltme katsayısı pozitif bir sayı olmalı",
                    "The restatement coefficient must be a positive number", sayiMetni(*s.katsayi)};
    for (const auto& [ay, deger] : s.ozelEndeks) {
        if (!ayBicimindeMi(ay))
            return Hata{"Endeks ayı YYYY-AA biçiminde olmalı",
                        "An index month must be written YYYY-MM", ay};
        if (!pozitifSonlu(deger))
            return Hata{"Endeks değeri pozitif bir sayı olmalı",
                        "An index value must be a positive number", ay + ": " + sayiMetni(deger)};
    }
    return basarili();
}

// A usable typed coefficient wins outright, and the index values are then left empty. Otherwise
// the index months come from the two period-end dates, and the coefficient is the later index over
// the earlier, e.g. 150 / 120 = 1.25.
DuzeltmeKatsayisi duzeltmeKatsayisi(const std::string& oncekiBitis, const std::string& simdikiBitis,
                                    const DuzeltmeSecenekleri& secenekler) {
    const EndeksSerisi& seri = seriSec(secenekler.endeks);
    DuzeltmeKatsayisi k;
    k.seri = seri.kod;
    if (secenekler.katsayi && pozitifSonlu(*secenekler.katsayi)) {
        k.katsayi = *secenekler.katsayi;
        return k;
    }
    const std::string ayOnceki = endeksAyi(oncekiBitis);
    const std::string aySimdiki = endeksAyi(simdikiBitis);
    if (ayOnceki.empty() || aySimdiki.empty()) {
        k.sebep = IkiDilliMetin{"Dönem sonu tarihi okunamadı; endeks ayı belirlenemedi.",
                                "The period-end date could not be read; the index month could "
                                "not be determined."};
        return k;
    }
    // An empty user index is passed as null, so endeksDegeri goes straight to the table.
    const OzelEndeks* ozel = secenekler.ozelEndeks.empty() ? nullptr : &secenekler.ozelEndeks;
    k.endeksOnceki = endeksDegeri(seri, ayOnceki, ozel);
    k.endeksSimdiki = endeksDegeri(seri, aySimdiki, ozel);
    // When both months are missing, only the earlier one is reported.
    if (!k.endeksOnceki) {
        k.sebep = ayYokSebebi(seri, ayOnceki);
    } else if (!k.endeksSimdiki) {
        k.sebep = ayYokSebebi(seri, aySimdiki);
    } else {
        k.katsayi = *k.endeksSimdiki / *k.endeksOnceki;
    }
    return k;
}

EnflasyonSonucu enflasyonDuzelt(const DonemAnalizi& onceki, const DonemAnalizi& simdiki,
                                const DuzeltmeSecenekleri& secenekler) {
    const EndeksSerisi& seri = seriSec(secenekler.endeks);
    const DuzeltmeKatsayisi k =
        duzeltmeKatsayisi(onceki.donem.bitis, simdiki.donem.bitis, secenekler);

    EnflasyonSonucu s;
    s.oncekiDonem = onceki.donem.ad;
    s.simdikiDonem = simdiki.donem.ad;
    s.seri = seri.kod;
    s.endeksAd = seri.ad;
    s.ayOnceki = endeksAyi(onceki.donem.bitis);
    s.aySimdiki = endeksAyi(simdiki.donem.bitis);
    s.endeksOnceki = k.endeksOnceki;
    s.endeksSimdiki = k.endeksSimdiki;
    s.katsayi = k.katsayi;
    // With a coefficient of 1.25, inflation is 0.25.
    if (k.katsayi) s.enflasyon = *k.katsayi - 1;
    s.kullanilabilir = k.katsayi.has_value();
    s.sebep = k.sebep;

    const std::vector<KarsilastirmaSatiri> bilanco = bilancoKarsilastir(onceki, simdiki);
    // Rows up to and including the total-assets row are assets and the rest are liabilities. With
    // no such row, every row counts as an asset and pasif stays empty.
    std::size_t ayrim = bilanco.size();
    for (std::size_t i = 0; i < bilanco.size(); ++i)
        if (bilanco[i].anahtar == "aktifToplam") {
            ayrim = i + 1;
            break;
        }
    s.aktif = duzelt(bilanco, 0, ayrim, k.katsayi);
    s.pasif = duzelt(bilanco, ayrim, bilanco.size(), k.katsayi);
    const std::vector<KarsilastirmaSatiri> gelir = gelirKarsilastir(onceki, simdiki);
    s.gelir = duzelt(gelir, 0, gelir.size(), k.katsayi);

    if (k.sebep) s.uyarilar.push_back(*k.sebep);
    // Below 1 the index fell, so restated prior amounts come out lower than nominal.
    if (k.katsayi && *k.katsayi < 1)
        s.uyarilar.push_back({"Seçilen endeks iki dönem arasında DÜŞMÜŞ (deflasyon); düzeltilmiş "
                              "tutarlar nominalin altında kalır.",
                              "The selected index FELL between the two periods (deflation); "
                              "restated amounts are below nominal."});
    // Period lengths in months are compared only to warn; income rows are restated either way.
    const int a = donemAyi(onceki.donem);
    const int b = donemAyi(simdiki.donem);
    if (a != b)
        s.uyarilar.push_back({"Gelir tablosu dönemleri farklı uzunlukta (" + std::to_string(a) +
                                  " ay ↔ " + std::to_string(b) +
                                  " ay); gelir tablosu satırları bu yüzden doğrudan "
                                  "karşılaştırılamaz.",
                              "The income statements cover different lengths (" +
                                  std::to_string(a) + " vs " + std::to_string(b) +
                                  " months); income statement lines are therefore not directly "
                                  "comparable."});
    if (!secenekler.ozelEndeks.empty())
        s.uyarilar.push_back({"Kullanıcı endeksi kullanıldı (resmî TÜİK değerlerinin yerine).",
                              "A user-supplied index was used instead of the official TurkStat "
                              "values."});
    // With a manual coefficient the table-coverage warning is not given, since no index month was
    // read.
    const bool elle = secenekler.katsayi && pozitifSonlu(*secenekler.katsayi);
    if (elle)
        s.uyarilar.push_back({"Düzeltme katsayısı elle verildi: " +
                                  sayiBicimle(*secenekler.katsayi, Dil::tr, 4) + ".",
                              "The restatement coefficient was entered manually: " +
                                  sayiBicimle(*secenekler.katsayi, Dil::en, 4) + "."});
    else if (s.aySimdiki.empty() || (!seri.degerler.contains(s.aySimdiki) &&
                                     !secenekler.ozelEndeks.contains(s.aySimdiki))) {
        // "?" stands in the text when the current period's end date could not be read.
        const std::string ay = s.aySimdiki.empty() ? "?" : s.aySimdiki;
        s.uyarilar.push_back(
            {"Cari dönem ayı (" + ay + ") endeks tablosunun dışında; tablo " + seri.ilkAy + " – " +
                 seri.sonAy + " arasını kapsar (alınma: " + seri.alinma + ").",
             "The current period month (" + ay + ") is outside the index table, which covers " +
                 seri.ilkAy + " – " + seri.sonAy + " (retrieved " + seri.alinma + ")."});
    }
    // The disclaimer is set on every result, usable or not.
    s.not_ = {"Analitik düzeltmedir: VUK mükerrer 298 / TMS 29 enflasyon muhasebesi değildir. VUK "
              "geçici 37 uyarınca 2025–2027 hesap dönemlerinde enflasyon düzeltmesi yapılmaz "
              "(altın/gümüş istisnası hariç). Bilgilendirme amaçlıdır.",
              "This is an analytical restatement, not inflation accounting under Turkish Tax "
              "Procedure Law rep. art. 298 or IAS 29. Under TPL provisional art. 37 no inflation "
              "adjustment is made for the 2025–2027 accounting periods (except for gold/silver "
              "dealers). For information only."};
    return s;
}

} // namespace dengemat
