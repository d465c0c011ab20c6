// OpenDocument spreadsheets made here, read back: cell kinds and shown text,
// repeated cells and rows (expanded when they hold something, never when
// they are empty), the limits, and files that must be refused.
#include "formats/ods_oku.h"

#include <gtest/gtest.h>

#include <map>

#include "formats/sinirlar.h"
#include "formats/zip_yap.h"

namespace dengemat {
namespace {

using test::zipYap;

// content.xml around the given tables, with the usual prefixes.
std::string icerik(const std::string& tablolar) {
    // Every namespace the fixtures use is declared on the root, so cell fragments can use the
    // office, table, text and calcext prefixes as they stand.
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
           R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
           R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
           R"(xmlns:calcext="urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0">)"
           R"(<office:body><office:spreadsheet>)" +
           tablolar + "</office:spreadsheet></office:body></office:document-content>";
}

// Builds a minimal package holding only the mimetype entry and content.xml.
std::string ods(const std::string& tablolar) {
    return zipYap({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                   {"content.xml", icerik(tablolar)}});
}

// Wraps the given row markup unchanged in a table:table carrying the given name.
std::string tablo(const std::string& ad, const std::string& satirlar) {
    return R"(<table:table table:name=")" + ad + R"(">)" + satirlar + "</table:table>";
}

Sayfa tekSayfa(const std::string& satirlar) {
    auto sayfalar = odsOku(ods(tablo("S", satirlar)));
    EXPECT_TRUE(sayfalar) << sayfalar.hata().metin();
    // On a failed read an empty Sayfa is returned, so the size assertions that follow fail instead
    // of touching a sheet that is not there.
    if (!sayfalar || sayfalar->empty()) return {};
    return sayfalar->front();
}

// A default HucreDegeri, compared against the cells the reader leaves empty.
const HucreDegeri bos;
// Wraps a literal so that the expected values hold it as std::string.
HucreDegeri m(const char* metin) {
    return std::string(metin);
}

// Each cell by its value type, and text as the cell shows it.
TEST(OdsOku, CellKindsAndShownText) {
    // Inside a paragraph, text:s adds text:c spaces (or one space without it), text:tab adds a tab
    // and text:line-break a newline. Spans and links are read through, and separate paragraphs are
    // joined by a newline.
    const struct {
        const char* hucre;
        HucreDegeri beklenen;
    } durumlar[] = {
        {R"(office:value-type="float" office:value="1234.5"><text:p>1.234,50</text:p>)", 1234.5},
        {R"(office:value-type="percentage" office:value="0.15"><text:p>15%</text:p>)", 0.15},
        {R"(office:value-type="currency" office:value="-7.25"><text:p>-7,25 TL</text:p>)", -7.25},
        {R"(office:value-type="date" office:date-value="2024-01-31">)", 45322.0},
        {R"(office:value-type="date" office:date-value="2024-01-31T18:00:00">)", 45322.75},
        {R"(office:value-type="time" office:time-value="PT06H00M00S">)", 0.25},
        {R"(office:value-type="boolean" office:boolean-value="true"><text:p>DOĞRU</text:p>)",
         m("TRUE")},
        {R"(office:value-type="boolean" office:boolean-value="false">)", m("FALSE")},
        {R"(office:value-type="string"><text:p>Hesap Adı</text:p>)", m("Hesap Adı")},
        {R"(office:value-type="string" office:string-value="değer"><text:p>gösterilen</text:p>)",
         m("değer")},
        // An error result: empty value, its text on screen.
        {R"(office:value-type="string" office:string-value="" calcext:value-type="error"><text:p>#DIV/0!</text:p>)",
         m("#DIV/0!")},
        {R"(office:value-type="string"><text:p>Satıcılar</text:p><text:p>ikinci satır</text:p>)",
         m("Satıcılar\nikinci satır")},
        {R"(office:value-type="string"><text:p>a<text:s text:c="3"/>b<text:s/>c<text:tab/>d<text:line-break/>e</text:p>)",
         m("a   b c\td\ne")},
        {R"(office:value-type="string"><text:p><text:span>Yurt</text:span> <text:a><text:span>İçi</text:span></text:a></text:p>)",
         m("Yurt İçi")},
        // Indented XML: white space collapses and the paragraph's ends are trimmed.
        {"office:value-type=\"string\"><text:p>\n   Kasa\n   hesabı  \n</text:p>",
         m("Kasa hesabı")},
        {R"(><text:p>türsüz metin</text:p>)", m("türsüz metin")},
        // A value that does not read as its type keeps the shown text.
        {R"(office:value-type="float" office:value="çok"><text:p>çok</text:p>)", m("çok")},
        {R"(office:value-type="date" office:date-value="2023-02-29"><text:p>29.02.2023</text:p>)",
         m("29.02.2023")},
    };
    // Each case goes into its own row with one cell, so the row index equals the case index below.
    std::string satirlar;
    for (const auto& durum : durumlar)
        satirlar += std::string("<table:table-row><table:table-cell ") + durum.hucre +
                    "</table:table-cell></table:table-row>";
    const Sayfa sayfa = tekSayfa(satirlar);
    ASSERT_EQ(sayfa.satirlar.size(), std::size(durumlar));
    for (std::size_t sira = 0; sira < std::size(durumlar); ++sira) {
        ASSERT_EQ(sayfa.satirlar[sira].size(), 1u) << durumlar[sira].hucre;
        EXPECT_EQ(sayfa.satirlar[sira][0], durumlar[sira].beklenen) << durumlar[sira].hucre;
    }
}

// Repeats of cells with a value are expanded; empty repeats only move the
// position, however large, and a covered cell takes its place. Rows inside
// groups and header blocks count; tables become sheets in order.
TEST(OdsOku, RepeatsGroupsAndCoveredCells) {
    // The markup reaches the column limit exactly. The header row holds 1 + 1 + 1 covered + 1 +
    // 16,380 empty = 16,384 positions, and each data row holds 1 + 2 + 3 + 16,378 = 16,384. The
    // column declarations add no cells.
    const std::string mizan =
        R"(<table:table-column table:number-columns-repeated="16384"/>)"
        R"(<table:table-header-rows><table:table-row><table:table-cell office:value-type="string"><text:p>Kod</text:p></table:table-cell>)"
        R"(<table:table-cell table:number-columns-spanned="2" office:value-type="string"><text:p>Ad</text:p></table:table-cell>)"
        R"(<table:covered-table-cell/><table:table-cell office:value-type="string"><text:p>Tutar</text:p></table:table-cell>)"
        R"(<table:table-cell table:number-columns-repeated="16380"/></table:table-row></table:table-header-rows>)"
        R"(<table:table-row table:number-rows-repeated="1000000"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>)"
        R"(<table:table-row-group><table:table-row-group><table:table-row table:number-rows-repeated="2">)"
        R"(<table:table-cell office:value-type="float" office:value="100"/><table:table-cell table:number-columns-repeated="2"/>)"
        R"(<table:table-cell table:number-columns-repeated="3" office:value-type="string"><text:p>x</text:p></table:table-cell>)"
        R"(<table:table-cell table:number-columns-repeated="16378"/></table:table-row></table:table-row-group></table:table-row-group>)"
        R"(<table:table-row table:number-rows-repeated="48574"><table:table-cell table:number-columns-repeated="16384"/></table:table-row>)";
    // The three tables come back in order, and the empty Boş table still yields a sheet with no
    // rows.
    const auto sayfalar =
        odsOku(ods(tablo("Mizan", mizan) + tablo("Boş", "") +
                   tablo("Son", "<table:table-row><table:table-cell office:value-type=\"float\" "
                                "office:value=\"1\"/></table:table-row>")));
    ASSERT_TRUE(sayfalar) << sayfalar.hata().metin();
    ASSERT_EQ(sayfalar->size(), 3u);
    EXPECT_EQ((*sayfalar)[0].ad, "Mizan");
    EXPECT_EQ((*sayfalar)[1].ad, "Boş");
    EXPECT_EQ((*sayfalar)[2].ad, "Son");
    EXPECT_TRUE((*sayfalar)[1].satirlar.empty());

    const Sayfa& sayfa = (*sayfalar)[0];
    // Header is row 1 and the million empty rows are 2 to 1,000,001. The grouped pair is 1,000,002
    // and 1,000,003, and then 48,574 empty rows end at 1,048,577, one past the row limit the error
    // cases use. Because that block holds nothing, it neither counts nor fails.
    ASSERT_EQ(sayfa.satirlar.size(), 3u) << "a million empty rows are not rows";
    EXPECT_EQ(sayfa.satirlar[0], (std::vector<HucreDegeri>{m("Kod"), m("Ad"), m("Ad"), m("Tutar")}))
        << "the merged cell's value covers its range; the empty repeat adds nothing";
    EXPECT_EQ(sayfa.satirNumarasi(1), 1'000'002u) << "the sheet's own row number";
    // Empty cells between values stay as empty cells; only the trailing empty repeat is dropped.
    // The repeat of three places x three times.
    const std::vector<HucreDegeri> veri{100.0, bos, bos, m("x"), m("x"), m("x")};
    EXPECT_EQ(sayfa.satirlar[1], veri);
    EXPECT_EQ(sayfa.satirlar[2], veri);
}

// A number whose shown text has digits its value lost keeps that text, at
// every position a repeat gives it, keyed by the rows kept.
TEST(OdsOku, ShownDigitsOfNumbersAreRecorded) {
    // Builds a float cell from a value and its shown paragraph, plus optional extra attributes
    // such as a column repeat.
    const auto hucre = [](const char* deger, const char* gosterilen, const char* ek = "") {
        return std::string("<table:table-cell ") + ek +
               R"( office:value-type="float" office:value=")" + deger + R"("><text:p>)" +
               gosterilen + "</text:p></table:table-cell>";
    };
    // The self-closing blank row is not kept, so indices run from 0 to 2 over the three kept rows.
    const Sayfa sayfa = tekSayfa(
        "<table:table-row/>" // blank: not a row
        "<table:table-row>" +
        hucre("120.1", "120,10") + hucre("5", "005") + hucre("1234", "1.234") +
        hucre("120.1", "120,1") + hucre("-5", "-5,00") +
        "</table:table-row><table:table-row table:number-rows-repeated=\"2\">" +
        hucre("120.1", "120.10", R"(table:number-columns-repeated="2")") + "</table:table-row>");
    ASSERT_EQ(sayfa.satirlar.size(), 3u);
    // The recorded text has a point where the shown text had a comma, so 120,10 is stored as
    // 120.10. The repeated cell pair in two repeated rows adds four entries, making six in all.
    const std::map<std::pair<std::size_t, std::size_t>, std::string> beklenen{
        {{0, 0}, "120.10"}, {{0, 1}, "005"},    {{1, 0}, "120.10"},
        {{1, 1}, "120.10"}, {{2, 0}, "120.10"}, {{2, 1}, "120.10"}};
    EXPECT_EQ(sayfa.gorunenMetinler.size(), beklenen.size())
        << "grouping (1.234), the shortest text (120,1) and a sign record nothing";
    for (const auto& [konum, metin] : beklenen) {
        // gorunenMetin returns null for a position with nothing recorded.
        const std::string* gorunen = sayfa.gorunenMetin(konum.first, konum.second);
        ASSERT_NE(gorunen, nullptr) << konum.first << "," << konum.second;
        EXPECT_EQ(*gorunen, metin);
    }
    EXPECT_EQ(sayfa.satirlar[0][0], HucreDegeri(120.1)) << "the value stays the number";
}

// The file's own prefixes count, not the usual ones.
TEST(OdsOku, PrefixesAreTheFilesOwn) {
    // Every prefix differs from the usual one but is bound to the same namespace URI. The package
    // also has no mimetype entry, and the reader does not require one.
    const std::string belge =
        R"(<b:document-content xmlns:b="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
        R"(xmlns:t="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
        R"(xmlns:y="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><b:body><b:spreadsheet>)"
        R"(<t:table t:name="Önekli"><t:table-row t:number-rows-repeated="2"><t:table-cell )"
        R"(t:number-columns-repeated="2" b:value-type="float" b:value="120.1"><y:p>120,10</y:p>)"
        R"(</t:table-cell><t:table-cell b:value-type="string"><y:p>a<y:s y:c="2"/>b</y:p>)"
        R"(</t:table-cell></t:table-row></t:table></b:spreadsheet></b:body></b:document-content>)";
    const auto sayfalar = odsOku(zipYap({{"content.xml", belge}}));
    ASSERT_TRUE(sayfalar) << sayfalar.hata().metin();
    const Sayfa& sayfa = sayfalar->front();
    EXPECT_EQ(sayfa.ad, "Önekli");
    // y:s with y:c=2 gives two spaces. The 2 by 2 repeat of 120.1 shown as 120,10 gives four
    // recorded texts, and the string cell records none.
    const std::vector<HucreDegeri> satir{120.1, 120.1, m("a  b")};
    EXPECT_EQ(sayfa.satirlar, (std::vector<std::vector<HucreDegeri>>{satir, satir}));
    EXPECT_EQ(sayfa.gorunenMetinler.size(), 4u);
}

// A repeat of a value past the row or column limit, a space run past a
// cell's length and repeats past the workbook's cell count are errors, not
// silent cuts.
TEST(OdsOku, RepeatsPastTheLimitsAreErrors) {
    // The tail of a string cell holding x, so each repeat below places a value.
    const std::string x = R"(office:value-type="string"><text:p>x</text:p></table:table-cell>)";
    // 16,380 empty columns plus 5 valued ones reach column 16,385, and 1,048,576 empty rows put
    // the next value on row 1,048,577. A repeat count too large for any integer still reads as too
    // many rows. A 4,000,000,000-space run and one byte past kHucreMetniBaytlari both exceed a
    // cell's text. 1,000 rows of 16,384 columns make 16,384,000 cells, past 3,145,728.
    const struct {
        std::string satirlar;
        const char* hata;
    } durumlar[] = {
        {R"(<table:table-row><table:table-cell table:number-columns-repeated="16385" )" + x +
             "</table:table-row>",
         "Sayfada çok fazla sütun var / The sheet has too many columns: S"},
        {R"(<table:table-row><table:table-cell table:number-columns-repeated="16380"/>)"
         R"(<table:table-cell table:number-columns-repeated="5" )" +
             x + "</table:table-row>",
         "Sayfada çok fazla sütun var / The sheet has too many columns: S"},
        {R"(<table:table-row table:number-rows-repeated="1048577"><table:table-cell )" + x +
             "</table:table-row>",
         "Sayfada çok fazla satır var / The sheet has too many rows: S"},
        {R"(<table:table-row table:number-rows-repeated="1048576"/><table:table-row><table:table-cell )" +
             x + "</table:table-row>",
         "Sayfada çok fazla satır var / The sheet has too many rows: S"},
        {R"(<table:table-row table:number-rows-repeated="99999999999999999999999"><table:table-cell )" +
             x + "</table:table-row>",
         "Sayfada çok fazla satır var / The sheet has too many rows: S"},
        {R"(<table:table-row><table:table-cell office:value-type="string"><text:p>a<text:s text:c="4000000000"/></text:p></table:table-cell></table:table-row>)",
         "Hücre metni çok uzun / A cell's text is too long: S"},
        {R"(<table:table-row><table:table-cell office:value-type="string"><text:p>)" +
             std::string(sinir::kHucreMetniBaytlari + 1, 'a') +
             "</text:p></table:table-cell></table:table-row>",
         "Hücre metni çok uzun / A cell's text is too long: S"},
        {R"(<table:table-row table:number-rows-repeated="1000"><table:table-cell table:number-columns-repeated="16384" )" +
             x + "</table:table-row>",
         "Çalışma kitabında çok fazla hücre var / The workbook has too many cells: S: > 3145728"},
    };
    // Every case is a single sheet S, and each message ends with that sheet name.
    for (const auto& durum : durumlar) {
        const auto sonuc = odsOku(ods(tablo("S", durum.satirlar)));
        ASSERT_FALSE(sonuc) << durum.hata;
        EXPECT_EQ(sonuc.hata().metin(), durum.hata);
    }
}

TEST(OdsOku, RefusesWhatIsNotAReadableSpreadsheet) {
    // The manifest marks content.xml as encrypted, so the password message comes back instead of
    // an XML error about its bytes.
    const std::string sifreli = zipYap(
        {{"content.xml", "\x8b\x12 şifreli"},
         {"META-INF/manifest.xml",
          R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0">)"
          R"(<manifest:file-entry manifest:full-path="content.xml"><manifest:encryption-data/></manifest:file-entry></manifest:manifest>)"}});
    const std::pair<std::string, std::string> durumlar[] = {
        {"PK\x03\x04 kırık", "Çalışma kitabı okunamadı / The workbook could not be read"},
        {zipYap({{"mimetype", "x"}}), "content.xml: yok / missing"},
        {zipYap({{"content.xml", "<office:document-content><office:body>"}}), "content.xml: "},
        {zipYap({{"content.xml", icerik("")}}), "content.xml: sayfa yok / no sheet"},
        {zipYap({{"content.xml", icerik(tablo("S", "</table:table-row>"))}}),
         "content.xml: açılmamış öğe kapanıyor / closing tag without an opening"},
        {sifreli, "Çalışma kitabı parola korumalı; parolasız kaydedip yeniden deneyin / The "
                  "workbook is password-protected; save it without a password and try again"},
    };
    // Each expected text need only appear within the message, so "content.xml: " matches whatever
    // parse error the unterminated document gives.
    for (const auto& [bayt, hata] : durumlar) {
        const auto sonuc = odsOku(bayt);
        ASSERT_FALSE(sonuc) << hata;
        EXPECT_NE(sonuc.hata().metin().find(hata), std::string::npos) << sonuc.hata().metin();
    }
}

// A DTD's entities are neither expanded nor fetched.
TEST(OdsOku, EntityTricksAreNotExpanded) {
    // Entity a is 10 characters, b is ten a's and c is ten b's, so c would expand to 1,000
    // characters, and dosya names a system file. The substr strips the XML declaration from
    // icerik's output so that this prolog comes first.
    const std::string belge =
        R"(<?xml version="1.0"?><!DOCTYPE d [<!ENTITY a "aaaaaaaaaa">)"
        R"(<!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">)"
        R"(<!ENTITY dosya SYSTEM "file:///etc/passwd">]>)" +
        icerik(
            tablo(
                "S",
                R"(<table:table-row><table:table-cell office:value-type="string"><text:p>&c;&dosya;</text:p></table:table-cell>)"
                R"(<table:table-cell office:value-type="float" office:value="1"/></table:table-row>)"))
            .substr(std::string(R"(<?xml version="1.0" encoding="UTF-8"?>)").size());
    const auto sayfalar = odsOku(zipYap({{"content.xml", belge}}));
    ASSERT_TRUE(sayfalar) << sayfalar.hata().metin();
    const auto& satir = sayfalar->front().satirlar.at(0);
    const auto* metin = std::get_if<std::string>(&satir.at(0));
    // The cell may be empty or hold unexpanded text, but it must stay short and carry nothing from
    // the system file. The float cell after it must still read 1.
    EXPECT_TRUE(metin == nullptr ||
                (metin->size() < 20 && metin->find("root") == std::string::npos))
        << "no entity expansion";
    EXPECT_EQ(satir.at(1), HucreDegeri(1.0));
}

