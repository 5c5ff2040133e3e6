#!/usr/bin/env bash
# Rewrites the golden run reports in tests/golden/ from the cases in
# tests/golden/cases.txt. Only for a deliberate change to how runs play out
# (tuning, content): say why in the commit. Any other moved report is a bug.
#   scripts/golden.sh [path/to/bonefall]    (default: build/release/bonefall)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/bonefall}
[ -x "$bin" ] || { echo "golden: no binary at $bin (build the release preset first)" >&2; exit 2; }

while IFS='|' read -r name args; do
  name=$(echo "$name" | xargs)
  case "$name" in ''|'#'*) continue ;; esac
  # shellcheck disable=SC2086
  "$bin" sim $args --json 2>/dev/null | python3 -c '
import json, sys
for line in sys.stdin:
    if line.startswith("{"):
        report = json.loads(line)
        report.pop("wall_ms", None)
        print(json.dumps(report, sort_keys=True, separators=(",", ":")))
' > "tests/golden/$name.jsonl"
  echo "golden: $name"
done < tests/golden/cases.txt
