#!/usr/bin/env bash
# The workbook from the command line, judged by outside tools: openpyxl reads
# back sheets, tables, panes, formats, dashboard texts, formulas and the
# cached key figures of a trial balance worked out by hand; xmllint checks
# every part; a hostile company name stays text; a refused workbook leaves
# no file.
set -euo pipefail
program="$1"
py=/usr/bin/python3
[[ -x "$py" ]] || py=python3
klasor=$(mktemp -d)
trap 'rm -rf "$klasor"' EXIT
cat >"$klasor/2025-12.csv" <<'CSV'
Hesap Kodu;Hesap Adı;Borç;Alacak
100;Kasa;1000;0
120;Alıcılar;500;0
153;Ticari Mallar;200;0
320;Satıcılar;0;300
500;Sermaye;0;1000
600;Yurt İçi Satışlar;0;1200
621;SMM;700;0
632;Genel Yönetim;100;0
CSV
sed -e 's/;1000;0$/;1100;0/' -e 's/;0;1000$/;0;1100/' "$klasor/2025-12.csv" >"$klasor/2026-06.csv"
hata=0
bekle() {
  if [[ "$2" != "$3" ]]; then
    echo "FAIL $1: expected [$2], got [$3]" >&2
    hata=1
  fi
}

mkdir "$klasor/cikti"
json=$("$program" excel "$klasor/2025-12.csv" --cikti "$klasor/cikti" --firma-adi 'Ay & Yıldız <Ltd>' --json 2>/dev/null)
dosya="$klasor/cikti/Ay & Yıldız  Ltd_FinansalAnaliz_2025-12.xlsx"
bekle "json" "$dosya 3 2 60" \
  "$(echo "$json" | "$py" -c 'import json,sys; d=json.load(sys.stdin); print(d["dosya"], d["tablolar"], d["iliskiler"], d["olculer"])')"

bekle "openpyxl reads the workbook" "ok" "$("$py" - "$dosya" <<'PY'
import sys, openpyxl
f = sys.argv[1]
v = openpyxl.load_workbook(f, data_only=True)
w = openpyxl.load_workbook(f)
assert v.sheetnames == ["Pano", "Mizan", "Hesap", "Donem"], v.sheetnames
p = v["Pano"]
assert p["A2"].value == "Ay & Yıldız <Ltd> — Finansal analiz", p["A2"].value
beklenen = [1700, 1400, 1200, 400, 5.666667, 0.214286, 0.285714, 99.940476]
bulunan = [round(p.cell(7, c).value, 6) for c in range(1, 9)]
assert bulunan == beklenen, bulunan
assert w["Pano"]["A7"].value == '=CUBEVALUE("ThisWorkbookDataModel","[Measures].[Toplam Aktif]","[Donem].[Dönem].&[2025/12]")', w["Pano"]["A7"].value
assert w["Pano"]["G7"].number_format == "0.00%"
assert p["A16"].value == "NET SATIŞLAR" and p["B16"].value == 1200
m = w["Mizan"]
assert m.freeze_panes == "A2", m.freeze_panes
assert list(m.tables.items()) == [("Mizan", "A1:I10")], list(m.tables.items())
assert [c.value for c in m[1]][:3] == ["Dönem", "Hesap Kodu", "Alt Hesap Kodu"], [c.value for c in m[1]]
d = w["Donem"]
assert str(d["B2"].value).startswith("2025-12-31") and d["B2"].number_format == "dd\\.mm\\.yyyy"
print("ok")
PY
)"

mkdir "$klasor/parcalar"
(cd "$klasor/parcalar" && "$py" -c 'import sys,zipfile; zipfile.ZipFile(sys.argv[1]).extractall()' "$dosya")
kotu=0
while IFS= read -r -d '' parca; do
  xmllint --noout "$parca" 2>/dev/null || { echo "not XML: $parca" >&2; kotu=1; }
done < <(find "$klasor/parcalar" -type f -print0)
bekle "every part is XML" 0 "$kotu"

# Two periods in English: the statement blocks compare them.
"$program" excel "$klasor/2025-12.csv" "$klasor/2026-06.csv" --dil en --cikti "$klasor/iki.xlsx" >/dev/null 2>&1
bekle "two periods" "ok" "$("$py" - "$klasor/iki.xlsx" <<'PY'
import sys, openpyxl
w = openpyxl.load_workbook(sys.argv[1])
p = w["Dashboard"]
assert p["A9"].value == "Prior: 2025/12", p["A9"].value
assert p["D14"].value == "Change" and p["D15"].value == "=N(B15)-N(C15)", (p["D14"].value, p["D15"].value)
assert p["E15"].value == '=IF(N(C15)=0,"",(N(B15)-N(C15))/ABS(N(C15)))', p["E15"].value
assert p["G13"].value == "Balance sheet summary"
print("ok")
PY
)"

# A user table named like a cell refuses the workbook: exit 2, no file.
echo '{"ad": "AB12", "sutunlar": [{"ad": "Tutar", "tur": "sayi"}], "satirlar": [[1]]}' >"$klasor/ab12.json"
rc=0
mesaj=$("$program" excel "$klasor/2025-12.csv" --ek-tablo "$klasor/ab12.json" --cikti "$klasor/red.xlsx" 2>&1 >/dev/null) || rc=$?
bekle "bad table name exits 2" 2 "$rc"
bekle "bad table name message" "Excel tablo adı geçersiz (harfle başlamalı, boşluk/özel karakter olmamalı) / invalid Excel table name (must start with a letter, no spaces or special characters): AB12" "$(echo "$mesaj" | tail -1)"
bekle "no file left" "no" "$([[ -e "$klasor/red.xlsx" ]] && echo yes || echo no)"
[[ "$hata" == 0 ]] && echo "excel verb ok"
exit "$hata"
