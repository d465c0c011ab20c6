// Workbooks made here with libzip, read back: the cell kinds, and archives
// that must be refused.
#include "formats/xlsx_oku.h"

#include <gtest/gtest.h>

#include <map>
#include <unordered_set>

#include "formats/zip_yap.h"

namespace dengemat {
namespace {

using test::zipYap;

// The workbook part names two sheets through rId1 and rId2, and the test expects them back in this
// order: "Mizan" at index 0 and "Boş" at index 1.
const std::string kitap =
    R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Mizan" sheetId="1" r:id="rId1"/><sheet name="Boş" sheetId="2" r:id="rId2"/></sheets></workbook>)";
// One target is relative to xl/ and one is absolute with a leading '/'. Both must resolve to the
// keys iyiKitap stores: xl/worksheets/sheet1.xml and xl/worksheets/sheet2.xml.
const std::string iliskiler =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Target="/xl/worksheets/sheet2.xml"/></Relationships>)";
// Shared strings 0, 1 and 2. Entry 1 is split into the rich runs "Hesap " and "Adı", which the
// reader must join into "Hesap Adı".
const std::string metinler =
    R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Hesap Kodu</t></si><si><r><t>Hesap </t></r><r><t>Adı</t></r></si><si><t>Kasa</t></si></sst>)";
// Row 2 is self-closing and gets dropped, so rows 1, 3 and 4 become kept rows 0, 1 and 2. Row 3
// skips column C and has a formula in D. Row 4 holds an inline string that looks like a number, a
// boolean and an error value.
const std::string sayfa1 =
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
    R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>)"
    R"(<row r="2"/>)"
    R"(<row r="3"><c r="A3"><v>100</v></c><c r="B3" t="s"><v>2</v></c><c r="D3"><f>1+1</f><v>1234.5</v></c></row>)"
    R"(<row r="4"><c r="A4" t="inlineStr"><is><t>120.01</t></is></c><c r="B4" t="b"><v>1</v></c><c r="C4" t="e"><v>#N/A</v></c></row>)"
    R"(</sheetData></worksheet>)";
// An empty sheetData still gives a sheet, with no rows.
const std::string sayfa2 =
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)";

// Each call returns a fresh map, so a test can replace or erase parts without touching the others.
// The keys become the entry names that zipYap writes.
std::map<std::string, std::string> iyiKitap() {
    return {{"xl/workbook.xml", kitap},
            {"xl/_rels/workbook.xml.rels", iliskiler},
            {"xl/sharedStrings.xml", metinler},
            {"xl/worksheets/sheet1.xml", sayfa1},
            {"xl/worksheets/sheet2.xml", sayfa2}};
}

TEST(XlsxOku, CellKindsAndSheets) {
    auto sayfalar = xlsxOku(zipYap(iyiKitap()));
    ASSERT_TRUE(sayfalar) << sayfalar.hata().metin();
    ASSERT_EQ(sayfalar->size(), 2u);
    // Because row 2 is dropped, satirlar[1] below is sheet row 3 and satirlar[2] is sheet row 4.
    const Sayfa& s = (*sayfalar)[0];
    EXPECT_EQ(s.ad, "Mizan");
    ASSERT_EQ(s.satirlar.size(), 3u) << "the blank row is dropped";
    EXPECT_EQ(s.satirlar[0][1], HucreDegeri(std::string("Hesap Adı"))) << "rich runs joined";
    EXPECT_EQ(s.satirlar[1][0], HucreDegeri(100.0));
    EXPECT_EQ(s.satirlar[1][2], HucreDegeri()) << "a gap stays empty";
    EXPECT_EQ(s.satirlar[1][3], HucreDegeri(1234.5)) << "cached formula value";
    EXPECT_EQ(s.satirlar[2][0], HucreDegeri(std::string("120.01")));
    // A boolean cell's 1 comes back as the text "TRUE", and the error cell's value also stays
    // text.
    EXPECT_EQ(s.satirlar[2][1], HucreDegeri(std::string("TRUE")));
    EXPECT_EQ(s.satirlar[2][2], HucreDegeri(std::string("#N/A")));
    EXPECT_EQ((*sayfalar)[1].ad, "Boş");
    EXPECT_TRUE((*sayfalar)[1].satirlar.empty());
}

