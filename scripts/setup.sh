#!/usr/bin/env bash
# Installs the Debian packages Korvala needs to build, run and test; quiet when all are there.
# With --windows, also those of the Windows build: the cross compiler, Wine and the installer
# maker.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config libxcb1-dev
  qt6-base-dev qt6-multimedia-dev libgl-dev libfontconfig-dev qt6-wayland
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgtest-dev libgmock-dev
  libpulse-dev pulseaudio pulseaudio-utils
  pipewire pipewire-pulse wireplumber
  xvfb xdotool x11-utils openbox
  dbus at-spi2-core python3-pyatspi
  orca speech-dispatcher speech-dispatcher-audio-plugins
  sway grim libwayland-dev
  clang
  fonts-liberation2 fonts-noto-cjk fonts-noto-core
  desktop-file-utils appstream
  dpkg-dev lintian
)
if [[ "${1:-}" == "--windows" ]]; then
  packages+=(g++-mingw-w64-x86-64-posix wine wine64 nsis)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
# Wine takes the Windows display language from LANG only where the machine has that locale: the
# Windows tests in French and German need theirs.
locales=()
if [[ "${1:-}" == "--windows" ]]; then
  for l in fr_FR de_DE; do
    locale -a 2>/dev/null | grep -qx "$l.utf8" || locales+=("$l")
  done
fi
[[ ${#missing[@]} -eq 0 && ${#locales[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
for l in "${locales[@]}"; do
  echo "Generating the locale $l.UTF-8" >&2
  "${sudo[@]}" localedef -i "$l" -f UTF-8 "$l.UTF-8"
done
