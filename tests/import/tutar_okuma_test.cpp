#include "import/tutar_okuma.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

TEST(SayiMetniOku, Vectors) {
    struct Durum {
        const char* metin;
        const char* dil;
        std::optional<double> beklenen;
    };
    const Durum durumlar[] = {
        {"1.234,56", "tr", 1234.56},     {"1,234.56", "tr", 1234.56},
        {"1.234", "tr", 1234},           {"1.234", "en", 1.234},
        {"1.234.567", "en", 1234567},    {"12,5", "tr", 12.5},
        {"1,234", "en", 1234},           {"1,234", "tr", 1.234},
        {"1,234,567", "tr", 1234567},    {" ₺ 1.000 TL", "tr", 1000},
        {"1.000tl", "tr", 1000},         {"%12,5", "tr", 0.125},
        {"12.5%", "en", 0.125},          {"-1.234,5", "tr", -1234.5},
        {"+7", "tr", 7},                 {"1 234,56", "tr", 1234.56},
        {"1\u00a0234,56", "tr", 1234.56}, {"12.34", "tr", 12.34},
        {"", "tr", std::nullopt},        {"abc", "tr", std::nullopt},
        {"1e5", "tr", std::nullopt},     {"--1", "tr", std::nullopt},
        {"%", "tr", std::nullopt},       {"-", "tr", std::nullopt},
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

TEST(MizanTutariOku, SidesSignsAndEmptyCells) {
    struct Durum {
        HucreDegeri hucre;
        std::optional<double> deger;
        std::optional<char> yon;
    };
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
