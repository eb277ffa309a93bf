#!/usr/bin/env bash
# The tone figures of the Windows build under Wine beside the Linux build's, in one run on one
# private sound server (scripts/with-services.sh) and one private Wine prefix
# (scripts/with-wine.sh): a pad press in the real window to its tone's first sample at the null
# sink (press_tone_bench), and the tone player's figures, the processor once the tones are
# quiet among them (tone_bench). The two builds take turns, the Linux one first. Builds nothing.
# Usage: bash bench/wine-tones.sh <linux build dir> <windows build dir> [rounds] [pulseaudio|pipewire]
set -uo pipefail

src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ $# -lt 2 || ! -d "$1" || ! -d "$2" ]]; then
  echo "usage: $0 <linux build dir> <windows build dir> [rounds] [pulseaudio|pipewire]" >&2
  exit 2
fi
linux=$(cd "$1" && pwd)
windows=$(cd "$2" && pwd)
rounds=${3:-1}
server=${4:-pulseaudio}

if [[ -z "${KORVALA_WINE_TONES_INSIDE:-}" ]]; then
  for exe in "$linux/bench/press_tone_bench" "$linux/bench/tone_bench" \
             "$windows/press_tone_bench.exe" "$windows/tone_bench.exe" "$windows/wine-run"; do
    [[ -x "$exe" || -f "$exe" ]] || { echo "wine-tones.sh: $exe is missing; build the benchmarks first" >&2; exit 2; }
  done
  KORVALA_WINE_TONES_INSIDE=1 bash "$src/scripts/with-services.sh" --server "$server" \
    bash "$src/scripts/with-wine.sh" bash "${BASH_SOURCE[0]}" "$@"
  exit $?
fi

# ---- inside the services and the Wine prefix -------------------------------------------------
failed=0
show_load() {
  echo "load: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min) on $(nproc) cores"
}
# The prefix's Wine server stays up for the whole run, so that its processor time can be read:
# it does part of a Windows program's work (its waits among them) outside the program's own
# process.
wineserver -p
server_pid=""
for pid in $(pgrep -u "$(id -u)" '^wineserver'); do
  { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && server_pid=$pid
done
# Processor time of a process so far, in nanoseconds: all its threads, from the scheduler.
ns_of() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.0f", ns }'
}
wineserver_ns() {
  ns_of "$server_pid"
}
percent() { # nanoseconds seconds
  awk -v ns="$1" -v s="$2" 'BEGIN { printf "%.3f%% of one core", (s > 0 ? 100 * ns / 1e9 / s : 0) }'
}
# Passes a tone benchmark's output on; in its idle spell, also the processor time of the
# benchmark's process and of the Wine server, read from outside over 4 of its 5 s.
watch_idle() { # process name
  local line t0 t1 p0 p1 pid
  while IFS= read -r line; do
    echo "$line"
    if [[ "$line" == idle:* ]]; then
      pid=$(pgrep -u "$(id -u)" -n -f "$1")
      sleep 0.5
      t0=$(wineserver_ns); p0=$(ns_of "$pid")
      sleep 4
      t1=$(wineserver_ns); p1=$(ns_of "$pid")
      echo "  read from outside over 4 s of that idle spell: the process $(percent $((p1 - p0)) 4), the Wine server $(percent $((t1 - t0)) 4)"
    fi
  done
}
tone_figures() { # process name, command...
  local name=$1
  shift
  "$@" | watch_idle "$name"
  return "${PIPESTATUS[0]}"
}
run() {
  echo
  echo "\$ $*"
  local start=$SECONDS ns0 ns1
  ns0=$(wineserver_ns)
  "$@"
  local status=$?
  ns1=$(wineserver_ns)
  local wall=$((SECONDS - start))
  echo "(status $status, $wall s; Wine server meanwhile $(percent $((ns1 - ns0)) "$wall"); $(show_load))"
  [[ $status -eq 0 ]] || failed=$((failed + 1))
}

echo "Korvala tone figures, Linux and Windows under Wine, $(date -u '+%Y-%m-%d %H:%M:%S UTC'), $(git -C "$src" rev-parse --short HEAD 2>/dev/null)"
echo "machine: $(uname -srm); $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'); $(wine --version 2>/dev/null)"
show_load
echo "sound: $(pactl info 2>/dev/null | grep -m1 'Default Sink' || echo 'no PulseAudio server')"

for ((round = 1; round <= rounds; ++round)); do
  echo
  echo "== round $round: a press to the tone's first sample"
  run env QT_QPA_PLATFORM=offscreen "$linux/bench/press_tone_bench" 24 4
  run env QT_QPA_PLATFORM=offscreen "$windows/wine-run" "$windows/press_tone_bench.exe" 24 4
  echo
  echo "== round $round: the tone player (50 tones on a quiet machine at the end)"
  run tone_figures bench/tone_bench "$linux/bench/tone_bench" 50 quiet
  run tone_figures tone_bench.exe "$windows/wine-run" "$windows/tone_bench.exe" 50 quiet
done

echo
echo "benchmarks that failed or gave no figures: $failed"
exit $((failed > 0 ? 1 : 0))
