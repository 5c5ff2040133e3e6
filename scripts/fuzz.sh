#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz preset: clang, ASan, UBSan) and runs each
# one, several at a time, keeping what they learn under build/fuzz/corpus/.
#
#   bash scripts/fuzz.sh                    # 10 seconds each (what CI runs)
#   bash scripts/fuzz.sh --seconds 600      # longer
#   bash scripts/fuzz.sh --runs 10000000    # the long run: 10 million inputs each
#   bash scripts/fuzz.sh --jobs 2 fuzz_language fuzz_catalogue_map
#
# A crash, hang, leak or sanitizer report stops that target, leaves the input
# as build/fuzz/artifacts/<target>-crash-... and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=10)
jobs=4
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) limit=(-max_total_time="$2"); shift 2 ;;
    --runs) limit=(-runs="$2"); shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

bin=build/fuzz/fuzz
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$bin"/fuzz_*; do [ -x "$t" ] && targets+=("$(basename "$t")"); done
fi

# The shipped content is where each target starts from.
seeds_for() {
  case "$1" in
    fuzz_catalogue_map) echo assets/Data/Map.json ;;
    fuzz_catalogue_props) echo assets/Data/Props.json ;;
    fuzz_catalogue_stickshop) echo assets/Data/StickShop.json ;;
    fuzz_catalogue_vehicleshop) echo assets/Data/VehicleShop.json ;;
    fuzz_catalogue_pose) echo assets/Data/Pose.json ;;
    fuzz_language) ls assets/Language/*.txt | paste -sd, - ;;
    fuzz_http_date) ls fuzz/seeds/http-date/* | paste -sd, - ;;
    fuzz_cross_promotion) ls fuzz/seeds/cross-promotion/* | paste -sd, - ;;
    fuzz_deals) ls fuzz/seeds/deals/* | paste -sd, - ;;
    fuzz_replay) ls fuzz/seeds/replay/* | paste -sd, - ;;
    fuzz_template) ls assets/Level/*.json assets/Props/*.json assets/StickMan/*.json assets/Vehicle/*.json \
                      assets/Hazards/*.json assets/Effects/*.json 2>/dev/null | paste -sd, - ;;
    *) echo "" ;;
  esac
}

mkdir -p build/fuzz/artifacts build/fuzz/logs
run_one() {
  local target="$1" corpus="build/fuzz/corpus/$1" seeds
  mkdir -p "$corpus"
  seeds="$(seeds_for "$target")"
  local args=("$corpus" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix="build/fuzz/artifacts/$target-")
  [ -n "$seeds" ] && args+=(-seed_inputs="$seeds")
  if "$bin/$target" "${args[@]}" >"build/fuzz/logs/$target.log" 2>&1; then
    local runs
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/logs/$target.log" | grep -o '[0-9]*$' || echo '?')"
    echo "fuzz: $target: $runs inputs, nothing found"
  else
    echo "fuzz: $target: FOUND A FAULT (see build/fuzz/logs/$target.log and build/fuzz/artifacts/)"
    grep -m3 -E 'ERROR|SUMMARY|runtime error' "build/fuzz/logs/$target.log" || true
    return 1
  fi
}

failed=0
running=0
for target in "${targets[@]}"; do
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
