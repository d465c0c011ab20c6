#include "core/yuzde_kodlama.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

TEST(YuzdeKodlama, EncodesLikeTheBrowserAndDecodesBack) {
    const std::pair<const char*, const char*> durumlar[] = {
        {"/tmp/Bilanço.xlsx", "%2Ftmp%2FBilan%C3%A7o.xlsx"},
        {"a b!~*'()-_.", "a%20b!~*'()-_."},
        {"C:\\Ş\\İ", "C%3A%5C%C5%9E%5C%C4%B0"},
        {"", ""},
    };
    for (const auto& [duz, kodlu] : durumlar) {
        EXPECT_EQ(yuzdeKodla(duz), kodlu);
        EXPECT_EQ(yuzdeCoz(kodlu), std::optional<std::string>(duz));
    }
    EXPECT_EQ(yuzdeCoz("%c3%a7"), std::optional<std::string>("ç")) << "lower-case hex";
}

// Truncated escapes, non-hex digits and sequences that decode to invalid UTF-8 all give nullopt.
TEST(YuzdeKodlama, RefusesBrokenSequencesAndInvalidUtf8) {
    for (const char* bozuk : {"%", "%4", "%zz", "abc%", "%C3", "%FF", "%C0%AF", "%ED%A0%80"})
        EXPECT_FALSE(yuzdeCoz(bozuk).has_value()) << bozuk;
}

} // namespace
} // namespace dengemat
