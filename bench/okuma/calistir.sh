#!/usr/bin/env bash
# Reads one generated 100,000-row trial balance with our reader and, in the
# same run, with SheetJS, openpyxl (read-only) and readxl; prints time and
# peak memory of each and our ratios. Two views:
#  - whole processes, as a user meets them: `dengemat mizan-oku FILE` (with
#    and without --json) against the other tools' scripts, start-up included,
#    and the floor they all stand on (read the file, inflate the sheet XML),
#    on the xlsx with texts inline and on the one with shared strings;
#  - in process: from the bytes to rows of cells, for xlsx, xls and csv.
# Usage: bench/okuma/calistir.sh [ROWS]
# Needs a tree configured with -DDENGEMAT_BENCH=ON in build/ (or $DERLEME).
set -euo pipefail
kok="$(cd "$(dirname "$0")/../.." && pwd)"
derleme="${DERLEME:-$kok/build}"
adet="${1:-100000}"
tekrar="${TEKRAR:-3}"

"$kok/scripts/kur" --bench
cmake --build "$derleme" --target dengemat bench_okuma bench_olc bench_ham_acma >/dev/null

gecici="$(mktemp -d)"
trap 'rm -rf "$gecici"' EXIT
node "$kok/bench/okuma/uret.mjs" "$gecici" "$adet"

# Debian's python3 is the one apt put openpyxl into.
py=/usr/bin/python3
olc="$derleme/bench/bench_olc"
dengemat="$derleme/src/app/dengemat"
sonuclar="$gecici/sonuclar.tsv"
kaydet() { printf '%s\t%s\n' "$1" "$2" >>"$sonuclar"; }

# Whole processes, the median of $tekrar runs each, one after the other so
# they meet the same machine; for the xlsx with inline texts and for the one
# with shared strings.
surecler() {
  local etiket="$1" xlsx="$2"
  kaydet "surec_${etiket}_dengemat" "$("$olc" -n "$tekrar" -- "$dengemat" mizan-oku "$xlsx")"
  kaydet "surec_${etiket}_dengemat_json" \
    "$("$olc" -n "$tekrar" -- "$dengemat" mizan-oku "$xlsx" --json)"
  kaydet "surec_${etiket}_sheetjs" \
    "$("$olc" -n "$tekrar" -- node "$kok/bench/okuma/sheetjs_oku.mjs" "$xlsx")"
  kaydet "surec_${etiket}_openpyxl" \
    "$("$olc" -n "$tekrar" -- "$py" "$kok/bench/okuma/openpyxl_oku.py" "$xlsx")"
  kaydet "surec_${etiket}_readxl" \
    "$("$olc" -n "$tekrar" -- Rscript "$kok/bench/okuma/readxl_oku.R" "$xlsx")"
  kaydet "surec_${etiket}_taban" "$("$olc" -n "$tekrar" -- "$derleme/bench/bench_ham_acma" "$xlsx")"
}
surecler satir_ici "$gecici/mizan.xlsx"
surecler paylasimli "$gecici/mizan_paylasimli.xlsx"
xlsx="$gecici/mizan.xlsx"

# In process: the best of $tekrar runs, the figure least disturbed by the machine.
en_iyi() {
  local en=""
  for _ in $(seq "$tekrar"); do
    local cikti
    cikti="$("$@")"
    en="$("$py" -c 'import json,sys
a=json.loads(sys.argv[1]) if sys.argv[1] else None
b=json.loads(sys.argv[2])
print(json.dumps(b if a is None or b["ms"] < a["ms"] else a))' "$en" "$cikti")"
  done
  echo "$en"
}
for bicim in xlsx xls csv; do
  dosya="$gecici/mizan.$bicim"
  kaydet "dengemat_$bicim" "$(en_iyi "$derleme/bench/bench_okuma" "$dosya")"
  kaydet "dengemat_ice_aktarma_$bicim" "$(en_iyi "$derleme/bench/bench_okuma" "$dosya" --ice-aktarma)"
  kaydet "sheetjs_$bicim" "$(en_iyi node "$kok/bench/okuma/sheetjs_oku.mjs" "$dosya")"
done
kaydet openpyxl_xlsx "$(en_iyi "$py" "$kok/bench/okuma/openpyxl_oku.py" "$xlsx")"

