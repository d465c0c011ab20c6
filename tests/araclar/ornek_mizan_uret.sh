#!/usr/bin/env bash
# Writes the LibreOffice-made workbook fixtures in tests/formats/veri: one
# small trial balance saved as xlsx, xls, ods and four text variants (Turkish
# and English number style, windows-1254, UTF-16 "Unicode Text"), a workbook
# of cell kinds for the xls reader, a copy of it marked as encrypted, and
# workbooks of formula cells (one in the mini stream, one whose FAT needs a
# DIFAT sector).
# Needs soffice (libreoffice-calc-nogui) and python3; run it again after
# changing the data here. The files are committed, so tests never need it.
set -euo pipefail
hedef="$(cd "$(dirname "$0")/../formats/veri" && pwd)"
is="$(mktemp -d)"
trap 'rm -rf "$is"' EXIT

# A flat ods source. Arguments: output file, locale of the amount formats,
# locale of the code format ("tr-TR" or "en-US"). 120.10 is the number 120.1
# under "0.00"; 102.01 is text.
kaynak() {
  python3 - "$@" <<'PY'
import sys
cikti, tutar_dili, kod_dili = sys.argv[1:4]
def dil(d):
    l, c = d.split("-")
    return f'number:language="{l}" number:country="{c}"'
satirlar = [
    (100, "n", "Kasa", 15250.75, 12000.00),
    ("102.01", "t", "Bankalar Ziraat Şubesi", 125000.40, 98765.15),
    (120.1, "k", "Alıcılar Yurt İçi", 48200.00, 30150.50),
    (136, "n", "Diğer Çeşitli Alacaklar", 1250.00, 1250.00),
    (153, "n", "Ticari Mallar", 60000.00, 0.00),
    (254, "n", "Taşıtlar", 350000.00, 0.00),
    (257, "n", "Birikmiş Amortismanlar", 0.00, 70000.00),
    (320, "n", "Satıcılar", 22500.00, 41275.60),
    (360, "n", "Ödenecek Vergi ve Fonlar", 3100.00, 4912.35),
    (500, "n", "Sermaye", 0.00, 340000.50),
    (600, "n", "Yurt İçi Satışlar", 0.00, 70312.50),
    (620, "n", "Satılan Mamüller Maliyeti", 41000.00, 0.00),
    (770, "n", "Genel Yönetim Giderleri", 2365.45, 0.00),
]
def metin(s):
    return f'<table:table-cell office:value-type="string"><text:p>{s}</text:p></table:table-cell>'
def sayi(v, stil=None):
    s = f' table:style-name="{stil}"' if stil else ""
    return f'<table:table-cell{s} office:value-type="float" office:value="{v!r}"/>'
govde = ["<table:table-row>" + "".join(metin(b) for b in
         ["Hesap Kodu", "Hesap Adı", "Borç", "Alacak", "Borç Bakiye", "Alacak Bakiye"]) + "</table:table-row>"]
for kod, tur, ad, borc, alacak in satirlar:
    fark = round(borc - alacak, 2)
    kod_hucresi = metin(kod) if tur == "t" else sayi(kod, "ck" if tur == "k" else None)
    govde.append("<table:table-row>" + kod_hucresi + metin(ad) +
                 "".join(sayi(v, "ct") for v in (borc, alacak, max(fark, 0.0), max(-fark, 0.0))) +
                 "</table:table-row>")
open(cikti, "w", encoding="utf-8").write(f'''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
<number:number-style style:name="Nk" {dil(kod_dili)}><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1"/></number:number-style>
<number:number-style style:name="Nt" {dil(tutar_dili)}><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1" number:grouping="true"/></number:number-style>
<style:style style:name="ck" style:family="table-cell" style:data-style-name="Nk"/>
<style:style style:name="ct" style:family="table-cell" style:data-style-name="Nt"/>
</office:automatic-styles>
<office:body><office:spreadsheet><table:table table:name="Mizan">
{chr(10).join(govde)}
</table:table></office:spreadsheet></office:body></office:document>
''')
PY
}

# Converts a source; a private profile keeps the user's own out of it.
donustur() { # source, target type and filter, output folder
  soffice -env:UserInstallation="file://$is/profil" --headless \
    --convert-to "$2" --outdir "$3" "$1" >/dev/null 2>&1
}

kaynak "$is/ayni_mizan.fods" tr-TR tr-TR
for tur in xlsx xls ods; do donustur "$is/ayni_mizan.fods" "$tur" "$is"; done

