// Properties over generated trial balances: the balance sheet's difference
// is the balance of classes 1-7, its period result is the income statement's
// net profit, and every class 1-5 account is listed exactly once.
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "analysis/donem_analizi.h"
#include "workspace/hesap_plani.h"
#include "workspace/tutar.h"
#include "yardimci.h"

namespace dengemat {
namespace {

// A random trial balance: chart accounts of every class plus a few unknown
// codes, some split into dotted sub-accounts, amounts in whole kuruş; not
// balanced on purpose.
std::vector<MizanSatiri> rastgeleMizan(std::mt19937& uretec) {
    // Every chart code is a candidate, plus codes outside the chart that the analysis must still
    // handle.
    std::vector<std::string> kodlar;
    for (const auto& [kod, tanim] : hesapTanimlari())
        kodlar.push_back(kod);
    for (const char* bilinmeyen : {"148", "199", "284", "345", "597", "602", "699", "799", "810"})
        kodlar.push_back(bilinmeyen);
    std::uniform_int_distribution<std::size_t> hesapSec(0, kodlar.size() - 1);
    std::uniform_int_distribution<int> adet(0, 60);
    std::uniform_int_distribution<int> altAdet(0, 3);
    // Amounts are drawn in kuruş and divided by 100, so each is an exact whole-kuruş value of up
    // to ±500,000.00.
    std::uniform_int_distribution<long long> kurus(-50'000'000, 50'000'000);
    std::vector<MizanSatiri> satirlar;
    const int hesapSayisi = adet(uretec);
    for (int i = 0; i < hesapSayisi; ++i) {
        const std::string& kod = kodlar[hesapSec(uretec)];
        const int alt = altAdet(uretec);
        if (alt == 0) {
            satirlar.push_back(test::satir(kod, static_cast<double>(kurus(uretec)) / 100));
            continue;
        }
        // With sub-accounts the plain code gets no row, only suffixes .01 to .03, so the solver
        // must roll them up.
        for (int j = 1; j <= alt; ++j) {
            satirlar.push_back(test::satir(kod + ".0" + std::to_string(j),
                                           static_cast<double>(kurus(uretec)) / 100));
        }
    }
    return satirlar;
}

TEST(Ozellik, BilancoVeGelirTablosuTutarli) {
    for (unsigned tohum = 1; tohum <= 300; ++tohum) {
        std::mt19937 uretec(tohum);
        const DonemAnalizi a = donemAnalizEt(test::donem(rastgeleMizan(uretec)));

        double birdenYediye = 0;
        std::map<std::string, int> beklenen;
        for (const auto& [kod, hesap] : a.cozum.hesaplar) {
            // Class is compared as a string, which orders correctly for one-character classes.
            if (hesap.sinif >= "1" && hesap.sinif <= "7")
                birdenYediye = kurusaYuvarla(birdenYediye + hesap.bakiye);
            if (hesap.sinif >= "1" && hesap.sinif <= "5") beklenen[kod] = 1;
        }
        EXPECT_NEAR(a.bilanco.fark, birdenYediye, test::kKurus) << "seed " << tohum;
        EXPECT_NEAR(a.bilanco.donemKariEklenen, araToplamTutari(a.gelir, "netKar"), test::kKurus)
            << "seed " << tohum;

        std::map<std::string, int> listelenen;
        double aktif = 0;
        for (const auto* taraf : {&a.bilanco.aktif, &a.bilanco.pasif}) {
            for (const BilancoBolumu& bolum : *taraf) {
                double bolumToplam = 0;
                for (const BilancoGrubu& grup : bolum.gruplar) {
                    double grupToplam = 0;
                    for (const TabloHesabi& h : grup.hesaplar) {
                        grupToplam = kurusaYuvarla(grupToplam + h.tutar);
                        // A 5DK row is summed into its group but not counted as a listed account.
                        if (h.kod == "5DK") continue;
                        ++listelenen[h.kod];
                        // Each listed code must begin with its group's two digits and its
                        // section's class.
                        EXPECT_EQ(h.kod.substr(0, 2), grup.kod);
                        EXPECT_EQ(h.kod.substr(0, 1), bolum.sinif);
                    }
                    EXPECT_NEAR(grup.tutar, grupToplam, test::kKurus);
                    bolumToplam = kurusaYuvarla(bolumToplam + grup.tutar);
                }
                EXPECT_NEAR(bolum.tutar, bolumToplam, test::kKurus);
                // Only the asset side feeds the total checked against aktifToplam.
                if (taraf == &a.bilanco.aktif) aktif = kurusaYuvarla(aktif + bolum.tutar);
            }
        }
        // Equal maps mean each class 1-5 account appears exactly once, with none missing and none
        // extra.
        EXPECT_EQ(listelenen, beklenen) << "seed " << tohum;
        EXPECT_NEAR(a.bilanco.aktifToplam, aktif, test::kKurus);
    }
}

} // namespace
} // namespace dengemat
