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
# The tone player's tests listen to the real sound server: a stall of the machine longer than
# the span the player writes ahead breaks a tone there, as it would for any program. They get
# a second attempt; a tone that breaks both times fails the suite. Everything else runs once.
# The tests that play the Windows build under Wine are scripts/windows.sh's.
bash scripts/with-services.sh bash -c '
  status=0
  ctest --preset "$1" --label-exclude "sound-server|windows" || status=1
  ctest --preset "$1" --label-regex sound-server --label-exclude windows --repeat until-pass:2 || status=1
  exit "$status"' test-suite "$preset"
