#!/usr/bin/env bash
# Installs what is missing, builds once and runs every test in parallel.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
preset=${PRESET:-ci}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
