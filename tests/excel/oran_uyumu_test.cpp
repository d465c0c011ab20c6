// The ratio screen and the workbook's measures compute the same ratios in two
// engines. Over generated companies, every ratio of every period must agree
// between the ratio set and its catalog measure, or be empty in both.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "analysis/donem_analizi.h"
#include "analysis/oranlar.h"
#include "excel/analiz_modeli.h"
#include "excel/model_adlari.h"
#include "excel/olcu_hesapla.h"
#include "excel/olcu_katalogu.h"

namespace dengemat {
namespace {

MizanSatiri satir(std::string kod, double bakiye) {
    return MizanSatiri{std::move(kod), {}, std::max(bakiye, 0.0), std::max(-bakiye, 0.0), bakiye};
}

// Accounts every ratio reads, a sub-account, a contra account, tax and
// class 7; signs drawn at random, so balances also land on the wrong side.
std::vector<Donem> sirket(std::mt19937& rastgele, int donemSayisi) {
    const char* kodlar[] = {"100", "102", "102.01", "110", "120", "131", "153", "253", "257",
                            "300", "320", "400",    "500", "501", "540", "570", "580", "590",
                            "600", "610", "621",    "632", "660", "691", "740", "770"};
    std::uniform_int_distribution<int> kac(0, 18);
    std::uniform_real_distribution<double> tutar(-50000, 50000);
    std::vector<Donem> donemler;
    for (int p = 0; p < donemSayisi; ++p) {
        Donem d;
        d.id = "d" + std::to_string(p);
        d.ad = "2026/" + std::to_string(p + 1);
        d.bitis = "2026-" + std::string(p < 9 ? "0" : "") + std::to_string(p + 1) + "-28";
        // Missing, 0 and 13 are read the same way by both engines.
        const int aylar[] = {0, 1, 6, 12, 13, 3};
        if (p % 7 != 6) d.ay = aylar[p % 6];
        double toplam = 0;
        std::set<std::string> alinan;
        for (int i = kac(rastgele); i > 0; --i) {
            const std::string kod = kodlar[rastgele() % std::size(kodlar)];
            if (!alinan.insert(kod).second) continue;
            const double b = std::round(tutar(rastgele) * 100) / 100;
            d.satirlar.push_back(satir(kod, b));
            toplam += b;
        }
        if (p % 2 == 0 && !alinan.contains("500"))
            d.satirlar.push_back(satir("500", -std::round(toplam * 100) / 100));
        donemler.push_back(std::move(d));
    }
    return donemler;
}

std::optional<double> olcu(const dax::DaxModel& dm, const AnalizModeli& model, std::string_view id,
                           const std::string& donem) {
    const std::vector<OlcuSuzgeci> suzgecler = {{std::string(modelAdi("donem", model.dil)),
                                                 std::string(modelAdi("dDonem", model.dil)),
                                                 {donem}}};
    const OlcuSonucu s = olcuHesapla(dm, std::string(olcuAdi(id, model.dil)), suzgecler);
    EXPECT_FALSE(s.hata) << id << ": " << s.hata.value_or("");
    if (!s.deger || s.deger->bosMu()) return std::nullopt;
    EXPECT_TRUE(s.deger->sayiMi()) << id;
    return s.deger->sayiMi() ? std::optional(s.deger->sayiDegeri()) : std::nullopt;
}

void ayniMi(std::optional<double> oranSeti, std::optional<double> katalog, std::string_view id,
            const Donem& d) {
    const std::string yer =
        std::string(id) + " in " + d.ad + " (ay " + (d.ay ? std::to_string(*d.ay) : "yok") + ")";
    // A figure with no rows is blank in the model, 0 on the ratio screen:
    // a ratio of it reads 0 there and blank in the workbook, both saying
    // "nothing".
    if (oranSeti == 0.0 && !katalog) return;
    ASSERT_EQ(oranSeti.has_value(), katalog.has_value())
        << yer << ": ratio set " << oranSeti.value_or(NAN) << ", measure " << katalog.value_or(NAN);
    if (oranSeti) {
        EXPECT_NEAR(*oranSeti, *katalog, 1e-9 * std::max(1.0, std::fabs(*oranSeti))) << yer;
    }
}

TEST(OranUyumu, RatioSetAndCatalogMeasuresAgreeOverGeneratedCompanies) {
    std::mt19937 rastgele(20261216);
    std::set<std::string> karsilanan;
    for (int sirketNo = 0; sirketNo < 12; ++sirketNo) {
        const std::vector<Donem> donemler = sirket(rastgele, 8);
        for (const Dil dil : {Dil::tr, Dil::en}) {
            auto model = modelKur(donemler, dil);
            ASSERT_TRUE(model);
            auto dm = daxModeli(*model);
            ASSERT_TRUE(dm);
            for (const Donem& d : donemler) {
                const DonemAnalizi analiz = donemAnalizEt(d);
                const OranSeti set = oranlariHesapla(analiz);
                for (const OranSonucu& o : set.oranlar) {
                    if (olcuAdi(o.id, dil).empty()) continue;
                    karsilanan.insert(o.id);
                    ayniMi(o.deger, olcu(*dm, *model, o.id, d.ad), o.id, d);
                }
                const DuPontSonucu dp = duPontHesapla(set.temel);
                ayniMi(dp.ozkaynakCarpani, olcu(*dm, *model, "ozkaynakCarpani", d.ad),
                       "ozkaynakCarpani", d);
            }
        }
    }
    // Every ratio of the set has its measure in the catalog.
    EXPECT_EQ(karsilanan.size(), oranBilgileri().size());
}

} // namespace
} // namespace dengemat
