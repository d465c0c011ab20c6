// bilancoKur and the total lookups.
#include "analysis/bilanco.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "workspace/cozum.h"
#include "workspace/hesap_plani.h"
#include "workspace/tutar.h"

namespace dengemat {

namespace {

// Pairs a chart class with the factor its balances are shown at; with -1.0 a credit balance of
// -500 on a liabilities account shows as 500.
struct BolumTanimi {
    std::string_view sinif;
    double isaret; // assets at their balance, the other side at minus it
};
// The order of these entries is the order of Bilanco::aktif and Bilanco::pasif; bilancoKur relies
// on class 5 being the last liabilities section.
constexpr std::array<BolumTanimi, 2> kAktifBolumleri = {{{"1", 1.0}, {"2", 1.0}}};
constexpr std::array<BolumTanimi, 3> kPasifBolumleri = {{{"3", -1.0}, {"4", -1.0}, {"5", -1.0}}};

// The group an account on the wrong side is shown under.
std::string tersHedefGrubu(const std::string& kod, const std::string& sinif) {
    // Specific codes are tested before the class fallbacks, so a bank account 102 in credit goes
    // to 30 and not to the general 33.
    if (kod == "102") return "30";
    if (kod == "120" || kod == "121") return "34";
    if (kod == "220" || kod == "221") return "44";
    if (kod == "320" || kod == "321") return "15";
    if (kod == "420" || kod == "421") return "25";
    if (sinif == "1") return "33";
    if (sinif == "2") return "43";
    if (sinif == "3") return "13";
    return "23";
}

// Where an account stands: its class and group, or the other side's.
struct Yer {
    std::string sinif;
    std::string grup;
};

// Class 5 never moves. Without the option, every account keeps its own class and the first two
// characters of its code as its group. A moved account takes its class from the first digit of its
// target group: 102 in credit gets group "30" and class "3".
Yer hesapYeri(const std::string& kod, const AnaHesap& hesap, BilancoSecenekleri secenekler) {
    if (secenekler.tersBakiyeSinifla && hesap.sinif != "5" && tersBakiyeMi(hesap)) {
        std::string grup = tersHedefGrubu(kod, hesap.sinif);
        return {grup.substr(0, 1), std::move(grup)};
    }
    return {hesap.sinif, kod.substr(0, 2)};
}

BilancoBolumu bolumKur(const HesapCozumu& cozum, const BolumTanimi& tanim,
                       BilancoSecenekleri secenekler) {
    // The lookup uses at, so the chart must define each of the classes "1" to "5".
    const SinifTanimi& sinif = sinifTanimlari().at(std::string(tanim.sinif));
    BilancoBolumu bolum{std::string(tanim.sinif), sinif.bolum, sinif.tr, sinif.en, 0, {}};
    // Accounts come in code order, so a group is complete before the next
    // starts and groups arrive sorted, except that a mapping target or a
    // moved account may break the order; the sorts below settle that.
    for (const auto& [kod, hesap] : cozum.hesaplar) {
        const Yer yer = hesapYeri(kod, hesap, secenekler);
        // Accounts of classes 6 to 9, and accounts moved to another class, fail this test and stay
        // out of this section.
        if (yer.sinif != tanim.sinif) continue;
        // A linear search keeps one group per code in the section, so the sort below never sees
        // two groups with the same code.
        auto grup = std::find_if(bolum.gruplar.begin(), bolum.gruplar.end(),
                                 [&](const BilancoGrubu& g) { return g.kod == yer.grup; });
        if (grup == bolum.gruplar.end()) {
            const GrupTanimi grupTanimi = grupTanimiBul(yer.grup);
            bolum.gruplar.push_back({yer.grup, grupTanimi.tr, grupTanimi.en, 0, {}});
            grup = std::prev(bolum.gruplar.end());
        }
        // Each line is rounded before it is added, so a group total equals the sum of its shown
        // amounts. A class 3 balance of -1250.5 shows as 1250.5, and a moved 102 at -200 shows as
        // 200 in group 30.
        const double tutar = kurusaYuvarla(hesap.bakiye * tanim.isaret);
        grup->hesaplar.push_back({kod, hesap.ad, tutar, hesap.ters, hesap});
        grup->tutar = kurusaYuvarla(grup->tutar + tutar);
    }
    std::sort(bolum.gruplar.begin(), bolum.gruplar.end(),
              [](const BilancoGrubu& a, const BilancoGrubu& b) { return a.kod < b.kod; });
    for (BilancoGrubu& grup : bolum.gruplar) {
        // The sort is stable, so lines with equal codes keep their arrival order. The section
        // total is summed here, from the finished group totals.
        std::stable_sort(grup.hesaplar.begin(), grup.hesaplar.end(),
                         [](const TabloHesabi& a, const TabloHesabi& b) { return a.kod < b.kod; });
        bolum.tutar = kurusaYuvarla(bolum.tutar + grup.tutar);
    }
    return bolum;
}

// The unclosed result: minus the balance of classes 6 and 7.
double donemSonucu(const HesapCozumu& cozum) {
    double toplam = 0;
    for (const auto& [kod, hesap] : cozum.hesaplar) {
        // With a class 6 balance of -1000 and a class 7 balance of 600, the sum is -400 and the
        // result is 400.
        if (hesap.sinif == "6" || hesap.sinif == "7") toplam = kurusaYuvarla(toplam + hesap.bakiye);
    }
    return kurusaYuvarla(-toplam); // also turns -0 into 0
}

// This runs after bolumKur's sorts, so the result line stays at the end of group 59, and a newly
// created group 59 stays at the end of the section. Both the group total and the section total
// grow by the result.
void sonucuOzkaynagaEkle(BilancoBolumu& ozkaynak, double sonuc) {
    auto grup = std::find_if(ozkaynak.gruplar.begin(), ozkaynak.gruplar.end(),
                             [](const BilancoGrubu& g) { return g.kod == "59"; });
    if (grup == ozkaynak.gruplar.end()) {
        const GrupTanimi tanim = grupTanimiBul("59");
        ozkaynak.gruplar.push_back({tanim.kod, tanim.tr, tanim.en, 0, {}});
        grup = std::prev(ozkaynak.gruplar.end());
    }
    grup->hesaplar.push_back(
        {std::string(kDonemKariKodu), std::string(kDonemKariAdi), sonuc, false, std::nullopt});
    grup->tutar = kurusaYuvarla(grup->tutar + sonuc);
    ozkaynak.tutar = kurusaYuvarla(ozkaynak.tutar + sonuc);
}

// The section totals are already rounded, and the sum is rounded again after each addition.
double bolumlerToplami(const std::vector<BilancoBolumu>& bolumler) {
    double toplam = 0;
    for (const BilancoBolumu& bolum : bolumler)
        toplam = kurusaYuvarla(toplam + bolum.tutar);
    return toplam;
}

} // namespace

Bilanco bilancoKur(const HesapCozumu& cozum, BilancoSecenekleri secenekler) {
    Bilanco bilanco;
    for (const BolumTanimi& tanim : kAktifBolumleri)
        bilanco.aktif.push_back(bolumKur(cozum, tanim, secenekler));
    for (const BolumTanimi& tanim : kPasifBolumleri)
        bilanco.pasif.push_back(bolumKur(cozum, tanim, secenekler));
    // This is a second pass with the same placement rule as bolumKur. Only an account whose class
    // changed is listed, with the absolute value of its balance, in the iteration order of
    // cozum.hesaplar.
    for (const auto& [kod, hesap] : cozum.hesaplar) {
        const Yer yer = hesapYeri(kod, hesap, secenekler);
        if (yer.sinif != hesap.sinif)
            bilanco.siniflananlar.push_back(
                {kod, hesap.ad, yer.grup, kurusaYuvarla(std::fabs(hesap.bakiye))});
    }

    // The result is rounded to kuruş, so "not zero" means at least one kuruş;
    // a raw half kuruş has already gone up or down by kurusaYuvarla.
    const double sonuc = donemSonucu(cozum);
    // back() is the class 5 section, because kPasifBolumleri ends with "5". Adding the result
    // before the totals below makes pasifToplam include it.
    if (!sifirMi(sonuc)) sonucuOzkaynagaEkle(bilanco.pasif.back(), sonuc);

    bilanco.aktifToplam = bolumlerToplami(bilanco.aktif);
    bilanco.pasifToplam = bolumlerToplami(bilanco.pasif);
    bilanco.donemKariEklenen = sonuc;
    // For example, assets of 1000, liabilities of 600 and an added result of 400 give a difference
    // of 0.
    bilanco.fark = kurusaYuvarla(bilanco.aktifToplam - bilanco.pasifToplam);
    return bilanco;
}

// The first section with that class digit is used, assets checked before liabilities; a class
// outside 1 to 5 gives 0.
double bolumToplami(const Bilanco& bilanco, std::string_view sinif) {
    for (const auto* taraf : {&bilanco.aktif, &bilanco.pasif}) {
        for (const BilancoBolumu& bolum : *taraf) {
            if (bolum.sinif == sinif) return bolum.tutar;
        }
    }
    return 0;
}

double grupToplami(const Bilanco& bilanco, std::string_view grup) {
    for (const auto* taraf : {&bilanco.aktif, &bilanco.pasif}) {
        for (const BilancoBolumu& bolum : *taraf) {
            for (const BilancoGrubu& g : bolum.gruplar) {
                if (g.kod == grup) return g.tutar;
            }
        }
    }
    return 0;
}

// The pointers point into the vectors of bilanco, so they are usable only while bilanco lives and
// is not changed.
std::vector<const TabloHesabi*> bilancoHesaplari(const Bilanco& bilanco) {
    std::vector<const TabloHesabi*> sonuc;
    for (const auto* taraf : {&bilanco.aktif, &bilanco.pasif})
        for (const BilancoBolumu& bolum : *taraf)
            for (const BilancoGrubu& g : bolum.gruplar)
                for (const TabloHesabi& h : g.hesaplar)
                    sonuc.push_back(&h);
    return sonuc;
}

} // namespace dengemat
