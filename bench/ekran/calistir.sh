#!/usr/bin/env bash
# Builds the program and times the grid, the search boxes and the period
# switch in Chromium with 5,000- and 50,000-row periods (izgara_bench.mjs).
# Usage: bench/ekran/calistir.sh   (TEKRAR=N repeats; $DERLEME is the tree, build/ by default)
set -euo pipefail
kok="$(cd "$(dirname "$0")/../.." && pwd)"
derleme="${DERLEME:-$kok/build}"
"$kok/scripts/kur"
cmake --build "$derleme" --target dengemat >/dev/null
DENGEMAT_BINARY="$derleme/src/app/dengemat" node "$kok/bench/ekran/izgara_bench.mjs"