// What the sheet shows beyond its values: its own row numbers, whether it
// is hidden, merged ranges, and formulas saved without a result.
TEST(XlsxOku, RowNumbersHiddenSheetsMergesAndResultlessFormulas) {
    // This workbook has no default namespace, and the r prefix is bound to the bare "r". The
    // sheets must still be found, and state="hidden" must set gizli on the second sheet only.
    auto k = iyiKitap();
    k["xl/workbook.xml"] = R"(<workbook xmlns:r="r"><sheets><sheet name="Mizan" r:id="rId1"/>)"
                           R"(<sheet name="Boş" state="hidden" r:id="rId2"/></sheets></workbook>)";
    // Kept rows 0, 1 and 2 are sheet rows 2, 3 and 7. The merge C3:D3 would copy "Borç" into D3,
    // but D3 already holds "Alacak". C7 has a formula with no <v>, D7 has a shared formula with an
    // empty <v>, and E7 has an empty text result.
    k["xl/worksheets/sheet1.xml"] =
        R"(<worksheet><sheetData>)"
        R"(<row r="2"><c r="A2" t="s"><v>0</v></c><c r="C2" t="str"><v>Tutar</v></c></row>)"
        R"(<row r="3"><c r="C3" t="str"><v>Borç</v></c><c r="D3" t="str"><v>Alacak</v></c></row>)"
        R"(<row r="7"><c r="A7"><v>100</v></c><c r="C7"><f>SUM(X1:X9)</f></c>)"
        R"(<c r="D7"><f t="shared" si="0"/><v></v></c><c r="E7" t="str"><f>""</f><v></v></c></row>)"
        R"(</sheetData><mergeCells><mergeCell ref="A2:A3"/><mergeCell ref="C2:D2"/><mergeCell ref="C3:D3"/>)"
        R"(</mergeCells></worksheet>)";
    const auto sonuc = xlsxOku(zipYap(k));
    ASSERT_TRUE(sonuc) << sonuc.hata().metin();
    const Sayfa& s = (*sonuc)[0];
    EXPECT_FALSE(s.gizli);
    EXPECT_TRUE((*sonuc)[1].gizli);
    ASSERT_EQ(s.satirlar.size(), 3u);
    // satirNumarasi maps a kept-row index back to the row number written in the sheet.
    EXPECT_EQ(s.satirNumarasi(0), 2u);
    EXPECT_EQ(s.satirNumarasi(2), 7u) << "blank rows 4-6 do not shift the numbers";
    EXPECT_EQ(s.satirlar[1][0], HucreDegeri(std::string("Hesap Kodu"))) << "A2:A3 carries down";
    EXPECT_EQ(s.satirlar[0][3], HucreDegeri(std::string("Tutar"))) << "C2:D2 carries across";
    EXPECT_EQ(s.satirlar[1][3], HucreDegeri(std::string("Alacak"))) << "a filled cell stays";
    // The keys are (kept row 2, column 2) and (kept row 2, column 3), which are C7 and D7. E7 is
    // absent because t="str" with an empty <v> counts as a result.
    EXPECT_EQ(s.sonucsuzFormuller, (std::unordered_set<std::uint64_t>{
                                       Sayfa::gorunenAnahtari(2, 2), Sayfa::gorunenAnahtari(2, 3)}))
        << "an empty text result is a result";

    // B1 refers to shared string 3, but only indexes 0 to 2 exist. The error must name the sheet
    // and the cell.
    auto tasan = iyiKitap();
    tasan["xl/worksheets/sheet1.xml"] =
        R"(<worksheet><sheetData><row r="1"><c r="B1" t="s"><v>3</v></c></row></sheetData></worksheet>)";
    const auto hata = xlsxOku(zipYap(tasan));
    ASSERT_FALSE(hata);
    EXPECT_NE(hata.hata().metin().find("Mizan B1: paylaşılan metin yok / no such shared string"),
              std::string::npos)
        << hata.hata().metin();
}

