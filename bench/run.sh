#!/usr/bin/env bash
# Runs every benchmark of a finished build and prints all their figures; builds nothing.
# Starts its own Xvfb (no window manager) for the runs on X, and runs everything under
# scripts/with-services.sh for the private PulseAudio server the tone figures need.
# With KORVALA_BENCH_WINDOWS naming the Windows build (build-windows, with its benchmarks), the
# start-up is also measured for that build under Wine, beside the Linux one.
# Usage: bash bench/run.sh <build dir>
set -uo pipefail

src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ $# -ne 1 || ! -d "$1" ]]; then
  echo "usage: $0 <build dir>" >&2
  exit 2
fi
build=$(cd "$1" && pwd)

if [[ -z "${KORVALA_BENCH_DISPLAY:-}" ]]; then
  for exe in startup_bench startup_board startup_bare startup_bare_text press_tone_bench press_light_bench \
             wait_bench playback_bench tone_bench pictures_bench; do
    if [[ ! -x "$build/bench/$exe" ]]; then
      echo "run.sh: $build/bench/$exe is missing; build the benchmarks first" >&2
      exit 2
    fi
  done
  command -v Xvfb >/dev/null || { echo "run.sh: Xvfb is missing" >&2; exit 2; }

  # Xvfb picks a free display number and writes it to fd 3 once it is ready.
  workdir=$(mktemp -d "${TMPDIR:-/tmp}/korvala-bench.XXXXXX")
  xvfb_pid=""
  finish() {
    if [[ -n "$xvfb_pid" ]]; then
      kill -TERM "$xvfb_pid" 2>/dev/null
      wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$workdir"
  }
  trap finish EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$workdir/display" \
    2>"$workdir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s "$workdir/display" ]] && break
    sleep 0.1
  done
  if [[ ! -s "$workdir/display" ]]; then
    echo "run.sh: Xvfb gives no display" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
  fi
  # A private config folder: the real program reads its settings record from there.
  mkdir -p "$workdir/config"
  KORVALA_BENCH_DISPLAY=":$(tr -dc 0-9 <"$workdir/display")" XDG_CONFIG_HOME="$workdir/config" \
    bash "$src/scripts/with-services.sh" bash "${BASH_SOURCE[0]}" "$build"
  exit $?
fi

# ---- inside the services -------------------------------------------------------------------
cd "$build/bench" || exit 2
unset DISPLAY QT_QPA_PLATFORM
failed=0

show_load() {
  echo "load: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min) on $(nproc) cores"
}

# Prints the command line, runs it, and its wall time and status.
run() {
  echo
  echo "\$ $*"
  local start=$SECONDS
  "$@"
  local status=$?
  echo "(status $status, $((SECONDS - start)) s; $(show_load))"
  [[ $status -eq 0 ]] || failed=$((failed + 1))
}

echo "Korvala benchmarks, $(date -u '+%Y-%m-%d %H:%M:%S UTC'), $(git -C "$src" rev-parse --short HEAD 2>/dev/null)"
echo "build: $build"
echo "machine: $(uname -srm); $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
show_load
echo "X server: Xvfb on $KORVALA_BENCH_DISPLAY (no window manager); sound: $(pactl info 2>/dev/null | grep -m1 'Default Sink' || echo 'no PulseAudio server')"

echo
echo "== 1. Start-up to the first painted frame and peak memory: real program against a bare Qt window"
# 100 pairs: the figure's aim is a ratio of medians, which swings from run to run here.
run env QT_QPA_PLATFORM=xcb DISPLAY="$KORVALA_BENCH_DISPLAY" ./startup_bench 100
run env QT_QPA_PLATFORM=offscreen ./startup_bench 15
# At device pixel ratio 2 both windows are twice as large on screen, and the board's pictures
# are drawn for it.
run env QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb DISPLAY="$KORVALA_BENCH_DISPLAY" ./startup_bench 100
# The same bare window with one line of text, against the bare window: what the toolkit's
# first text costs before anything of the board's.
run env QT_QPA_PLATFORM=xcb DISPLAY="$KORVALA_BENCH_DISPLAY" ./startup_bench 100 ./startup_bare ./startup_bare_text

# The program loads its sound output after its first frame: its peak memory once it plays.
peak_memory() {
  env QT_QPA_PLATFORM=xcb DISPLAY="$KORVALA_BENCH_DISPLAY" "$build/korvala" >/dev/null 2>&1 &
  local pid=$!
  sleep 3
  echo "korvala${QT_SCALE_FACTOR:+ at ratio $QT_SCALE_FACTOR} running 3 s, sound output open: $(grep VmHWM /proc/$pid/status | tr -s ' \t' ' ')"
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null
  return 0
}
run peak_memory
QT_SCALE_FACTOR=2 run peak_memory

echo
echo "== 2. Tone latency: pad press in the real window against a bare QAudioSink"
run env QT_QPA_PLATFORM=offscreen ./press_tone_bench 24 4

echo
echo "== 3. Press to lit pad"
run env QT_QPA_PLATFORM=offscreen ./press_light_bench 300
run env QT_QPA_PLATFORM=xcb DISPLAY="$KORVALA_BENCH_DISPLAY" ./press_light_bench 300
run env QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb DISPLAY="$KORVALA_BENCH_DISPLAY" ./press_light_bench 300

echo
echo "== 4. The wait, the playback timing and the tone player"
run env QT_QPA_PLATFORM=offscreen ./wait_bench
# The playback's CPU aim is for tones muted or no sound server: a runtime folder with no
# server in it. The second run has the tones sounding on the private server.
quiet_runtime=$(mktemp -d "${TMPDIR:-/tmp}/korvala-no-sound.XXXXXX")
chmod 700 "$quiet_runtime"
echo
echo "playback with no sound server:"
run env XDG_RUNTIME_DIR="$quiet_runtime" QT_QPA_PLATFORM=offscreen ./playback_bench
rm -rf "$quiet_runtime"
echo
echo "playback with the tones sounding:"
run env QT_QPA_PLATFORM=offscreen ./playback_bench
run ./tone_bench

echo
echo "== 5. The pictures at other device pixel ratios: drawn, against decoded from PNG"
run env QT_QPA_PLATFORM=offscreen ./pictures_bench 15

if [[ -n "${KORVALA_BENCH_WINDOWS:-}" ]]; then
  windows=$(cd "$KORVALA_BENCH_WINDOWS" && pwd)
  echo
  echo "== 6. The Windows build ($windows) under Wine, on a private display and prefix"
  # The Windows build's bare window and board, started alternately as on Linux; then the
  # Linux pair again on that same display, for the figures side by side.
  run bash "$src/scripts/with-wine.sh" env KORVALA_BENCH_RUNNER="$windows/wine-run" \
    ./startup_bench 40 "$windows/startup_bare.exe" "$windows/startup_board.exe"
  run bash "$src/scripts/with-wine.sh" env QT_QPA_PLATFORM=xcb ./startup_bench 40
fi

echo
echo "benchmarks that failed or gave no figures: $failed"
exit $((failed > 0 ? 1 : 0))
