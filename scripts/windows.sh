#!/usr/bin/env bash
# Installs what is missing, builds the Windows kit once (scripts/windows-kit.sh), builds Korvala
# for Windows (the windows preset, build-windows/), and runs its whole suite under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --windows
KORVALA_WINDOWS_KIT=$(bash scripts/windows-kit.sh | tail -n1)
export KORVALA_WINDOWS_KIT
cmake --preset windows >/dev/null
cmake --build --preset windows
bash scripts/with-services.sh bash scripts/with-wine.sh ctest --preset windows --parallel "$(nproc)"
