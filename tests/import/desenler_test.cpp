/*
 * Checks the text-pattern helpers the import relies on: which strings count as account codes and
 * how a code is split from a name, which strings read as amounts or dates, which words name a
 * debit or credit side, whether text has letters, and how a cell value becomes trimmed text. Each
 * test runs a case table through the helpers and streams the input into any failure message.
 */
#include "import/desenler.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

TEST(Desenler, AccountCodes) {
    const struct {
        const char* metin;
        bool kod;
        bool kodAd;
    } durumlar[] = {
        {"100", true, false},
        {"120.01.003", true, false},
        {"120 01", true, true},
        {"120-01_5", true, false},
        {"12", false, false},
        {"012", false, false},
        {"120.", false, false},
        {"120..01", false, false},
        {"120.01 Alıcılar", false, true},
        {"120 01 Alıcılar", false, true}, // splits as "120" and "01 Alıcılar"
        {"120.01  ", false, false},
        {"Kasa", false, false},
        {"", false, false},
    };
    // "kod" means the whole text is a code; "kodAd" means it splits into a code and a name, so
    // "120 01" is both and "120.01 Alıcılar" is only the second.
    for (const auto& d : durumlar) {
        EXPECT_EQ(hesapKoduGibi(d.metin), d.kod) << d.metin;
        EXPECT_EQ(kodVeAdAyir(d.metin).has_value(), d.kodAd) << d.metin;
    }
    // The split keeps the double space inside the name and drops the trailing one.
    const auto ayrik = kodVeAdAyir("120.01 Alıcılar  Yurt İçi ");
    ASSERT_TRUE(ayrik);
    EXPECT_EQ(ayrik->first, "120.01");
    EXPECT_EQ(ayrik->second, "Alıcılar  Yurt İçi");
}

TEST(Desenler, AmountsDatesSidesLetters) {
    for (const char* tutar :
         {"1.234,56", "(1.234,56)", "-5", "1.234,56-", "1 234,5 A", "12tl", "7 TRY", "+3"})
        EXPECT_TRUE(tutarMetniGibi(tutar)) << tutar;
    for (const char* tutarDegil : {"", "-", "()", "Kasa", "12 abc", "1e5", "₺ 1.000"})
        EXPECT_FALSE(tutarMetniGibi(tutarDegil)) << tutarDegil;

    for (const char* tarih : {"2025-06-30", "30.06.2025", "1/6/25", "30-6-2025"})
        EXPECT_TRUE(tarihGibi(std::string(tarih))) << tarih;
    for (const char* tarihDegil : {"2025-6-30", "120.01.003", "30.06", "1.1.1"})
        EXPECT_FALSE(tarihGibi(std::string(tarihDegil))) << tarihDegil;
    EXPECT_TRUE(tarihGibi(45838.0)) << "a day serial";
    // A day serial must be whole, and 120.0 is refused even though it is whole.
    EXPECT_FALSE(tarihGibi(45838.5)) << "a serial is whole";
    EXPECT_FALSE(tarihGibi(120.0));

    for (const char* yon : {"B", "a", "Borç", "ALACAK", "Dr", "credit"})
        EXPECT_TRUE(yonKelimesiMi(yon)) << yon;
    EXPECT_FALSE(yonKelimesiMi("Bakiye"));

    EXPECT_TRUE(harfIceriyor("ığ"));
    EXPECT_TRUE(harfIceriyor("Kasa"));
    EXPECT_FALSE(harfIceriyor("1.234,56"));
}

TEST(Desenler, CellText) {
    // Whole numbers lose their fraction, strings are trimmed of spaces and tabs, and an empty cell
    // gives "".
    EXPECT_EQ(hucreMetni(100.0), "100");
    EXPECT_EQ(hucreMetni(102.01), "102.01");
    EXPECT_EQ(hucreMetni(std::string("  Kasa \t")), "Kasa");
    EXPECT_EQ(hucreMetni(HucreDegeri{}), "");
}

} // namespace
} // namespace dengemat
