#!/usr/bin/env python3
# Writes the seed corpora of the fuzz targets (tests/fuzz/tohumlar, kept in
# the repository) from the fixtures in tests/formats/veri and
# tests/fixtures/import: each workbook as its archive and as the loose XML
# the targets wrap (xlsx: sheet, styles and shared strings joined by 0x01
# bytes; ods: content.xml), plus small tables with the repeats, merged
# ranges, row numbers and text runs the readers handle; company files as
# loose JSON and gzipped, JSON command bodies, and DAX texts. Run it again when a
# fixture changes: python3 tests/fuzz/tohum_yap.py tests/fuzz/tohumlar
import gzip
import json
import os
import sys
import zipfile

burada = os.path.dirname(os.path.abspath(__file__))
veri = os.path.join(burada, "..", "formats", "veri")
metinler = os.path.join(burada, "..", "fixtures", "import")
cikti = sys.argv[1]


def yaz(klasor, ad, baytlar):
    os.makedirs(os.path.join(cikti, klasor), exist_ok=True)
    with open(os.path.join(cikti, klasor, ad), "wb") as f:
        f.write(baytlar)


def oku(yol):
    with open(yol, "rb") as f:
        return f.read()


with zipfile.ZipFile(os.path.join(veri, "ayni_mizan.xlsx")) as z:
    yaz("xlsx", "arsiv.xlsx", oku(os.path.join(veri, "ayni_mizan.xlsx")))
    yaz("xlsx", "parcalar.xml", b"\x01".join(
        z.read(ad) for ad in ("xl/worksheets/sheet1.xml", "xl/styles.xml", "xl/sharedStrings.xml")))

with zipfile.ZipFile(os.path.join(veri, "ayni_mizan.ods")) as z:
    yaz("ods", "arsiv.ods", oku(os.path.join(veri, "ayni_mizan.ods")))
    yaz("ods", "content.xml", z.read("content.xml"))
bas = (b'<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
       b'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
       b'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>'
       b'<table:table table:name="S">')
son = b"</table:table></office:spreadsheet></office:body></office:document-content>"
yaz("ods", "tekrar.xml", bas +
    b'<table:table-header-rows><table:table-row table:number-rows-repeated="3">'
    b'<table:table-cell table:number-columns-repeated="4" office:value-type="float" office:value="120.1">'
    b'<text:p>120,10</text:p></table:table-cell><table:covered-table-cell/>'
    b'<table:table-cell table:number-columns-repeated="16000"/></table:table-row></table:table-header-rows>'
    b'<table:table-row table:number-rows-repeated="1048000"><table:table-cell/></table:table-row>' + son)
yaz("ods", "metin.xml", bas +
    b'<table:table-row><table:table-cell office:value-type="string"><text:p>a<text:s text:c="3"/>'
    b'<text:span>b<text:a>c</text:a></text:span><text:tab/><text:line-break/></text:p><text:p>d</text:p>'
    b'</table:table-cell><table:table-cell office:value-type="date" office:date-value="2024-01-31T18:00:00"/>'
    b'<table:table-cell office:value-type="time" office:time-value="PT06H00M00S"/>'
    b'<table:table-cell office:value-type="boolean" office:boolean-value="true"/></table:table-row>' + son)

for ad in ("ayni_mizan_tr.csv", "ayni_mizan_1254.csv", "ayni_mizan_utf16.txt"):
    yaz("metin", ad, oku(os.path.join(veri, ad)))
for ad in ("mizan_tirnakli.csv", "mizan_utf16le.txt"):
    yaz("metin", ad, oku(os.path.join(metinler, ad)))

yaz("xlsx", "birlesik.xml",
    b'<worksheet><sheetData><row r="2"><c r="A2" t="s"><v>0</v></c><c r="C2" t="str"><v>Tutar</v></c></row>'
    b'<row r="5"><c r="A5"><v>120.1</v></c><c r="C5" s="1"><f>SUM(A1:A4)</f></c><c r="D5"><f t="shared" si="0"/></c></row>'
    b'</sheetData><mergeCells><mergeCell ref="A2:A4"/><mergeCell ref="C2:D3"/></mergeCells></worksheet>'
    b'\x01<styleSheet><cellXfs><xf numFmtId="0"/><xf numFmtId="2"/></cellXfs></styleSheet>'
    b'\x01<sst><si><t>Hesap Kodu</t></si></sst>')
yaz("ods", "birlesik.xml", bas +
    b'<table:table-row><table:table-cell table:number-rows-spanned="2" table:number-columns-spanned="2" '
    b'office:value-type="string"><text:p>Kod</text:p></table:table-cell><table:covered-table-cell/></table:table-row>'
    b'<table:table-row table:number-rows-repeated="3"><table:covered-table-cell table:number-columns-repeated="2"/>'
    b'<table:table-cell office:value-type="float" office:value="5"/></table:table-row>' + son)

for ad in ("ayni_mizan.xls", "xls_formul_kucuk.xls", "xls_turleri.xls", "xls_formulleri.xls"):
    yaz("xls", ad, oku(os.path.join(veri, ad)))