TEST(XlsxOku, RefusesWhatIsNotAWorkbook) {
    auto eksik = iyiKitap();
    eksik.erase("xl/workbook.xml");
    auto bozukXml = iyiKitap();
    bozukXml["xl/worksheets/sheet1.xml"] = "<worksheet><sheetData><row>";
    auto genis = iyiKitap();
    genis["xl/worksheets/sheet1.xml"] =
        R"(<worksheet><sheetData><row><c r="ZZZ1"><v>1</v></c></row></sheetData></worksheet>)";
    // The first input starts with a zip local-header signature but stops there, so it fails the
    // same way plain text does. ZZZ is column 18278 (26·26·26 + 26·26 + 26), which is past the
    // reader's column limit.
    const std::pair<std::string, std::string> durumlar[] = {
        {"PK\x03\x04 kırık", "Çalışma kitabı okunamadı / The workbook could not be read"},
        {"metin, zip değil", "Çalışma kitabı okunamadı / The workbook could not be read"},
        {zipYap(eksik), "xl/workbook.xml: yok / missing"},
        {zipYap(bozukXml), "xl/worksheets/sheet1.xml"},
        {zipYap(genis), "Sayfada çok fazla sütun var / The sheet has too many columns"},
    };
    // Messages are matched as substrings because the reader adds context around them, such as the
    // part path in the truncated-XML case.
    for (const auto& [bayt, hata] : durumlar) {
        const auto sonuc = xlsxOku(bayt);
        ASSERT_FALSE(sonuc) << hata;
        EXPECT_NE(sonuc.hata().metin().find(hata), std::string::npos) << sonuc.hata().metin();
    }
}

// Worksheet markup as writers produce it, read without a tree: each case is
// a worksheet part and the first row's cells it must give.
TEST(XlsxOku, WorksheetMarkupVariants) {
    // Wraps the given rows in a minimal worksheet with no namespaces.
    const auto sayfa = [](const std::string& satirlar) {
        return "<worksheet><sheetData>" + satirlar + "</sheetData></worksheet>";
    };
    // In the first case, the decimal and hex references to U+0130 both give İ, while the unknown
    // name &x; and the reference to code point 0 stay exactly as written. In the prefixed case,
    // the comment's cell is not read and B1 leaves column A empty.
    const struct {
        const char* ad;
        std::string xml;
        std::vector<HucreDegeri> beklenen;
    } durumlar[] = {
        {"references decoded, unknown ones kept",
         sayfa(
             R"(<row><c t="str"><v>A&amp;B &#304;&#x130; &lt;&gt;&quot;&apos; &x; &#0;</v></c></row>)"),
         {std::string("A&B İİ <>\"' &x; &#0;")}},
        {"CDATA and CR LF in an inline string, phonetic run left out",
         sayfa("<row><c t=\"inlineStr\"><is><r><t><![CDATA[a<b]]>\r\nc</t></r>"
               "<rPh><t>ka</t></rPh></is></c></row>"),
         {std::string("a<b\nc")}},
        {"prefixed names, comments and a quoted '>' in an attribute",
         R"(<x:worksheet xmlns:x="urn:x"><x:sheetData><x:row r="1"><!-- <c><v>9</v></c> -->)"
         R"(<x:c r="B1" foo="a>b"><x:v>7</x:v></x:c></x:row></x:sheetData></x:worksheet>)",
         {HucreDegeri{}, 7.0}},
        {"self-closing cells keep their place; a later <v> replaces an earlier",
         sayfa(R"(<row><c r="A1"/><c><v>1</v><v>2</v></c></row>)"),
         {HucreDegeri{}, 2.0}},
        {"a DTD is skipped and its entities never expanded",
         R"(<?xml version="1.0"?><!DOCTYPE w [<!ENTITY b "bbbbbbbb">]><worksheet><sheetData>)"
         R"(<row><c t="str"><v>&b;</v></c></row></sheetData></worksheet>)",
         {std::string("&b;")}},
        {"a row without </row> ends at the next row",
         sayfa(R"(<row><c><v>3</v></c><row><c><v>4</v></c></row>)"),
         {3.0}},
    };
    // Each case replaces only sheet1. The whole first kept row is compared, so an extra or missing
    // trailing cell fails the case.
    for (const auto& d : durumlar) {
        auto kitapD = iyiKitap();
        kitapD["xl/worksheets/sheet1.xml"] = d.xml;
        const auto sonuc = xlsxOku(zipYap(kitapD));
        ASSERT_TRUE(sonuc) << d.ad << ": " << sonuc.hata().metin();
        ASSERT_FALSE((*sonuc)[0].satirlar.empty()) << d.ad;
        EXPECT_EQ((*sonuc)[0].satirlar[0], d.beklenen) << d.ad;
    }
}

