/*
 * Tests dosyaSayfalariOku, which takes a file name and its bytes and returns sheets. Text files
 * are decoded and split into one sheet named after the file, and workbook extensions go to the
 * workbook reader. Junk, empty or unsupported input is refused with a bilingual message that ends
 * in the file name. The helpers load fixture bytes, lower-case a name, and show a cell as its
 * text.
 */
#include "formats/dosya_oku.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "formats/veri_yolu.h"

namespace dengemat {
namespace {

// Binary mode keeps the bytes exactly as stored, which the encoding cases depend on.
std::string fikstur(const std::string& ad) {
    std::ifstream dosya(std::string(DENGEMAT_FIXTURES) + "/import/" + ad, std::ios::binary);
    EXPECT_TRUE(dosya) << ad;
    return {std::istreambuf_iterator<char>(dosya), {}};
}

std::string kucuk(std::string ad) {
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::ranges::transform(ad, ad.begin(), [](unsigned char c) { return std::tolower(c); });
    return ad;
}

std::string metin(const HucreDegeri& hucre) {
    const auto* s = std::get_if<std::string>(&hucre);
    // A number or an empty cell turns into the placeholder text, so it shows up as a mismatch
    // instead of a failed variant access.
    return s ? *s : std::string("<boş>");
}

// Each fixture's sheet name, size and two cells that show the decoding.
TEST(DosyaOku, ReadsTextFixturesInEveryEncoding) {
    const struct {
        const char* ad;
        std::size_t satir;
        std::size_t sutun;
        std::size_t r;
        std::size_t c;
        const char* hucre;
    } durumlar[] = {
        {"mizan_1254.csv", 3, 4, 2, 1, "Satıcılar ĞİŞ ğış"},
        {"mizan_1254.csv", 3, 4, 0, 2, "Borç"},
        {"mizan_utf16le.txt", 3, 3, 2, 1, "Yurt İçi Satışlar"},
        {"mizan_utf16le.txt", 3, 3, 0, 0, "Hesap Kodu"}, // no BOM left in front
        {"mizan_tirnakli.csv", 4, 4, 1, 1, "Alıcılar; yurt içi"},
        {"mizan_tirnakli.csv", 4, 4, 2, 1, "Satıcılar\nikinci satır"},
        {"mizan_tirnakli.csv", 4, 4, 3, 1, "\"Diğer\" satıcılar"},
        {"mizan_tirnakli.csv", 4, 4, 3, 3, "5"},
    };
    for (const auto& durum : durumlar) {
        const auto sayfalar = dosyaSayfalariOku(durum.ad, fikstur(durum.ad));
        ASSERT_TRUE(sayfalar) << durum.ad << ": " << sayfalar.hata().metin();
        ASSERT_EQ(sayfalar->size(), 1u);
        const Sayfa& sayfa = sayfalar->front();
        EXPECT_EQ(sayfa.ad, durum.ad);
        // Every row must have the fixture's full width, checked row by row.
        ASSERT_EQ(sayfa.satirlar.size(), durum.satir) << durum.ad;
        for (const auto& satir : sayfa.satirlar)
            EXPECT_EQ(satir.size(), durum.sutun) << durum.ad;
        EXPECT_EQ(metin(sayfa.satirlar[durum.r][durum.c]), durum.hucre) << durum.ad;
    }
}

TEST(DosyaOku, EmptyCellsAreNone) {
    const auto sayfa = metinDosyasiOku("a.csv", "100;;5\n");
    ASSERT_TRUE(sayfa);
    // The doubled ';' yields a middle cell that holds std::monostate, not an empty string.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(sayfa->satirlar[0][1]));
}

// Files that are not trial-balance text give a bilingual error naming the file.
TEST(DosyaOku, RefusesJunkEmptyAndUnsupportedFilesWithAReason) {
    // Whitespace-only text counts as empty, a NUL byte anywhere makes the file not text, and a zip
    // signature under a .numbers name gets the unsupported-type message.
    const struct {
        const char* ad;
        std::string baytlar;
        const char* hata;
    } durumlar[] = {
        {"ikili_cop.csv", fikstur("ikili_cop.csv"),
         "Dosya metin değil; CSV ya da metin dosyası beklendi / The file is not text; a CSV or "
         "text file was expected: ikili_cop.csv"},
        {"bos.csv", fikstur("bos.csv"), "Dosya boş / The file is empty: bos.csv"},
        {"bosluk.txt", " \r\n\t\n", "Dosya boş / The file is empty: bosluk.txt"},
        {"nul.csv", std::string("a;b\n1;\0", 7),
         "Dosya metin değil; CSV ya da metin dosyası "
         "beklendi / The file is not text; a CSV or text "
         "file was expected: nul.csv"},
        {"mizan.numbers", "PK\3\4",
         "Bu dosya türü henüz okunamıyor; CSV ya da metin olarak kaydedin "
         "/ This file type cannot be read yet; save it as CSV or text: "
         "mizan.numbers"},
    };
    for (const auto& durum : durumlar) {
        const auto sayfalar = dosyaSayfalariOku(durum.ad, durum.baytlar);
        ASSERT_FALSE(sayfalar) << durum.ad;
        EXPECT_EQ(sayfalar.hata().metin(), durum.hata);
    }
}

TEST(DosyaOku, ExtensionIsMatchedInAnyCase) {
    // Row 1 splits on the tab into 100 and Kasa, even though the extension is written in upper
    // case.
    const auto sayfalar = dosyaSayfalariOku("MIZAN.TSV", "kod\tad\n100\tKasa\n");
    ASSERT_TRUE(sayfalar);
    EXPECT_EQ(metin(sayfalar->front().satirlar[1][1]), "Kasa");
}

// Workbooks go to their reader by extension, in any case; junk under a
// workbook's name gets the workbook error, not the text reader's.
TEST(DosyaOku, WorkbooksGoToTheirReader) {
    for (const char* ad : {"ayni_mizan.xlsx", "ayni_mizan.ods", "AYNI_MIZAN.XLS"}) {
        // The test data is looked up by the lower-cased name, while the reader gets the name as
        // written.
        const auto sayfalar = dosyaSayfalariOku(ad, test::formatVerisi(kucuk(ad)));
        ASSERT_TRUE(sayfalar) << ad << ": " << sayfalar.hata().metin();
        ASSERT_EQ(sayfalar->size(), 1u) << ad;
        EXPECT_EQ(sayfalar->front().ad, "Mizan") << ad;
        EXPECT_EQ(metin(sayfalar->front().satirlar.at(0).at(1)), "Hesap Adı") << ad;
    }
    for (const char* ad : {"mizan.ods", "mizan.xls", "mizan.xlsx"}) {
        // Text bytes under a workbook extension still go to the workbook reader, so the error is
        // the workbook one.
        const auto sonuc = dosyaSayfalariOku(ad, "Hesap Kodu;Hesap Adı\n100;Kasa\n");
        ASSERT_FALSE(sonuc) << ad;
        EXPECT_TRUE(sonuc.hata().metin().starts_with(
            "Çalışma kitabı okunamadı / The workbook could not be read: "))
            << sonuc.hata().metin();
    }
}

} // namespace
} // namespace dengemat
