// Filter context on the three-table model: propagation over relationships,
// CALCULATE adding and replacing filters, context transition, the ALL
// family, and conditions that become column filters. Figures are worked
// out by hand from the table in dax_model_yardimci.h.
#include <gtest/gtest.h>

#include <span>

#include "dax_model_yardimci.h"

namespace dengemat::dax {
namespace {

using test::deger;
using test::DegerDurumu;

void denetle(std::span<const DegerDurumu> durumlar) {
    for (const DegerDurumu& durum : durumlar)
        EXPECT_EQ(deger(durum.dax), durum.beklenen) << durum.dax;
}

// A filter on a one side reaches the many side; one on the many side does
// not reach the one side unless the relationship filters both ways.
TEST(DaxFiltre, IliskiYayilimi) {
    const DegerDurumu durumlar[] = {
        {"[Toplam]", "s:-325"},
        {"CALCULATE([Toplam], Hesap[Sınıf] = \"1\")", "s:150"},
        {"CALCULATE([Toplam], Donem[Yil] = 2026)", "s:-335"},
        {"CALCULATE([Toplam], Hesap[Sınıf] = \"1\", Donem[Yil] = 2026)", "s:140"},
        {"CALCULATE([Toplam], Hesap[Tür] = \"Yok\")", "∅"},
        {"CALCULATE(COUNTROWS(Hesap), Hareket[Donem] = \"2026-02\")", "s:4"},
        {"CALCULATE(COUNTROWS(Hesap), Hareket[Donem] = \"2026-02\", "
         "CROSSFILTER(Hareket[Kod], Hesap[Kod], BOTH))",
         "s:3"},
        {"CALCULATE([Toplam], Hesap[Sınıf] = \"1\", "
         "CROSSFILTER(Hareket[Kod], Hesap[Kod], NONE))",
         "s:-325"},
    };
    denetle(durumlar);
}

// An inner filter on a column replaces the outer one on that column and
// keeps those on other columns; two filters of one CALCULATE intersect;
// KEEPFILTERS intersects with the outer one.
TEST(DaxFiltre, CalculateEklerVeDegistirir) {
    const DegerDurumu durumlar[] = {
        {"CALCULATE(CALCULATE([Toplam], Hesap[Sınıf] = \"1\"), Hesap[Sınıf] = \"3\")", "s:150"},
        {"CALCULATE([Sınıf1], Hesap[Sınıf] = \"6\")", "s:150"},
        {"CALCULATE([Toplam], Hesap[Sınıf] = \"1\", Hesap[Sınıf] = \"3\")", "∅"},
        {"CALCULATE(CALCULATE([Toplam], Hesap[Tür] = \"Aktif\"), Hesap[Kod] = \"100\")", "s:30"},
        {"CALCULATE(CALCULATE([Toplam], KEEPFILTERS(Hesap[Sınıf] = \"1\")), "
         "Hesap[Sınıf] = \"3\")",
         "∅"},
        {"CALCULATE(CALCULATE([Toplam], KEEPFILTERS(Hesap[Sınıf] IN {\"1\", \"3\"})), "
         "Hesap[Tür] = \"Aktif\")",
         "s:150"},
        {"CALCULATE([Toplam], FILTER(Hesap, Hesap[Tür] <> \"Gelir\"))", "s:-10"},
        {"CALCULATE(CALCULATE([Toplam], FILTER(Hesap, Hesap[Kod] <> \"100\")), "
         "Hesap[Sınıf] = \"1\")",
         "s:120"},
    };
    denetle(durumlar);
}

// IN, NOT IN, && and || over one table's columns are column filters: an
// inner filter on one of their columns takes that column out of them.
TEST(DaxFiltre, KosullarSutunFiltresiOlur) {
    const DegerDurumu durumlar[] = {
        {"CALCULATE([Toplam], Hesap[Sınıf] IN {\"1\", \"6\"})", "s:-170"},
        {"CALCULATE([Toplam], NOT Hesap[Sınıf] IN {\"1\", \"6\"})", "s:-160"},
        {"CALCULATE([Toplam], Hesap[Sınıf] = \"1\" && Hesap[Kod] <> \"100\")", "s:120"},
        {"CALCULATE([Toplam], Hesap[Sınıf] = \"3\" || Hesap[Kod] = \"100\")", "s:-130"},
        {"CALCULATE(CALCULATE([Toplam], Hesap[Sınıf] = \"6\"), Hesap[Sınıf] IN {\"1\", \"3\"})",
         "s:-320"},
        {"CALCULATE(CALCULATE([Toplam], Hesap[Sınıf] = \"1\"), "
         "Hesap[Sınıf] = \"3\" || Hesap[Kod] = \"100\")",
         "s:30"},
        {"CALCULATE([Toplam], Hareket[Tutar] > 30)", "s:120"},
        // A measure in the condition is evaluated per value of the column.
        {"CALCULATE([Toplam], Hesap[Kod] IN {\"100\", \"320\"} && [Toplam] < 0)", "s:-160"},
    };
    denetle(durumlar);
}

// A measure or CALCULATE in a row context filters by the current row; a
// plain aggregate does not.
TEST(DaxFiltre, BaglamGecisi) {
    const DegerDurumu durumlar[] = {
        {"SUMX(Hesap, [Toplam])", "s:-330"},
        {"SUMX(Hesap, SUM(Hareket[Tutar]))", "s:-1300"},
        {"SUMX(Hesap, CALCULATE(SUM(Hareket[Tutar])))", "s:-330"},
        {"MAXX(Donem, [Toplam])", "s:10"},
        {"MINX(Donem, CALCULATE([Toplam], ALL(Hesap)))", "s:-255"},
        {"SUMX(FILTER(Hareket, Hareket[Kod] = \"100\"), CALCULATE([Toplam], ALL(Hesap)))", "s:30"},
        {"SUMX(Hesap, CALCULATE([Toplam], ALL(Hesap)))", "s:-1300"},
        {"SUMX(VALUES(Hesap[Sınıf]), [Toplam])", "s:-330"},
        {"MAXX(VALUES(Hesap[Sınıf]), [Toplam])", "s:150"},
        {"CALCULATE(SUMX(Hesap, [Toplam]), Donem[Donem] = \"2026-01\")", "s:-260"},
        // The row covers every column of its table, so it replaces the
        // outer filter on the account class.
        {"CALCULATE(SUMX(ALL(Hesap), [Toplam]), Hesap[Sınıf] = \"1\")", "s:-330"},
    };
    denetle(durumlar);
}

// A row's context transition keeps every row equal to it: two equal rows
// each see both.
TEST(DaxFiltre, EsSatirlarBirlikteSuzulur) {
    DaxModelTanimi tanim;
    tanim.tables.push_back(
        {"T",
         {"k", "x"},
         {{test::m("a"), test::s(1)}, {test::m("a"), test::s(1)}, {test::m("b"), test::s(2)}}});
    const DaxModel model = *DaxModel::kur(std::move(tanim));
    EXPECT_EQ(deger("SUMX(T, CALCULATE(SUM(T[x])))", model), "s:6");
    EXPECT_EQ(deger("SUMX(FILTER(T, T[k] = \"a\"), CALCULATE(COUNTROWS(T)))", model), "s:4");
    EXPECT_EQ(deger("CALCULATE(SUMX(T, CALCULATE(SUM(T[x]))), FILTER(T, T[x] > 1))", model), "s:2");
}

// ALL, REMOVEFILTERS and ALLEXCEPT as CALCULATE filters take filters away:
// a whole table's, or some columns'.
TEST(DaxFiltre, AllAilesi) {
    const DegerDurumu durumlar[] = {
        {"CALCULATE([TümHesaplar], Hesap[Sınıf] = \"1\")", "s:-325"},
        {"CALCULATE([Pay], Hesap[Sınıf] = \"1\")", "s:" + metne(DaxDeger::sayi(150.0 / -325.0))},
        {"CALCULATE(CALCULATE([Toplam], ALL(Hesap[Sınıf])), Hesap[Sınıf] = \"3\", "
         "Donem[Yil] = 2026)",
         "s:-335"},
        {"CALCULATE(CALCULATE([Toplam], ALL(Hesap[Sınıf])), Hesap[Sınıf] = \"3\", "
         "Hesap[Tür] = \"Aktif\")",
         "s:150"},
        {"CALCULATE(CALCULATE([Toplam], REMOVEFILTERS(Donem)), Donem[Donem] = \"2025-12\")",
         "s:-325"},
        {"CALCULATE(CALCULATE([Toplam], ALLEXCEPT(Hesap, Hesap[Sınıf])), "
         "Hesap[Kod] = \"100\", Hesap[Sınıf] = \"1\")",
         "s:150"},
        {"CALCULATE(CALCULATE([Toplam], REMOVEFILTERS()), Hesap[Sınıf] = \"1\")", "s:-325"},
        {"CALCULATE(COUNTROWS(ALL(Hesap)), Hesap[Sınıf] = \"1\")", "s:4"},
        {"CALCULATE(COUNTROWS(ALL(Hesap[Sınıf])), Hesap[Sınıf] = \"1\")", "s:3"},
        {"CALCULATE(COUNTROWS(ALLEXCEPT(Hesap, Hesap[Sınıf])), Hesap[Kod] = \"100\")", "s:2"},
    };
    denetle(durumlar);
}

// A column without a row context has to come down to one value.
TEST(DaxFiltre, SatirBaglamsizSutun) {
    const DegerDurumu durumlar[] = {
        {"CALCULATE(Hesap[Ad], Hesap[Kod] = \"100\")", "m:Kasa"},
        {"Hesap[Ad]", "HATA: DAX: \"Hesap[Ad]\" tek değere indirgenemiyor (satır bağlamı yok)"},
        {"CALCULATE(Hesap[Tür], Hesap[Sınıf] = \"1\")", "m:Aktif"},
        {"Hesap[Yok]", "HATA: DAX: \"Hesap[Yok]\" sütunu bulunamadı"},
    };
    denetle(durumlar);
}

} // namespace
} // namespace dengemat::dax