// If the entities were expanded, &b; would become ten copies of ten a's, 100 characters in all.
// The check for fewer than 20 characters shows it stayed unexpanded.
TEST(XlsxOku, EntityTricksAreNotExpandedAndBombsStop) {
    auto kitapB = iyiKitap();
    kitapB["xl/sharedStrings.xml"] =
        R"(<?xml version="1.0"?><!DOCTYPE sst [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]>)"
        R"(<sst><si><t>&b;</t></si><si><t>x</t></si><si><t>y</t></si></sst>)";
    auto sonuc = xlsxOku(zipYap(kitapB));
    ASSERT_TRUE(sonuc) << sonuc.hata().metin();
    // A1 of the unchanged sheet1 refers to shared string 0, which is the entry holding &b;.
    const auto& ilk = std::get<std::string>((*sonuc)[0].satirlar[0][0]);
    EXPECT_LT(ilk.size(), 20u) << "no entity expansion";

    // 300 MiB of zeros packs into a few hundred KiB; the reader stops at its limit.
    auto bomba = iyiKitap();
    // 300u << 20 is 314,572,800 spaces. Being all one byte, they pack into an archive under 2u <<
    // 20 = 2,097,152 bytes. The refusal must come from the reader's unpacked-size limit, whose
    // message contains "bayt/bytes".
    bomba["xl/worksheets/sheet1.xml"] = std::string(300u << 20, ' ');
    const std::string bayt = zipYap(bomba);
    EXPECT_LT(bayt.size(), 2u << 20);
    const auto patlamadi = xlsxOku(bayt);
    ASSERT_FALSE(patlamadi);
    EXPECT_NE(patlamadi.hata().metin().find("bayt/bytes"), std::string::npos);
}

// Styles 1-9: 0.00, 0, 000, [$-41F]0.00, #,##0.00, sections, 0.0#, built-in 4, a date.
const std::string stiller =
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts>)"
    R"(<numFmt numFmtId="164" formatCode="000"/><numFmt numFmtId="165" formatCode="[$-41F]0.00"/>)"
    R"(<numFmt numFmtId="166" formatCode="#,##0.00"/><numFmt numFmtId="167" formatCode="0.00;[Red]-0.00"/>)"
    R"(<numFmt numFmtId="168" formatCode="0.0#"/></numFmts><cellXfs>)"
    R"(<xf numFmtId="0"/><xf numFmtId="2"/><xf numFmtId="1"/><xf numFmtId="164"/><xf numFmtId="165"/>)"
    R"(<xf numFmtId="166"/><xf numFmtId="167"/><xf numFmtId="168"/><xf numFmtId="4"/><xf numFmtId="14"/>)"
    R"(</cellXfs></styleSheet>)";

// Number cells under a fixed-digit format keep the text they show; amount,
// date and General formats, and text cells, record nothing.
TEST(XlsxOku, FixedDigitFormatsRecordTheShownText) {
    // s is an index into cellXfs in stiller, and s="99" is past its end. The 120.25 case under
    // 0.00 shows "120.25", the same as its stored text, so nothing is recorded for it.
    const struct {
        const char* hucre; // the <c> element
        const char* gorunen;
    } durumlar[] = {
        {R"(<c s="1"><v>120.1</v></c>)", "120.10"},        // built-in 0.00
        {R"(<c s="1" t="n"><v>-5</v></c>)", "-5.00"},      // sign kept
        {R"(<c s="2"><v>120.4</v></c>)", "120"},           // built-in 0
        {R"(<c s="3"><v>5</v></c>)", "005"},               // leading zeros
        {R"(<c s="4"><v>120.1</v></c>)", "120.10"},        // locale tag
        {R"(<c s="1"><v>120.25</v></c>)", nullptr},        // shows its own text
        {R"(<c s="1" t="str"><v>120.1</v></c>)", nullptr}, // text, not a number
        {R"(<c s="0"><v>120.1</v></c>)", nullptr},         // General
        {R"(<c s="5"><v>1234.5</v></c>)", nullptr},        // grouping: an amount
        {R"(<c s="6"><v>120.1</v></c>)", nullptr},         // sections and colour
        {R"(<c s="7"><v>120.1</v></c>)", nullptr},         // optional digit
        {R"(<c s="8"><v>120.1</v></c>)", nullptr},         // built-in #,##0.00
        {R"(<c s="9"><v>45322</v></c>)", nullptr},         // date
        {R"(<c s="99"><v>120.1</v></c>)", nullptr},        // no such style
    };
    // A blank row first: keys count the rows kept.
    std::string veri = R"(<worksheet><sheetData><row r="1"/>)";
    // Each case gets its own row after the blank row 1. Since that blank row is dropped, case i
    // lands in kept row i, column 0, which is what gorunenMetin(sira, 0) reads.
    for (const auto& durum : durumlar)
        veri += std::string("<row>") + durum.hucre + "</row>";
    veri += "</sheetData></worksheet>";
    auto parcalar = iyiKitap();
    parcalar["xl/worksheets/sheet1.xml"] = veri;
    // The styles part sits at a non-default path and is reached through a relationship typed as
    // styles. rId1 still points at sheet1.
    parcalar["xl/_rels/workbook.xml.rels"] =
        R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/>)"
        R"(<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="stiller/s.xml"/></Relationships>)";
    parcalar["xl/stiller/s.xml"] = stiller;
    const auto sayfalar = xlsxOku(zipYap(parcalar));
    ASSERT_TRUE(sayfalar) << sayfalar.hata().metin();
    const Sayfa& sayfa = sayfalar->front();
    ASSERT_EQ(sayfa.satirlar.size(), std::size(durumlar));
    for (std::size_t sira = 0; sira < std::size(durumlar); ++sira) {
        const std::string* gorunen = sayfa.gorunenMetin(sira, 0);
        EXPECT_EQ(gorunen != nullptr ? *gorunen : "<yok>",
                  durumlar[sira].gorunen != nullptr ? durumlar[sira].gorunen : "<yok>")
            << durumlar[sira].hucre;
    }
    // Exactly the five cases with an expected text leave an entry; every nullptr case adds none.
    EXPECT_EQ(sayfa.gorunenMetinler.size(), 5u);
}

