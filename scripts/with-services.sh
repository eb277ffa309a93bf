#!/usr/bin/env bash
# Runs a command with the services the tests need: a private PulseAudio server with one
# null sink, "korvala", whose monitor the tone tests record. The server lives in a fresh
# XDG_RUNTIME_DIR handed to the command, and is stopped again whatever the command does.
# When the server cannot start the command still runs; the tests that need a sound server
# then report themselves skipped.
# Usage: bash scripts/with-services.sh <command> [arguments...]
set -uo pipefail

if [[ $# -eq 0 ]]; then
  echo "usage: $0 <command> [arguments...]" >&2
  exit 2
fi

runtime_dir=$(mktemp -d "${TMPDIR:-/tmp}/korvala-services.XXXXXX")
chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR="$runtime_dir"
# A server named from outside would take precedence over ours.
unset PULSE_SERVER PULSE_SINK

server_pid=""

stop_server() {
  if [[ -n "$server_pid" ]] && kill -0 "$server_pid" 2>/dev/null; then
    kill -TERM "$server_pid" 2>/dev/null
    # The next run may start its own server at once: wait until this one is really gone.
    for _ in $(seq 50); do
      kill -0 "$server_pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$server_pid" 2>/dev/null; then
      kill -KILL "$server_pid" 2>/dev/null
      sleep 0.1
    fi
  fi
  server_pid=""
  rm -rf "$runtime_dir"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

start_server() {
  command -v pulseaudio >/dev/null && command -v pactl >/dev/null || {
    echo "with-services: pulseaudio or pactl is missing, running without a sound server" >&2
    return 1
  }
  if ! pulseaudio --daemonize=yes -n --exit-idle-time=-1 --use-pid-file=yes \
      --log-target="file:$runtime_dir/pa.log" \
      --load="module-null-sink sink_name=korvala rate=44100" \
      --load="module-native-protocol-unix auth-anonymous=1" 2>>"$runtime_dir/start.log"; then
    echo "with-services: PulseAudio did not start, running without a sound server" >&2
    cat "$runtime_dir/start.log" >&2 2>/dev/null
    return 1
  fi
  for _ in $(seq 50); do
    [[ -z "$server_pid" && -s "$runtime_dir/pulse/pid" ]] && server_pid=$(<"$runtime_dir/pulse/pid")
    if pactl info >/dev/null 2>&1; then
      [[ -z "$server_pid" && -s "$runtime_dir/pulse/pid" ]] && server_pid=$(<"$runtime_dir/pulse/pid")
      return 0
    fi
    sleep 0.1
  done
  echo "with-services: PulseAudio does not answer, running without a sound server" >&2
  return 1
}

if ! start_server; then
  stop_server
  # Keep a runtime directory for the command, but an empty one: no server to find.
  mkdir -p "$runtime_dir" && chmod 700 "$runtime_dir"
fi

"$@"
status=$?
exit "$status"
