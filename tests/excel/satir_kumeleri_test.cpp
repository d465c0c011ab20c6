// Evaluated row sets as the model's row-set table: which rows enter, their
// order, names and rounded amounts per period, the measure over them, when
// the model is left alone; and the model's tables as the link finder reads
// them.
#include <gtest/gtest.h>

#include "excel/olcu_hesapla.h"
#include "excel/satir_kumeleri.h"

namespace dengemat {
namespace {

// Every period gets the same two rows, so the periods differ only in id, name and end date.
Donem donem(std::string id, std::string ad, std::string bitis) {
    Donem d;
    d.id = std::move(id);
    d.ad = std::move(ad);
    d.bitis = std::move(bitis);
    d.satirlar = {{"100", "", 10, 0, 10}, {"500", "", 0, 10, -10}};
    return d;
}

// There are two periods: id a, named 2025/12, and id b, named 2026/06. The row-set values below
// are keyed by these ids.
AnalizModeli model(Dil dil) {
    auto m =
        modelKur({donem("a", "2025/12", "2025-12-31"), donem("b", "2026/06", "2026-06-30")}, dil);
    EXPECT_TRUE(m);
    return std::move(*m);
}

// The expected table leaves out BAS (a baslik row) and BOZUK (flag set) even though they hold
// values, and BOS has no values at all. KAR enters only for b, its one non-null value. The second
// set has no English name, so both languages show Yalın.
std::vector<DegerlenmisKume> kumeler() {
    return {{"Özet",
             "Summary",
             {{"BAS", {"Başlık", "Heading"}, "baslik", false, {{"a", 1.0}}},
              {"SATIS", {"Satışlar", "Sales"}, "grup", false, {{"a", 100.005}, {"b", 50.0}}},
              {"BOZUK", {"Bozuk", "Broken"}, "formul", true, {{"a", 1.0}}},
              {"BOS", {"", ""}, "bosluk", false, {}},
              {"KAR", {"Kâr", "Profit"}, "formul", false, {{"a", std::nullopt}, {"b", -2.5}}}}},
            {"Yalın", std::nullopt, {{"X", {"X", "X"}, "hesap", false, {{"b", 7.0}}}}}};
}

TEST(SatirKumeleri, RowsMeasureAndRelationshipInBothLanguages) {
    for (const Dil dil : {Dil::tr, Dil::en}) {
        const bool en = dil == Dil::en;
        const AnalizModeli m = satirKumeleriniEkle(model(dil), kumeler());
        const ModelTablosu& t = m.tablolar.back();
        ASSERT_EQ(t.ad, en ? "RowSet" : "SatirKumesi");
        EXPECT_EQ(t.sutunlar[5].ad, en ? "Amount" : "Tutar");
        // Columns are set name, position in its set, code, row name, period name and amount.
        // Positions count every row of the set, so SATIS is 2 and KAR is 5, and 100.005 is rounded
        // to 100.01.
        const std::vector<std::vector<ModelHucresi>> beklenen = {
            {en ? "Summary" : "Özet", 2.0, "SATIS", en ? "Sales" : "Satışlar", "2025/12", 100.01},
            {en ? "Summary" : "Özet", 2.0, "SATIS", en ? "Sales" : "Satışlar", "2026/06", 50.0},
            {en ? "Summary" : "Özet", 5.0, "KAR", en ? "Profit" : "Kâr", "2026/06", -2.5},
            {"Yalın", 1.0, "X", "X", "2026/06", 7.0}};
        EXPECT_EQ(t.satirlar, beklenen);
        // The added relationship starts at the row-set table and targets the period column.
        EXPECT_EQ(m.iliskiler.back().kaynakTablo, t.ad);
        EXPECT_EQ(m.iliskiler.back().hedefSutun, en ? "Period" : "Dönem");
        ASSERT_EQ(m.olculer.back().id, "satirKumesiTutar");
        EXPECT_EQ(m.olculer.back().dax, en ? "SUM(RowSet[Amount])" : "SUM(SatirKumesi[Tutar])");

        const auto dm = daxModeli(m);
        ASSERT_TRUE(dm);
        // Filtered to 2026/06, the measure sums both sets: 50 + (-2.5) + 7 = 54.5.
        const OlcuSonucu s =
            olcuHesapla(*dm, m.olculer.back().ad,
                        {{en ? "Period" : "Donem", en ? "Period" : "Dönem", {"2026/06"}}});
        ASSERT_TRUE(s.deger) << s.hata.value_or("");
        EXPECT_DOUBLE_EQ(s.deger->sayiDegeri(), 54.5);
    }
}

TEST(SatirKumeleri, ModelLeftAloneWithoutRowsPeriodsOrRoom) {
    const AnalizModeli temel = model(Dil::tr);
    // Only the counts of tables, measures and relationships are compared.
    const auto ayniMi = [&](const AnalizModeli& m) {
        EXPECT_EQ(m.tablolar.size(), temel.tablolar.size());
        EXPECT_EQ(m.olculer.size(), temel.olculer.size());
        EXPECT_EQ(m.iliskiler.size(), temel.iliskiler.size());
    };
    ayniMi(satirKumeleriniEkle(temel, {}));
    // The set's only row has a null amount, so no row would enter and nothing is added.
    ayniMi(satirKumeleriniEkle(
        temel, {{"Boş", std::nullopt, {{"A", {"A", "A"}, "grup", false, {{"a", std::nullopt}}}}}}));
    // A user table already named like it keeps its place.
    AnalizModeli dolu = temel;
    // SATIRKUMESI differs from SatirKumesi only in case, yet it still blocks the addition.
    dolu.tablolar.push_back({"SATIRKUMESI", {{"x", SutunTuru::metin}}, {}});
    const AnalizModeli m = satirKumeleriniEkle(dolu, kumeler());
    EXPECT_EQ(m.tablolar.size(), dolu.tablolar.size());
    EXPECT_EQ(m.olculer.size(), dolu.olculer.size());
    // A model built with no periods gets no row-set table.
    auto bos = modelKur({}, Dil::tr);
    ASSERT_TRUE(bos);
    EXPECT_EQ(satirKumeleriniEkle(*bos, kumeler()).tablolar.size(), bos->tablolar.size());
}

TEST(SatirKumeleri, TablesAsTheLinkFinderReadsThem) {
    const AnalizModeli m = model(Dil::tr);
    // mevcutTablolar gives one entry per model table, in the same order and with rows unchanged.
    // Date and text column types become "tarih" and "metin", and every other type becomes "sayi".
    const std::vector<EkTablo> tablolar = mevcutTablolar(m);
    ASSERT_EQ(tablolar.size(), m.tablolar.size());
    for (std::size_t i = 0; i < tablolar.size(); ++i) {
        EXPECT_EQ(tablolar[i].ad, m.tablolar[i].ad);
        EXPECT_EQ(tablolar[i].satirlar, m.tablolar[i].satirlar);
        for (std::size_t j = 0; j < tablolar[i].sutunlar.size(); ++j) {
            const SutunTuru tur = m.tablolar[i].sutunlar[j].tur;
            EXPECT_EQ(tablolar[i].sutunlar[j].tur, tur == SutunTuru::tarih   ? "tarih"
                                                   : tur == SutunTuru::metin ? "metin"
                                                                             : "sayi");
        }
    }
    // The period table's date as an ISO text.
    const EkTablo& donem = tablolar[2];
    // The period table is the third table of the built model. Its date column is found by type and
    // read from the first row.
    const auto tarih = std::find_if(donem.sutunlar.begin(), donem.sutunlar.end(),
                                    [](const EkTabloSutunu& s) { return s.tur == "tarih"; });
    ASSERT_NE(tarih, donem.sutunlar.end());
    EXPECT_EQ(std::get<std::string>(donem.satirlar[0][tarih - donem.sutunlar.begin()]),
              "2025-12-31");
}

} // namespace
} // namespace dengemat