# Text exports save each cell as shown. The code keeps a '.' there, as an
# accounting program writes it, so its format is English in every source.
mkdir -p "$is/tr" "$is/en" "$is/1254" "$is/utf16"
kaynak "$is/tr/ayni_mizan_tr.fods" tr-TR en-US
kaynak "$is/en/ayni_mizan_en.fods" en-US en-US
cp "$is/tr/ayni_mizan_tr.fods" "$is/1254/ayni_mizan_1254.fods"
cp "$is/tr/ayni_mizan_tr.fods" "$is/utf16/ayni_mizan_utf16.fods"
# Filter options: delimiter, quote, character set (76 UTF-8, 36 windows-1254,
# 65535 UTF-16 LE with byte-order mark), first line.
csv='Text - txt - csv (StarCalc)'
donustur "$is/tr/ayni_mizan_tr.fods" "csv:$csv:59,34,76,1" "$is"
donustur "$is/en/ayni_mizan_en.fods" "csv:$csv:44,34,76,1" "$is"
donustur "$is/1254/ayni_mizan_1254.fods" "csv:$csv:59,34,36,1" "$is"
donustur "$is/utf16/ayni_mizan_utf16.fods" "txt:$csv:9,34,65535,1" "$is"

# Cell kinds for the xls reader, two sheets.
cat >"$is/xls_turleri.fods" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
<number:date-style style:name="Ng"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/></number:date-style>
<number:date-style style:name="Ngs"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/><number:text> </number:text><number:hours number:style="long"/><number:text>:</number:text><number:minutes number:style="long"/></number:date-style>
<number:time-style style:name="Ns"><number:hours number:style="long"/><number:text>:</number:text><number:minutes number:style="long"/><number:text>:</number:text><number:seconds number:style="long"/></number:time-style>
<style:style style:name="cg" style:family="table-cell" style:data-style-name="Ng"/>
<style:style style:name="cgs" style:family="table-cell" style:data-style-name="Ngs"/>
<style:style style:name="cs" style:family="table-cell" style:data-style-name="Ns"/>
</office:automatic-styles>
<office:body><office:spreadsheet>
<table:table table:name="Türler">
<table:table-row><table:table-cell office:value-type="float" office:value="42"/><table:table-cell office:value-type="float" office:value="-1234.5"/><table:table-cell/><table:table-cell office:value-type="string"><text:p>Çağrı Işık</text:p></table:table-cell></table:table-row>
<table:table-row/>
<table:table-row><table:table-cell table:style-name="cg" office:value-type="date" office:date-value="2024-01-31"/><table:table-cell table:style-name="cgs" office:value-type="date" office:date-value="2024-01-31T18:00:00"/><table:table-cell table:style-name="cs" office:value-type="time" office:time-value="PT06H00M00S"/><table:table-cell table:style-name="cg" office:value-type="date" office:date-value="1900-03-01"/></table:table-row>
</table:table>
<table:table table:name="İkinci"><table:table-row><table:table-cell office:value-type="string"><text:p>son</text:p></table:table-cell></table:table-row></table:table>
</office:spreadsheet></office:body></office:document>
XML
donustur "$is/xls_turleri.fods" xls "$is"

# Formula cells for the xls reader, whose cached results FreeXL skips: sums,
# text, a boolean, an error, an empty text, a reference to the other sheet,
# a row holding only formulas, and texts long enough to need CONTINUE
# records (8-bit and 16-bit characters).
cat >"$is/xls_formulleri.fods" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet>
<table:table table:name="Mizan">
<table:table-row><table:table-cell office:value-type="string"><text:p>Kod</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Ad</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Borç</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Alacak</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Bakiye</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="float" office:value="100"/><table:table-cell office:value-type="string"><text:p>Kasa</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="15250.75"/><table:table-cell office:value-type="float" office:value="12000"/><table:table-cell table:formula="of:=[.C2]-[.D2]" office:value-type="float" office:value="0"/></table:table-row>
<table:table-row><table:table-cell table:formula="of:=[.A2]&amp;&quot;x&quot;" office:value-type="string"><text:p/></table:table-cell><table:table-cell table:formula="of:=[.C2]&gt;[.D2]" office:value-type="boolean" office:boolean-value="false"/><table:table-cell table:formula="of:=1/0" office:value-type="float" office:value="0"/><table:table-cell table:formula="of:=&quot;&quot;" office:value-type="string"><text:p/></table:table-cell><table:table-cell table:formula="of:=['Diğer'.A1]*2" office:value-type="float" office:value="0"/></table:table-row>
<table:table-row/>
<table:table-row><table:table-cell table:formula="of:=REPT(&quot;ab&quot;;5000)" office:value-type="string"><text:p/></table:table-cell><table:table-cell table:formula="of:=REPT(&quot;ş&quot;;5000)" office:value-type="string"><text:p/></table:table-cell><table:table-cell table:formula="of:=SUM([.C2:.D2])" office:value-type="float" office:value="0"/></table:table-row>
</table:table>
<table:table table:name="Diğer"><table:table-row><table:table-cell office:value-type="float" office:value="21.5"/><table:table-cell table:formula="of:=[.A1]/4" office:value-type="float" office:value="0"/></table:table-row></table:table>
</office:spreadsheet></office:body></office:document>
XML
donustur "$is/xls_formulleri.fods" xls "$is"

