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
# The suite runs on a private PulseAudio server. The tests that listen to the tones then run
# again on a private PipeWire server, the one most desktops run, which fills a stream it has
# nothing for otherwise than PulseAudio does; a server that cannot start fails the run.
# The tone player's tests listen to the real sound server: a stall of the machine longer than
# the span the player writes ahead breaks a tone there, as it would for any program. They get
# a second attempt; a tone that breaks both times fails the suite. Everything else runs once.
# The tests that play the Windows build under Wine are scripts/windows.sh's.
status=0
bash scripts/with-services.sh --server pulseaudio bash -c '
  status=0
  ctest --preset "$1" --label-exclude "sound-server|windows" || status=1
  ctest --preset "$1" --label-regex sound-server --label-exclude windows --repeat until-pass:2 || status=1
  exit "$status"' test-suite "$preset" || status=1
bash scripts/with-services.sh --server pipewire bash -c '
  status=0
  ctest --preset "$1" --label-regex sound-server --label-exclude windows --repeat until-pass:2 || status=1
  ctest --preset "$1" --label-regex hears-tones --label-exclude windows || status=1
  exit "$status"' test-suite "$preset" || status=1
exit "$status"