# Company files: a whole document as the program writes it, with two periods,
# an extra table and a member of a newer version, loose and gzipped; the
# smallest document read; and refusals (a newer version, a wrong type).
def donem(kimlik, ad, bitis, ay, carpan):
    return {"id": kimlik, "ad": ad, "bitis": bitis, "ay": ay, "kaynak": "mizan.xlsx",
            "eklenme": "2026-07-01T09:00:00.000Z",
            "satirlar": [
                {"kod": "100", "ad": "Kasa", "borc": 250 * carpan, "alacak": 0, "bakiye": 250 * carpan},
                {"kod": "120.01", "ad": "Alıcı Ç", "borc": None, "alacak": 1.5, "bakiye": -1.5},
                {"kod": "600", "ad": "Yurt İçi Satışlar", "borc": 0, "alacak": 1e6, "bakiye": -1e6},
                {"kod": "620", "ad": "Satılan Mamuller Maliyeti", "borc": 4.2e5, "alacak": 0,
                 "bakiye": 4.2e5}]}


def firma(veri, **ek):
    belge = {"bicim": "dengemat", "surum": 1, "urun": "Dengemat", "kayit": "2026-12-15T10:00:00.000Z",
             "firma": {"ad": "Örnek A.Ş.", "vkn": "1234567890"}, "veri": veri}
    belge.update(ek)
    return json.dumps(belge, ensure_ascii=False).encode()


tam = firma({"donemler": [donem("d1", "2025/12", "2025-12-31", 12, 1),
                          donem("d2", "2026/06", "2026-06-30", 6, 2)],
             "aktif": "d2", "karsi": "d1", "amortismanHesaplari": ["770.01", "257"],
             "ekTablolar": [{"ad": "Kira", "satirlar": [[1, "a", None, True]]}],
             "yeniUye": {"ic": [1, 2, 3]}})
yaz("firma", "tam.json", tam)
yaz("firma", "tam.dengemat", gzip.compress(tam, mtime=0))
yaz("firma", "en_az.json", b'{"bicim":"dengemat","veri":{"donemler":[]}}')
yaz("firma", "yeni_surum.dengemat", gzip.compress(firma({"donemler": []}, surum=2), mtime=0))
yaz("firma", "yanlis_tur.json", firma({"donemler": [{"id": "d1", "ay": 6.5, "satirlar": [
    {"kod": "100", "bakiye": "on"}]}]}))

# Command bodies: arguments of the kinds the screens send, escapes, numbers
# at the edges of their types, and nesting at the reader's limit and past it.
govdeler = {
    "bos_nesne.json": b"{}",
    "firma.json": '{"ad":"Örnek A.Ş.","vkn":"1234567890","renk":"#3366cc"}'.encode(),
    "donem.json": json.dumps({"firma": "f1", "donem": donem("d1", "2026/06", "2026-06-30", 6, 1)},
                             ensure_ascii=False).encode(),
    "kacislar.json": rb'{"metin":"a\"b\\c\/\b\f\n\r\t\u011f\ud83d\ude00","":null}',
    "yalniz_vekil.json": rb'["\udc00"]',
    "sayilar.json": b'{"a":-0,"b":1e308,"c":-1.5E-7,"d":18446744073709551615,'
                    b'"e":-9223372036854775808,"f":[true,false,null]}',
    "derin64.json": b"[" * 64 + b"]" * 64,
    "derin65.json": b'{"a":' * 65 + b"1" + b"}" * 65,
    "bozuk.json": b'{"ad":"x",}',
}
for ad, govde in govdeler.items():
    yaz("komut", ad, govde)

# DAX texts: measures of the analysis model's kind, every token and comment
# form, VAR blocks, table constructors, window arguments, and nesting at the
# limit and one level past it.
daxlar = {
    "olcu.dax": "CALCULATE(SUM('Hesap Planı'[Bakiye]), Hesap[Sınıf] = \"1\", ALL(Dönem))",
    "var.dax": "VAR Gelir = [Net Satışlar]\nVAR Gider = -[SMM] -- yorum\n"
               "RETURN DIVIDE(Gelir - GİDER, gelir, BLANK())",
    "tablo.dax": "DATATABLE(\"Ad\", STRING, {{\"x\", 1}, {\"y\", 2}}) /* blok */",
    "pencere.dax": "INDEX(1, ORDERBY(T[c], desc blanks last), PARTITIONBY(T[d]), , KEEP)",
    "islecler.dax": "NOT 1 = 2 && -2^-2 <> 4 || \"a\" & \"b\" NOT IN {\"ab\"} // son\n",
    "degismez.dax": "[a]]b] + 'T''x'[c] + .5e-3 + 1E+2 + TRUE() + f(1,,) + \"\"\"\"",
    "derin256.dax": "(" * 128 + "- " * 128 + "1" + ")" * 128,
    "derin257.dax": "1" + "+1" * 257,
}
for ad, dax in daxlar.items():
    yaz("dax", ad, dax.encode())
