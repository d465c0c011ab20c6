// Workbooks made here with libzip, read back: the cell kinds, and archives
// that must be refused.
#include "base/dosya.h"
#include "formats/xlsx_oku.h"
#include "ortak/gecici_klasor.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <map>

namespace dengemat {
namespace {

// Zips the parts into a file and answers its bytes.
std::string arsiv(const std::map<std::string, std::string>& parcalar) {
    test::GeciciKlasor klasor;
    const std::string yol = (klasor / "k.xlsx").string();
    int hata = 0;
    zip_t* z = zip_open(yol.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    for (const auto& [ad, icerik] : parcalar) {
        zip_source_t* s = zip_source_buffer(z, icerik.data(), icerik.size(), 0);
        zip_file_add(z, ad.c_str(), s, ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    return *dosyaOku(yol);
}

const std::string kitap =
    R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Mizan" sheetId="1" r:id="rId1"/><sheet name="Boş" sheetId="2" r:id="rId2"/></sheets></workbook>)";
const std::string iliskiler =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Target="/xl/worksheets/sheet2.xml"/></Relationships>)";
const std::string metinler =
    R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Hesap Kodu</t></si><si><r><t>Hesap </t></r><r><t>Adı</t></r></si><si><t>Kasa</t></si></sst>)";
const std::string sayfa1 =
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
    R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>)"
    R"(<row r="2"/>)"
    R"(<row r="3"><c r="A3"><v>100</v></c><c r="B3" t="s"><v>2</v></c><c r="D3"><f>1+1</f><v>1234.5</v></c></row>)"
    R"(<row r="4"><c r="A4" t="inlineStr"><is><t>120.01</t></is></c><c r="B4" t="b"><v>1</v></c><c r="C4" t="e"><v>#N/A</v></c></row>)"
    R"(</sheetData></worksheet>)";
const std::string sayfa2 =
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)";

std::map<std::string, std::string> iyiKitap() {
    return {{"xl/workbook.xml", kitap},
            {"xl/_rels/workbook.xml.rels", iliskiler},
            {"xl/sharedStrings.xml", metinler},
            {"xl/worksheets/sheet1.xml", sayfa1},
            {"xl/worksheets/sheet2.xml", sayfa2}};
}

TEST(XlsxOku, CellKindsAndSheets) {
    auto sayfalar = xlsxOku(arsiv(iyiKitap()));
    ASSERT_TRUE(sayfalar) << sayfalar.hata().metin();
    ASSERT_EQ(sayfalar->size(), 2u);
    const Sayfa& s = (*sayfalar)[0];
    EXPECT_EQ(s.ad, "Mizan");
    ASSERT_EQ(s.satirlar.size(), 3u) << "the blank row is dropped";
    EXPECT_EQ(s.satirlar[0][1], HucreDegeri(std::string("Hesap Adı"))) << "rich runs joined";
    EXPECT_EQ(s.satirlar[1][0], HucreDegeri(100.0));
    EXPECT_EQ(s.satirlar[1][2], HucreDegeri()) << "a gap stays empty";
    EXPECT_EQ(s.satirlar[1][3], HucreDegeri(1234.5)) << "cached formula value";
    EXPECT_EQ(s.satirlar[2][0], HucreDegeri(std::string("120.01")));
    EXPECT_EQ(s.satirlar[2][1], HucreDegeri(std::string("TRUE")));
    EXPECT_EQ(s.satirlar[2][2], HucreDegeri(std::string("#N/A")));
    EXPECT_EQ((*sayfalar)[1].ad, "Boş");
    EXPECT_TRUE((*sayfalar)[1].satirlar.empty());
}

TEST(XlsxOku, RefusesWhatIsNotAWorkbook) {
    auto eksik = iyiKitap();
    eksik.erase("xl/workbook.xml");
    auto bozukXml = iyiKitap();
    bozukXml["xl/worksheets/sheet1.xml"] = "<worksheet><sheetData><row>";
    auto genis = iyiKitap();
    genis["xl/worksheets/sheet1.xml"] =
        R"(<worksheet><sheetData><row><c r="ZZZ1"><v>1</v></c></row></sheetData></worksheet>)";
    const std::pair<std::string, std::string> durumlar[] = {
        {"PK\x03\x04 kırık", "Çalışma kitabı okunamadı / The workbook could not be read"},
        {"metin, zip değil", "Çalışma kitabı okunamadı / The workbook could not be read"},
        {arsiv(eksik), "xl/workbook.xml: yok / missing"},
        {arsiv(bozukXml), "xl/worksheets/sheet1.xml"},
        {arsiv(genis), "Sayfada çok fazla sütun var / The sheet has too many columns"},
    };
    for (const auto& [bayt, hata] : durumlar) {
        const auto sonuc = xlsxOku(bayt);
        ASSERT_FALSE(sonuc) << hata;
        EXPECT_NE(sonuc.hata().metin().find(hata), std::string::npos) << sonuc.hata().metin();
    }
}

TEST(XlsxOku, EntityTricksAreNotExpandedAndBombsStop) {
    auto kitapB = iyiKitap();
    kitapB["xl/sharedStrings.xml"] =
        R"(<?xml version="1.0"?><!DOCTYPE sst [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]>)"
        R"(<sst><si><t>&b;</t></si><si><t>x</t></si><si><t>y</t></si></sst>)";
    auto sonuc = xlsxOku(arsiv(kitapB));
    ASSERT_TRUE(sonuc) << sonuc.hata().metin();
    const auto& ilk = std::get<std::string>((*sonuc)[0].satirlar[0][0]);
    EXPECT_LT(ilk.size(), 20u) << "no entity expansion";

    // 300 MiB of zeros packs into a few hundred KiB; the reader stops at its limit.
    auto bomba = iyiKitap();
    bomba["xl/worksheets/sheet1.xml"] = std::string(300u << 20, ' ');
    const std::string bayt = arsiv(bomba);
    EXPECT_LT(bayt.size(), 2u << 20);
    const auto patlamadi = xlsxOku(bayt);
    ASSERT_FALSE(patlamadi);
    EXPECT_NE(patlamadi.hata().metin().find("bayt/bytes"), std::string::npos);
}

} // namespace
} // namespace dengemat
