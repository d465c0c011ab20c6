// Code normalisation, the main account of a code, and the mapping table.
#include "workspace/esleme.h"
#include "workspace/kod.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

TEST(KodNormalle, AyiricilarTekNoktaOlur) {
    const std::pair<const char*, const char*> ornekler[] = {
        {"120 01 003", "120.01.003"},
        {"120-01-003", "120.01.003"},
        {"120.01.003", "120.01.003"},
        {"120_01/003", "120.01.003"},
        {"120,01", "120.01"},
        {"  120..01 - 003  ", "120.01.003"},
        {".120.", "120"},
        {"\t120\xC2\xA0"
         "01",
         "120.01"}, // tab and no-break space from spreadsheets
        {"\xEF\xBB\xBF"
         "100",
         "100"}, // byte-order mark in front
        {"", ""},
        {" .-_/, ", ""},
        {"A100", "A100"},
        {"120a 01", "120a.01"},
    };
    for (const auto& [girdi, beklenen] : ornekler) {
        EXPECT_EQ(kodNormalle(girdi), beklenen) << "'" << girdi << "'";
    }
    EXPECT_EQ(kodNoktasiz("120 01-003"), "12001003");
    EXPECT_EQ(kodNoktasiz(" - "), "");
}

TEST(AnaHesapKodu, EslemeTablosuOlmadan) {
    const std::pair<const char*, std::optional<std::string>> ornekler[] = {
        {"120", "120"},         {"1200103", "120"},
        {"1201.03", "120"},     {"120 01 003", "120"},
        {"999", "999"},         {"12.001", std::nullopt}, // first segment shorter than three digits
        {"12", std::nullopt},   {"1.2", std::nullopt},
        {"012", std::nullopt},  {"0120.01", std::nullopt},
        {"A100", std::nullopt}, {"120a", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [kod, beklenen] : ornekler) {
        EXPECT_EQ(anaHesapKodu(kod), beklenen) << "'" << kod << "'";
    }
}

HesapEslemeTablosu tabloKur(std::vector<HesapEslemeGirdisi> girdiler) {
    const EslemeYamasi yamalar[] = {{"yama", true, std::move(girdiler)}};
    return eslemeTablosuKur(yamalar);
}

// The longest matching prefix decides; prefixes longer than the code are skipped.
TEST(AnaHesapKodu, EslemeTablosuIle) {
    const HesapEslemeTablosu tablo =
        tabloKur({{"1029", "108"}, {"7", ""}, {"12001", "121"}, {"120", "127"}});
    const std::pair<const char*, std::optional<std::string>> ornekler[] = {
        {"1029.01", "108"},       {"10290", "108"},      {"1029", "108"},
        {"102", "102"}, // the 4-digit prefix is longer than the code
        {"102.01", "102"},        {"120.01.005", "121"}, {"120.02", "127"},
        {"770.01", std::nullopt},                    // mapped to no account
        {"7", std::nullopt},      {"12.001", "121"}, // a mapping hit comes before the first-segment
                                                     // rule
        {"13.001", std::nullopt},
    };
    for (const auto& [kod, beklenen] : ornekler) {
        EXPECT_EQ(anaHesapKodu(kod, tablo), beklenen) << "'" << kod << "'";
    }
    EXPECT_EQ(anaHesapEslesmesi("1029", tablo).anaUzunlugu, 4u);
    EXPECT_EQ(anaHesapEslesmesi("100.01", tablo).anaUzunlugu, 3u);
}

// Later enabled patches win; a prefix set by two patches is a conflict listing
// each setter once, first setter first; disabled patches count for nothing.
TEST(EslemeTablosu, SiraVeCakisma) {
    const EslemeYamasi yamalar[] = {
        {"A", true, {{"1029", "108"}, {"7", ""}, {"335", "336"}, {"335", "331"}}},
        {"B", false, {{"1029", "109"}, {"600", "601"}}},
        {"C", true, {{"1029", "110"}, {"3351", "336"}}},
        {"D", true, {{"1029", "108"}}},
        {"A", true, {{"1029", "111"}}}, // the same id again is not a new setter
    };
    const HesapEslemeTablosu tablo = eslemeTablosuKur(yamalar);
    const std::map<std::string, std::string> beklenenTablo = {
        {"1029", "111"}, {"7", ""}, {"335", "331"}, {"3351", "336"}};
    EXPECT_EQ(tablo.tablo, beklenenTablo);
    EXPECT_EQ(tablo.uzunluklar, (std::vector<std::size_t>{4, 3, 1}));
    const std::map<std::string, std::vector<std::string>> beklenenCakisma = {
        {"1029", {"A", "C", "D"}}};
    EXPECT_EQ(tablo.cakisma, beklenenCakisma);

    EXPECT_EQ(eslemeTablosuKur({}), HesapEslemeTablosu{});
}

} // namespace
} // namespace dengemat
