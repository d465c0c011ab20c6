#!/usr/bin/env bash
# The analysis model on the command line: `model`, `olcu` (with filters, per
# period), `dax` over period files and `dax-cevir`, on a trial balance whose
# figures are worked out by hand (current ratio 107,000 / 50,000 = 2.14).
set -euo pipefail
program="$1"
klasor=$(mktemp -d)
trap 'rm -rf "$klasor"' EXIT
cat >"$klasor/2025-12.csv" <<'CSV'
Hesap Kodu;Hesap Adı;Borç;Alacak
100;Kasa;5.000,00;0,00
102.01;Ziraat;20.000,00;0,00
102.02;Vadesiz;10.000,00;0,00
102.03;Döviz;5.000,00;0,00
110;Hisse Senetleri;2.000,00;0,00
120;Alıcılar;40.000,00;0,00
153;Ticari Mallar;25.000,00;0,00
255;Demirbaşlar;60.000,00;0,00
257;Birikmiş Amortismanlar;0,00;15.000,00
300;Banka Kredileri;0,00;20.000,00
320;Satıcılar;0,00;30.000,00
400;Banka Kredileri;0,00;10.000,00
500;Sermaye;0,00;50.000,00
570;Geçmiş Yıllar Kârları;0,00;8.000,00
600;Yurtiçi Satışlar;0,00;200.000,00
610;Satıştan İadeler;5.000,00;0,00
621;Satılan Ticari Mallar Maliyeti;120.000,00;0,00
632;Genel Yönetim Giderleri;30.000,00;0,00
660;Kısa Vadeli Borçlanma Giderleri;6.000,00;0,00
691;Dönem Kârı Vergi Karşılığı;4.000,00;0,00
770;Genel Yönetim Giderleri;1.000,00;0,00
CSV
dosya="$klasor/2025-12.csv"
hata=0
bekle() { # what, expected, actual
  if [[ "$3" != "$2" ]]; then echo "FAIL: $1"; echo "  got:  $3"; echo "  want: $2"; hata=1; fi
}
json() { python3 -c "import json,sys; d=json.load(sys.stdin); print($1)"; }

bekle "model tables" "Mizan 23 Hesap 21 Donem 1 60 ['Mizan', 'Hesap Kodu']" \
  "$("$program" model "$dosya" --json 2>/dev/null | json "' '.join(t['ad']+' '+str(len(t['satirlar'])) for t in d['tablolar']), len(d['olculer']), d['iliskiler'][0]['kaynak']")"
bekle "model in English" "TrialBalance Current Ratio" \
  "$("$program" model "$dosya" --dil en --json 2>/dev/null | json "d['tablolar'][0]['ad'], [o['ad'] for o in d['olculer'] if o['id']=='cariOran'][0]" | tr -d "(),'")"
bekle "olcu" '[{"ad": "Cari Oran", "deger": 2.14, "id": "cariOran"}, {"ad": "Net Satışlar", "deger": 195000, "id": "netSatis"}]' \
  "$("$program" olcu "$dosya" --olcu cariOran --olcu netSatis --json 2>/dev/null | json "json.dumps(d, ensure_ascii=False, sort_keys=True)")"
bekle "olcu with a filter" "107000 2.14" \
  "$("$program" olcu "$dosya" --olcu aktifTutar --olcu cariOran --suzgec 'Hesap[Sınıf]=1|9' --json 2>/dev/null | json "' '.join(str(o['deger']) for o in d)")"
bekle "olcu per period" "2025/12 34000" \
  "$("$program" olcu "$dosya" --olcu netKar --her-donem --json 2>/dev/null | json "' '.join(p['donem']+' '+str(p['olculer'][0]['deger']) for p in d)")"
bekle "olcu without periods" "None" \
  "$("$program" olcu --olcu cariOran --json | json "d[0]['deger']")"
bekle "dax over period files" '{"value":152000}' \
  "$("$program" dax "$dosya" --ifade '[Toplam Aktif]' --json 2>/dev/null)"
bekle "dax in English" '{"value":44000}' \
  "$("$program" dax "$dosya" --dil en --ifade '[Operating Profit]' --json 2>/dev/null)"
bekle "dax-cevir" 'CALCULATE([Net Satışlar], Donem[Dönem] = "2026/06")' \
  "$("$program" dax-cevir tr 'CALCULATE([Net Sales], Period[Period] = "2026/06")')"
cat >"$klasor/butce.json" <<'JSON'
{"ad": "Bütçe", "sutunlar": [{"ad": "Hesap Kodu", "tur": "metin"}, {"ad": "Tutar", "tur": "sayi"}],
 "satirlar": [["100", 6000], ["153", 20000], ["600", 210000]],
 "iliskiler": [{"kaynakSutun": "Hesap Kodu", "hedefTablo": "Hesap", "hedefSutun": "Hesap Kodu",
                "yon": "ekCok", "onayli": true}],
 "olculer": [{"ad": "Dönen Bütçe", "dax": "CALCULATE([Toplam Tutar], Hesap[Sınıf] = \"1\")",
              "bicim": "para", "otomatik": false}]}
JSON
bekle "user table" "236000 26000" \
  "$("$program" olcu "$dosya" --ek-tablo "$klasor/butce.json" --olcu 'ek:Bütçe:Toplam Tutar' --olcu 'ek:Bütçe:Dönen Bütçe' --json 2>/dev/null | json "' '.join(str(o['deger']) for o in d)")"
bekle "olcu-sina tries a measure" '{"basari":true,"mesaj":"Result: 30,000"}' \
  "$("$program" olcu-sina "$dosya" --dil en --ek-tablo "$klasor/butce.json" --tablo Bütçe --ad Fark --dax '[Dönen Bütçe] - [Hazır Değerler] + 44000' --json 2>/dev/null)"
rc=0; out=$("$program" olcu-sina "$dosya" --ek-tablo "$klasor/butce.json" --tablo Bütçe --ad Tutar --dax 1 2>/dev/null) || rc=$?
bekle "olcu-sina refuses a column's name, exit 1" "1 Hata: ölçü adı sütun adıyla aynı olamaz" "$rc ${out%% (Power*}"
rc=0; "$program" olcu "$dosya" --olcu yok >/dev/null 2>&1 || rc=$?
bekle "unknown measure exits 2" 2 "$rc"
rc=0; "$program" olcu "$dosya" --suzgec 'Hesap' >/dev/null 2>&1 || rc=$?
bekle "bad filter exits 2" 2 "$rc"
rc=0; "$program" dax --model x.json "$dosya" --ifade 1 >/dev/null 2>&1 || rc=$?
bekle "--model with files exits 2" 2 "$rc"
[[ "$hata" == 0 ]] && echo "model verbs ok"
exit "$hata"
