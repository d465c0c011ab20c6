#!/usr/bin/env bash
# `dengemat dax` end to end: a model file, a value, a table, the answers of a
# failing text (exit 1), a spent time limit, and refused models (exit 2).
set -euo pipefail
program="$1"
klasor=$(mktemp -d)
trap 'rm -rf "$klasor"' EXIT
cat >"$klasor/model.json" <<'JSON'
{"tables": [
  {"name": "Hareket", "columns": ["Kod", "Tutar", "Onayli"],
   "rows": [["100", 10.5, true], ["120", 40, false], ["320", -160, true], ["100", null, true]]},
  {"name": "Hesap", "columns": ["Kod", "Sınıf"],
   "rows": [["100", "1"], ["120", "1"], ["320", "3"]]}],
 "relationships": [{"fromTable": "Hareket", "fromColumn": "Kod", "toTable": "Hesap",
                    "toColumn": "Kod", "crossFilter": "single"}],
 "measures": [{"name": "Toplam", "dax": "SUM(Hareket[Tutar])"},
              {"name": "Bozuk", "dax": "SUM(Hareket[Tutar]"}]}
JSON
hata=0
bekle() { # expected output, expected exit code, arguments...
  local beklenen="$1" kod="$2"; shift 2
  local cikti rc=0
  cikti=$("$program" dax --model "$klasor/model.json" "$@" 2>&1) || rc=$?
  if [[ "$cikti" != "$beklenen" || "$rc" != "$kod" ]]; then
    echo "FAIL: dax $*"; echo "  got ($rc): $cikti"; echo "  want ($kod): $beklenen"; hata=1
  fi
}
bekle '{"value":-109.5}' 0 --ifade '[Toplam]' --json
bekle '-109.5' 0 --ifade '[Toplam]'
bekle '{"value":null}' 0 --ifade 'CALCULATE([Toplam], Hesap[Sınıf] = "9")' --json
bekle '{"value":"1 / 3"}' 0 --ifade 'COUNTROWS(Hesap) - 2 & " / " & DISTINCTCOUNT(Hareket[Kod])' --json
bekle '{"columns":["Sınıf","T","N"],"rows":[["1",50.5,3],["3",-160,1]]}' 0 \
  --sorgu 'SUMMARIZECOLUMNS(Hesap[Sınıf], "T", [Toplam], "N", COUNTROWS(Hareket))' --json
bekle $'Kod\tTutar\tOnayli\n100\t10.5\tTRUE\n100\t\tTRUE' 0 --sorgu 'FILTER(Hareket, Hareket[Kod] = "100")'
bekle '{"error":"DAX: ifade sonunda beklenmeyen \")\""}' 1 --ifade '1)' --json
bekle 'DAX: ifade sonunda beklenmeyen ")"' 1 --ifade '1)'
bekle '{"error":"DAX: ifade tablo döndürmedi (skaler sonuç için evalDax kullanın)"}' 1 --sorgu '1' --json
bekle '{"error":"DAX: \")\" bekleniyordu, \"son\" bulundu"}' 1 --ifade '[Bozuk]' --json
bekle '{"error":"DAX: hesaplama süresi doldu"}' 1 \
  --ifade 'COUNTROWS(FILTER(GENERATESERIES(1, 100000), [Value] > 0))' --sure 0.000001 --json

# Refused models and options: one bilingual line, exit 2.
reddet() { # expected message start, model text, arguments...
  local beklenen="$1"; shift
  printf '%s' "$1" >"$klasor/kotu.json"; shift
  local cikti rc=0
  cikti=$("$program" dax --model "$klasor/kotu.json" "$@" 2>&1) || rc=$?
  if [[ "$cikti" != "$beklenen"* || "$rc" != 2 ]]; then
    echo "FAIL: model $(cat "$klasor/kotu.json")"; echo "  got ($rc): $cikti"; hata=1
  fi
}
reddet 'DAX modeli kurulamadı / DAX model could not be built: DAX: "A" tablosunun 1. satırı 2 değer' \
  '{"tables":[{"name":"A","columns":["x"],"rows":[[1,2]]}]}' --ifade 1
reddet 'DAX modeli okunamadı / DAX model could not be read: tables[0].rows[0]: null, sayı' \
  '{"tables":[{"name":"A","columns":["x"],"rows":[[{}]]}]}' --ifade 1
reddet 'DAX modeli okunamadı / DAX model could not be read: relationships[0].crossFilter' \
  '{"relationships":[{"fromTable":"A","fromColumn":"x","toTable":"B","toColumn":"y","crossFilter":"x"}]}' --ifade 1
reddet 'Dosya JSON olarak okunamadı / File is not valid JSON' '{"tables": [' --ifade 1
reddet 'Belge çok derin / Document is nested too deeply' "$(printf '%0.s[' {1..100})" --ifade 1
reddet '--ifade ya da --sorgu verilmeli' '{}'
reddet 'Süre pozitif bir sayı olmalı' '{}' --ifade 1 --sure -1
rc=0; "$program" dax --model "$klasor/yok.json" --ifade 1 2>/dev/null || rc=$?
[[ "$rc" == 2 ]] || { echo "FAIL: missing model file gave $rc"; hata=1; }
[[ "$hata" == 0 ]] && echo "dax verb ok"
exit "$hata"
