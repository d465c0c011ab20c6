// Date texts: which texts are dates, their day numbers, and back.
#include "formula/dax/tarih.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dengemat::dax {
namespace {

struct TarihDurumu {
    std::string metin;
    // Empty when the text must not read as a date; otherwise the day number counted from
    // 1970-01-01.
    std::optional<std::int64_t> gun;
};

TEST(DaxTarih, OkunanVeOkunmayanlar) {
    // 2000-02-29 is 30 years after 1970, which is 10950 days plus 7 leap days, plus 59 days of
    // January and February: 11016. 1900 is a century year not divisible by 400, so it has no Feb
    // 29. The trailing space, the three-digit day and the two-digit year must be refused.
    const TarihDurumu durumlar[] = {
        {"1970-01-01", 0},
        {"1970-1-2", 1},
        {"1969/12/31", -1},
        {"2000-02-29", 11016},
        {"2026-01-05T10:00", 20458},
        {"5.1.2026", 20458},
        {"05.01.2026", 20458},
        {"2026-02-29", std::nullopt},
        {"1900-02-29", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-01-001", std::nullopt},
        {"5.1.26", std::nullopt},
        {"5.1.2026 ", std::nullopt},
        {"2026", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const TarihDurumu& durum : durumlar)
        EXPECT_EQ(tarihGunu(durum.metin), durum.gun) << durum.metin;
}

TEST(DaxTarih, GunSayisindanMetne) {
    EXPECT_EQ(tarihMetni(0), "1970-01-01");
    EXPECT_EQ(tarihMetni(-1), "1969-12-31");
    EXPECT_EQ(tarihMetni(11016), "2000-02-29");
    EXPECT_EQ(tarihMetni(20458), "2026-01-05");
    // Every year from 1 to 9999 reads back (steps of 997 days).
    EXPECT_EQ(tarihMetni(-719162), "0001-01-01");
    EXPECT_EQ(tarihMetni(2932896), "9999-12-31");
    // Each 997-day step from year 1 to year 9999 must print and read back to the same day number.
    for (std::int64_t gun = -719162; gun <= 2932896; gun += 997)
        EXPECT_EQ(tarihGunu(tarihMetni(gun)), gun) << gun;
}

} // namespace
} // namespace dengemat::dax
