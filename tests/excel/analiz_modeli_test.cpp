// The analysis model on a hand-computed company: every catalog measure of
// one period (and again as a half year), the comparison measures over two
// periods, both languages giving the same figures, and the model's rules
// (synthetic rows, period guard, account filters, refused period names).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "excel/analiz_modeli.h"
#include "excel/model_adlari.h"
#include "excel/olcu_hesapla.h"
#include "excel/olcu_katalogu.h"
#include "formula/dax/parser.h"
#include "formula/dax/token.h"

namespace dengemat {
namespace {

// Builds one trial-balance row from a signed balance: a positive balance becomes the debit and a
// negative one the credit, and the signed figure is kept as given. For example, satir("257",
// -15000) gives debit 0, credit 15000 and balance -15000.
MizanSatiri satir(std::string kod, double bakiye, std::string ad = {}) {
    return MizanSatiri{std::move(kod), std::move(ad), std::max(bakiye, 0.0), std::max(-bakiye, 0.0),
                       bakiye};
}

// Classes 1-7, a main account with three sub-accounts, a contra account,
// tax (691) and a class-7 cost. Balances debit positive; they sum to 0.
Donem donem1(std::optional<int> ay = 12) {
    Donem d;
    d.id = "d1";
    d.ad = "2025/12";
    d.bitis = "2025-12-31";
    d.ay = ay;
    // The 102 row is a parent and its sub-accounts 102.01-102.03 are counted instead. Summing the
    // leaves gives debits 333000 and credits 333000, which are the expected borc and alacak.
    // Current assets come to 107000, fixed assets to 60000 - 15000 = 45000, and equity to 50000 +
    // 8000 + the 34000 profit = 92000.
    d.satirlar = {satir("100", 5000),     satir("102", 35000, "Bankalar"),
                  satir("102.01", 20000), satir("102.02", 10000, "Vadesiz"),
                  satir("102.03", 5000),  satir("110", 2000),
                  satir("120", 40000),    satir("153", 25000),
                  satir("255", 60000),    satir("257", -15000),
                  satir("300", -20000),   satir("320", -30000),
                  satir("400", -10000),   satir("500", -50000),
                  satir("570", -8000),    satir("600", -200000),
                  satir("610", 5000),     satir("621", 120000),
                  satir("632", 30000),    satir("660", 6000),
                  satir("691", 4000),     satir("770", 1000)};
    return d;
}

// Half a year later: sales 20,000 higher, paid into the bank.
Donem donem2() {
    Donem d = donem1(6);
    d.id = "d2";
    d.ad = "2026/06";
    d.bitis = "2026-06-30";
    for (MizanSatiri& s : d.satirlar) {
        // The sub-account and its parent both move by 20000, and 600 moves by the same amount.
        // Only the leaf counts, so debits and credits stay balanced.
        if (s.kod == "102.01") s = satir("102.01", 40000);
        if (s.kod == "102") s = satir("102", 55000, "Bankalar");
        if (s.kod == "600") s = satir("600", -220000);
    }
    return d;
}

// Keeps the analysis model together with the DAX model built from it, so one call sets up both.
struct Kurulu {
    AnalizModeli model;
    dax::DaxModel dax;
};

Kurulu kur(const std::vector<Donem>& donemler, Dil dil) {
    auto model = modelKur(donemler, dil);
    EXPECT_TRUE(model);
    auto dm = daxModeli(*model);
    EXPECT_TRUE(dm);
    return {std::move(*model), std::move(*dm)};
}

// A measure by id under a period filter (none: no filter); NaN for blank.
double olcu(const Kurulu& k, std::string_view id, std::optional<std::string> donem) {
    std::vector<OlcuSuzgeci> suzgecler;
    if (donem)
        suzgecler.push_back({std::string(modelAdi("donem", k.model.dil)),
                             std::string(modelAdi("dDonem", k.model.dil)),
                             {*donem}});
    const OlcuSonucu s = olcuHesapla(k.dax, std::string(olcuAdi(id, k.model.dil)), suzgecler);
    EXPECT_FALSE(s.hata) << id << ": " << s.hata.value_or("");
    if (!s.deger) return std::nan("");
    EXPECT_TRUE(s.deger->sayiMi()) << id;
    return s.deger->sayiMi() ? s.deger->sayiDegeri() : std::nan("");
}

// NaN marks an expected blank, and karsilastir tests it with isnan because NaN never compares
// equal to itself.
const double bos = std::nan("");

// Hand-computed figures of donem1, full year.
std::map<std::string, double> yillikBeklenen() {
    // These are day counts over 365 days, using stock/COGS, receivables/net sales and
    // payables/COGS. For example, 25000 * 365 / 120000 is about 76.04 days.
    const double stokGun = 25000.0 * 365 / 120000;
    const double alacakGun = 40000.0 * 365 / 195000;
    const double borcGun = 30000.0 * 365 / 120000;
    return {
        {"borc", 333000},
        {"alacak", 333000},
        {"netBakiye", -33000},
        {"tutarToplam", 337000},
        {"aktifTutar", 152000},
        {"pasifTutar", 152000},
        {"donenVarlik", 107000},
        {"duranVarlik", 45000},
        {"kvyk", 50000},
        {"uvyk", 10000},
        {"ozkaynak", 92000},
        {"toplamAktif", 152000},
        {"toplamPasif", 152000},
        {"bilancoFarki", 0},
        {"hazirDeger", 40000},
        {"menkulKiymet", 2000},
        {"ticariAlacak", 40000},
        {"stok", 25000},
        {"ticariBorc", 30000},
        {"maliBorc", 30000},
        {"birikmisKar", 42000},
        {"gtTutar", 34000},
        {"netSatis", 195000},
        {"smm", 120000},
        {"brutKar", 75000},
        {"faaliyetKari", 44000},
        {"finansmanGideri", 6000},
        {"vergiOncesi", 38000},
        {"netKar", 34000},
        {"yillikCarpan", 1},
        {"cariOran", 2.14},
        {"asitTest", 1.64},
        {"nakitOran", 0.84},
        {"netIsletmeSermayesi", 57000},
        {"kaldirac", 60000.0 / 152000},
        {"ozkaynakOrani", 92000.0 / 152000},
        {"borcOzkaynak", 60000.0 / 92000},
        {"finansalBorcOzkaynak", 30000.0 / 92000},
        {"duranVarlikOzkaynak", 45000.0 / 92000},
        {"faizKarsilama", 44000.0 / 6000},
        {"stokDevir", 4.8},
        {"stokGun", stokGun},
        {"alacakGun", alacakGun},
        {"borcGun", borcGun},
        {"nakitDonusum", stokGun + alacakGun - borcGun},
        {"aktifDevir", 195000.0 / 152000},
        {"brutMarj", 75000.0 / 195000},
        {"faaliyetMarj", 44000.0 / 195000},
        {"netMarj", 34000.0 / 195000},
        {"roa", 34000.0 / 152000},
        {"roe", 34000.0 / 92000},
        {"ozkaynakCarpani", 152000.0 / 92000},
        {"altmanZ", 6.56 * 57000 / 152000 + 3.26 * 42000 / 152000 + 6.72 * 44000 / 152000 +
                        1.05 * 92000 / 60000},
        {"oncekiTutar", bos},
        {"tutarDegisim", bos},
        {"degisimYuzde", bos},
        {"dikeyAktif", 2},
        {"dikeySatis", 34000.0 / 195000},
        {"oncekiNetSatis", bos},
        {"satisBuyume", bos},
    };
}

void karsilastir(const Kurulu& k, const std::map<std::string, double>& beklenen,
                 const std::optional<std::string>& donem) {
    for (const Olcu& o : k.model.olculer) {
        const auto b = beklenen.find(o.id);
        // Every catalog measure must have an expected figure. Together with the two 60-count
        // checks, a measure added to the catalog without a figure here fails.
        ASSERT_NE(b, beklenen.end()) << o.id;
        const double x = olcu(k, o.id, donem);
        if (std::isnan(b->second)) {
            EXPECT_TRUE(std::isnan(x)) << o.id << " = " << x;
        } else {
            EXPECT_NEAR(x, b->second, 1e-6) << o.id;
        }
    }
}

TEST(AnalizModeli, ElleHesaplananDonemHerIkiDilde) {
    const auto beklenen = yillikBeklenen();
    ASSERT_EQ(beklenen.size(), 60u);
    for (const Dil dil : {Dil::tr, Dil::en}) {
        const Kurulu k = kur({donem1()}, dil);
        ASSERT_EQ(k.model.olculer.size(), 60u);
        // With a single period, the filtered and unfiltered results must match.
        karsilastir(k, beklenen, "2025/12");
        karsilastir(k, beklenen, std::nullopt);
    }
}

// Six months: flows in the ratios count double, balances do not.
TEST(AnalizModeli, AltiAylikDonemYilliklanir) {
    auto beklenen = yillikBeklenen();
    // Margins and balance ratios stay the same because both sides are flows or both are balances.
    // Only ratios that mix a flow with a balance change. In Altman Z, only the operating-profit
    // term is a flow, so it counts twice.
    beklenen["yillikCarpan"] = 2;
    for (const char* id : {"stokDevir", "aktifDevir", "roa", "roe"})
        beklenen[id] *= 2;
    for (const char* id : {"stokGun", "alacakGun", "borcGun", "nakitDonusum"})
        beklenen[id] /= 2;
    beklenen["altmanZ"] += 6.72 * 44000 / 152000;
    karsilastir(kur({donem1(6)}, Dil::tr), beklenen, "2025/12");
    // Months missing, 0 or 13 read as a year; 3 gives 4.
    for (const auto& [ay, carpan] : std::vector<std::pair<std::optional<int>, double>>{
             {std::nullopt, 1}, {0, 1}, {13, 1}, {3, 4}})
        EXPECT_EQ(olcu(kur({donem1(ay)}, Dil::tr), "yillikCarpan", "2025/12"), carpan);
}

TEST(AnalizModeli, IkiDonemKarsilastirmasi) {
    // The periods are given newest first, and the previous period of 2026/06 resolves to 2025/12.
    // The sum rises by 60000, from 337000 to 397000, and net sales rise by 20000, from 195000 to
    // 215000.
    const Kurulu k = kur({donem2(), donem1()}, Dil::tr);
    EXPECT_EQ(olcu(k, "tutarToplam", "2026/06"), 397000);
    EXPECT_EQ(olcu(k, "oncekiTutar", "2026/06"), 337000);
    EXPECT_EQ(olcu(k, "tutarDegisim", "2026/06"), 60000);
    EXPECT_NEAR(olcu(k, "degisimYuzde", "2026/06"), 60000.0 / 337000, 1e-9);
    EXPECT_EQ(olcu(k, "oncekiNetSatis", "2026/06"), 195000);
    EXPECT_NEAR(olcu(k, "satisBuyume", "2026/06"), 20000.0 / 195000, 1e-9);
    // Both periods: amounts add up, anything needing one period is blank.
    EXPECT_EQ(olcu(k, "tutarToplam", std::nullopt), 734000);
    for (const char* id : {"cariOran", "yillikCarpan", "oncekiTutar", "oncekiNetSatis", "roe"})
        EXPECT_TRUE(std::isnan(olcu(k, id, std::nullopt))) << id;
}

// A section filter changes an amount but not a ratio.
TEST(AnalizModeli, HesapSuzgeciOraniDegistirmez) {
    const Kurulu k = kur({donem1()}, Dil::tr);
    // Filtering on the current-assets section gives 107000. The current ratio ignores the account
    // filter through ALL(Account) in its DAX, so it stays at 2.14.
    const std::vector<OlcuSuzgeci> s = {{"Donem", "Dönem", {"2025/12"}},
                                        {"Hesap", "Bölüm", {"1 Dönen Varlıklar"}}};
    EXPECT_EQ(olcuHesapla(k.dax, "Aktif Tutarı", s).deger->sayiDegeri(), 107000);
    EXPECT_NEAR(olcuHesapla(k.dax, "Cari Oran", s).deger->sayiDegeri(), 2.14, 1e-9);
    // olcuIfadesi doubles "]" in the measure and column names, quotes the table name, and doubles
    // quotes inside values. A filter with no values adds no condition.
    EXPECT_EQ(olcuIfadesi("A]b", {{"Ek Tablo", "Sü]tun", {"x\"y", "z"}}, {"T", "c", {}}}),
              "CALCULATE([A]]b], 'Ek Tablo'[Sü]]tun] IN {\"x\"\"y\", \"z\"})");
}

TEST(AnalizModeli, TablolarVeSentetikSatirlar) {
    // This builds only the tables, without DAX. Table 0 is the trial balance and table 1 is the
    // account table. Column 1 holds the main code and column 2 holds the sub-account code.
    const AnalizModeli m = modelTablolariKur({donem1()}, Dil::tr);
    ASSERT_EQ(m.tablolar.size(), 3u);
    const ModelTablosu& mizan = m.tablolar[0];
    const ModelTablosu& hesap = m.tablolar[1];
    // 102's own row is a parent: its three sub-accounts are the leaves.
    std::set<std::string> altKodlar;
    for (const auto& r : mizan.satirlar)
        if (std::get<std::string>(r[1]) == "102") altKodlar.insert(std::get<std::string>(r[2]));
    EXPECT_EQ(altKodlar, (std::set<std::string>{"102.01", "102.02", "102.03"}));
    const auto& son2 = mizan.satirlar.end()[-2];
    const auto& son = mizan.satirlar.back();
    // The 5DK row carries the 34000 net profit into equity, which produces the 92000 equity
    // figure. The 7NT row carries the 1000 of class-7 cost that went unallocated.
    EXPECT_EQ(son2, (std::vector<ModelHucresi>{std::string("2025/12"), std::string("5DK"),
                                               std::string("5DK"), std::monostate{},
                                               std::monostate{}, std::monostate{}, -34000.0,
                                               34000.0, std::string("Hesaplanan")}));
    EXPECT_EQ(std::get<double>(son[6]), 1000.0);
    EXPECT_EQ(std::get<double>(son[7]), -1000.0);
    // A main account given alone shows its own code as sub-account code.
    EXPECT_EQ(std::get<std::string>(mizan.satirlar[0][2]), "100");
    const auto& yediNT = hesap.satirlar.back();
    EXPECT_EQ(std::get<std::string>(yediNT[0]), "7NT");
    EXPECT_EQ(std::get<std::string>(yediNT[8]), "E Yansıtılmamış Maliyet — 7 Grubu (-)");
    EXPECT_EQ(std::get<std::string>(yediNT[9]), "Faaliyet Gideri");
    for (const auto& r : hesap.satirlar)
        if (std::get<std::string>(r[0]) == "257") {
            EXPECT_EQ(std::get<std::string>(r[10]), "Evet");
            EXPECT_EQ(std::get<std::string>(r[5]), "2 Duran Varlıklar");
        }
    // Class 6 and 7 that cancel leave no 5DK; no class 7 leaves no 7NT.
    Donem d = donem1();
    // Sales of 100 against a 770 cost of 100 leave a profit of 0, so no 5DK row appears. The 770
    // balance still produces a 7NT row.
    d.satirlar = {satir("100", 100), satir("600", -100), satir("770", 100), satir("500", -100)};
    const AnalizModeli m2 = modelTablolariKur({d}, Dil::en);
    EXPECT_EQ(m2.tablolar[0].satirlar.size(), 5u); // four leaves and 7NT
    EXPECT_EQ(m2.tablolar[0].ad, "TrialBalance");
    EXPECT_EQ(std::get<std::string>(m2.tablolar[1].satirlar.back()[1]),
              "7NT Unallocated class-7 costs (net)");
}

TEST(AnalizModeli, KatalogKurallari) {
    const std::vector<Olcu> tr = olculerKur(Dil::tr);
    const std::vector<Olcu> en = olculerKur(Dil::en);
    const auto cari =
        std::find_if(en.begin(), en.end(), [](const Olcu& o) { return o.id == "cariOran"; });
    // The current ratio uses HASONEVALUE, which keeps it blank when several periods are in the
    // filter.
    EXPECT_EQ(cari->dax, "VAR dv = CALCULATE([Current Assets], ALL(Account))\n"
                         "VAR kv = CALCULATE([Current Liabilities], ALL(Account))\n"
                         "RETURN IF(HASONEVALUE(Period[Period]), DIVIDE(dv, kv), BLANK())");
    // Groups 30 and 40 hold 300 (20000) and 400 (10000), which gives the expected financial debt
    // of 30000.
    EXPECT_EQ(tr[19].dax, "CALCULATE([Tutar Toplamı], Hesap[Grup Kodu] = \"30\")\n"
                          "    + CALCULATE([Tutar Toplamı], Hesap[Grup Kodu] = \"40\")");
    // The Turkish description in an English model uses the English side label "Assets".
    EXPECT_EQ(en[4].aciklama.tr, "Assets tarafındaki kalemler");
    EXPECT_EQ(en[22].dax, "CALCULATE([Amount Total], Account[IS Group] = \"Sales\")");
    // Each measure refers only to measures before it.
    for (const std::vector<Olcu>* liste : {&tr, &en}) {
        std::set<std::string> onceki;
        for (const Olcu& o : *liste) {
            for (std::size_t i = o.dax.find('['); i != std::string::npos;
                 i = o.dax.find('[', i + 1)) {
                // A '[' that comes right after a letter, a digit or a UTF-8 byte (as in
                // Hesap[...]) is a column reference. Only other '[' characters start measure
                // names.
                if (i > 0 && (std::isalnum(static_cast<unsigned char>(o.dax[i - 1])) ||
                              static_cast<unsigned char>(o.dax[i - 1]) >= 0x80))
                    continue;
                const std::string ad = o.dax.substr(i + 1, o.dax.find(']', i) - i - 1);
                EXPECT_TRUE(onceki.count(ad)) << o.id << " → " << ad;
            }
            // Names are added only after the measure's own references are checked. This means the
            // catalog order must also be the order in which measures depend on each other.
            onceki.insert(o.ad);
        }
    }
    // No periods: empty tables, the whole catalog, every measure blank.
    const Kurulu k = kur({}, Dil::en);
    EXPECT_TRUE(k.model.tablolar[0].satirlar.empty());
    for (const Olcu& o : k.model.olculer) {
        // With no periods, the catalog still needs to evaluate without errors, and every measure
        // comes back blank.
        const OlcuSonucu s = olcuHesapla(k.dax, o.ad);
        EXPECT_FALSE(s.hata) << o.id << ": " << s.hata.value_or("");
        EXPECT_FALSE(s.deger) << o.id;
    }
}

TEST(AnalizModeli, AyniAdliDonemlerReddedilir) {
    Donem a = donem1();
    Donem b = donem2();
    // Period names are compared after trimming, so this padded name clashes with 2025/12. The
    // error detail quotes both names as written.
    b.ad = " 2025/12 ";
    const auto m = modelKur({a, b}, Dil::tr);
    ASSERT_FALSE(m);
    EXPECT_EQ(m.hata().detay, "\"2025/12\", \" 2025/12 \"");
}

} // namespace
} // namespace dengemat
