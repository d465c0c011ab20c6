// Parts read from archives built here: deflated and stored parts come back
// byte for byte, and entries whose headers lie about their size or CRC are
// refused with the reason.
#include "formats/zip_parca.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/dosya.h"
#include "formats/sinirlar.h"
#include "ortak/gecici_klasor.h"

namespace dengemat {
namespace {

// An archive of one entry "p", deflated unless `sakla`.
std::string tekParcaliZip(const std::string& icerik, bool sakla = false) {
    test::GeciciKlasor klasor;
    const std::string yol = (klasor / "k.zip").string();
    int hata = 0;
    zip_t* z = zip_open(yol.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    zip_source_t* kaynak = zip_source_buffer(z, icerik.data(), icerik.size(), 0);
    const zip_int64_t sira = zip_file_add(z, "p", kaynak, ZIP_FL_OVERWRITE);
    zip_set_file_compression(z, static_cast<zip_uint64_t>(sira),
                             sakla ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    zip_close(z);
    return *dosyaOku(yol);
}

std::uint32_t oku32(const std::string& bayt, std::size_t konum) {
    std::uint32_t deger = 0;
    for (int i = 3; i >= 0; --i)
        deger = deger << 8 | static_cast<unsigned char>(bayt[konum + static_cast<std::size_t>(i)]);
    return deger;
}

void yaz32(std::string& bayt, std::size_t konum, std::uint32_t deger) {
    for (int i = 0; i < 4; ++i)
        bayt[konum + static_cast<std::size_t>(i)] = static_cast<char>((deger >> (8 * i)) & 0xFF);
}

// Rewrites a field of the single entry in its local header and in the
// central directory alike, as a crafted file would.
enum class Alan { crc, acikBoyut };
std::string degistir(std::string bayt, Alan alan, std::uint32_t deger) {
    const std::size_t yerel = bayt.find("PK\x03\x04");
    const std::size_t merkez = bayt.find("PK\x01\x02");
    EXPECT_NE(yerel, std::string::npos);
    EXPECT_NE(merkez, std::string::npos);
    // Offsets inside the local header and the central directory entry.
    yaz32(bayt, yerel + (alan == Alan::crc ? 14 : 22), deger);
    yaz32(bayt, merkez + (alan == Alan::crc ? 16 : 24), deger);
    return bayt;
}

std::string oruntu(std::size_t boyut) {
    std::string metin;
    for (std::size_t i = 0; metin.size() < boyut; ++i)
        metin += "<row r=\"" + std::to_string(i) + "\"><c><v>" + std::to_string(i * 7) +
                 "</v></c></row>";
    metin.resize(boyut);
    return metin;
}

// Both paths give the bytes back exactly: libdeflate for a deflated part,
// libzip for a stored one; a missing part is none, not an error.
TEST(ZipParca, DeflatedAndStoredPartsComeBackExactly) {
    const std::string icerik = oruntu(3u << 20);
    for (const bool sakla : {false, true}) {
        const std::string bayt = tekParcaliZip(icerik, sakla);
        if (!sakla) {
            EXPECT_LT(bayt.size(), icerik.size() / 2) << "the part was deflated";
        }
        auto arsiv = zipAc(bayt);
        ASSERT_TRUE(arsiv) << arsiv.hata().metin();
        const auto parca = parcaOku(arsiv->get(), "P");
        ASSERT_TRUE(parca) << parca.hata().metin();
        ASSERT_TRUE(parca->has_value());
        EXPECT_EQ(std::string_view(**parca), icerik) << (sakla ? "stored" : "deflated");
        const auto yok = parcaOku(arsiv->get(), "q");
        ASSERT_TRUE(yok);
        EXPECT_FALSE(yok->has_value());
    }
    // An empty part is an empty part.
    const std::string bosArsiv = tekParcaliZip("");
    auto bos = zipAc(bosArsiv);
    ASSERT_TRUE(bos);
    const auto parca = parcaOku(bos->get(), "p");
    ASSERT_TRUE(parca && parca->has_value());
    EXPECT_EQ((*parca)->size(), 0u);
}

// A header that lies about the unpacked size or the CRC is refused, whichever
// way it lies; a size over the limit or beyond what the packed bytes can
// hold is refused before anything is unpacked.
TEST(ZipParca, LyingHeadersAreRefused) {
    const std::string icerik = oruntu(1u << 19);
    const std::string iyi = tekParcaliZip(icerik);
    const auto boyut = static_cast<std::uint32_t>(icerik.size());
    // Just past the most the packed bytes could unpack to, yet under the limit.
    const std::uint32_t paket = oku32(iyi, iyi.find("PK\x01\x02") + 20);
    const std::uint32_t olanaksiz = paket * 1032u + 2048u;
    ASSERT_LT(olanaksiz, sinir::kParcaBaytlari);
    const struct {
        const char* ad;
        std::string bayt;
        const char* hata;
    } durumlar[] = {
        {"one byte short", degistir(iyi, Alan::acikBoyut, boyut - 1),
         "unpacks to a size other than declared"},
        {"one byte long", degistir(iyi, Alan::acikBoyut, boyut + 1),
         "unpacks to a size other than declared"},
        {"beyond what deflate can pack", degistir(iyi, Alan::acikBoyut, olanaksiz),
         "the declared size does not fit the packed size"},
        {"over the part limit",
         degistir(iyi, Alan::acikBoyut, static_cast<std::uint32_t>(sinir::kParcaBaytlari + 1)),
         "bayt/bytes"},
        {"wrong CRC", degistir(iyi, Alan::crc, 0x12345678u), "CRC mismatch"},
    };
    for (const auto& d : durumlar) {
        auto arsiv = zipAc(d.bayt);
        ASSERT_TRUE(arsiv) << d.ad << ": " << arsiv.hata().metin();
        const auto parca = parcaOku(arsiv->get(), "p");
        ASSERT_FALSE(parca) << d.ad;
        EXPECT_NE(parca.hata().metin().find(d.hata), std::string::npos)
            << d.ad << ": " << parca.hata().metin();
        EXPECT_NE(parca.hata().metin().find("p: "), std::string::npos)
            << d.ad << ": the part is named";
    }
    // The same lies reach the XML loader, which reads through the same path.
    auto arsiv = zipAc(durumlar[0].bayt);
    ASSERT_TRUE(arsiv);
    const auto belge = xmlOku(arsiv->get(), "p", true);
    ASSERT_FALSE(belge);
    EXPECT_NE(belge.hata().metin().find("unpacks to a size other than declared"), std::string::npos)
        << belge.hata().metin();
}

} // namespace
} // namespace dengemat
