// SUMMARIZECOLUMNS (group-by columns of one or several tables, filter
// tables, dropped blank rows, subtotals, its cap) and the statistics over a
// column or an iterated expression, on the three-table model.
#include <gtest/gtest.h>

#include <cmath>

#include "dax_model_yardimci.h"

namespace dengemat::dax {
namespace {

using test::m;
using test::s;
using test::tablo;

struct TabloDurumu {
    std::string dax;
    std::string beklenen;
};

TEST(DaxOzet, SummarizeColumns) {
    const TabloDurumu durumlar[] = {
        {"SUMMARIZECOLUMNS(Hesap[Sınıf], \"T\", [Toplam])",
         "Sınıf|T; m:1|s:150; m:3|s:-160; m:6|s:-320"},
        // Two tables combine; a combination with nothing is dropped.
        {"SUMMARIZECOLUMNS(Donem[Yil], Hesap[Sınıf], \"T\", [Toplam])",
         "Yil|Sınıf|T; s:2025|m:1|s:10; s:2026|m:1|s:140; s:2026|m:3|s:-160; s:2026|m:6|s:-320"},
        // One table's columns give the combinations its rows hold, and
        // without an expression the combinations themselves.
        {"SUMMARIZECOLUMNS(Hesap[Sınıf], Hesap[Tür])",
         "Sınıf|Tür; m:1|m:Aktif; m:3|m:Pasif; m:6|m:Gelir"},
        // Filter tables narrow what is grouped and what is summed.
        {"SUMMARIZECOLUMNS(Hesap[Sınıf], FILTER(ALL(Donem), Donem[Yil] = 2026), \"T\", "
         "[Toplam], \"N\", COUNTROWS(Hareket))",
         "Sınıf|T|N; m:1|s:140|s:3; m:3|s:-160|s:1; m:6|s:-320|s:2"},
        {"SUMMARIZECOLUMNS(Hesap[Sınıf], VALUES(Hesap[Tür]), FILTER(ALL(Hesap[Tür]), "
         "Hesap[Tür] <> \"Aktif\"), \"T\", [Toplam])",
         "Sınıf|T; m:3|s:-160; m:6|s:-320"},
        {"CALCULATETABLE(SUMMARIZECOLUMNS(Hesap[Kod], \"T\", [Toplam]), Hesap[Sınıf] = \"1\")",
         "Kod|T; m:100|s:30; m:120|s:120"},
        // A grand total has no group column.
        {"SUMMARIZECOLUMNS(\"T\", [Toplam], \"Pay\", [Pay])", "T|Pay; s:-325|s:1"},
        // Subtotals: per year over all classes, then the grand total, with
        // their flags; kept though blank.
        {"SUMMARIZECOLUMNS(ROLLUPADDISSUBTOTAL(Donem[Yil], \"YA\", Hesap[Sınıf], \"SA\"), "
         "\"T\", [Toplam])",
         "Yil|Sınıf|YA|SA|T; s:2025|m:1|s:0|s:0|s:10; s:2026|m:1|s:0|s:0|s:140; "
         "s:2026|m:3|s:0|s:0|s:-160; s:2026|m:6|s:0|s:0|s:-320; s:2025|∅|s:0|s:1|s:10; "
         "s:2026|∅|s:0|s:1|s:-335; ∅|∅|s:1|s:1|s:-325"},
        {"SUMMARIZECOLUMNS(Donem[Yil], ROLLUPADDISSUBTOTAL(ROLLUPGROUP(Hesap[Sınıf], "
         "Hesap[Tür]), \"Ara\"), \"T\", [Toplam])",
         "Yil|Sınıf|Tür|Ara|T; s:2025|m:1|m:Aktif|s:0|s:10; s:2026|m:1|m:Aktif|s:0|s:140; "
         "s:2026|m:3|m:Pasif|s:0|s:-160; s:2026|m:6|m:Gelir|s:0|s:-320; "
         "s:2025|∅|∅|s:1|s:10; s:2026|∅|∅|s:1|s:-335"},
        {"SUMMARIZECOLUMNS(ROLLUPGROUP(Hesap[Sınıf]), Hesap[Tür], \"T\", [Toplam])",
         "Sınıf|Tür|T; m:1|m:Aktif|s:150; m:3|m:Pasif|s:-160; m:6|m:Gelir|s:-320"},
        {"SUMMARIZECOLUMNS()", "HATA: DAX: SUMMARIZECOLUMNS en az bir sütun ya da ölçü bekliyor"},
        {"ROLLUPGROUP(Hesap[Sınıf])",
         "HATA: DAX: ROLLUPGROUP yalnız SUMMARIZECOLUMNS içinde kullanılır"},
        {"SUMMARIZECOLUMNS(Hesap[Sınıf], \"T\", ROLLUPADDISSUBTOTAL(Hesap[Sınıf]))",
         "HATA: DAX: ROLLUPADDISSUBTOTAL yalnız SUMMARIZECOLUMNS içinde kullanılır"},
    };
    for (const TabloDurumu& durum : durumlar)
        EXPECT_EQ(tablo(durum.dax), durum.beklenen) << durum.dax;
}

// 500 × 500 combinations of two tables are refused, with both figures.
TEST(DaxOzet, BilesimSiniri) {
    DaxModelTanimi tanim;
    for (const char* ad : {"A", "B"}) {
        DaxTabloTanimi t{ad, {"x"}, {}};
        for (int i = 0; i < 500; ++i)
            t.rows.push_back({s(i)});
        tanim.tables.push_back(std::move(t));
    }
    const auto model = DaxModel::kur(std::move(tanim));
    ASSERT_TRUE(model);
    EXPECT_EQ(tablo("SUMMARIZECOLUMNS(A[x], B[x])", *model),
              "HATA: DAX: SUMMARIZECOLUMNS 250.000 bileşim üretecek (sınır 200.000) — gruplama "
              "sütunlarını azaltın ya da filtre ekleyin");
    // A filter table brings it under the cap.
    EXPECT_EQ(
        test::deger("COUNTROWS(SUMMARIZECOLUMNS(A[x], B[x], FILTER(ALL(B), B[x] < 2)))", *model),
        "s:1000");
}

// Hareket[Tutar] holds 10, 20, 40, 80, -160, -320, 5 and a blank.
TEST(DaxOzet, Istatistikler) {
    struct Durum {
        std::string dax;
        double beklenen; // NaN: blank
    };
    const double bos = std::nan("");
    const Durum durumlar[] = {
        {"PRODUCT(Hareket[Tutar])", 163840000000.0},
        {"GEOMEAN(Hareket[Tutar])", 20}, // of the positive values
        {"MEDIAN(Hareket[Tutar])", 10},
        {"STDEV(Hareket[Tutar])", 142.26484356398709},
        {"STDEV.S(Hareket[Tutar])", 142.26484356398709},
        {"STDEV.P(Hareket[Tutar])", 131.71165166253695},
        {"VAR.S(Hareket[Tutar])", 20239.285714285714},
        {"VAR.P(Hareket[Tutar])", 17347.95918367347},
        {"PERCENTILE.INC(Hareket[Tutar], 0.25)", -77.5},
        {"PERCENTILE.INC(Hareket[Tutar], 1)", 80},
        {"PERCENTILE.EXC(Hareket[Tutar], 0.25)", -160},
        {"PERCENTILE.EXC(Hareket[Tutar], 0.1)", bos},
        {"CALCULATE(MEDIAN(Hareket[Tutar]), Hesap[Sınıf] = \"1\")", 30},
        {"CALCULATE(VAR.S(Hareket[Tutar]), Hareket[Kod] = \"999\")", 0},
        {"CALCULATE(GEOMEAN(Hareket[Tutar]), Hesap[Sınıf] = \"6\")", bos},
        // The X forms count a blank result as 0.
        {"MEDIANX(Hareket, Hareket[Tutar])", 7.5},
        {"STDEVX.S(Hareket, Hareket[Tutar])", 132.73059449232386},
        {"STDEVX.P(Donem, Donem[Yil])", std::sqrt(2.0 / 9.0)},
        {"VARX.P(Donem, Donem[Yil])", 2.0 / 9.0},
        {"GEOMEANX(Hesap, VALUE(Hesap[Sınıf]))", std::pow(18.0, 0.25)},
        {"PERCENTILEX.INC(Donem, Donem[Yil], 0.5)", 2026},
        {"PRODUCTX(Hesap, 2)", 16},
        {"PRODUCTX(FILTER(Hesap, FALSE()), 2)", 1},
        {"MEDIANX(FILTER(Hesap, FALSE()), 2)", bos},
    };
    for (const Durum& durum : durumlar) {
        const DaxSkalerSonuc sonuc = evalDax(durum.dax, test::ornekModel());
        ASSERT_FALSE(sonuc.error) << durum.dax << ": " << *sonuc.error;
        if (std::isnan(durum.beklenen)) {
            EXPECT_TRUE(sonuc.value.bosMu()) << durum.dax;
        } else {
            ASSERT_TRUE(sonuc.value.sayiMi()) << durum.dax;
            EXPECT_NEAR(sonuc.value.sayiDegeri(), durum.beklenen,
                        1e-9 * std::max(1.0, std::fabs(durum.beklenen)))
                << durum.dax;
        }
    }
    EXPECT_EQ(test::deger("MEDIAN(1)"), "HATA: DAX: bu toplama fonksiyonu Tablo[Sütun] bekliyor");
    EXPECT_EQ(test::deger("PERCENTILE.INC(Hareket[Tutar])"),
              "HATA: DAX: PERCENTILE.INC 2 argüman bekliyor, 1 verildi");
}

} // namespace
} // namespace dengemat::dax
