#!/usr/bin/env bash
# Starts the program's window on a virtual display, lets the page draw, and
# checks what it shows: the version fetched through the window's own command
# channel, the styled layout, and a 1440x900 picture.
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
