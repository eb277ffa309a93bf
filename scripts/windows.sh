#!/usr/bin/env bash
# Installs what is missing, builds the Windows kit once (scripts/windows-kit.sh), builds Korvala
# for Windows (the windows preset, build-windows/) with its installer and zip, written into
# build-windows/release/, and runs its whole suite under Wine: the unit tests, built for
# Windows, and the end-to-end tests, which the Linux build (build/) runs, playing the Windows
# program, as built and as installed, on a private X server, listening at the private sound
# server. With --build-only it stops once the Windows build, its installer and its zip are made.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --windows
KORVALA_WINDOWS_KIT=$(bash scripts/windows-kit.sh | tail -n1)
export KORVALA_WINDOWS_KIT
# A build made with another kit finds the toolkit again only when configured afresh.
fresh=()
if [[ -f build-windows/CMakeCache.txt ]] \
   && [[ "$(sed -n 's/^KORVALA_WINDOWS_KIT:[A-Z]*=//p' build-windows/CMakeCache.txt)" != "$KORVALA_WINDOWS_KIT" ]]; then
  fresh=(--fresh)
fi
cmake --preset windows "${fresh[@]}" >/dev/null
cmake --build --preset windows
cmake --build --preset windows --target korvala_release
[[ "${1:-}" == "--build-only" ]] && exit 0
cmake --preset default -DKORVALA_WINDOWS_BUILD="$PWD/build-windows" >/dev/null
cmake --build --preset default
status=0
bash scripts/with-services.sh --server pulseaudio bash scripts/with-wine.sh bash -c '
  status=0
  # As on Linux, the tone tests, which listen to the one sound server, run on their own and
  # get a second attempt; everything else runs once.
  ctest --preset windows --parallel "$(nproc)" --label-exclude sound-server || status=1
  ctest --preset windows --label-regex sound-server --repeat until-pass:2 || status=1
  ctest --preset default --label-regex windows || status=1
  exit "$status"' || status=1
# Wine's sound driver plays into PipeWire's PulseAudio server alike: the tone tests again there.
# Beside two busy loops a tone breaks there now and then (a hole in 1 of 8 runs of twenty tones
# on a quiet machine, in 4 or 5 of 6 beside other work; about 1 in 8 on PulseAudio, which the
# second attempt covers). The output keeps Wine's buffer full meanwhile: what runs short is
# most likely the server's part, at PipeWire's 256-frame quantum (none of 6 broke at 1024), so
# that test stays PulseAudio's (docs/performance.md).
# The Windows program's own tones, as built and as installed, are heard there too.
bash scripts/with-services.sh --server pipewire bash scripts/with-wine.sh bash -c '
  status=0
  ctest --preset windows --label-regex sound-server --exclude-regex TwentyTonesBesideTwoBusyLoops \
    --repeat until-pass:2 || status=1
  ctest --preset default --label-regex windows-hears-tones || status=1
  exit "$status"' || status=1
[[ $status -eq 0 ]] || exit "$status"
echo "The installer and the zip:" >&2
ls -l build-windows/release >&2
