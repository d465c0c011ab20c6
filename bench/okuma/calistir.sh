#!/usr/bin/env bash
# Reads one generated 100,000-row trial balance with our reader and, in the
# same run, with SheetJS and openpyxl (read-only); prints time and peak
# memory of each and our ratios. Usage: bench/okuma/calistir.sh [ROWS]
# Needs a tree configured with -DDENGEMAT_BENCH=ON in build/ (or $DERLEME).
set -euo pipefail
kok="$(cd "$(dirname "$0")/../.." && pwd)"
derleme="${DERLEME:-$kok/build}"
adet="${1:-100000}"
tekrar="${TEKRAR:-3}"

"$kok/scripts/kur" --bench
cmake --build "$derleme" --target bench_okuma >/dev/null

gecici="$(mktemp -d)"
trap 'rm -rf "$gecici"' EXIT
node "$kok/bench/okuma/uret.mjs" "$gecici" "$adet"

# The best of $tekrar runs: the figure least disturbed by the machine.
en_iyi() {
  local en=""
  for _ in $(seq "$tekrar"); do
    local cikti
    cikti="$("$@")"
    en="$(/usr/bin/python3 -c 'import json,sys
a=json.loads(sys.argv[1]) if sys.argv[1] else None
b=json.loads(sys.argv[2])
print(json.dumps(b if a is None or b["ms"] < a["ms"] else a))' "$en" "$cikti")"
  done
  echo "$en"
}

# Debian's python3 is the one apt put openpyxl into.
py=/usr/bin/python3
sonuclar="$gecici/sonuclar.tsv"
kaydet() { printf '%s\t%s\n' "$1" "$2" >>"$sonuclar"; }
for bicim in xlsx xls csv; do
  dosya="$gecici/mizan.$bicim"
  kaydet "dengemat_$bicim" "$(en_iyi "$derleme/bench/bench_okuma" "$dosya")"
  kaydet "dengemat_ice_aktarma_$bicim" "$(en_iyi "$derleme/bench/bench_okuma" "$dosya" --ice-aktarma)"
  kaydet "sheetjs_$bicim" "$(en_iyi node "$kok/bench/okuma/sheetjs_oku.mjs" "$dosya")"
done
kaydet openpyxl_xlsx "$(en_iyi "$py" "$kok/bench/okuma/openpyxl_oku.py" "$gecici/mizan.xlsx")"

"$py" - "$adet" "$sonuclar" "$gecici" <<'PY'
import json, os, sys
adet, yol, klasor = sys.argv[1:]
s = {}
for satir in open(yol, encoding="utf-8"):
    ad, deger = satir.rstrip("\n").split("\t", 1)
    s[ad] = json.loads(deger)
boyutlar = ", ".join(f"{d} {os.path.getsize(os.path.join(klasor, d)) / 1e6:.1f} MB" for d in sorted(os.listdir(klasor)) if d.startswith("mizan."))
print(f"{adet} satır / rows; {boyutlar}")
print("(xls: 65,535 rows per sheet, so the rows span two sheets; ice_aktarma reads the chosen sheet only)")
print(f"{'okuyucu / reader':30} {'süre ms':>10} {'tepe bellek MB':>15} {'satır':>8}")
for ad in sorted(s):
    v = s[ad]
    print(f"{ad:30} {v['ms']:10.1f} {v['maxRssKB'] / 1024:15.1f} {v['satir']:8}")
def oran(biz, o):
    return (f"{s[o]['ms'] / s[biz]['ms']:.1f}x daha hızlı / faster, "
            f"{s[o]['maxRssKB'] / s[biz]['maxRssKB']:.1f}x daha az bellek / less memory")
for bicim in ("xlsx", "xls", "csv"):
    print(f"dengemat vs SheetJS ({bicim}): {oran('dengemat_' + bicim, 'sheetjs_' + bicim)}")
print(f"dengemat vs openpyxl read-only (xlsx): {oran('dengemat_xlsx', 'openpyxl_xlsx')}")
PY
