// Month ends, time stamps and identifiers.
#include "workspace/kimlik.h"
#include "workspace/tarih.h"

#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

namespace dengemat {
namespace {

// Each case pairs a year and month with its expected last day. Years divisible by 100 but not 400,
// like 1900, get no 29 February. Months outside 1..12 carry into other years: month 13 of 2025
// gives January 2026, and month -10 of 2026 counts back from 0 (December 2025) to February 2025.
TEST(AyinSonGunu, ArtikYillarVeTasma) {
    struct Ornek {
        int yil;
        int ay;
        const char* beklenen;
    };
    const Ornek ornekler[] = {
        {2024, 2, "2024-02-29"},   {2025, 2, "2025-02-28"},  {1900, 2, "1900-02-28"},
        {2000, 2, "2000-02-29"},   {2026, 6, "2026-06-30"},  {2025, 12, "2025-12-31"},
        {2025, 4, "2025-04-30"},   {2025, 13, "2026-01-31"}, {2026, 0, "2025-12-31"},
        {2026, -10, "2025-02-28"},
    };
    for (const Ornek& o : ornekler) {
        // Streaming the year and month names the failing case in the test report.
        EXPECT_EQ(ayinSonGunu(o.yil, o.ay), o.beklenen) << o.yil << "-" << o.ay;
    }
}

TEST(ZamanDamgasi, MilisaniyeliUtc) {
    using namespace std::chrono;
    // sys_days counts whole UTC days, so adding durations builds an exact instant with no
    // time-zone step.
    const sys_days gun = 2026y / June / 30;
    EXPECT_EQ(zamanDamgasi(gun + 8h + 15min + 1s + 7ms), "2026-06-30T08:15:01.007Z");
    // A default time_point is the system_clock epoch, which is expected to print as 1970 midnight
    // UTC.
    EXPECT_EQ(zamanDamgasi(system_clock::time_point{}), "1970-01-01T00:00:00.000Z");
    // Sub-millisecond parts are cut, never rounded into the next second.
    EXPECT_EQ(zamanDamgasi(gun + 59s + 999999us), "2026-06-30T00:00:59.999Z");
}

// Dates and times in the user's language; what is not a date stays as it
// was, and a local offset can move the day.
TEST(TarihBicimi, DilVeYerelSaat) {
    using namespace std::chrono;
    struct Durum {
        std::string_view girdi;
        std::string tr;
        std::string en;
    };
    // Input that is not a real calendar date in the dashed form, including one with a trailing
    // character or one already in dotted form, is expected back unchanged in both languages.
    const Durum tarihler[] = {
        {"2024-12-31", "31.12.2024", "2024-12-31"},
        {"2024-02-29T10:00:00.000Z", "29.02.2024", "2024-02-29"},
        {"2023-02-29", "2023-02-29", "2023-02-29"}, // no such day
        {"31.12.2024", "31.12.2024", "31.12.2024"},
        {"2024-12-31x", "2024-12-31x", "2024-12-31x"},
        {"", "", ""},
    };
    for (const auto& d : tarihler) {
        EXPECT_EQ(tarihBicimle(d.girdi, Dil::tr), d.tr) << d.girdi;
        EXPECT_EQ(tarihBicimle(d.girdi, Dil::en), d.en) << d.girdi;
    }
    const std::string_view damga = "2026-12-31T22:30:59.999Z";
    EXPECT_EQ(zamanBicimle(damga, Dil::tr, minutes(0)), "31.12.2026 22:30");
    // An offset of 180 minutes moves 22:30 on 31 December past midnight into 2027, and the seconds
    // are dropped.
    EXPECT_EQ(zamanBicimle(damga, Dil::en, minutes(180)), "2027-01-01 01:30");
    // An offset of minus 23 hours turns 22:30 on the 31st into 23:30 on the 30th.
    EXPECT_EQ(zamanBicimle(damga, Dil::tr, minutes(-23 * 60)), "30.12.2026 23:30");
    EXPECT_EQ(zamanBicimle("2026-12-31 22:30", Dil::tr, minutes(0)), "2026-12-31 22:30");
    EXPECT_EQ(zamanBicimle("2026-12-31T25:30:00Z", Dil::tr, minutes(0)), "2026-12-31T25:30:00Z");
    // The same rules apply to a time_point: 00:05 on 1 March 2024, ten minutes earlier, falls back
    // onto the leap day.
    EXPECT_EQ(zamanBicimle(sys_days{2024y / 3 / 1} + 5min, Dil::tr, minutes(-10)),
              "29.02.2024 23:55");
}

// Returns a filler that writes one byte value everywhere, so the identifier differs only by that
// value and the fixed bits.
RastgeleDoldur sabit(std::uint8_t deger) {
    return [deger](std::span<std::uint8_t> bayt) { std::fill(bayt.begin(), bayt.end(), deger); };
}

// Version and variant bits are set whatever the random bytes are.
TEST(YeniKimlik, Uuid4Bicimi) {
    EXPECT_EQ(yeniKimlik(sabit(0x00)), "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(yeniKimlik(sabit(0xFF)), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    const RastgeleDoldur sayac = [](std::span<std::uint8_t> bayt) {
        std::iota(bayt.begin(), bayt.end(), std::uint8_t{0});
    };
    // iota gives bytes 0 to 15. Byte 6 (0x06) prints as 46 once its high nibble is forced to 4,
    // and byte 8 (0x08) prints as 88 once its top two bits become 10.
    EXPECT_EQ(yeniKimlik(sayac), "00010203-0405-4607-8809-0a0b0c0d0e0f");
}

} // namespace
} // namespace dengemat
