#!/usr/bin/env bash
# Installs what is missing, builds Korvala and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec ./build/korvala
