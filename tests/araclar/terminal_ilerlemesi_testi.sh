#!/usr/bin/env bash
# Verbs show their progress on stderr only to a person at a terminal: under
# a pseudo-terminal (script(1)) the redrawn line appears, with --json or with
# stderr in a file it does not.
set -euo pipefail
program="$1"
klasor=$(mktemp -d)
trap 'rm -rf "$klasor"' EXIT
printf 'Hesap Kodu;Hesap Adı;Borç;Alacak\n100;Kasa;150,00;50,00\n500;Sermaye;0,00;100,00\n' >"$klasor/2025-12.csv"

terminalde() { script -qec "$1" /dev/null </dev/null; }

cikti=$(terminalde "'$program' analiz '$klasor/2025-12.csv'")
grep -q $'\r\e\\[KOkunuyor: .*2025-12.csv / Reading: ' <<<"$cikti" || { echo "FAIL: no progress line: $cikti"; exit 1; }
cikti=$(terminalde "'$program' mizan-oku '$klasor/2025-12.csv'")
grep -q "Reading: 2025-12.csv" <<<"$cikti" || { echo "FAIL: no progress on mizan-oku: $cikti"; exit 1; }

cikti=$(terminalde "'$program' analiz --json '$klasor/2025-12.csv'")
if grep -q "Reading" <<<"$cikti"; then echo "FAIL: progress with --json"; exit 1; fi
"$program" analiz "$klasor/2025-12.csv" >/dev/null 2>"$klasor/err"
if grep -q "Reading" "$klasor/err"; then echo "FAIL: progress into a file"; exit 1; fi
echo "terminal progress ok"