// A table style that says display="false" hides its table, wherever the
// automatic styles stand in the document.
TEST(OdsOku, HiddenTablesAreMarked) {
    // Style ta1 shows its table and ta2 hides it; the third table has no style at all.
    const std::string stiller =
        R"(<office:automatic-styles><style:style style:name="ta1"><style:table-properties table:display="true"/></style:style>)"
        R"(<style:style style:name="ta2"><style:table-properties table:display="false"/></style:style></office:automatic-styles>)";
    const std::string tablolar =
        R"(<table:table table:name="Açık" table:style-name="ta1"/><table:table table:name="Gizli" table:style-name="ta2"/>)"
        R"(<table:table table:name="Stilsiz"/>)";
    const std::string govde =
        "<office:body><office:spreadsheet>" + tablolar + "</office:spreadsheet></office:body>";
    const std::string kok =
        R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
        R"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" )"
        R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0">)";
    // The same document is read with the styles placed before the body and after it, so a table
    // met before its style must still be resolved.
    for (const std::string& belge : {kok + stiller + govde + "</office:document-content>",
                                     kok + govde + stiller + "</office:document-content>"}) {
        const auto sayfalar = odsOku(zipYap({{"content.xml", belge}}));
        ASSERT_TRUE(sayfalar) << sayfalar.hata().metin();
        ASSERT_EQ(sayfalar->size(), 3u);
        EXPECT_FALSE((*sayfalar)[0].gizli) << belge;
        EXPECT_TRUE((*sayfalar)[1].gizli) << belge;
        EXPECT_FALSE((*sayfalar)[2].gizli) << belge;
    }
}

