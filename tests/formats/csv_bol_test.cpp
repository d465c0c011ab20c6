/*
 * Tests two functions of the delimited-text splitter. ayiriciSec counts candidate delimiters in
 * the opening lines and returns the most frequent one, falling back to ';' when none appears.
 * csvBol turns text into rows of cells, handling quotes, every line-ending form and a missing
 * final newline, and refuses rows wider than a worksheet.
 */
#include "formats/csv_bol.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

// On a tie ';' beats ',' and a tab beats ','. In the last case the ten commas sit on the sixth
// line and are not counted.
TEST(CsvBol, ChoosesTheMostFrequentDelimiterEarlierOnTies) {
    const struct {
        const char* metin;
        char beklenen;
    } durumlar[] = {
        {"a;b;c\n1;2;3", ';'},
        {"a\tb\tc\n1,5\t2\t3", '\t'},
        {"a,b,c", ','},
        {"a|b|c", '|'},
        {"a;b,c", ';'},
        {"a\tb,c", '\t'},
        {"tek sutun\n100", ';'},
        {"", ';'},
        // only the first five lines count
        {"a;b\n1;2\n1;2\n1;2\n1;2\n,,,,,,,,,,", ';'},
    };
    for (const auto& durum : durumlar)
        EXPECT_EQ(ayiriciSec(durum.metin), durum.beklenen) << durum.metin;
}

TEST(CsvBol, SplitsQuotesLineBreaksAndLastRow) {
    const struct {
        const char* neden;
        const char* metin;
        MetinSatirlari beklenen;
    } durumlar[] = {
        {"quoted delimiter and line break",
         "kod;ad\n120;\"Alıcılar; yurt\r\niçi\"\n",
         {{"kod", "ad"}, {"120", "Alıcılar; yurt\r\niçi"}}},
        {"doubled quote", "a,\"say \"\"hi\"\"\",c", {{"a", "say \"hi\"", "c"}}},
        {"CR, LF and CRLF all end rows",
         "a;1\rb;2\r\nc;3\nd;4",
         {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
        {"empty line and empty fields", "a;;b\n\n;", {{"a", "", "b"}, {""}, {"", ""}}},
        {"trailing delimiter keeps an empty last cell", "a;b;\n", {{"a", "b", ""}}},
        {"unclosed quote keeps the rest", "a;\"b\nc", {{"a", "b\nc"}}},
        {"text after a closing quote joins the field", "\"ab\"c;d", {{"abc", "d"}}},
        {"empty text has no rows", "", {}},
    };
    // An empty line gives a row with one empty cell, while empty text gives no rows at all.
    for (const auto& durum : durumlar) {
        const auto satirlar = csvBol(durum.metin);
        ASSERT_TRUE(satirlar) << durum.neden;
        EXPECT_EQ(*satirlar, durum.beklenen) << durum.neden;
    }
}

// 20,000 commas make a single row of 20,001 cells, past the width limit.
TEST(CsvBol, RefusesRowsWiderThanAWorksheet) {
    const auto satirlar = csvBol(std::string(20'000, ','));
    ASSERT_FALSE(satirlar);
    EXPECT_NE(satirlar.hata().metin().find("The file has too many rows, columns or cells"),
              std::string::npos);
    EXPECT_TRUE(csvBol(std::string(16'383, ','))) << "exactly 16,384 cells fit";
}

} // namespace
} // namespace dengemat
