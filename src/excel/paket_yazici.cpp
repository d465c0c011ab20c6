/*
 * Builds a spreadsheet package (an Office Open XML zip) from a KitapGirdisi. It writes one
 * worksheet and one table part per model table, an optional dashboard sheet, and the workbook,
 * relationship, style, content-type and property parts. paketYaz first checks the input with
 * kitapDenetle. A Paketleyici then streams each part into ZipYazici in turn, checking the shared
 * cancel flag before every part and every 4096 table rows. The dashboard, when present, is always
 * sheet1 and table i is sheet i+2 (or i+1 without it); workbook.xml, its relationships and the
 * content types all repeat that order. Dashboard measure cells become CUBEVALUE formulas, with
 * cached values computed by the dax evaluator when a model is given.
 */
#include "excel/paket_yazici.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <map>
#include <set>

#include "base/sayi_metni.h"
#include "excel/formul_cevir.h"
#include "excel/kitap_adlari.h"
#include "excel/model_adlari.h"
#include "formats/gun_sayisi.h"
#include "formats/xml_yazici.h"
#include "formats/zip_yazici.h"
#include "formula/dax/dax.h"
#include "workspace/metin.h"

namespace dengemat {

namespace {

// Namespace URIs for root elements; kIliskiAd also prefixes every relationship Type, as in
// kIliskiAd + "/table".
constexpr std::string_view kAnaAd = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kIliskiAd =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kPaketIliski =
    "http://schemas.openxmlformats.org/package/2006/relationships";
// Grid limits of one sheet. Row counts include the header row, so a table can hold at most
// kEnCokSatir - 1 data rows. kHucreKarakteri is measured in UTF-16 units by karakterSayisi.
constexpr std::size_t kEnCokSatir = 1'048'576;
constexpr std::size_t kEnCokSutun = 16'384;
constexpr std::size_t kHucreKarakteri = 32'767;

// Builds a bilingual Hata with the given detail and sets its detayDaima flag; the plain Hata{...}
// values built further down leave that flag at its default.
Hata ikiDilli(std::string tr, std::string en, std::string detay) {
    Hata h{std::move(tr), std::move(en), std::move(detay)};
    h.detayDaima = true;
    return h;
}

// Folds names with Turkish lower-casing, so duplicate and clash checks ignore case: "Satış" and
// "SATIŞ" collide.
std::string katla(std::string_view ad) {
    return turkceKucukHarf(ad);
}

// Characters as a workbook counts them (UTF-16 units).
std::size_t karakterSayisi(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). A 4-byte lead (0xF0
        // and above) counts 2, because it becomes a surrogate pair. So "ğ" (two bytes) counts 1,
        // and a 4-byte emoji counts 2.
        if ((c & 0xC0) != 0x80) n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

bool asciiHarf(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool rakam(char c) {
    return c >= '0' && c <= '9';
}

// A1 or R1C1 forms, and R or C alone, are no table names.
bool referansGibi(std::string_view ad) {
    // First test: one to three ASCII letters followed only by digits, e.g. "AB12" or "R2". At
    // least one digit is needed, so "ABC" alone passes this test.
    std::size_t i = 0;
    while (i < ad.size() && asciiHarf(ad[i]))
        ++i;
    if (i >= 1 && i <= 3 && i < ad.size() &&
        std::all_of(ad.begin() + static_cast<std::ptrdiff_t>(i), ad.end(), rakam))
        return true;
    // R1C1 forms are tested on the folded name, so "rc", "R1C" and "r3c12" all match, while "row1"
    // fails at the 'o'.
    const std::string k = katla(ad);
    if (k == "r" || k == "c") return true;
    // R1C1 with optional numbers: r, digits, c, digits.
    if (k.empty() || k[0] != 'r') return false;
    std::size_t j = 1;
    while (j < k.size() && rakam(k[j]))
        ++j;
    if (j >= k.size() || k[j] != 'c') return false;
    ++j;
    while (j < k.size() && rakam(k[j]))
        ++j;
    return j == k.size();
}

bool tabloAdiGecerli(std::string_view ad) {
    // The 255 limit is in UTF-16 units. A non-ASCII byte counts as a letter, so UTF-8 names in any
    // script pass the character tests.
    if (ad.empty() || karakterSayisi(ad) > 255) return false;
    const auto harfMi = [](char c) {
        return asciiHarf(c) || static_cast<unsigned char>(c) >= 0x80;
    };
    // The first character must be a letter, '_' or '\'. Later characters may also be digits or
    // '.'. Spaces and other punctuation are rejected.
    if (!harfMi(ad[0]) && ad[0] != '_' && ad[0] != '\\') return false;
    for (const char c : ad.substr(1))
        if (!harfMi(c) && !rakam(c) && c != '_' && c != '.') return false;
    return !referansGibi(ad);
}

bool sayfaAdiGecerli(std::string_view ad) {
    // Applied to table names too, since each table becomes a sheet with the same name. The 31 is
    // in UTF-16 units.
    return !ad.empty() && karakterSayisi(ad) <= 31 &&
           ad.find_first_of("[]:*?/\\") == std::string_view::npos;
}

struct Adres {
    int satir; // from 1
    std::size_t sutun;
};

// Parses "A1" or "$B$12" into a 1-based row and a 0-based column. For "$B$12": B gives column 2,
// digits give row 12, result {12, 1}. Returns nullopt for more than three letters, no digits, a
// leading zero, stray characters, or anything past the grid limits.
std::optional<Adres> adresOku(std::string_view a) {
    std::size_t i = 0;
    if (i < a.size() && a[i] == '$') ++i;
    std::size_t sutun = 0;
    const std::size_t harfBasi = i;
    while (i < a.size() && asciiHarf(a[i])) {
        // & 0xDF maps lower-case ASCII to upper case, so "b3" reads like "B3". Column letters are
        // base-26 with A = 1: "AA" = 26 + 1 = 27.
        sutun = sutun * 26 + static_cast<std::size_t>((a[i] & 0xDF) - 'A' + 1);
        ++i;
    }
    const std::size_t harfler = i - harfBasi;
    if (harfler == 0 || harfler > 3) return std::nullopt;
    if (i < a.size() && a[i] == '$') ++i;
    // A row of "0", or one starting with "0" such as "012", is rejected, as is a missing row.
    if (i == a.size() || a[i] == '0') return std::nullopt;
    long satir = 0;
    for (; i < a.size(); ++i) {
        // Stops once the row exceeds ten million, so the long cannot overflow before the grid
        // check below.
        if (!rakam(a[i]) || satir > 10'000'000) return std::nullopt;
        satir = satir * 10 + (a[i] - '0');
    }
    // "XFD" (16384) is the last column accepted; "XFE" and higher are rejected here.
    if (sutun > kEnCokSutun || satir > static_cast<long>(kEnCokSatir)) return std::nullopt;
    return Adres{static_cast<int>(satir), sutun - 1};
}

// Maps a dashboard format name to an index in cellXfs of kStiller: 1 date (dd.mm.yyyy), 2
// currency, 3 and 4 built-in number formats 3 and 4, 5 percent, 6 bold. An unknown name maps to 0,
// the default style.
int bicimStili(std::string_view bicim) {
    if (bicim == "tarih") return 1;
    if (bicim == "para") return 2;
    if (bicim == "tam") return 3;
    if (bicim == "ondalik") return 4;
    if (bicim == "yuzde") return 5;
    if (bicim == "baslik") return 6;
    return 0;
}

// Same cellXfs indices as bicimStili for a measure's own format; measures have no date or bold
// style.
int olcuStili(OlcuBicimi b) {
    switch (b) {
    case OlcuBicimi::para:
        return 2;
    case OlcuBicimi::tam:
        return 3;
    case OlcuBicimi::ondalik:
        return 4;
    case OlcuBicimi::yuzde:
        return 5;
    case OlcuBicimi::genel:
        return 0;
    }
    return 0;
}

// Linear searches by exact name. They return a pointer into the input, or nullptr when nothing
// matches.
const ModelTablosu* tabloBul(const KitapGirdisi& k, std::string_view ad) {
    const auto t = std::find_if(k.tablolar.begin(), k.tablolar.end(),
                                [&](const ModelTablosu& x) { return x.ad == ad; });
    return t == k.tablolar.end() ? nullptr : &*t;
}

const ModelSutunu* sutunBul(const ModelTablosu& t, std::string_view ad) {
    const auto s = std::find_if(t.sutunlar.begin(), t.sutunlar.end(),
                                [&](const ModelSutunu& x) { return x.ad == ad; });
    return s == t.sutunlar.end() ? nullptr : &*s;
}

const KitapOlcusu* olcuBul(const KitapGirdisi& k, std::string_view ad) {
    const auto o = std::find_if(k.olculer.begin(), k.olculer.end(),
                                [&](const KitapOlcusu& x) { return x.ad == ad; });
    return o == k.olculer.end() ? nullptr : &*o;
}

// A dashboard sheet is written whenever there are pivots or cells, even if pivots alone produce no
// cells here; every other function decides this with the same test.
bool panoVar(const KitapGirdisi& k) {
    return !k.pivotlar.empty() || !k.hucreler.empty();
}

// Inside a CUBEVALUE text: quotes and closing brackets doubled.
std::string kupMetni(std::string_view s) {
    // Doubles each '"' and ']', so a name like a]b becomes a]]b inside the bracketed member
    // string, and quotes stay valid inside the formula's string literal.
    std::string r;
    for (const char c : s) {
        r += c;
        if (c == '"' || c == ']') r += c;
    }
    return r;
}

// One dashboard cell ready to write. sutun is 0-based, stil is a cellXfs index, formul has no
// leading '=', and deger is a literal or a cached result.
struct Hucre {
    std::size_t sutun;
    int stil = 0;
    std::optional<std::string> formul;
    ModelHucresi deger;
};

// Holds references to the input and options, so both must outlive the call to yaz. formulVar_ is
// set by panoHucresi and read by kitap.
class Paketleyici {
public:
    Paketleyici(const KitapGirdisi& k, const PaketSecenekleri& s, std::ostream& cikti)
        : k_(k), s_(s), zip_(cikti) {}

    Sonuc<PaketOzeti> yaz();

private:
    // iptal is optional; with no flag the job cannot be cancelled.
    [[nodiscard]] bool durdu() const { return s_.iptal != nullptr && s_.iptal->load(); }
    // Every part passes through here, so cancellation is seen at least once between parts.
    [[nodiscard]] Durum ekle(const std::string& ad, const std::string& veri) {
        if (durdu()) return vazgecildi();
        return zip_.parcaEkle(ad, veri);
    }
    [[nodiscard]] Durum tabloSayfasi(std::size_t i, std::size_t sayfa);
    [[nodiscard]] Sonuc<std::string> pano();
    [[nodiscard]] Sonuc<Hucre> panoHucresi(const PanoHucresi& h, std::size_t sutun);
    [[nodiscard]] std::optional<double> onbellek(const KitapOlcusu& o,
                                                 const std::vector<std::string>& suzgecler) const;
    [[nodiscard]] std::string kitap() const;

    const KitapGirdisi& k_;
    const PaketSecenekleri& s_;
    ZipYazici zip_;
    bool formulVar_ = false;
};

// The declaration and a root element in the sheet namespaces.
void kokAc(XmlYazici& x, std::string_view etiket) {
    x.bildirim();
    x.ac(etiket);
    x.nitelik("xmlns", kAnaAd);
    x.nitelik("xmlns:r", kIliskiAd);
}

// Writes one <c>. A formula cell carries its cached value in <v>; t="str" marks a text result. A
// formula with no value writes only <f>. A plain text cell becomes an inline string with spaces
// preserved. A monostate cell without a formula writes an empty <c>.
void hucreYaz(XmlYazici& x, int satir, const Hucre& h) {
    x.ac("c");
    x.nitelik("r", harf(h.sutun) + std::to_string(satir));
    if (h.stil != 0) x.nitelik("s", std::int64_t{h.stil});
    const auto* sayi = std::get_if<double>(&h.deger);
    const auto* yazi = std::get_if<std::string>(&h.deger);
    if (h.formul) {
        if (yazi != nullptr) x.nitelik("t", std::string_view("str"));
        x.oge("f", *h.formul);
        if (sayi != nullptr) x.oge("v", sayiMetni(*sayi));
        if (yazi != nullptr) x.oge("v", *yazi);
    } else if (yazi != nullptr) {
        x.nitelik("t", std::string_view("inlineStr"));
        x.ac("is");
        x.ac("t");
        x.nitelik("xml:space", std::string_view("preserve"));
        x.metin(*yazi);
        x.kapat();
        x.kapat();
    } else if (sayi != nullptr) {
        x.oge("v", sayiMetni(*sayi));
    }
    x.kapat();
}

// Writes table i as worksheet sheet<sayfa>.xml, then its relationship part, then
// tables/table<i+1>.xml. The sheet's rId1 must point to that table file.
Durum Paketleyici::tabloSayfasi(std::size_t i, std::size_t sayfa) {
    const ModelTablosu& t = k_.tablolar[i];
    const std::size_t sutunSayisi = t.sutunlar.size();
    // Bottom-right corner of the data: for 3 columns and 10 rows this is "C11", since row 1 is the
    // header.
    const std::string son = harf(sutunSayisi - 1) + std::to_string(t.satirlar.size() + 1);
    std::string xml;
    // First guess only covers up to 256 rows at about 32 bytes a cell; it is corrected at row 256
    // below.
    xml.reserve(4096 + std::min<std::size_t>(t.satirlar.size(), 256) * sutunSayisi * 32);
    XmlYazici x(xml);
    kokAc(x, "worksheet");
    x.ac("dimension");
    x.nitelik("ref", "A1:" + son);
    x.kapat();
    x.ham("<sheetViews><sheetView tabSelected=\"0\" workbookViewId=\"0\"><pane ySplit=\"1\" "
          "topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/></sheetView>"
          "</sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>");
    x.ac("cols");
    for (std::size_t c = 0; c < sutunSayisi; ++c) {
        const ModelSutunu& s = t.sutunlar[c];
        // Date columns get a fixed width of 12. Other columns use name length + 3, clamped to
        // 10..40: "Tutar" gives 8, which becomes 10.
        const double genislik =
            s.tur == SutunTuru::tarih
                ? 12.0
                : static_cast<double>(std::clamp<std::size_t>(karakterSayisi(s.ad) + 3, 10, 40));
        x.ac("col");
        x.nitelik("min", static_cast<std::int64_t>(c + 1));
        x.nitelik("max", static_cast<std::int64_t>(c + 1));
        x.nitelik("width", genislik);
        x.nitelik("customWidth", std::string_view("1"));
        x.kapat();
    }
    x.kapat();
    x.ac("sheetData");
    x.ac("row");
    x.nitelik("r", std::int64_t{1});
    // Header row: each column name written as a text cell.
    for (std::size_t c = 0; c < sutunSayisi; ++c)
        hucreYaz(x, 1, {c, 0, std::nullopt, t.sutunlar[c].ad});
    x.kapat();
    // The rows are most of the workbook: written straight, a cell at a time,
    // with each column's letters made once.
    std::vector<std::string> harfler;
    // Each entry is the cell's opening text up to the column letters, e.g. "<c r=\"B"; the row
    // number and the rest are appended per cell.
    for (std::size_t c = 0; c < sutunSayisi; ++c)
        harfler.push_back("<c r=\"" + harf(c));
    std::array<char, 32> tampon{};
    for (std::size_t r = 0; r < t.satirlar.size(); ++r) {
        if (r % 4096 == 0 && durdu()) return vazgecildi();
        // The first rows tell the sheet's size: one allocation instead of
        // copies of a growing text.
        if (r == 256)
            xml.reserve(xml.size() + xml.size() / 256 * (t.satirlar.size() - 256) * 11 / 10);
        const std::string satirNo = std::to_string(r + 2);
        x.ham("<row r=\"");
        x.ham(satirNo);
        x.ham("\">");
        for (std::size_t c = 0; c < sutunSayisi; ++c) {
            const ModelHucresi& h = t.satirlar[r][c];
            const auto* yazi = std::get_if<std::string>(&h);
            const auto* sayi = std::get_if<double>(&h);
            // Monostate cells and empty strings are left out, so the row has no <c> for them.
            if (sayi == nullptr && (yazi == nullptr || yazi->empty())) continue;
            std::optional<double> gun;
            // Text in a date column is converted to a day count. If the conversion fails, the text
            // is written as an inline string below.
            if (yazi != nullptr && t.sutunlar[c].tur == SutunTuru::tarih)
                gun = tarihGunSayisi(*yazi, true);
            x.ham(harfler[c]);
            x.ham(satirNo);
            // The opening text ends with the row number, so these raw pieces must close the r
            // attribute's quote first.
            if (yazi != nullptr && !gun) {
                x.ham("\" t=\"inlineStr\"><is><t xml:space=\"preserve\">");
                x.metin(*yazi);
                x.ham("</t></is></c>");
                continue;
            }
            x.ham(gun ? "\" s=\"1\"><v>" : "\"><v>");
            const double deger = gun ? *gun : *sayi;
            // to_chars writes the shortest round-trip form. Zero, NaN and infinities are all
            // written as "0".
            if (deger == 0 || !std::isfinite(deger)) {
                x.ham("0");
            } else {
                const char* bitis =
                    std::to_chars(tampon.data(), tampon.data() + tampon.size(), deger).ptr;
                x.ham(std::string_view(tampon.data(),
                                       static_cast<std::size_t>(bitis - tampon.data())));
            }
            x.ham("</v></c>");
        }
        x.ham("</row>");
    }
    x.kapat();
    x.ham("<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
          "footer=\"0.3\"/><tableParts count=\"1\"><tablePart r:id=\"rId1\"/></tableParts>");
    x.kapat();
    const std::string n = std::to_string(sayfa);
    // The sheet text is freed right after it is handed to the zip, before the smaller parts are
    // built, so peak memory holds only one large sheet.
    if (auto y = ekle("xl/worksheets/sheet" + n + ".xml", xml); !y) return y;
    xml.clear();
    xml.shrink_to_fit();

    const std::string tabloNo = std::to_string(i + 1);
    std::string iliski;
    XmlYazici r(iliski);
    r.bildirim();
    r.ac("Relationships");
    r.nitelik("xmlns", kPaketIliski);
    r.ac("Relationship");
    r.nitelik("Id", std::string_view("rId1"));
    r.nitelik("Type", std::string(kIliskiAd) + "/table");
    r.nitelik("Target", "../tables/table" + tabloNo + ".xml");
    r.kapat();
    r.kapat();
    if (auto y = ekle("xl/worksheets/_rels/sheet" + n + ".xml.rels", iliski); !y) return y;

    // The table covers at least rows 1..2, so a table with no data rows still spans the header and
    // one empty row. The dimension above still ends at row 1 in that case.
    const std::string ref = "A1:" + harf(sutunSayisi - 1) +
                            std::to_string(std::max<std::size_t>(2, t.satirlar.size() + 1));
    std::string tablo;
    XmlYazici tx(tablo);
    tx.bildirim();
    tx.ac("table");
    tx.nitelik("xmlns", kAnaAd);
    tx.nitelik("id", static_cast<std::int64_t>(i + 1));
    tx.nitelik("name", t.ad);
    tx.nitelik("displayName", t.ad);
    tx.nitelik("ref", ref);
    tx.nitelik("totalsRowShown", std::string_view("0"));
    tx.ac("autoFilter");
    tx.nitelik("ref", ref);
    tx.kapat();
    tx.ac("tableColumns");
    tx.nitelik("count", static_cast<std::int64_t>(sutunSayisi));
    for (std::size_t c = 0; c < sutunSayisi; ++c) {
        tx.ac("tableColumn");
        tx.nitelik("id", static_cast<std::int64_t>(c + 1));
        tx.nitelik("name", t.sutunlar[c].ad);
        // dxf 0 in kStiller holds the dd.mm.yyyy number format, so new rows in date columns keep
        // the date look.
        if (t.sutunlar[c].tur == SutunTuru::tarih) tx.nitelik("dataDxfId", std::string_view("0"));
        tx.kapat();
    }
    tx.kapat();
    tx.ham("<tableStyleInfo name=\"TableStyleMedium2\" showFirstColumn=\"0\" "
           "showLastColumn=\"0\" showRowStripes=\"1\" showColumnStripes=\"0\"/>");
    tx.kapat();
    return ekle("xl/tables/table" + tabloNo + ".xml", tablo);
}

std::optional<double> Paketleyici::onbellek(const KitapOlcusu& o,
                                            const std::vector<std::string>& suzgecler) const {
    // Without a model no value is cached and the cell is written as a formula only.
    if (s_.daxModel == nullptr) return std::nullopt;
    std::string ifade = daxOlcu(o.ad);
    // Filters wrap the measure as CALCULATE(measure, f1, f2, ...); without filters the measure is
    // evaluated alone.
    if (!suzgecler.empty()) {
        ifade = "CALCULATE(" + ifade;
        for (const std::string& f : suzgecler)
            ifade += ", " + f;
        ifade += ")";
    }
    // Each evaluation gets its own deadline of now + olcuSuresi and shares the job's cancel flag.
    dax::DaxButce butce;
    butce.sonAn = std::chrono::steady_clock::now() + s_.olcuSuresi;
    butce.iptal = s_.iptal;
    const dax::DaxSkalerSonuc sonuc = dax::evalDax(ifade, *s_.daxModel, butce);
    // An error, a non-numeric result or a non-finite number all give nullopt, so the cell is left
    // without a cached value.
    if (sonuc.error || !sonuc.value.sayiMi() || !std::isfinite(sonuc.value.sayiDegeri()))
        return std::nullopt;
    return sonuc.value.sayiDegeri();
}

// Turns one dashboard cell into a Hucre. A measure cell becomes a CUBEVALUE formula plus a DAX
// filter list for its cached value. A formula cell is translated by formulCevir. Any other cell
// keeps its literal value.
Sonuc<Hucre> Paketleyici::panoHucresi(const PanoHucresi& h, std::size_t sutun) {
    // Bold wins over a format name; a format name wins over the measure's own format, which is
    // applied below only when neither is given.
    Hucre c{sutun, h.kalin ? 6 : (h.bicim ? bicimStili(*h.bicim) : 0), std::nullopt, h.deger};
    if (h.olcu) {
        const KitapOlcusu* o = olcuBul(k_, *h.olcu);
        if (o == nullptr) return ikiDilli("ölçü yok", "measure not found", *h.olcu);
        if (!h.kalin && !h.bicim) c.stil = olcuStili(o->bicim);
        std::string formul =
            "CUBEVALUE(\"ThisWorkbookDataModel\",\"[Measures].[" + kupMetni(o->ad) + "]\"";
        std::vector<std::string> suzgecler;
        for (const auto& [tablo, sutunAdi, deger] : h.filtreler) {
            const ModelTablosu* t = tabloBul(k_, tablo);
            const ModelSutunu* s = t == nullptr ? nullptr : sutunBul(*t, sutunAdi);
            if (s == nullptr)
                return Hata{"CUBEVALUE süzgeci: alan yok",
                            "field not found " + tablo + "[" + sutunAdi + "]", ""};
            // anahtar goes into the cube member string and daxDeger into the DAX filter.
            std::string anahtar = deger;
            std::string daxDeger = daxMetin(deger);
            // Dates keep only their first ten characters: the member key gets "T00:00:00"
            // appended, and the DAX side gets that date as text. Numeric columns pass the value
            // into DAX unquoted; other types go through daxMetin.
            if (s->tur == SutunTuru::tarih) {
                anahtar = deger.substr(0, 10) + "T00:00:00";
                daxDeger = daxMetin(deger.substr(0, 10));
            } else if (s->tur == SutunTuru::ondalik || s->tur == SutunTuru::tamsayi) {
                daxDeger = deger;
            }
            formul += ",\"[" + kupMetni(tablo) + "].[" + kupMetni(sutunAdi) + "].&[" +
                      kupMetni(anahtar) + "]\"";
            // The table always quoted, as a name of any form may come.
            std::string tabloMetni = "'";
            for (const char ch : tablo) {
                tabloMetni += ch;
                if (ch == '\'') tabloMetni += ch;
            }
            const std::string sutunMetni = daxSutun("x", sutunAdi).substr(1);
            suzgecler.push_back(tabloMetni + "'" + sutunMetni + " = " + daxDeger);
        }
        // The formula has no leading '=', like every formul here; it is the form hucreYaz writes
        // into <f>.
        c.formul = formul + ")";
        if (durdu()) return vazgecildi();
        const std::optional<double> d = onbellek(*o, suzgecler);
        c.deger = d ? ModelHucresi(*d) : ModelHucresi(std::monostate{});
        // Any formula sets formulVar_, so kitap asks for a full recalculation on open.
        formulVar_ = true;
    } else if (h.formul) {
        std::string f = *h.formul;
        // A leading '=' is added when missing so formulCevir always gets "=...". Its result has
        // the '=' removed again.
        if (f.empty() || f[0] != '=') f = "=" + f;
        c.formul = formulCevir(f).substr(1);
        c.deger = std::monostate{};
        formulVar_ = true;
    }
    return c;
}

Sonuc<std::string> Paketleyici::pano() {
    // Ordered maps give rows and cells in ascending order, which is the order they must take in
    // sheetData.
    std::map<int, std::map<std::size_t, Hucre>> satirlar;
    // A1 always holds the dashboard name in bold (style 6).
    satirlar[1][0] = Hucre{0, 6, std::nullopt, k_.panoAdi};
    for (const PanoHucresi& h : k_.hucreler) {
        const std::optional<Adres> a = adresOku(h.hucre);
        if (!a) return ikiDilli("hücre adresi geçersiz", "invalid cell address", h.hucre);
        auto c = panoHucresi(h, a->sutun);
        if (!c) return c.hata();
        // Cells with no formula and no value are dropped, matching kitapDenetle, which reserves no
        // position for them.
        if (!c->formul && std::holds_alternative<std::monostate>(c->deger)) continue;
        // A second cell at the same position is an error, not a replacement.
        if (!satirlar[a->satir].emplace(a->sutun, std::move(*c)).second)
            return ikiDilli("hücre bir pivotla çakışıyor", "cell overlaps a pivot", h.hucre);
    }
    // Widest row: the largest 0-based column index + 1, at least 1.
    std::size_t sutunSayisi = 1;
    for (const auto& [satir, hucreler] : satirlar)
        sutunSayisi = std::max(sutunSayisi, hucreler.rbegin()->first + 1);
    std::string xml;
    XmlYazici x(xml);
    kokAc(x, "worksheet");
    x.ham("<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
          "<sheetFormatPr defaultRowHeight=\"15\"/>");
    x.ac("cols");
    x.ham("<col min=\"1\" max=\"1\" width=\"22\" customWidth=\"1\"/>");
    if (sutunSayisi > 1) {
        x.ac("col");
        x.nitelik("min", std::int64_t{2});
        x.nitelik("max", static_cast<std::int64_t>(sutunSayisi));
        x.nitelik("width", std::int64_t{15});
        x.nitelik("customWidth", std::string_view("1"));
        x.kapat();
    }
    x.kapat();
    x.ac("sheetData");
    for (const auto& [satir, hucreler] : satirlar) {
        x.ac("row");
        x.nitelik("r", std::int64_t{satir});
        for (const auto& [sutun, h] : hucreler)
            hucreYaz(x, satir, h);
        x.kapat();
    }
    x.kapat();
    x.ham("<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
          "footer=\"0.3\"/>");
    x.kapat();
    return xml;
}

// Fixed style part. Its cellXfs indices 0..6 are the values bicimStili, olcuStili and the table
// writer use: 1 is the date style written as s="1", and 6 is bold.
constexpr std::string_view kStiller =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts count=\"3\"><numFmt numFmtId=\"164\" formatCode=\"dd\\.mm\\.yyyy\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"&quot;₺&quot;#,##0.00\"/>"
    "<numFmt numFmtId=\"166\" formatCode=\"0.00%\"/></numFmts>"
    "<fonts count=\"2\"><font><sz val=\"11\"/><color theme=\"1\"/><name val=\"Calibri\"/>"
    "<family val=\"2\"/><scheme val=\"minor\"/></font><font><b/><sz val=\"11\"/>"
    "<color theme=\"1\"/><name val=\"Calibri\"/><family val=\"2\"/><scheme val=\"minor\"/>"
    "</font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
    "</cellStyleXfs>"
    "<cellXfs count=\"7\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"165\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"3\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"4\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"166\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
    "</cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "<dxfs count=\"1\"><dxf><numFmt numFmtId=\"164\" formatCode=\"dd\\.mm\\.yyyy\"/></dxf></dxfs>"
    "<tableStyles count=\"0\" defaultTableStyle=\"TableStyleMedium2\" "
    "defaultPivotStyle=\"PivotStyleLight16\"/></styleSheet>";

// Sheet entries follow the same order and numbering as the worksheet relationships written in yaz:
// entry n uses sheetId n and rId<n>.
std::string Paketleyici::kitap() const {
    std::string xml;
    XmlYazici x(xml);
    kokAc(x, "workbook");
    x.nitelik("xmlns:mc",
              std::string_view("http://schemas.openxmlformats.org/markup-compatibility/2006"));
    x.nitelik("mc:Ignorable", std::string_view("x15"));
    x.nitelik("xmlns:x15",
              std::string_view("http://schemas.microsoft.com/office/spreadsheetml/2010/11/main"));
    x.ham("<workbookPr defaultThemeVersion=\"166925\"/><bookViews><workbookView xWindow=\"0\" "
          "yWindow=\"0\" windowWidth=\"21600\" windowHeight=\"11000\"/></bookViews>");
    x.ac("sheets");
    const bool pano = panoVar(k_);
    std::size_t n = 1;
    // Each call takes the next number, so the dashboard, when present, gets 1 and the tables
    // follow.
    const auto sayfa = [&](const std::string& ad) {
        x.ac("sheet");
        x.nitelik("name", ad);
        x.nitelik("sheetId", static_cast<std::int64_t>(n));
        x.nitelik("r:id", "rId" + std::to_string(n));
        x.kapat();
        ++n;
    };
    if (pano) sayfa(k_.panoAdi);
    for (const ModelTablosu& t : k_.tablolar)
        sayfa(t.ad);
    x.kapat();
    x.ac("calcPr");
    x.nitelik("calcId", std::string_view("191029"));
    // Set only after pano has run; calling kitap earlier would miss the formulas.
    if (formulVar_) x.nitelik("fullCalcOnLoad", std::string_view("1"));
    x.kapat();
    x.kapat();
    return xml;
}

// Two upper-case hex digits per byte, high nibble first: 0xA7 becomes "A7".
std::string onaltilik(std::span<const std::uint8_t> baytlar) {
    static constexpr char kRakamlar[] = "0123456789ABCDEF";
    std::string s;
    for (const std::uint8_t b : baytlar) {
        s += kRakamlar[b >> 4];
        s += kRakamlar[b & 0xF];
    }
    return s;
}

// Order: validate, write table sheets, write the dashboard as sheet1, then workbook.xml, its
// relationships, styles, content types, root relationships and property parts, and finally close
// the zip. The first failure or cancellation stops the job and is returned.
Sonuc<PaketOzeti> Paketleyici::yaz() {
    // Validation runs before anything is written, so invalid input leaves nothing in the output
    // stream.
    if (auto d = kitapDenetle(k_); !d) return d.hata();
    const bool panoli = panoVar(k_);
    // With a dashboard, table sheets start at 2 so sheet1 stays free for it.
    const std::size_t ilkSayfa = panoli ? 2 : 1;
    for (std::size_t i = 0; i < k_.tablolar.size(); ++i)
        if (auto y = tabloSayfasi(i, ilkSayfa + i); !y) return y.hata();
    if (panoli) {
        auto xml = pano();
        if (!xml) return xml.hata();
        if (auto y = ekle("xl/worksheets/sheet1.xml", *xml); !y) return y.hata();
    }
    const std::size_t sayfaSayisi = k_.tablolar.size() + (panoli ? 1 : 0);
    // kitap runs only after pano, so formulVar_ is already final.
    if (auto y = ekle("xl/workbook.xml", kitap()); !y) return y.hata();

    std::string iliski;
    {
        XmlYazici x(iliski);
        x.bildirim();
        x.ac("Relationships");
        x.nitelik("xmlns", kPaketIliski);
        const auto baglanti = [&](std::size_t no, std::string_view tur, const std::string& hedef) {
            x.ac("Relationship");
            x.nitelik("Id", "rId" + std::to_string(no));
            x.nitelik("Type", std::string(kIliskiAd) + "/" + std::string(tur));
            x.nitelik("Target", hedef);
            x.kapat();
        };
        // rId<i> → sheet<i>.xml matches the r:id values in workbook.xml. styles takes the next
        // free number.
        for (std::size_t i = 1; i <= sayfaSayisi; ++i)
            baglanti(i, "worksheet", "worksheets/sheet" + std::to_string(i) + ".xml");
        baglanti(sayfaSayisi + 1, "styles", "styles.xml");
        x.kapat();
    }
    if (auto y = ekle("xl/_rels/workbook.xml.rels", iliski); !y) return y.hata();
    if (auto y = ekle("xl/styles.xml", std::string(kStiller)); !y) return y.hata();

    std::string turler;
    {
        XmlYazici x(turler);
        x.bildirim();
        x.ac("Types");
        x.nitelik("xmlns",
                  std::string_view("http://schemas.openxmlformats.org/package/2006/content-types"));
        x.ham("<Default Extension=\"data\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.model+data\"/>"
              "<Default Extension=\"rels\" "
              "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
              "<Default Extension=\"xml\" ContentType=\"application/xml\"/>");
        const auto ust = [&](const std::string& parca, std::string_view tur) {
            x.ac("Override");
            x.nitelik("PartName", parca);
            x.nitelik("ContentType",
                      "application/vnd.openxmlformats-officedocument." + std::string(tur) + "+xml");
            x.kapat();
        };
        // Each worksheet and table part gets an Override; other .xml and .rels parts fall back to
        // the Default types above.
        ust("/xl/workbook.xml", "spreadsheetml.sheet.main");
        for (std::size_t i = 1; i <= sayfaSayisi; ++i)
            ust("/xl/worksheets/sheet" + std::to_string(i) + ".xml", "spreadsheetml.worksheet");
        for (std::size_t i = 1; i <= k_.tablolar.size(); ++i)
            ust("/xl/tables/table" + std::to_string(i) + ".xml", "spreadsheetml.table");
        ust("/xl/styles.xml", "spreadsheetml.styles");
        ust("/docProps/app.xml", "extended-properties");
        ust("/docProps/custom.xml", "custom-properties");
        x.kapat();
    }
    if (auto y = ekle("[Content_Types].xml", turler); !y) return y.hata();
    const std::string kok =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/extended-properties\" Target=\"docProps/app.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/custom-properties\" Target=\"docProps/custom.xml\"/></Relationships>";
    if (auto y = ekle("_rels/.rels", kok); !y) return y.hata();
    const std::string uygulama =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "extended-properties\" xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "docPropsVTypes\"><Application>Ornivo Excel Studio</Application>"
        "<AppVersion>16.0300</AppVersion></Properties>";
    if (auto y = ekle("docProps/app.xml", uygulama); !y) return y.hata();
    // Value-initialised, and filled only when a rastgele callback is given; written as 16 hex
    // digits into the custom properties.
    std::array<std::uint8_t, 8> kimlik{};
    if (s_.rastgele) s_.rastgele(kimlik);
    std::string ozel;
    {
        XmlYazici x(ozel);
        x.bildirim();
        x.ac("Properties");
        x.nitelik("xmlns", std::string_view("http://schemas.openxmlformats.org/officeDocument/"
                                            "2006/custom-properties"));
        x.nitelik("xmlns:vt", std::string_view("http://schemas.openxmlformats.org/officeDocument/"
                                               "2006/docPropsVTypes"));
        const auto ozellik = [&](std::int64_t pid, std::string_view ad, const std::string& deger) {
            x.ac("property");
            x.nitelik("fmtid", std::string_view("{D5CDD505-2E9C-101B-9397-08002B2CF9AE}"));
            x.nitelik("pid", pid);
            x.nitelik("name", ad);
            x.oge("vt:lpwstr", deger);
            x.kapat();
        };
        ozellik(2, "OrnivoUretici", "Dengemat");
        ozellik(3, "OrnivoSurum", "1.0");
        ozellik(4, "OrnivoKimlik", onaltilik(kimlik));
        x.kapat();
    }
    if (auto y = ekle("docProps/custom.xml", ozel); !y) return y.hata();
    // Finishes the archive. The summary reports the bytes written and the number of parts.
    if (auto y = zip_.bitir(); !y) return y.hata();
    return PaketOzeti{zip_.yazilanBayt(), zip_.parcaSayisi()};
}

} // namespace

// Cancellation error. vazgecildiMi recognises it by comparing both texts.
Hata vazgecildi() {
    return Hata{"Vazgeçildi", "Cancelled", ""};
}

bool vazgecildiMi(const Hata& hata) {
    return hata.tr == "Vazgeçildi" && hata.en == "Cancelled";
}

// Checks the whole input before writing. Table and sheet name rules, case-folded duplicates,
// column and row limits, cell text length, measure and column clashes, the dashboard name, cell
// addresses, measures and filter fields, and overlapping dashboard cells are all checked. The
// first problem found is returned.
Durum kitapDenetle(const KitapGirdisi& k) {
    std::set<std::string> tabloAdlari;
    for (const ModelTablosu& t : k.tablolar) {
        if (!tabloAdiGecerli(t.ad))
            return ikiDilli("Excel tablo adı geçersiz (harfle başlamalı, boşluk/özel karakter "
                            "olmamalı)",
                            "invalid Excel table name (must start with a letter, no spaces or "
                            "special characters)",
                            t.ad);
        if (!sayfaAdiGecerli(t.ad))
            return ikiDilli("sayfa adı olamaz (≤31 karakter, [ ] : * ? / \\ yok)",
                            "cannot be a sheet name (max 31 chars, no [ ] : * ? / \\)", t.ad);
        // Duplicates are found after Turkish folding, so "Satış" and "satış" clash.
        if (!tabloAdlari.insert(katla(t.ad)).second)
            return ikiDilli("aynı adlı iki tablo", "duplicate table name", t.ad);
        if (t.sutunlar.empty())
            return ikiDilli("tablonun sütunu yok", "table has no columns", t.ad);
        if (t.sutunlar.size() > kEnCokSutun)
            return ikiDilli("Excel bir sayfada en çok 16.384 sütun taşır",
                            "Excel holds at most 16,384 columns on a sheet", t.ad);
        // + 1 for the header row: 1,048,575 data rows fit, 1,048,576 do not.
        if (t.satirlar.size() + 1 > kEnCokSatir)
            return ikiDilli("Excel bir sayfada en çok 1.048.576 satır taşır",
                            "Excel holds at most 1,048,576 rows on a sheet", t.ad);
        std::set<std::string> sutunlar;
        for (const ModelSutunu& s : t.sutunlar) {
            if (!sutunlar.insert(katla(s.ad)).second)
                return ikiDilli(t.ad + " tablosunda aynı adlı iki sütun",
                                "duplicate column in table " + t.ad, s.ad);
            if (karakterSayisi(s.ad) > kHucreKarakteri)
                return ikiDilli("Excel bir hücrede en çok 32.767 karakter taşır",
                                "Excel holds at most 32,767 characters in a cell", t.ad);
        }
        // Sheet row r + 2 is reported, since the header is row 1. The byte size is checked first
        // because UTF-8 bytes are never fewer than UTF-16 units, so text within the limit in bytes
        // needs no counting.
        for (std::size_t r = 0; r < t.satirlar.size(); ++r)
            for (const ModelHucresi& h : t.satirlar[r])
                if (const auto* m = std::get_if<std::string>(&h);
                    m != nullptr && m->size() > kHucreKarakteri &&
                    karakterSayisi(*m) > kHucreKarakteri)
                    return ikiDilli("Excel bir hücrede en çok 32.767 karakter taşır",
                                    "Excel holds at most 32,767 characters in a cell",
                                    t.ad + " " + std::to_string(r + 2));
    }
    for (const KitapOlcusu& o : k.olculer) {
        const ModelTablosu* t = tabloBul(k, o.tablo);
        // A measure whose table is not found is not checked here.
        if (t == nullptr) continue;
        for (const ModelSutunu& s : t->sutunlar)
            if (katla(s.ad) == katla(o.ad))
                return ikiDilli("ölçü adı sütun adıyla aynı olamaz (Power Pivot kuralı)",
                                "measure name cannot equal a column name (Power Pivot rule)",
                                o.tablo + "[" + o.ad + "]");
    }
    // The dashboard name matters only when a dashboard sheet will be written.
    if (panoVar(k) && tabloAdlari.contains(katla(k.panoAdi)))
        return ikiDilli("pano sayfa adı bir tabloyla çakışıyor",
                        "dashboard sheet name clashes with a table", k.panoAdi);
    // Positions are (row, 0-based column) pairs, matching what adresOku returns.
    std::set<std::pair<int, std::size_t>> dolu = {{1, 0}}; // A1 holds the dashboard's name
    for (const PanoHucresi& h : k.hucreler) {
        const std::optional<Adres> a = adresOku(h.hucre);
        if (!a) return ikiDilli("hücre adresi geçersiz", "invalid cell address", h.hucre);
        if (h.olcu) {
            if (olcuBul(k, *h.olcu) == nullptr)
                return ikiDilli("ölçü yok", "measure not found", *h.olcu);
            for (const auto& [tablo, sutun, deger] : h.filtreler) {
                const ModelTablosu* t = tabloBul(k, tablo);
                if (t == nullptr || sutunBul(*t, sutun) == nullptr)
                    return Hata{"CUBEVALUE süzgeci: alan yok",
                                "field not found " + tablo + "[" + sutun + "]", ""};
            }
        }
        // An empty cell takes no position, so it may share one with another cell, including A1.
        const bool bos = !h.olcu && !h.formul && std::holds_alternative<std::monostate>(h.deger);
        if (!bos && !dolu.insert({a->satir, a->sutun}).second)
            return ikiDilli("hücre bir pivotla çakışıyor", "cell overlaps a pivot", h.hucre);
        if (const auto* m = std::get_if<std::string>(&h.deger);
            m != nullptr && karakterSayisi(*m) > kHucreKarakteri)
            return ikiDilli("Excel bir hücrede en çok 32.767 karakter taşır",
                            "Excel holds at most 32,767 characters in a cell", h.hucre);
    }
    return basarili();
}

// Entry point: validates and writes the whole package to cikti, returning its size and part count
// or the first error.
Sonuc<PaketOzeti> paketYaz(const KitapGirdisi& kitap, const PaketSecenekleri& s,
                           std::ostream& cikti) {
    Paketleyici p(kitap, s, cikti);
    return p.yaz();
}

} // namespace dengemat