"$py" - "$adet" "$sonuclar" "$gecici" "$tekrar" <<'PY'
import json, os, sys
adet, yol, klasor, tekrar = sys.argv[1:]
s = {}
for satir in open(yol, encoding="utf-8"):
    ad, deger = satir.rstrip("\n").split("\t", 1)
    s[ad] = json.loads(deger)
boyutlar = ", ".join(f"{d} {os.path.getsize(os.path.join(klasor, d)) / 1e6:.1f} MB" for d in sorted(os.listdir(klasor)) if d.startswith("mizan."))
print(f"{adet} satır / rows; {boyutlar}")

print(f"\nBütün süreç / whole process: ortanca / median and en iyi / best of {tekrar}")
surecler = [
    ("dengemat", "dengemat mizan-oku"),
    ("dengemat_json", "dengemat mizan-oku --json"),
    ("sheetjs", "SheetJS (node, read + sheet_to_json)"),
    ("openpyxl", "openpyxl read-only"),
    ("readxl", "readxl (R)"),
    ("taban", "taban / floor: read + zlib inflate"),
]
for etiket, dosya, aciklama in (
        ("satir_ici", "mizan.xlsx", "texts inline in the sheet"),
        ("paylasimli", "mizan_paylasimli.xlsx", "texts in the shared strings, as Excel writes them")):
    boyut = os.path.getsize(os.path.join(klasor, dosya)) / 1e6
    print(f"\n{dosya} ({boyut:.1f} MB; {aciklama})")
    print(f"{'program':40} {'süre ms':>10} {'en iyi ms':>10} {'CPU ms':>10} {'tepe bellek MiB':>16}")
    v = {ad: s[f"surec_{etiket}_{ad}"] for ad, _ in surecler}
    for ad, baslik in surecler:
        print(f"{baslik:40} {v[ad]['ms']:10.1f} {v[ad]['enIyiMs']:10.1f} {v[ad]['cpuMs']:10.1f} "
              f"{v[ad]['maxRssKB'] / 1024:16.1f}")
    # Medians first; the best runs, least disturbed by whatever else the
    # machine is doing, in brackets.
    def kat(pay, payda):
        return (f"{v[pay]['ms'] / v[payda]['ms']:.1f}x "
                f"({v[pay]['enIyiMs'] / v[payda]['enIyiMs']:.1f}x)")
    for biz, baslik in (("dengemat", "mizan-oku"), ("dengemat_json", "mizan-oku --json")):
        for o, oad in (("sheetjs", "SheetJS"), ("readxl", "readxl"), ("openpyxl", "openpyxl")):
            print(f"{oad} / dengemat {baslik}: {kat(o, biz)} süre / time, "
                  f"{v[o]['maxRssKB'] / v[biz]['maxRssKB']:.1f}x bellek / memory")
    for biz, baslik in (("dengemat", "mizan-oku"), ("dengemat_json", "mizan-oku --json")):
        print(f"dengemat {baslik} / taban (floor): {kat(biz, 'taban')}")

print("\nSüreç içinde / in process: bytes to rows (ice_aktarma: to trial-balance rows)")
print("(xls: 65,535 rows per sheet, so the rows span two sheets; ice_aktarma reads the chosen sheet only)")
print(f"{'okuyucu / reader':30} {'süre ms':>10} {'tepe bellek MB':>15} {'satır':>8}")
for ad in sorted(k for k in s if not k.startswith("surec_")):
    v = s[ad]
    print(f"{ad:30} {v['ms']:10.1f} {v['maxRssKB'] / 1024:15.1f} {v['satir']:8}")
def oran(biz, o):
    return (f"{s[o]['ms'] / s[biz]['ms']:.1f}x daha hızlı / faster, "
            f"{s[o]['maxRssKB'] / s[biz]['maxRssKB']:.1f}x daha az bellek / less memory")
for bicim in ("xlsx", "xls", "csv"):
    print(f"dengemat vs SheetJS ({bicim}): {oran('dengemat_' + bicim, 'sheetjs_' + bicim)}")
print(f"dengemat vs openpyxl read-only (xlsx): {oran('dengemat_xlsx', 'openpyxl_xlsx')}")
PY
