// The stored zip writer: the exact bytes of a one-part archive, archives
// that libzip reads back with every CRC checked, the part-count limit and a
// stream that fails.
#include <gtest/gtest.h>

#include <sstream>

#include "formats/zip_parca.h"
#include "formats/zip_yazici.h"

namespace dengemat {
namespace {

// Each pair is a value and its width in bytes, written low byte first. For example, {0x0800, 2}
// gives 0x00 then 0x08.
std::string le(std::initializer_list<std::pair<std::uint32_t, int>> alanlar) {
    std::string s;
    for (const auto& [x, n] : alanlar)
        for (int i = 0; i < n; ++i)
            s += static_cast<char>((x >> (8 * i)) & 0xFF);
    return s;
}

TEST(ZipYazici, OnePartArchiveBytes) {
    std::ostringstream cikti;
    ZipYazici zip(cikti);
    ASSERT_TRUE(zip.parcaEkle("a.txt", "hi"));
    ASSERT_TRUE(zip.bitir());
    const std::uint32_t crc = 0xD8932AAC; // CRC-32 of "hi"
    EXPECT_EQ(zipCrc32("hi"), crc);
    // Local header in ZIP field order: signature, version 20, flags with the UTF-8-name bit
    // 0x0800, method 0 (stored), time and date 0, CRC, packed and unpacked size 2, name length 5,
    // and no extra field. The name and the stored data follow.
    const std::string yerel = le({{0x04034B50, 4},
                                  {20, 2},
                                  {0x0800, 2},
                                  {0, 2},
                                  {0, 2},
                                  {0, 2},
                                  {crc, 4},
                                  {2, 4},
                                  {2, 4},
                                  {5, 2},
                                  {0, 2}}) +
                              "a.txthi";
    // Central directory entry: signature, version made by and needed, flags, method, time, date,
    // CRC, both sizes, name length, then zero extra, comment, disk, internal attributes, external
    // attributes and local-header offset. The offset is 0 because the only part starts the file.
    const std::string merkez = le({{0x02014B50, 4},
                                   {20, 2},
                                   {20, 2},
                                   {0x0800, 2},
                                   {0, 2},
                                   {0, 2},
                                   {0, 2},
                                   {crc, 4},
                                   {2, 4},
                                   {2, 4},
                                   {5, 2},
                                   {0, 2},
                                   {0, 2},
                                   {0, 2},
                                   {0, 2},
                                   {0, 4},
                                   {0, 4}}) +
                               "a.txt";
    // End record: disk numbers 0, one entry on this disk and one in total, the directory size, and
    // the directory offset. The offset equals yerel.size() because the directory directly follows
    // the single local record.
    const std::string son = le({{0x06054B50, 4},
                                {0, 2},
                                {0, 2},
                                {1, 2},
                                {1, 2},
                                {static_cast<std::uint32_t>(merkez.size()), 4},
                                {static_cast<std::uint32_t>(yerel.size()), 4},
                                {0, 2}});
    EXPECT_EQ(cikti.str(), yerel + merkez + son);
    // yazilanBayt must count every byte sent to the stream, including the end record written by
    // bitir.
    EXPECT_EQ(zip.yazilanBayt(), cikti.str().size());
}

TEST(ZipYazici, LibzipReadsEveryPartBack) {
    std::ostringstream cikti;
    ZipYazici zip(cikti);
    // Covers a non-ASCII name with a directory, an empty part, binary bytes including NUL and
    // 0xFF, and a part of 100,003 bytes.
    const std::vector<std::pair<std::string, std::string>> parcalar = {
        {"[Content_Types].xml", "<Types/>"},
        {"xl/worksheets/sheet1.xml", std::string(100000, 'x') + "son"},
        {"boş.txt", ""},
        {"ağaç/şey.bin", std::string("\0\1\2\xFF", 4)}};
    for (const auto& [ad, veri] : parcalar)
        ASSERT_TRUE(zip.parcaEkle(ad, veri));
    ASSERT_TRUE(zip.bitir());
    const std::string arsivBaytlari = cikti.str();
    auto arsiv = zipAc(arsivBaytlari);
    ASSERT_TRUE(arsiv);
    EXPECT_EQ(zip_get_num_entries(arsiv->get(), 0), 4);
    for (const auto& [ad, veri] : parcalar) {
        auto parca = parcaOku(arsiv->get(), ad);
        ASSERT_TRUE(parca) << ad;
        ASSERT_TRUE(parca->has_value()) << ad;
        EXPECT_EQ(std::string_view(**parca), veri) << ad;
    }
}

// Discards what it is given, or fails when told to.
class Lavabo : public std::streambuf {
public:
    // When set, both write paths report failure, which sets badbit on the owning ostream.
    bool bozuk = false;

protected:
    // Returning 0 for a positive n is a short write, so the stream treats the write as failed.
    std::streamsize xsputn(const char*, std::streamsize n) override { return bozuk ? 0 : n; }
    int overflow(int c) override { return bozuk ? traits_type::eof() : c; }
};

TEST(ZipYazici, LimitsAndFailures) {
    Lavabo lavabo;
    std::ostream cikti(&lavabo);
    ZipYazici zip(cikti);
    // 65,534 parts are accepted, and the 65,535th is refused with the message below.
    for (int i = 0; i < 65534; ++i)
        ASSERT_TRUE(zip.parcaEkle("p" + std::to_string(i), "x"));
    const Durum fazla = zip.parcaEkle("bir fazla", "x");
    ASSERT_FALSE(fazla);
    EXPECT_EQ(fazla.hata().en, "An Excel file must hold fewer than 65,535 parts");
    // A refused part does not spoil the archive: bitir still succeeds, and any part added after
    // bitir is refused.
    EXPECT_TRUE(zip.bitir());
    EXPECT_FALSE(zip.parcaEkle("sonra", "x"));

    Lavabo bozuk;
    bozuk.bozuk = true;
    std::ostream kotu(&bozuk);
    ZipYazici z2(kotu);
    // The very first parcaEkle already fails, because the part's bytes reach the failing stream
    // when it is added.
    EXPECT_FALSE(z2.parcaEkle("a", "b"));
}

} // namespace
} // namespace dengemat
