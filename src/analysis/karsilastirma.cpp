// bilancoKarsilastir and gelirKarsilastir.
#include "analysis/karsilastirma.h"

#include <cmath>
#include <map>

#include "analysis/oran.h"
#include "workspace/tutar.h"

namespace dengemat {

namespace {

KarsilastirmaSatiri satirKur(std::string anahtar, IkiDilliMetin ad, int seviye, double onceki,
                             double simdiki, double oncekiTaban, double simdikiTaban) {
    // The difference is current minus previous, rounded to kuruş. Each period's amount is paired
    // with its own period's base for the vertical figure.
    KarsilastirmaSatiri satir{std::move(anahtar),
                              std::move(ad),
                              seviye,
                              onceki,
                              simdiki,
                              kurusaYuvarla(simdiki - onceki),
                              degisimHesapla(onceki, simdiki),
                              std::nullopt,
                              std::nullopt};
    satir.dikeyOnceki = oranHesapla(onceki, oncekiTaban);
    satir.dikeySimdiki = oranHesapla(simdiki, simdikiTaban);
    return satir;
}

struct IkiTutar {
    // Both default to 0, so a section or group present in only one period is compared against
    // zero.
    double onceki = 0;
    double simdiki = 0;
};

struct GrupBirlesimi {
    IkiDilliMetin ad;
    IkiTutar tutar;
};

struct BolumBirlesimi {
    IkiDilliMetin ad;
    IkiTutar tutar;
    std::map<std::string, GrupBirlesimi> gruplar;
};

// Sections by class digit, their groups by code, from both periods.
void birlestir(std::map<std::string, BolumBirlesimi>& birlesim,
               const std::vector<BilancoBolumu>& bolumler, double IkiTutar::*hangisi) {
    for (const BilancoBolumu& bolum : bolumler) {
        // operator[] creates the section or group on first sight. Names are overwritten on each
        // call, so the later call's names are kept.
        BolumBirlesimi& b = birlesim[bolum.sinif];
        b.ad = {bolum.tr, bolum.en};
        b.tutar.*hangisi = bolum.tutar;
        for (const BilancoGrubu& grup : bolum.gruplar) {
            GrupBirlesimi& g = b.gruplar[grup.kod];
            g.ad = {grup.kod + " " + grup.tr, grup.kod + " " + grup.en};
            g.tutar.*hangisi = grup.tutar;
        }
    }
}

void tarafSatirlari(std::vector<KarsilastirmaSatiri>& satirlar,
                    const std::vector<BilancoBolumu>& onceki,
                    const std::vector<BilancoBolumu>& simdiki, double oncekiTaban,
                    double simdikiTaban) {
    std::map<std::string, BolumBirlesimi> birlesim;
    // The previous period is merged first, so where both periods have a section or group, the
    // current period's names are shown.
    birlestir(birlesim, onceki, &IkiTutar::onceki);
    birlestir(birlesim, simdiki, &IkiTutar::simdiki);
    // std::map keys order sections by class digit and groups by code string, independent of either
    // period's own order.
    for (const auto& [sinif, bolum] : birlesim) {
        satirlar.push_back(satirKur("s" + sinif, bolum.ad, 0, bolum.tutar.onceki,
                                    bolum.tutar.simdiki, oncekiTaban, simdikiTaban));
        for (const auto& [kod, grup] : bolum.gruplar) {
            satirlar.push_back(satirKur("g" + kod, grup.ad, 1, grup.tutar.onceki,
                                        grup.tutar.simdiki, oncekiTaban, simdikiTaban));
        }
    }
}

} // namespace

KarsilastirmaCifti karsilastirmaSirasi(const DonemAnalizi& aktif, const DonemAnalizi& karsi) {
    // Returns (earlier, later) by end date. When the end dates are equal, `karsi` comes first.
    if (aktif.donem.bitis < karsi.donem.bitis) return {&aktif, &karsi};
    return {&karsi, &aktif};
}

std::vector<KarsilastirmaSatiri> bilancoKarsilastir(const DonemAnalizi& onceki,
                                                    const DonemAnalizi& simdiki) {
    const Bilanco& o = onceki.bilanco;
    const Bilanco& s = simdiki.bilanco;
    std::vector<KarsilastirmaSatiri> satirlar;
    tarafSatirlari(satirlar, o.aktif, s.aktif, o.aktifToplam, s.aktifToplam);
    satirlar.push_back(satirKur("aktifToplam", {"AKTİF TOPLAMI", "TOTAL ASSETS"}, 0, o.aktifToplam,
                                s.aktifToplam, o.aktifToplam, s.aktifToplam));
    // The liabilities side is also measured against total assets, so both sides share one base.
    tarafSatirlari(satirlar, o.pasif, s.pasif, o.aktifToplam, s.aktifToplam);
    satirlar.push_back(satirKur("pasifToplam", {"PASİF TOPLAMI", "TOTAL LIABILITIES AND EQUITY"}, 0,
                                o.pasifToplam, s.pasifToplam, o.aktifToplam, s.aktifToplam));
    return satirlar;
}

std::vector<KarsilastirmaSatiri> gelirKarsilastir(const DonemAnalizi& onceki,
                                                  const DonemAnalizi& simdiki) {
    const GelirTablosu& o = onceki.gelir;
    const GelirTablosu& s = simdiki.gelir;
    // Net sales is the base; a statement without that subtotal gives 0.
    const double oncekiTaban = araToplamTutari(o, "netSatis");
    const double simdikiTaban = araToplamTutari(s, "netSatis");
    std::vector<KarsilastirmaSatiri> satirlar;
    // Both statements have the same 18 entries in the same order.
    for (std::size_t sira = 0; sira < s.sira.size() && sira < o.sira.size(); ++sira) {
        const SiraOgesi& oge = s.sira[sira];
        if (oge.tur == "kalem") {
            const GelirKalemi* sk = gelirKalemi(s, oge.anahtar);
            const GelirKalemi* ok = gelirKalemi(o, o.sira[sira].anahtar);
            if (sk == nullptr || ok == nullptr) continue;
            // A line with no accounts in either period is omitted. Subtotals are always kept.
            if (sk->hesaplar.empty() && ok->hesaplar.empty()) continue;
            satirlar.push_back(satirKur("k" + sk->kod,
                                        {sk->kod + ". " + sk->tr, sk->kod + ". " + sk->en}, 1,
                                        ok->tutar, sk->tutar, oncekiTaban, simdikiTaban));
        } else {
            // The subtotal is looked up in the current statement. The previous amount uses the
            // previous statement's key at the same position and falls back to 0.
            const auto sa = s.araToplamlar.find(oge.anahtar);
            if (sa == s.araToplamlar.end()) continue;
            satirlar.push_back(satirKur(sa->second.id, {sa->second.tr, sa->second.en}, 0,
                                        araToplamTutari(o, o.sira[sira].anahtar), sa->second.tutar,
                                        oncekiTaban, simdikiTaban));
        }
    }
    return satirlar;
}

} // namespace dengemat
