#!/usr/bin/env bash
# Installs what is missing, builds Korvala and runs the whole test suite.
# With --asan it does the same in the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=default
[[ "${1:-}" == "--asan" ]] && preset=asan
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
bash scripts/with-services.sh ctest --preset "$preset"
