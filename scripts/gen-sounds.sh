#!/usr/bin/env bash
# Regenerates every game sound into assets/Sounds/ from scratch: effects are
# sox synth voices, cries come from espeak-ng, music is sequenced from synth
# notes. Nothing is downloaded. Reruns give identical files (sox -R seeds its
# noise and dither).
#
#   scripts/gen-sounds.sh           regenerate everything, then check it
#   scripts/gen-sounds.sh --check   only check the committed files
#
# ASSETS_OUT=DIR writes DIR/Sounds instead (scripts/check-generated.sh compares
# a fresh run with the committed files that way).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
HERE=$ROOT/scripts/sounds
OUT=${ASSETS_OUT:-$ROOT/assets}/Sounds
MANIFEST=$HERE/manifest.tsv
CATEGORIES=(Body Vehicle Hazards UI Music)

for tool in sox soxi espeak-ng awk; do
  command -v "$tool" >/dev/null || { echo "gen-sounds: $tool missing (scripts/install-deps.sh)" >&2; exit 1; }
done

# shellcheck source=sounds/lib.sh
source "$HERE/lib.sh"
# shellcheck source=sounds/check.sh
source "$HERE/check.sh"

case ${1:-} in
  --check) check_sounds; exit ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

for part in body vehicle hazards ui music readme; do
  # shellcheck source=/dev/null
  source "$HERE/$part.sh"
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

mkdir -p "$OUT"
for category in "${CATEGORIES[@]}"; do rm -rf "${OUT:?}/$category"; done
rm -f "$OUT/README.md"

gen_body
gen_vehicle
gen_hazards
gen_ui
gen_music
write_readme

check_sounds
du -sh "$OUT" | awk -v out="$OUT" '{ print "gen-sounds: " $1 " in " out }'
