#!/usr/bin/env bash
# Starts the program's window on a virtual display, lets the page draw, and
# checks what it shows: the version fetched through the window's own command
# channel, the styled layout, and a 1440x900 picture. Then starts a copy of
# the program that has no window module beside it: it must say so and serve
# the browser instead.
set -euo pipefail
program="$1"
klasor=$(mktemp -d)
trap 'rm -rf "$klasor"' EXIT
cikti=$(XDG_CONFIG_HOME="$klasor/ayar" XDG_DOCUMENTS_DIR="$klasor/Belgeler" \
  timeout 90 xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$program" --veri "$klasor/veri" --ekran-goruntusu "$klasor/pencere.png" 2>&1)
echo "$cikti"
grep -q "sayfa: Sürüm 1.0.6 | Dengemat | grid" <<<"$cikti" || { echo "FAIL: page content"; exit 1; }
# PNG signature, then width and height from the IHDR chunk.
boyut=$(od -An -tx1 -j16 -N8 "$klasor/pencere.png" | tr -d ' \n')
[ "$(head -c 8 "$klasor/pencere.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "FAIL: not a PNG"; exit 1; }
[ "$boyut" = "000005a000000384" ] || { echo "FAIL: size $boyut, expected 1440x900"; exit 1; }
[ -d "$klasor/veri/firmalar" ] || { echo "FAIL: the first company was not stored"; exit 1; }
echo "window ok"

# A large import runs beside the window, not on its thread: frames keep
# coming while it works, and the progress bar shows.
betik_dizini="$(cd "$(dirname "$0")" && pwd)"
olcum=$(XDG_CONFIG_HOME="$klasor/ayar" XDG_DOCUMENTS_DIR="$klasor/Belgeler" \
  timeout 120 xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$program" --veri "$klasor/veri3" --pencere-betigi "$betik_dizini/duyarlilik.js" 2>&1 | grep "^betik: " || true)
echo "$olcum"
python3 - "$olcum" <<'PY' || { echo "FAIL: the window froze while importing"; exit 1; }
import json, sys
o = json.loads(sys.argv[1].removeprefix("betik: "))
assert o.get("durum") == 200 and o.get("satir") == 150000, o
assert o["cubukGoruldu"], f"no progress bar: {o}"
# A quick command asked while the import runs is answered before it ends,
# and the page keeps drawing.
assert o["sira"] == ["kisa", "ice-aktarma"], f"commands waited for the import: {o}"
assert o["kareler"] >= 3, f"no frames while importing: {o}"
PY
echo "responsive window ok"

# The module is looked for next to the executable; this copy has none.
yalniz="$klasor/yalniz"
mkdir -p "$yalniz"
cp "$program" "$yalniz/dengemat"
DISPLAY=:99 XDG_CONFIG_HOME="$klasor/ayar" "$yalniz/dengemat" --veri "$klasor/veri2" \
  >"$klasor/yalniz.out" 2>"$klasor/yalniz.err" &
pid=$!
for _ in $(seq 300); do
  grep -q "^Dengemat: http://127.0.0.1:" "$klasor/yalniz.out" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" || true
cat "$klasor/yalniz.err" "$klasor/yalniz.out"
grep -q "Pencere modülü yüklenemedi / Cannot load the window module: .*libdengemat_pencere.so" \
  "$klasor/yalniz.err" || { echo "FAIL: no word of the missing module"; exit 1; }
grep -q "^Dengemat: http://127.0.0.1:" "$klasor/yalniz.out" || { echo "FAIL: no browser address"; exit 1; }
echo "browser fallback ok"
