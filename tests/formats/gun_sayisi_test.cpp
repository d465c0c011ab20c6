// Dates, times and durations as day serials, with and without the 1900 leap
// day a spreadsheet counts.
#include "formats/gun_sayisi.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

// Day 0 is 1899-12-30. The 1900 system also counts a 29 February 1900, so it shows every earlier
// date one lower and accepts 1900-02-29 as 60, which the true count refuses. From 1900-03-01,
// which is 61, the two counts agree.
TEST(GunSayisi, DatesAroundTheLeapDayThatNeverWas) {
    const struct {
        const char* metin;
        std::optional<double> gercek;    // days since 1899-12-30
        std::optional<double> tablodaki; // as the 1900 date system shows it
    } durumlar[] = {
        {"2024-01-31", 45322, 45322},
        {"2024-01-31T18:00:00", 45322.75, 45322.75},
        {"2024-01-31 06:00:00", 45322.25, 45322.25},
        {"1900-03-01", 61, 61},
        {"1900-02-29", std::nullopt, 60},
        {"1900-02-28", 60, 59},
        {"1900-01-01", 2, 1},
        {"1899-12-31", 1, 0},
        {"2023-02-29", std::nullopt, std::nullopt},
        {"2024-13-01", std::nullopt, std::nullopt},
        {"24-01-31", std::nullopt, std::nullopt},
        {"2024-01-31Z", std::nullopt, std::nullopt},
        {"2024-01-31T25:00:00", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& durum : durumlar) {
        EXPECT_EQ(tarihGunSayisi(durum.metin, false), durum.gercek) << durum.metin;
        EXPECT_EQ(tarihGunSayisi(durum.metin, true), durum.tablodaki) << durum.metin;
    }
}

TEST(GunSayisi, TimesAndDurations) {
    // Times are fractions of a day: 6 hours is 0.25, and 43.2 seconds is 43.2 / 86,400 = 0.0005.
    EXPECT_EQ(saatGunKesri("06:00:00"), 0.25);
    EXPECT_EQ(saatGunKesri("24:00:00"), 1.0) << "a time just short of midnight rounds up";
    EXPECT_DOUBLE_EQ(saatGunKesri("00:00:43.2").value_or(0), 0.0005);
    for (const char* bozuk : {"25:00:00", "12:60:00", "6:00:00", "12:00", "12:00:00x", ""})
        EXPECT_EQ(saatGunKesri(bozuk), std::nullopt) << bozuk;

    // Durations may pass a day and may carry a sign or a day part: 870 hours / 24 = 36.25, and
    // P1DT12H is 1.5.
    EXPECT_EQ(sureGunSayisi("PT12H00M00S"), 0.5);
    EXPECT_EQ(sureGunSayisi("PT870H00M00S"), 36.25) << "durations pass a day";
    EXPECT_EQ(sureGunSayisi("-PT6H"), -0.25);
    EXPECT_EQ(sureGunSayisi("P1DT12H"), 1.5);
    EXPECT_DOUBLE_EQ(sureGunSayisi("PT43.2S").value_or(0), 0.0005);
    // Refused: year and month parts, a day after T, a bare T or P, a missing P, a non-number, and
    // a number without a unit.
    for (const char* bozuk : {"P1Y", "P1M", "PT", "P", "12H", "PT1H1D", "PTxH", "PT1.5"})
        EXPECT_EQ(sureGunSayisi(bozuk), std::nullopt) << bozuk;
}

} // namespace
} // namespace dengemat
