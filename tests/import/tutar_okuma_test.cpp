/*
 * Tests three readers and one formatter. sayiMetniOku reads number text by Turkish or English
 * conventions, and duzenlemeBicimle writes a value so that the text reads back to the same value.
 * mizanTutariOku reads an amount cell together with an optional debit or credit marker.
 */
#include "import/tutar_okuma.h"
#include "workspace/bicim.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dengemat {
namespace {

TEST(SayiMetniOku, Vectors) {
    struct Durum {
        const char* metin;
        const char* dil;
        std::optional<double> beklenen;
    };
    // With both separators present, the last one is the decimal point whatever the language. A
    // single separator is read by the language: "1.234" is 1234 in tr and 1.234 in en. A repeated
    // separator is always grouping. Currency signs, blanks and no-break spaces are stripped, and %
    // divides by 100. Exponents, doubled signs, a lone sign and an inner minus give no value.
    const Durum durumlar[] = {
        {"1.234,56", "tr", 1234.56}, {"1,234.56", "tr", 1234.56},      {"1.234", "tr", 1234},
        {"1.234", "en", 1.234},      {"1.234.567", "en", 1234567},     {"12,5", "tr", 12.5},
        {"1,234", "en", 1234},       {"1,234", "tr", 1.234},           {"1,234,567", "tr", 1234567},
        {" ₺ 1.000 TL", "tr", 1000}, {"1.000tl", "tr", 1000},          {"%12,5", "tr", 0.125},
        {"12.5%", "en", 0.125},      {"-1.234,5", "tr", -1234.5},      {"+7", "tr", 7},
        {"1 234,56", "tr", 1234.56}, {"1\u00a0234,56", "tr", 1234.56}, {"12.34", "tr", 12.34},
        {"", "tr", std::nullopt},    {"abc", "tr", std::nullopt},      {"1e5", "tr", std::nullopt},
        {"--1", "tr", std::nullopt}, {"%", "tr", std::nullopt},        {"-", "tr", std::nullopt},
        {"1-2", "tr", std::nullopt},
    };
    for (const Durum& d : durumlar) {
        const auto sonuc = sayiMetniOku(d.metin, d.dil);
        ASSERT_EQ(sonuc.has_value(), d.beklenen.has_value()) << d.metin;
        if (sonuc) {
            EXPECT_DOUBLE_EQ(*sonuc, *d.beklenen) << d.metin;
        }
    }
}

// What an editable cell shows reads back to the same value in its language,
// grouped or not; the sign survives even when only far decimals carry it.
TEST(DuzenlemeBicimi, ReadsBackInItsLanguage) {
    struct Durum {
        double x;
        std::string tr;
        std::string en;
    };
    // At least two decimals are shown, as in 1000 to "1.000,00", and more only when needed, as in
    // 0.125. -0.0000001 rounds to "0,00", so its sign is dropped.
    const Durum durumlar[] = {
        {17566894.32, "17.566.894,32", "17,566,894.32"},
        {-23679.42, "-23.679,42", "-23,679.42"},
        {0.125, "0,125", "0.125"},
        {-0.001, "-0,001", "-0.001"},
        {-0.0000001, "0,00", "0.00"},
        {1000, "1.000,00", "1,000.00"},
        {0, "0,00", "0.00"},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(duzenlemeBicimle(d.x, Dil::tr), d.tr) << d.x;
        EXPECT_EQ(duzenlemeBicimle(d.x, Dil::en), d.en) << d.x;
        // Values under 1e-6 are skipped, since "0,00" cannot read back as -1e-7.
        if (std::abs(d.x) >= 1e-6) {
            EXPECT_EQ(sayiMetniOku(d.tr, "tr"), d.x) << d.tr;
            EXPECT_EQ(sayiMetniOku(d.en, "en"), d.x) << d.en;
        }
    }
    // Ungrouped text reads to the same value as grouped text.
    EXPECT_EQ(sayiMetniOku("17566894,32", "tr"), 17566894.32);
    EXPECT_EQ(sayiMetniOku("17566894.32", "en"), 17566894.32);
}

TEST(MizanTutariOku, SidesSignsAndEmptyCells) {
    struct Durum {
        HucreDegeri hucre;
        std::optional<double> deger;
        std::optional<char> yon;
    };
    // A number cell is taken as it stands. An empty, blank or dash cell has no value. B, A,
    // Alacak, Dr and CR set the side, and lower-case "cr" makes the whole cell unreadable.
    // Parentheses or a trailing minus make the value negative, and "yok B" keeps its side without
    // a value.
    const Durum durumlar[] = {
        {1234.5, 1234.5, std::nullopt},
        {std::monostate{}, std::nullopt, std::nullopt},
        {std::string("  "), std::nullopt, std::nullopt},
        {std::string("—"), std::nullopt, std::nullopt},
        {std::string("1.234,56 B"), 1234.56, 'B'},
        {std::string("1.234,56 (A)"), 1234.56, 'A'},
        {std::string("1.234,56Alacak"), 1234.56, 'A'},
        {std::string("500 Dr"), 500, 'B'},
        {std::string("500 CR"), 500, 'A'},
        {std::string("500 cr"), std::nullopt, std::nullopt}, // markers are case-sensitive
        {std::string("(1.234,56)"), -1234.56, std::nullopt},
        {std::string("1.234,56-"), -1234.56, std::nullopt},
        {std::string("yok B"), std::nullopt, 'B'},
    };
    for (const Durum& d : durumlar) {
        const MizanTutari t = mizanTutariOku(d.hucre);
        ASSERT_EQ(t.deger.has_value(), d.deger.has_value());
        if (t.deger) {
            EXPECT_DOUBLE_EQ(*t.deger, *d.deger);
        }
        EXPECT_EQ(t.yon, d.yon);
    }
}

} // namespace
} // namespace dengemat
