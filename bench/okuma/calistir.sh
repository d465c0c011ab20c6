#!/usr/bin/env bash
# Reads one generated 100,000-row trial balance with our reader and, in the
# same run, with SheetJS, openpyxl (read-only) and readxl; prints time and
# peak memory of each and our ratios. Two views:
#  - whole processes, as a user meets them: `dengemat mizan-oku FILE` (with
#    and without --json) against the other tools' scripts, start-up included,
#    and the floor they all stand on (read the file, inflate the sheet XML);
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
# they meet the same machine.
xlsx="$gecici/mizan.xlsx"
kaydet surec_dengemat "$("$olc" -n "$tekrar" -- "$dengemat" mizan-oku "$xlsx")"
kaydet surec_dengemat_json "$("$olc" -n "$tekrar" -- "$dengemat" mizan-oku "$xlsx" --json)"
kaydet surec_sheetjs "$("$olc" -n "$tekrar" -- node "$kok/bench/okuma/sheetjs_oku.mjs" "$xlsx")"
kaydet surec_openpyxl "$("$olc" -n "$tekrar" -- "$py" "$kok/bench/okuma/openpyxl_oku.py" "$xlsx")"
kaydet surec_readxl "$("$olc" -n "$tekrar" -- Rscript "$kok/bench/okuma/readxl_oku.R" "$xlsx")"
kaydet surec_taban "$("$olc" -n "$tekrar" -- "$derleme/bench/bench_ham_acma" "$xlsx")"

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

print(f"\nBütün süreç / whole process, xlsx, ortanca / median of {tekrar}")
surecler = [
    ("surec_dengemat", "dengemat mizan-oku"),
    ("surec_dengemat_json", "dengemat mizan-oku --json"),
    ("surec_sheetjs", "SheetJS (node, read + sheet_to_json)"),
    ("surec_openpyxl", "openpyxl read-only"),
    ("surec_readxl", "readxl (R)"),
    ("surec_taban", "taban / floor: read + zlib inflate"),
]
print(f"{'program':40} {'süre ms':>10} {'CPU ms':>10} {'tepe bellek MiB':>16}")
for anahtar, ad in surecler:
    v = s[anahtar]
    print(f"{ad:40} {v['ms']:10.1f} {v['cpuMs']:10.1f} {v['maxRssKB'] / 1024:16.1f}")
def kat(o, biz):
    return f"{s[o]['ms'] / s[biz]['ms']:.1f}x süre / time, {s[o]['maxRssKB'] / s[biz]['maxRssKB']:.1f}x bellek / memory"
for biz, ad in (("surec_dengemat", "mizan-oku"), ("surec_dengemat_json", "mizan-oku --json")):
    print(f"SheetJS / dengemat {ad}: {kat('surec_sheetjs', biz)}")
    print(f"readxl / dengemat {ad}: {kat('surec_readxl', biz)}")
    print(f"openpyxl / dengemat {ad}: {kat('surec_openpyxl', biz)}")
for biz, ad in (("surec_dengemat", "mizan-oku"), ("surec_dengemat_json", "mizan-oku --json")):
    print(f"dengemat {ad} / taban (floor): {s[biz]['ms'] / s['surec_taban']['ms']:.1f}x")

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