namespace dengemat::dax {
namespace {

// 100 movements: movement i on account i % 10 for amount i, so account k
// totals 450 + 10k; account k is in class k % 2. Its second account code
// (KarsiKod) is (i + 1) % 10, related through an inactive relationship.
const DaxModel& yuzSatirliModel() {
    static const DaxModel model = [] {
        DaxModelTanimi t;
        DaxTabloTanimi hareket{"Hareket", {"Kod", "KarsiKod", "Tutar"}, {}};
        for (int i = 0; i < 100; ++i)
            hareket.rows.push_back({test::m(std::to_string(i % 10)),
                                    test::m(std::to_string((i + 1) % 10)), test::s(i)});
        DaxTabloTanimi hesap{"Hesap", {"Kod", "Sınıf"}, {}};
        for (int k = 0; k < 10; ++k)
            hesap.rows.push_back({test::m(std::to_string(k)), test::m(std::to_string(k % 2))});
        t.tables = {std::move(hareket), std::move(hesap)};
        t.relationships.push_back({"Hareket", "Kod", "Hesap", "Kod"});
        t.relationships.push_back({"Hareket", "KarsiKod", "Hesap", "Kod", false});
        return *DaxModel::kur(std::move(t));
    }();
    return model;
}

// A filter leaving a few accounts finds their movements through the
// relationship's index, one leaving many by a scan: both give the same
// rows, in table order.
TEST(DaxFiltre, IliskiDizini) {
    const DegerDurumu durumlar[] = {
        {"CALCULATE(SUM(Hareket[Tutar]), Hesap[Kod] = \"3\")", "s:480"},
        {"CALCULATE(SUM(Hareket[Tutar]), Hesap[Kod] IN {\"3\", \"1\"})", "s:940"},
        {"CALCULATE(SUM(Hareket[Tutar]), Hesap[Sınıf] = \"1\")", "s:2500"},
        {"CALCULATE(SUM(Hareket[Tutar]), Hesap[Kod] = \"3\", Hareket[Tutar] < 50)", "s:115"},
        // Σ k · (450 + 10k) over k = 0..9: 450 · 45 + 10 · 285.
        {"SUMX(Hesap, [Kod] * CALCULATE(SUM(Hareket[Tutar])))", "s:23100"},
        {"CALCULATE(SUM(Hareket[Tutar]), Hesap[Kod] = \"3\", "
         "USERELATIONSHIP(Hareket[KarsiKod], Hesap[Kod]))",
         "s:470"},
        {"CALCULATE(COUNTROWS(Hesap), Hareket[Tutar] < 3, "
         "CROSSFILTER(Hareket[Kod], Hesap[Kod], BOTH))",
         "s:3"},
    };
    for (const DegerDurumu& durum : durumlar)
        EXPECT_EQ(deger(durum.dax, yuzSatirliModel()), durum.beklenen) << durum.dax;

    const DaxTabloSonuc satirlar =
        evalDaxTable("CALCULATETABLE(Hareket, Hesap[Kod] IN {\"7\", \"2\"})", yuzSatirliModel());
    ASSERT_FALSE(satirlar.error) << *satirlar.error;
    ASSERT_EQ(satirlar.rows.size(), 20U);
    EXPECT_EQ(metne(satirlar.rows[0][2]), "2");
    EXPECT_EQ(metne(satirlar.rows[1][2]), "7");
    EXPECT_EQ(metne(satirlar.rows[2][2]), "12");
}

} // namespace
} // namespace dengemat::dax
