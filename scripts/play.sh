#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it.
# Extra arguments go to bonefall (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target bonefall
exec ./build/release/bonefall "$@"