// A 170 KB archive once unpacked to 128 MB of rows of ten thousand tiny
// unknown elements, and a tree of them took gigabytes. The same shape, a
// tenth as long: the elements are skipped, the rows only move the position
// and the value after them keeps its own row number.
TEST(OdsOku, RowsOfTinyElementsOnlyMoveThePosition) {
    // There are 10,000 unknown self-closing elements per row over 320 rows. None of them is kept,
    // so son lands on the sheet's row 321.
    std::string satir = "<table:table-row>";
    for (int sutun = 0; sutun < 10'000; ++sutun)
        satir += "<c/>";
    satir += "</table:table-row>";
    std::string satirlar;
    // About 40,000 bytes per row times 320 rows are reserved once, so the string does not keep
    // regrowing while it is built.
    satirlar.reserve(satir.size() * 320 + 200);
    for (int sira = 0; sira < 320; ++sira)
        satirlar += satir;
    satirlar +=
        R"(<table:table-row><table:table-cell office:value-type="string"><text:p>son</text:p>)"
        R"(</table:table-cell></table:table-row>)";
    const Sayfa sayfa = tekSayfa(satirlar);
    ASSERT_EQ(sayfa.satirlar.size(), 1u);
    EXPECT_EQ(sayfa.satirlar[0], (std::vector<HucreDegeri>{m("son")}));
    EXPECT_EQ(sayfa.satirNumarasi(0), 321u);
}

// Elements nested a million deep, in the table and in a paragraph, are
// walked without recursion: what they wrap in a paragraph's spans is read,
// what unknown elements wrap is not.
TEST(OdsOku, DeepNestingIsWalkedWithoutRecursion) {
    // A million unknown x elements wrap a row holding 9, and a million text:span elements wrap the
    // word in a paragraph. The first row is dropped and the second is read.
    constexpr int kDerinlik = 1'000'000;
    std::string satirlar;
    for (int kat = 0; kat < kDerinlik; ++kat)
        satirlar += "<x>";
    satirlar +=
        R"(<table:table-row><table:table-cell office:value-type="float" office:value="9"/></table:table-row>)";
    for (int kat = 0; kat < kDerinlik; ++kat)
        satirlar += "</x>";
    satirlar += R"(<table:table-row><table:table-cell office:value-type="string"><text:p>)";
    for (int kat = 0; kat < kDerinlik; ++kat)
        satirlar += "<text:span>";
    satirlar += "derin";
    for (int kat = 0; kat < kDerinlik; ++kat)
        satirlar += "</text:span>";
    satirlar += "</text:p></table:table-cell></table:table-row>";
    const Sayfa sayfa = tekSayfa(satirlar);
    ASSERT_EQ(sayfa.satirlar.size(), 1u) << "a row inside an unknown element is not a row";
    EXPECT_EQ(sayfa.satirlar[0], (std::vector<HucreDegeri>{m("derin")}));
}

} // namespace
} // namespace dengemat
