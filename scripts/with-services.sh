#!/usr/bin/env bash
# Runs a command with the services the tests need: a private sound server with one null sink,
# "korvala" (the default sink), whose monitor the tone tests record. The server lives in a fresh
# XDG_RUNTIME_DIR handed to the command, and is stopped again whatever the command does.
#
#   --server pulseaudio   PulseAudio, its null sink at 44.1 kHz (the default)
#   --server pipewire     PipeWire with WirePlumber and its PulseAudio server (pipewire-pulse),
#                         on a D-Bus session of its own, the null sink at 48 kHz, PipeWire's own
#                         rate, as most Linux desktops run it
#
# A server asked for by --server that cannot start fails the run (exit 1). Without --server,
# when PulseAudio cannot start the command still runs, and the tests that need a sound server
# report themselves skipped.
# Usage: bash scripts/with-services.sh [--server pulseaudio|pipewire] <command> [arguments...]
set -uo pipefail

server=pulseaudio
required=0
if [[ "${1:-}" == "--server" ]]; then
  server=${2:-}
  required=1
  shift 2 || true
fi
if [[ $# -eq 0 || ( "$server" != pulseaudio && "$server" != pipewire ) ]]; then
  echo "usage: $0 [--server pulseaudio|pipewire] <command> [arguments...]" >&2
  exit 2
fi

runtime_dir=$(mktemp -d "${TMPDIR:-/tmp}/korvala-services.XXXXXX")
chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR="$runtime_dir"
# A server named from outside would take precedence over ours; so would the user's own
# PipeWire configuration.
unset PULSE_SERVER PULSE_SINK PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR
export XDG_CONFIG_HOME="$runtime_dir/config"
mkdir -p "$XDG_CONFIG_HOME"

pids=() # what this script started, stopped last first

stop_services() {
  local i pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    kill -0 "$pid" 2>/dev/null || continue
    kill -TERM "$pid" 2>/dev/null
    # The next run may start its own server at once: wait until this one is really gone.
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      kill -KILL "$pid" 2>/dev/null
      sleep 0.1
    fi
  done
  pids=()
  rm -rf "$runtime_dir"
}
trap stop_services EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

problem() {
  echo "with-services: $*" >&2
  for log in "$runtime_dir"/*.log; do
    [[ -s "$log" ]] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
  done
  return 1
}

# Waits until the PulseAudio protocol answers: PulseAudio itself, or PipeWire's server for it.
answers() {
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

start_pulseaudio() {
  command -v pulseaudio >/dev/null && command -v pactl >/dev/null \
    || problem "pulseaudio or pactl is missing" || return 1
  pulseaudio --daemonize=yes -n --exit-idle-time=-1 --use-pid-file=yes \
      --log-target="file:$runtime_dir/pulseaudio.log" \
      --load="module-null-sink sink_name=korvala rate=44100" \
      --load="module-native-protocol-unix auth-anonymous=1" 2>>"$runtime_dir/start.log" \
    || problem "PulseAudio did not start" || return 1
  answers || problem "PulseAudio does not answer" || return 1
  [[ -s "$runtime_dir/pulse/pid" ]] && pids+=("$(<"$runtime_dir/pulse/pid")")
  return 0
}

start_pipewire() {
  local tool
  for tool in dbus-daemon pipewire wireplumber pipewire-pulse pactl; do
    command -v "$tool" >/dev/null || problem "$tool is missing" || return 1
  done
  # WirePlumber and PipeWire's PulseAudio server find each other's services on the session bus.
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$runtime_dir/bus" \
    >"$runtime_dir/dbus.log" 2>&1 &
  pids+=($!)
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime_dir/bus"
  for _ in $(seq 50); do [[ -S "$runtime_dir/bus" ]] && break; sleep 0.1; done
  [[ -S "$runtime_dir/bus" ]] || problem "the D-Bus session did not start" || return 1
  pipewire >"$runtime_dir/pipewire.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [[ -S "$runtime_dir/pipewire-0" ]] && break; sleep 0.1; done
  [[ -S "$runtime_dir/pipewire-0" ]] || problem "PipeWire did not start" || return 1
  wireplumber >"$runtime_dir/wireplumber.log" 2>&1 &
  pids+=($!)
  pipewire-pulse >"$runtime_dir/pipewire-pulse.log" 2>&1 &
  pids+=($!)
  # No client before its socket is there: a client makes the folder the server is about to
  # make, and the server gives up on finding it made.
  for _ in $(seq 100); do [[ -S "$runtime_dir/pulse/native" ]] && break; sleep 0.05; done
  answers || problem "PipeWire's PulseAudio server does not answer" || return 1
  pactl load-module module-null-sink sink_name=korvala rate=48000 >/dev/null 2>>"$runtime_dir/start.log" \
    || problem "PipeWire did not make the null sink" || return 1
  # WirePlumber makes a stand-in sink of its own when it finds no device; ours is the default.
  for _ in $(seq 50); do
    pactl set-default-sink korvala 2>/dev/null && [[ "$(pactl get-default-sink 2>/dev/null)" == korvala ]] && return 0
    sleep 0.1
  done
  problem "the null sink did not become PipeWire's default"
}

if ! "start_$server"; then
  [[ $required -eq 1 ]] && exit 1
  echo "with-services: running without a sound server" >&2
  stop_services
  # Keep a runtime directory for the command, but an empty one: no server to find.
  mkdir -p "$runtime_dir" "$XDG_CONFIG_HOME" && chmod 700 "$runtime_dir"
else
  # Which server the tests hear, for their messages and the benchmarks' figures.
  export KORVALA_SOUND_SERVER="$server"
fi

"$@"
status=$?
exit "$status"
