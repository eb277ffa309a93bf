#!/usr/bin/env bash
# Runs a command with what the Windows build's programs need under Wine: a private X server
# (Xvfb, on a display nobody uses) and a private Wine prefix, made for this run with that
# display and removed again, its Wine server with it, whatever the command does. Every Wine
# program of the run sees the display: a prefix whose first program started without one
# keeps a desktop no window of a later one appears on. One Windows program of the prefix lives
# as long as the run, so that Wine's desktop does too (see below).
# Usage: bash scripts/with-wine.sh <command> [arguments...]
set -uo pipefail

if [[ $# -eq 0 ]]; then
  echo "usage: $0 <command> [arguments...]" >&2
  exit 2
fi
# The whole run without address randomisation, as the build's wine-run has it: a Wine program
# otherwise fails to start now and then, when the kernel has put something where Wine maps
# its shared user data.
if [[ -z "${KORVALA_WINE_FIXED_ADDRESSES:-}" ]]; then
  KORVALA_WINE_FIXED_ADDRESSES=1 exec setarch -R bash "$0" "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/korvala-wine.XXXXXX")
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
# No .NET or web engine: our programs need neither, and a new prefix would offer to fetch them.
# No menu builder: a shortcut the installer's tests make would become a menu entry and icons in
# this machine's own home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
xvfb_pid=""
keep_pid=""

stop() {
  [[ -d "$WINEPREFIX" ]] && wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  if [[ -n "$keep_pid" ]]; then
    kill -TERM "$keep_pid" 2>/dev/null
    wait "$keep_pid" 2>/dev/null
  fi
  if [[ -n "$xvfb_pid" ]]; then
    kill -TERM "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb picks a free display itself and names it on the descriptor it is given.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.05
done
if [[ ! -s "$work/display" ]]; then
  echo "with-wine: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

# The prefix is made before the command runs: its first start takes longer than a test
# program's discovery may.
if ! wine wineboot --init >"$work/wineboot.log" 2>&1; then
  echo "with-wine: the Wine prefix could not be made" >&2
  cat "$work/wineboot.log" >&2
  exit 1
fi
wineserver -w
# One Wine server for the whole run: otherwise it ends with the last program of the prefix and
# each program started after a quiet moment (the tests that share the registry key run one at a
# time) waits seconds for a new one. Wine's own services, which then live as long, are started
# here: they keep the output of the program that starts them open, and ctest would wait for it.
wineserver -p
if ! wine cmd /c exit </dev/null >>"$work/wineboot.log" 2>&1; then
  echo "with-wine: the Wine server could not be started" >&2
  cat "$work/wineboot.log" >&2
  exit 1
fi
# One Windows program lives as long as the run, and Wine's desktop process with it: the desktop
# ends a second after the last program of the prefix, and the next program starts it anew. The
# new desktop holds that program's output open for the second or, when a program stays, for
# good, so ctest would wait for it. The program is a command prompt reading from a pipe nobody
# writes to (it holds the writing end itself, so it never reads an end); once it runs, a
# program that makes a window (rundll32 makes one of its own), its output in the run's folder,
# starts the desktop, which then holds no test's output. The Wine server's end, in stop(),
# ends them.
mkfifo "$work/keep"
wine cmd /k echo running 0<>"$work/keep" >"$work/keep.log" 2>&1 &
keep_pid=$!
for _ in $(seq 200); do
  grep -q running "$work/keep.log" && break
  sleep 0.05
done
if ! grep -q running "$work/keep.log" ||
   ! wine rundll32 user32.dll,GetDesktopWindow </dev/null >"$work/desktop.log" 2>&1; then
  echo "with-wine: Wine's desktop could not be started" >&2
  cat "$work/keep.log" "$work/desktop.log" >&2
  exit 1
fi

"$@"