// One long shared string referenced from every cell would be copied into
// each: the workbook's text limit stops it before memory runs out.
TEST(XlsxOku, SharedStringCopiesCountAgainstTheTextLimit) {
    auto parcalar = iyiKitap();
    parcalar["xl/sharedStrings.xml"] =
        "<sst><si><t>" + std::string(1u << 20, 'a') + "</t></si></sst>";
    std::string veri = "<worksheet><sheetData><row>";
    for (int sutun = 0; sutun < 100; ++sutun)
        veri += R"(<c t="s"><v>0</v></c>)";
    veri += "</row></sheetData></worksheet>";
    parcalar["xl/worksheets/sheet1.xml"] = veri;
    const auto sonuc = xlsxOku(zipYap(parcalar));
    ASSERT_FALSE(sonuc);
    EXPECT_NE(sonuc.hata().metin().find("The workbook holds too much text"), std::string::npos)
        << sonuc.hata().metin();
}

// Regression (fuzzing): a row naming column D twice, first a number under
// "0", then a value that is not a number, kept the shown text "26235" on
// what had become a text cell. Input, reduced:
//   <c r="D3" s="2"><v>26235.25</v></c><c r="D4" s="2" t="n"><v>30150.M-5</v></c>
TEST(XlsxOku, ACellWrittenTwiceKeepsOnlyItsLastShownText) {
    auto parcalar = iyiKitap();
    parcalar["xl/styles.xml"] = stiller;
    // All four cells sit in row r="1", so only their column letters place them. D4 overwrites the
    // number from D3 with text that is not a number, and E2 overwrites E1 with an unstyled number.
    // Neither final cell keeps a shown text.
    parcalar["xl/worksheets/sheet1.xml"] =
        R"(<worksheet><sheetData><row r="1"><c r="D3" s="2"><v>26235.25</v></c>)"
        R"(<c r="D4" s="2" t="n"><v>30150.M-5</v></c><c r="E1" s="2"><v>7.4</v></c>)"
        R"(<c r="E2"><v>7.4</v></c></row></sheetData></worksheet>)";
    const auto sayfalar = xlsxOku(zipYap(parcalar));
    ASSERT_TRUE(sayfalar) << sayfalar.hata().metin();
    const Sayfa& sayfa = sayfalar->front();
    EXPECT_EQ(sayfa.satirlar.at(0).at(3), HucreDegeri(std::string("30150.M-5")));
    EXPECT_EQ(sayfa.satirlar.at(0).at(4), HucreDegeri(7.4));
    EXPECT_TRUE(sayfa.gorunenMetinler.empty())
        << "neither the text nor the General number shows a format's digits";
}

} // namespace
} // namespace dengemat
