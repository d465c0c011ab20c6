#!/usr/bin/env bash
# Our workbook writer against libxlsxwriter on the same cells: a large
# company's model tables (24 periods of 5,000 rows) dumped once, then each
# writer run as its own process under bench_olc. Prints the writing time
# each program measures, the whole process's time and peak memory, the file
# size, and our ratios (aims: time at most 0.25 of libxlsxwriter's, peak
# memory at most its default mode's).
#   bench/excel/calistir.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
derleme="${1:-build}"
cmake --build "$derleme" --target bench_excel bench_xlsxwriter bench_olc >/dev/null
klasor=$(mktemp -d)
trap 'rm -rf "$klasor"' EXIT
"$derleme/bench/bench_excel" dokum "$klasor/dokum"
olc="$derleme/bench/bench_olc"
biz=$("$olc" -n 3 -o "$klasor/biz.json" -- "$derleme/bench/bench_excel" yaz "$klasor/dokum" "$klasor/biz.xlsx")
o=$("$olc" -n 3 -o "$klasor/o.json" -- "$derleme/bench/bench_xlsxwriter" "$klasor/dokum" "$klasor/o.xlsx")
python3 - "$biz" "$o" "$klasor" <<'PY'
import json, os, sys
biz, o, k = json.loads(sys.argv[1]), json.loads(sys.argv[2]), sys.argv[3]
yb = json.load(open(os.path.join(k, "biz.json")))["yazmaMs"]
yo = json.load(open(os.path.join(k, "o.json")))["yazmaMs"]
bb, bo = os.path.getsize(os.path.join(k, "biz.xlsx")), os.path.getsize(os.path.join(k, "o.xlsx"))
print(f"{'':14}{'write ms':>10}{'process ms':>12}{'peak MB':>9}{'file MB':>9}")
print(f"{'ours':14}{yb:>10.0f}{biz['ms']:>12.0f}{biz['maxRssKB']/1024:>9.1f}{bb/1e6:>9.1f}")
print(f"{'libxlsxwriter':14}{yo:>10.0f}{o['ms']:>12.0f}{o['maxRssKB']/1024:>9.1f}{bo/1e6:>9.1f}")
print(f"time ratio {yb/yo:.2f} (aim <= 0.25), peak memory ratio {biz['maxRssKB']/o['maxRssKB']:.2f} (aim <= 1)")
PY
