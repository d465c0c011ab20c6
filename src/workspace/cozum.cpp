// mizanCoz and the per-account rules.
#include "workspace/cozum.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "workspace/hesap_plani.h"
#include "workspace/tutar.h"
#include "workspace/unicode.h"

namespace dengemat {

namespace {

// Every code a normalised code sits under: leading runs of whole segments
// ("120.01.003" gives "120" and "120.01") and leading parts of the first
// segment ("1", "12"); for a dotless code every shorter leading part.
// The views point into `kod`, which the caller keeps alive and in place.
void ustKodlariEkle(std::string_view kod, std::unordered_set<std::string_view>& ustler) {
    const std::size_t ilkNokta = kod.find('.');
    const std::size_t ilkBolum = ilkNokta == std::string_view::npos ? kod.size() : ilkNokta;
    for (std::size_t uzunluk = 1; uzunluk < ilkBolum; ++uzunluk)
        ustler.insert(kod.substr(0, uzunluk));
    for (std::size_t nokta = ilkNokta; nokta != std::string_view::npos;
         nokta = kod.find('.', nokta + 1)) {
        ustler.insert(kod.substr(0, nokta));
    }
}

bool toplamKoduMu(const std::string& kod) {
    return (kod.size() == 1 || kod.size() == 2) && kod.front() >= '1' && kod.front() <= '9' &&
           (kod.size() == 1 || (kod[1] >= '0' && kod[1] <= '9'));
}

std::optional<double> topla(std::optional<double> toplam, std::optional<double> ek) {
    if (!toplam || !ek) return std::nullopt;
    return kurusaYuvarla(*toplam + *ek);
}

std::size_t noktasizUzunluk(const std::string& normalKod) {
    std::size_t uzunluk = 0;
    for (const char c : normalKod)
        uzunluk += c == '.' ? 0 : 1;
    return uzunluk;
}

struct Yaprak {
    const MizanSatiri* satir;
    std::string ana;
    bool anaUzunlukta; // the leaf is the main account's own code
};

} // namespace

HesapCozumu mizanCoz(std::span<const MizanSatiri> satirlar, const HesapEslemeTablosu& tablo) {
    HesapCozumu cozum;

    // Rows are classified first: only rows that can be placed (or that the
    // mapping table leaves out on purpose) make their codes parents, so a
    // parent whose sub-accounts all fall outside the chart stays a leaf and
    // keeps its balance in the statements.
    struct Kalan {
        const MizanSatiri* satir;
        std::string normal;
        AnaHesapEslesmesi eslesme;
    };
    // The parent set holds views into kalanlar's strings: the reserve below
    // keeps the vector from reallocating, so those strings never move.
    std::vector<Kalan> kalanlar;
    kalanlar.reserve(satirlar.size());
    std::unordered_set<std::string_view> ustKodlar;
    ustKodlar.reserve(satirlar.size() * 2);
    for (const MizanSatiri& satir : satirlar) {
        std::string normal = kodNormalle(satir.kod);
        if (normal.empty()) continue;
        if (toplamKoduMu(normal)) {
            cozum.toplamSatirlari.push_back(satir);
            continue;
        }
        AnaHesapEslesmesi eslesme = anaHesapEslesmesi(normal, tablo);
        if (!eslesme.ana) {
            cozum.tanimsiz.push_back(satir);
            // Left out by the table, it is still part of its parent's total.
            if (!eslesme.haric) continue;
        }
        const Kalan& eklenen = kalanlar.emplace_back(&satir, std::move(normal), std::move(eslesme));
        ustKodlariEkle(eklenen.normal, ustKodlar);
    }

    std::map<std::string, const MizanSatiri*> anaSatirlar;
    std::vector<Yaprak> yapraklar;
    yapraklar.reserve(kalanlar.size());
    for (const auto& [satir, normal, eslesme] : kalanlar) {
        if (!eslesme.ana) continue;
        const bool anaUzunlukta = noktasizUzunluk(normal) == eslesme.anaUzunlugu;
        if (ustKodlar.contains(normal)) {
            if (anaUzunlukta) anaSatirlar[*eslesme.ana] = satir;
            continue;
        }
        yapraklar.push_back({satir, *eslesme.ana, anaUzunlukta});
    }

    std::optional<double> toplamBorc = 0.0;
    std::optional<double> toplamAlacak = 0.0;
    double bakiyeToplami = 0.0;
    cozum.yapraklar.reserve(yapraklar.size());
    // Accounts are created in leaf order as before; a hash index in front of
    // the ordered map saves a tree walk per leaf, and counting each
    // account's leaves first lets its list be reserved once.
    std::unordered_map<std::string_view, AnaHesap*> hesapIndeksi;
    std::vector<AnaHesap*> yaprakHesaplari;
    yaprakHesaplari.reserve(yapraklar.size());
    std::unordered_map<AnaHesap*, std::size_t> altSayilari;
    for (const Yaprak& yaprak : yapraklar) {
        auto [indeks, yeniIndeks] = hesapIndeksi.try_emplace(yaprak.ana, nullptr);
        if (yeniIndeks) {
            const MizanSatiri& satir = *yaprak.satir;
            AnaHesap& hesap = cozum.hesaplar[yaprak.ana];
            const HesapTanimi tanim = hesapTanimiBul(yaprak.ana);
            hesap.kod = yaprak.ana;
            const auto anaSatir = anaSatirlar.find(yaprak.ana);
            if (anaSatir != anaSatirlar.end()) hesap.anaSatir = *anaSatir->second;
            std::string ad = hesap.anaSatir ? kirp(hesap.anaSatir->ad) : std::string();
            if (ad.empty() && yaprak.anaUzunlukta) ad = kirp(satir.ad);
            if (ad.empty()) ad = tanim.tr;
            hesap.ad = std::move(ad);
            hesap.sinif = yaprak.ana.substr(0, 1);
            hesap.grup = yaprak.ana.substr(0, 2);
            hesap.ters = tanim.ters;
            indeks->second = &hesap;
        }
        yaprakHesaplari.push_back(indeks->second);
        ++altSayilari[indeks->second];
    }
    for (const auto& [hesap, sayi] : altSayilari)
        hesap->altlar.reserve(sayi);

    for (std::size_t sira = 0; sira < yapraklar.size(); ++sira) {
        const MizanSatiri& satir = *yapraklar[sira].satir;
        AnaHesap& hesap = *yaprakHesaplari[sira];
        hesap.altlar.push_back(satir);
        hesap.bakiye = kurusaYuvarla(hesap.bakiye + satir.bakiye);
        hesap.borc = topla(hesap.borc, satir.borc);
        hesap.alacak = topla(hesap.alacak, satir.alacak);

        cozum.yapraklar.push_back(satir);
        // Totals are rounded once at the end, not per addition.
        toplamBorc =
            toplamBorc && satir.borc ? std::optional(*toplamBorc + *satir.borc) : std::nullopt;
        toplamAlacak = toplamAlacak && satir.alacak ? std::optional(*toplamAlacak + *satir.alacak)
                                                    : std::nullopt;
        // Each leaf in kuruş, as its account takes it, so "balanced" here and
        // the balance sheet's difference follow one rounding.
        bakiyeToplami += kurusaYuvarla(satir.bakiye);
    }
    cozum.toplamBorc = toplamBorc ? std::optional(kurusaYuvarla(*toplamBorc)) : std::nullopt;
    cozum.toplamAlacak = toplamAlacak ? std::optional(kurusaYuvarla(*toplamAlacak)) : std::nullopt;
    cozum.bakiyeToplami = kurusaYuvarla(bakiyeToplami);

    // A parent row whose account got no leaves is compared with 0.
    for (const auto& [kod, anaSatir] : anaSatirlar) {
        const auto hesap = cozum.hesaplar.find(kod);
        const double altToplam = hesap == cozum.hesaplar.end() ? 0.0 : hesap->second.bakiye;
        if (tutarsizMi(anaSatir->bakiye, altToplam)) {
            cozum.tutarsizlik.push_back({kod, anaSatir->bakiye, altToplam});
        }
    }
    return cozum;
}

bool tersBakiyeMi(const AnaHesap& hesap) {
    if (hesap.ters || sifirMi(hesap.bakiye)) return false;
    if (hesap.sinif == "1" || hesap.sinif == "2") return hesap.bakiye < 0;
    if (hesap.sinif == "3" || hesap.sinif == "4" || hesap.sinif == "5") return hesap.bakiye > 0;
    return false;
}

std::string hesapGorunenAdi(const AnaHesap& hesap, Dil dil) {
    if (dil == Dil::en || hesap.ad.empty()) {
        const HesapTanimi tanim = hesapTanimiBul(hesap.kod);
        return dil == Dil::en ? tanim.en : tanim.tr;
    }
    return hesap.ad;
}

} // namespace dengemat