# A small trial balance whose balances are formulas: its workbook stream is
# under 4096 bytes, so it lives in the container's mini stream.
cat >"$is/xls_formul_kucuk.fods" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet><table:table table:name="Mizan">
<table:table-row><table:table-cell office:value-type="float" office:value="100"/><table:table-cell office:value-type="float" office:value="500.25"/><table:table-cell office:value-type="float" office:value="100"/><table:table-cell table:formula="of:=[.B1]-[.C1]" office:value-type="float" office:value="0"/></table:table-row>
<table:table-row><table:table-cell office:value-type="float" office:value="320"/><table:table-cell office:value-type="float" office:value="10"/><table:table-cell office:value-type="float" office:value="60.5"/><table:table-cell table:formula="of:=[.B2]-[.C2]" office:value-type="float" office:value="0"/></table:table-row>
</table:table></office:spreadsheet></office:body></office:document>
XML
donustur "$is/xls_formul_kucuk.fods" xls "$is"

# xls_formulleri.xls with its FAT moved to 110 new sectors, one more than
# the header lists, so the last is found through a DIFAT sector. The other
# sectors keep their numbers.
python3 - "$is/xls_formulleri.xls" "$is/xls_difat.xls" <<'PY'
import struct, sys
veri = open(sys.argv[1], "rb").read()
assert struct.unpack_from("<H", veri, 0x1E)[0] == 9, "512-byte sectors expected"
sayi = (len(veri) - 512) // 512
eski = [s for s in struct.unpack_from("<109I", veri, 0x4C) if s < 0xFFFFFFFA]
fat = []
for s in eski:
    fat += struct.unpack_from("<128I", veri, 512 + s * 512)
fat = fat[:sayi]
fat += [0xFFFFFFFF] * (sayi - len(fat))
for s in eski:
    fat[s] = 0xFFFFFFFF
yeni = list(range(sayi, sayi + 110))
difat = sayi + 110
fat += [0xFFFFFFFD] * 110 + [0xFFFFFFFC]
fat += [0xFFFFFFFF] * (110 * 128 - len(fat))
baslik = bytearray(veri[:512])
struct.pack_into("<I", baslik, 0x2C, 110)
struct.pack_into("<II", baslik, 0x44, difat, 1)
struct.pack_into("<109I", baslik, 0x4C, *yeni[:109])
difat_sektoru = struct.pack("<127I", yeni[109], *[0xFFFFFFFF] * 126) + struct.pack("<I", 0xFFFFFFFE)
cikti = bytes(baslik) + veri[512:512 + sayi * 512] + struct.pack(f"<{110 * 128}I", *fat) + difat_sektoru
open(sys.argv[2], "wb").write(cikti)
PY

# The same workbook marked as encrypted: a FILEPASS record (XOR
# obfuscation) in place of the WRITEACCESS record, padded to its length by a
# record nobody reads, so no offset moves.
python3 - "$is/xls_turleri.xls" "$is/xls_sifreli.xls" <<'PY'
import struct, sys
veri = bytearray(open(sys.argv[1], "rb").read())
yer = veri.find(b"\x5c\x00\x70\x00")  # WRITEACCESS, 112 bytes
assert yer > 0, "WRITEACCESS record not found"
filepass = struct.pack("<HHHHH", 0x002F, 6, 0, 0x1234, 0x5678)
dolgu = 116 - len(filepass)
veri[yer:yer + 116] = filepass + struct.pack("<HH", 0x1FFF, dolgu - 4) + bytes(dolgu - 4)
open(sys.argv[2], "wb").write(veri)
PY

cp "$is"/ayni_mizan.{xlsx,xls,ods} "$is"/ayni_mizan_{tr,en,1254}.csv "$is"/ayni_mizan_utf16.txt \
  "$is"/xls_turleri.xls "$is"/xls_sifreli.xls "$is"/xls_formulleri.xls \
  "$is"/xls_formul_kucuk.xls "$is"/xls_difat.xls "$hedef/"
ls -l "$hedef"
