// Column letters, the export's file name, and formulas turned into the
// notation a workbook stores.
#include <gtest/gtest.h>

#include "excel/formul_cevir.h"
#include "excel/kitap_adlari.h"

namespace dengemat {
namespace {

TEST(KitapAdlari, ColumnLetters) {
    // Indexes start at 0, so 26 is AA and 702 is AAA. 16383 gives XFD, the last column of a
    // worksheet.
    const std::pair<std::size_t, const char*> durumlar[] = {
        {0, "A"},   {25, "Z"},   {26, "AA"},   {51, "AZ"},
        {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}};
    for (const auto& [sutun, beklenen] : durumlar)
        EXPECT_EQ(harf(sutun), beklenen) << sutun;
}

// Only the name and end date are set, because only these are needed to build a file name.
Donem donem(std::string ad, std::string bitis) {
    Donem d;
    d.ad = std::move(ad);
    d.bitis = std::move(bitis);
    return d;
}

TEST(KitapAdlari, FileNameCannotSteerThePath) {
    const std::vector<Donem> iki = {donem("2026/06", "2026-06-30"), donem("2025/12", "2025-12-31")};
    struct Durum {
        std::string firma;
        std::vector<Donem> donemler;
        Dil dil;
        std::string beklenen;
    };
    // The first period's name gives the date part, with '/' turned into '-'. A blank firm becomes
    // Firma or Company depending on the language. Reserved characters in the firm name become
    // spaces, so a name like "x/../../y" cannot form path steps.
    const Durum durumlar[] = {
        {"Örnek A.Ş.", iki, Dil::tr, "Örnek A.Ş._FinansalAnaliz_2026-06.xlsx"},
        {"", iki, Dil::en, "Company_FinancialAnalysis_2026-06.xlsx"},
        {"  ", {}, Dil::tr, "Firma_FinansalAnaliz_.xlsx"},
        {"a/b\\c:d*e?f\"g<h>i|j", iki, Dil::tr, "a b c d e f g h i j_FinansalAnaliz_2026-06.xlsx"},
        {"x/../../y",
         {donem("x/../../y", "2026-01-31")},
         Dil::tr,
         "x .. .. y_FinansalAnaliz_x-..-..-y.xlsx"},
        {"Ay", {donem("Q4 <kesin>|", "2026-01-31")}, Dil::en, "Ay_FinancialAnalysis_Q4  kesin.xlsx"},
    };
    for (const Durum& d : durumlar) {
        const std::string ad = excelDosyaAdi(d.firma, d.donemler, d.dil);
        EXPECT_EQ(ad, d.beklenen);
        // No '/' may survive, whatever the firm or period name is.
        EXPECT_EQ(ad.find('/'), std::string::npos);
    }
}

TEST(FormulCevir, TurkishToEnglishNotation) {
    // Function names are translated when they are called. Semicolons become commas and decimal
    // commas become points when a semicolon outside quotes marks the formula as Turkish.
    // Lower-case names and the dotted İ are recognised too.
    const std::pair<const char*, const char*> durumlar[] = {
        {"=TOPLA(A1:A3)", "=SUM(A1:A3)"},
        {"=topla(A1;B1)", "=SUM(A1,B1)"},
        {"=EĞER(A1>1,5;\"a;b\";YANLIŞ)", "=IF(A1>1.5,\"a;b\",FALSE)"},
        {"=eğer(doğru;1;0)", "=IF(TRUE,1,0)"},
        {"=YUVARLA(A1*1,18;2)", "=ROUND(A1*1.18,2)"},
        {"=TOPLA.ÇARPIM(A1:A2;B1:B2)", "=SUMPRODUCT(A1:A2,B1:B2)"},
        {"=İNDİS(R;2;1)+indis(R;1;1)", "=INDEX(R,2,1)+INDEX(R,1,1)"},
        // A semicolon inside quotes does not make a formula Turkish.
        {"=IF(A1=\"a;b\",INDEX(R,2,1),0)", "=IF(A1=\"a;b\",INDEX(R,2,1),0)"},
        {"='Sayfa;1'!A1+TOPLA(1,2)", "='Sayfa;1'!A1+SUM(1,2)"},
        {"=\"say \"\"TOPLA(\"\" ;\"&EĞER(1;2;3)", "=\"say \"\"TOPLA(\"\" ;\"&IF(1,2,3)"},
        // Unknown names, names with digits, and a name not called stay.
        {"=BENİMFONK(1;2)+DOĞRU1+TOPLA", "=BENİMFONK(1,2)+DOĞRU1+TOPLA"},
        {"=SUM(A1,B1)", "=SUM(A1,B1)"},
        {"=VKN_GEÇERLİ(A1)", "=VKN_GECERLI(A1)"},
    };
    // Text inside double quotes and quoted sheet names is never rewritten.
    for (const auto& [girdi, beklenen] : durumlar)
        EXPECT_EQ(formulCevir(girdi), beklenen) << girdi;
}

} // namespace
} // namespace dengemat
