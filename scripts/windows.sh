#!/usr/bin/env bash
# Installs what is missing, builds the Windows kit once (scripts/windows-kit.sh), builds Korvala
# for Windows (the windows preset, build-windows/), runs its whole suite under Wine, then writes
# the installer and the zip into build-windows/release/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --windows
KORVALA_WINDOWS_KIT=$(bash scripts/windows-kit.sh | tail -n1)
export KORVALA_WINDOWS_KIT
cmake --preset windows >/dev/null
cmake --build --preset windows
bash scripts/with-services.sh bash scripts/with-wine.sh ctest --preset windows --parallel "$(nproc)"
cmake --build --preset windows --target korvala_release
echo "The installer and the zip:" >&2
ls -l build-windows/release >&2
