#!/usr/bin/env bash
# Runs every content generator (scripts/gen-*) into a temporary folder and
# compares what it writes with the committed files under assets/, byte for
# byte. A folder a generator writes into is wholly generated: a committed
# file there that no generator wrote is stale and fails the check too.
# Mend a difference by editing the generator and running it, never the JSON.
#   scripts/check-generated.sh
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OUT=$(mktemp -d)
LOG=$(mktemp)
trap 'rm -rf "$OUT" "$LOG"' EXIT

failed=0
for generator in "$ROOT"/scripts/gen-*; do
  case $generator in
    *.py) runner=python3 ;;
    *.sh) runner=bash ;;
    *) continue ;;
  esac
  if ! ASSETS_OUT=$OUT "$runner" "$generator" >"$LOG" 2>&1; then
    echo "check-generated: ${generator#"$ROOT"/} failed:" >&2
    cat "$LOG" >&2
    failed=1
  fi
done

# The files of one folder, generated or committed.
files_in() {
  { (cd "$OUT" && find "$1" -type f); (cd "$ROOT/assets" && find "$1" -type f 2>/dev/null); } | sort -u
}

count=0
while IFS= read -r folder; do
  while IFS= read -r file; do
    count=$((count + 1))
    if [ ! -f "$OUT/$file" ]; then
      echo "check-generated: assets/$file is in a generated folder but no generator writes it" >&2
      failed=1
    elif [ ! -f "$ROOT/assets/$file" ]; then
      echo "check-generated: assets/$file is generated but not committed" >&2
      failed=1
    elif ! cmp -s "$OUT/$file" "$ROOT/assets/$file"; then
      echo "check-generated: assets/$file differs from what its generator writes" >&2
      diff -u "$ROOT/assets/$file" "$OUT/$file" 2>/dev/null | head -20 >&2 || true
      failed=1
    fi
  done < <(files_in "$folder")
done < <(cd "$OUT" && find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)

if [ "$count" -eq 0 ]; then
  echo "check-generated: the generators wrote nothing" >&2
  exit 1
fi
if [ "$failed" -ne 0 ]; then exit 1; fi
echo "check-generated: $count generated files match the committed ones"
