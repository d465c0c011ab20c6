// The scan for formula results in Excel 97-2003 files: the results of the
// LibreOffice-made fixtures, read through the FAT, the mini stream and a
// DIFAT sector, and containers damaged by hand, which must fail with an
// error naming what was wrong, never crash or hang.
#include "formats/xls_formulleri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "formats/metin_coz.h"
#include "formats/veri_yolu.h"

namespace dengemat {
namespace {

using test::formatVerisi;

std::uint32_t u32(const std::string& b, std::size_t yer) {
    std::uint32_t deger = 0;
    std::memcpy(&deger, b.data() + yer, sizeof deger);
    return deger;
}

void u32Yaz(std::string& b, std::size_t yer, std::uint32_t deger) {
    std::memcpy(b.data() + yer, &deger, sizeof deger);
}

// Places in xls_formulleri.xls (512-byte sectors; the Workbook stream is the
// root's first child, directory entry 1).
std::size_t dizinYeri(const std::string& b) {
    return 512 + std::size_t{u32(b, 0x30)} * 512;
}
std::size_t fatGirdisiYeri(const std::string& b, std::uint32_t sektor) {
    return 512 + std::size_t{u32(b, 0x4C)} * 512 + sektor * 4u;
}

const HucreDegeri* sonuc(const XlsFormulSayfasi& sayfa, std::size_t satir, std::size_t sutun) {
    const auto bulunan = sayfa.sonuclar.find(Sayfa::gorunenAnahtari(satir, sutun));
    return bulunan == sayfa.sonuclar.end() ? nullptr : &bulunan->second;
}

// Every kind of result, in worksheet order, and the same read through a
// DIFAT sector; a formula giving "" has no entry.
TEST(XlsFormulSonuclari, ReadsEveryResultKind) {
    const auto sayfalar = xlsFormulSonuclari(formatVerisi("xls_formulleri.xls"));
    ASSERT_TRUE(sayfalar) << sayfalar.hata().metin();
    ASSERT_EQ(sayfalar->size(), 2u);
    const XlsFormulSayfasi& mizan = (*sayfalar)[0];
    EXPECT_EQ(mizan.ad, "Mizan");
    EXPECT_EQ(mizan.sonuclar.size(), 8u);
    EXPECT_EQ(*sonuc(mizan, 1, 4), HucreDegeri(3250.75));
    EXPECT_EQ(*sonuc(mizan, 2, 0), HucreDegeri(std::string("100x")));
    EXPECT_EQ(*sonuc(mizan, 2, 1), HucreDegeri(std::string("TRUE")));
    EXPECT_EQ(*sonuc(mizan, 2, 2), HucreDegeri(std::string("#DIV/0!")));
    EXPECT_EQ(sonuc(mizan, 2, 3), nullptr) << "=\"\" is an empty cell";
    EXPECT_EQ(*sonuc(mizan, 2, 4), HucreDegeri(43.0)) << "=Diğer.A1*2";
    // 10,000 characters: past one record, so through CONTINUE records.
    std::string ikiliBayt;
    for (int i = 0; i < 5000; ++i)
        ikiliBayt += "ş";
    EXPECT_EQ(std::get<std::string>(*sonuc(mizan, 4, 0)).size(), 10000u);
    EXPECT_EQ(std::get<std::string>(*sonuc(mizan, 4, 1)), ikiliBayt);
    EXPECT_EQ((*sayfalar)[1].ad, "Diğer");
    EXPECT_EQ(*sonuc((*sayfalar)[1], 0, 1), HucreDegeri(5.375));

    const auto difatla = xlsFormulSonuclari(formatVerisi("xls_difat.xls"));
    ASSERT_TRUE(difatla) << difatla.hata().metin();
    ASSERT_EQ(difatla->size(), 2u);
    EXPECT_EQ((*difatla)[0].sonuclar, mizan.sonuclar);
}

// A workbook stream under 4096 bytes is read from the mini stream.
TEST(XlsFormulSonuclari, ReadsTheMiniStream) {
    const auto sayfalar = xlsFormulSonuclari(formatVerisi("xls_formul_kucuk.xls"));
    ASSERT_TRUE(sayfalar) << sayfalar.hata().metin();
    ASSERT_EQ(sayfalar->size(), 1u);
    EXPECT_EQ((*sayfalar)[0].sonuclar,
              (std::map<std::uint64_t, HucreDegeri>{{Sayfa::gorunenAnahtari(0, 3), 400.25},
                                                    {Sayfa::gorunenAnahtari(1, 3), -50.5}}));
}

TEST(XlsFormulSonuclari, RefusesDamagedContainers) {
    const std::string kaynak = formatVerisi("xls_formulleri.xls");
    ASSERT_EQ(kaynak.size(), 26624u) << "the offsets below are for this fixture";
    const std::string bas = "Çalışma kitabı okunamadı / The workbook could not be read: ";
    struct Durum {
        const char* ne;
        std::function<void(std::string&)> boz;
        std::string hata;
    };
    const Durum durumlar[] = {
        {"cut in the middle", [](std::string& b) { b.resize(b.size() / 2); },
         "CFB: sektör / sector"},
        {"FAT cycle inside the workbook stream",
         [](std::string& b) {
             const std::uint32_t ilk = u32(b, dizinYeri(b) + 128 + 0x74);
             u32Yaz(b, fatGirdisiYeri(b, ilk + 3), ilk);
         },
         "CFB: zincir döngüsü / chain cycle"},
        {"directory chain looping on itself",
         [](std::string& b) { u32Yaz(b, fatGirdisiYeri(b, u32(b, 0x30)), u32(b, 0x30)); },
         "CFB: zincir döngüsü / chain cycle"},
        {"stream start out of range",
         [](std::string& b) { u32Yaz(b, dizinYeri(b) + 128 + 0x74, 0x7FFFFFF0); },
         "CFB: sektör / sector 2147483632"},
        {"root child out of range", [](std::string& b) { u32Yaz(b, dizinYeri(b) + 0x4C, 999); },
         "CFB: dizin ağacı / directory tree 999"},
        {"directory start out of range", [](std::string& b) { u32Yaz(b, 0x30, 0xFFFFFFF0); },
         "CFB: sektör / sector 4294967280"},
        {"stream larger than the file",
         [](std::string& b) { u32Yaz(b, dizinYeri(b) + 128 + 0x78, 0x10000000); },
         "CFB: akış boyu / stream size"},
        {"FAT count over the sectors", [](std::string& b) { u32Yaz(b, 0x2C, 1000); },
         "CFB: FAT boyu / FAT size"},
        {"odd sector size", [](std::string& b) { b[0x1E] = 30; },
         "CFB: sektör boyu / sector size 30"},
        {"no signature", [](std::string& b) { b[0] = 'P'; }, "CFB: imza yok / no signature"},
    };
    for (const Durum& durum : durumlar) {
        std::string bayt = kaynak;
        durum.boz(bayt);
        const auto sonuc = xlsFormulSonuclari(bayt);
        ASSERT_FALSE(sonuc) << durum.ne;
        EXPECT_EQ(sonuc.hata().metin().substr(0, bas.size() + durum.hata.size()), bas + durum.hata)
            << durum.ne;
    }
}

// What a damaged copy gives beyond the fixture's own results: results new
// or changed, and sheets whose name is not the fixture's. A sheet is
// matched by its place while none is missing, else by its name; all the
// results of a sheet that matches none count.
struct Sapma {
    std::size_t sonuclar = 0;
    std::size_t adlar = 0;
};

Sapma sapma(const std::vector<XlsFormulSayfasi>& asil,
            const std::vector<XlsFormulSayfasi>& okunan) {
    Sapma s;
    for (std::size_t i = 0; i < okunan.size(); ++i) {
        const XlsFormulSayfasi& sayfa = okunan[i];
        const XlsFormulSayfasi* karsi = nullptr;
        if (okunan.size() == asil.size()) {
            karsi = &asil[i];
        } else {
            for (const XlsFormulSayfasi& a : asil)
                if (a.ad == sayfa.ad) karsi = &a;
        }
        if (karsi == nullptr || karsi->ad != sayfa.ad) ++s.adlar;
        for (const auto& [anahtar, deger] : sayfa.sonuclar) {
            if (karsi == nullptr) {
                ++s.sonuclar;
                continue;
            }
            const auto bulunan = karsi->sonuclar.find(anahtar);
            if (bulunan == karsi->sonuclar.end() || bulunan->second != deger) ++s.sonuclar;
        }
    }
    return s;
}

// Each result is one of the kinds the scan gives: a finite number, or a
// non-empty text in valid UTF-8.
bool turlerYerinde(const std::vector<XlsFormulSayfasi>& sayfalar) {
    for (const XlsFormulSayfasi& sayfa : sayfalar) {
        if (!gecerliUtf8Mi(sayfa.ad)) return false;
        for (const auto& [anahtar, deger] : sayfa.sonuclar) {
            if (const double* sayi = std::get_if<double>(&deger); sayi && !std::isfinite(*sayi))
                return false;
            if (const auto* metin = std::get_if<std::string>(&deger);
                metin && (metin->empty() || !gecerliUtf8Mi(*metin)))
                return false;
        }
    }
    return true;
}

// A container cut short names sectors it no longer has: every cut is
// refused, never read in part. A flipped byte is refused with the reader's
// error, or leaves the fixture's results but for one: the flipped value, or
// a record moved to another cell; results may go missing (a damaged length
// swallows records, a damaged sheet entry drops the sheet) and one sheet
// name may change, but nothing else is invented. Under the sanitizers this
// also checks that nothing reads past the bytes.
TEST(XlsFormulSonuclari, RefusesCutsAndKeepsTheResultsAFlippedByteDoesNotTouch) {
    const std::string bas = "Çalışma kitabı okunamadı / The workbook could not be read: ";
    for (const char* ad : {"xls_formul_kucuk.xls", "xls_formulleri.xls"}) {
        const std::string kaynak = formatVerisi(ad);
        const auto asil = xlsFormulSonuclari(kaynak);
        ASSERT_TRUE(asil) << ad << ": " << asil.hata().metin();
        for (std::size_t boy = 0; boy < kaynak.size(); boy += 61) {
            const auto sonuc = xlsFormulSonuclari(kaynak.substr(0, boy));
            ASSERT_FALSE(sonuc) << ad << " cut at " << boy;
            EXPECT_EQ(sonuc.hata().metin().substr(0, bas.size()), bas) << ad << " cut at " << boy;
        }
        std::size_t okunan = 0;
        for (std::size_t yer = 0; yer < kaynak.size(); yer += 7) {
            std::string bayt = kaynak;
            bayt[yer] = static_cast<char>(~bayt[yer]);
            const auto sonuc = xlsFormulSonuclari(bayt);
            if (!sonuc) {
                EXPECT_EQ(sonuc.hata().metin().substr(0, bas.size()), bas)
                    << ad << " flipped at " << yer;
                continue;
            }
            ++okunan;
            const Sapma s = sapma(*asil, *sonuc);
            EXPECT_LE(s.sonuclar, 1u) << ad << " flipped at " << yer;
            EXPECT_LE(s.adlar, 1u) << ad << " flipped at " << yer;
            EXPECT_LE(sonuc->size(), asil->size()) << ad << " flipped at " << yer;
            EXPECT_TRUE(turlerYerinde(*sonuc)) << ad << " flipped at " << yer;
        }
        // Most bytes are cell data and padding the container does not follow.
        EXPECT_GT(okunan, kaynak.size() / 7 / 2) << ad;
    }
}

} // namespace
} // namespace dengemat
