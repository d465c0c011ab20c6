/*
 * Tests gzipSikistir, gzipAc and gzipMi. Any byte string must survive compression and come back
 * unchanged. gzipAc must refuse cut, extended, corrupted or non-gzip data, and must stop at its
 * size limit.
 */
#include "formats/gzip.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

TEST(Gzip, RoundTripsAnyBytes) {
    for (const std::string& veri : {std::string(), std::string("merhaba"),
                                    std::string("\0\xff\x1f\x8b", 4), std::string(1 << 20, 'x')}) {
        auto sikisik = gzipSikistir(veri);
        ASSERT_TRUE(sikisik);
        EXPECT_TRUE(gzipMi(*sikisik));
        auto acik = gzipAc(*sikisik);
        ASSERT_TRUE(acik) << acik.hata().metin();
        EXPECT_EQ(*acik, veri);
    }
}

TEST(Gzip, RefusesDamagedTruncatedAndOversizedInput) {
    const std::string sikisik = *gzipSikistir(std::string(100000, 'a') + "son");
    EXPECT_FALSE(gzipAc(sikisik.substr(0, sikisik.size() / 2))) << "truncated";
    EXPECT_FALSE(gzipAc(sikisik.substr(0, 10))) << "header only";
    EXPECT_FALSE(gzipAc(sikisik + "artik")) << "trailing bytes";
    std::string bozuk = sikisik;
    // Six bytes from the end falls inside the CRC-32 of the 8-byte gzip trailer, so only the
    // checksum check can catch the change.
    bozuk[sikisik.size() - 6] = static_cast<char>(bozuk[sikisik.size() - 6] ^ 0x55);
    EXPECT_FALSE(gzipAc(bozuk)) << "checksum";
    EXPECT_FALSE(gzipAc("\x1f\x8bjunkjunkjunk"));

    // A bomb: a small input that would expand past the limit stops at it.
    const std::string bomba = *gzipSikistir(std::string(50u << 20, '\0'));
    // 50 MiB of zero bytes packs into under 100,000 bytes, yet a 1 MiB limit refuses to unpack it.
    EXPECT_LT(bomba.size(), 100000u);
    const auto sonuc = gzipAc(bomba, 1u << 20);
    ASSERT_FALSE(sonuc);
    EXPECT_NE(sonuc.hata().metin().find("larger than"), std::string::npos);
}

} // namespace
} // namespace dengemat
