#!/usr/bin/env bash
# Builds the Windows kit once: Qt's base modules (Core, Gui, Widgets, Test and the windows
# platform plugin) and GoogleTest, cross-built with mingw-w64 from Debian's own source
# packages, Debian's patches applied. The kit lives in a cache folder outside the tree, named
# by the versions and the options it was built with; a folder that is missing or was left
# incomplete is built anew, a complete one is used as it is.
#
# Prints the kit's folder on its last line.
# Usage: bash scripts/windows-kit.sh
#   KORVALA_CACHE_DIR   where kits are kept (default: ${XDG_CACHE_HOME:-~/.cache}/korvala)
#   KORVALA_KIT_JOBS    parallel build jobs (default: all processors)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

# What the kit is built with, installed from Debian's archive when missing.
packages=(cmake ninja-build dpkg-dev xz-utils g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools)
missing=()
for p in "${packages[@]}"; do
  [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true) == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "windows-kit: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The sources are those of the toolkit this machine runs: its tools (moc, rcc, uic) build the
# kit and the program, and must be of the same version.
qt_version=$(dpkg-query -W -f='${source:Version}' libqt6core6)
gtest_version=$(dpkg-query -W -f='${Version}' googletest 2>/dev/null || true)
[[ -n "$gtest_version" ]] || gtest_version=$(dpkg-query -W -f='${source:Version}' libgtest-dev)
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)

# Only what the program and its tests use: no OpenGL, SQL, D-Bus, network or XML. The
# source package leaves out the tablet sources. Accessibility serves Windows' UI Automation.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DFEATURE_opengl=OFF
  -DFEATURE_dynamicgl=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_network=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_accessibility=ON
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
)
options_id=$(printf '%s\n' "$qt_version" "$gtest_version" "$compiler" "${qt_options[@]}" \
  "$(sha256sum <"$repo/cmake/toolchain-mingw-w64.cmake")" | sha256sum | cut -c1-12)

cache=${KORVALA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/korvala}
kit="$cache/windows-kit-qt${qt_version%%+*}-gtest${gtest_version%%-*}-mingw${compiler}-$options_id"
stamp="$kit/.complete"
if [[ -f "$stamp" ]]; then
  echo "$kit"
  exit 0
fi

jobs=${KORVALA_KIT_JOBS:-$(nproc)}
work="$cache/work-$options_id"
rm -rf "$work" "$kit"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources" "$work/src"
started=$(date +%s)

# A private apt configuration with the source archive of the mirrors this machine's own
# configuration names; the machine's configuration is left untouched.
for f in /etc/apt/sources.list.d/*.sources; do
  [[ -f "$f" ]] || continue
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)Types:[^\n]*deb/ && !/(^|\n)Enabled: *[Nn]o/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
    "$f" >"$work/apt/sources/$(basename "$f")"
done
: >"$work/apt/sources.list"
if [[ -f /etc/apt/sources.list ]]; then
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$work/apt/sources.list"
fi
apt_options=(
  -o "Dir::Etc::SourceList=$work/apt/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/sources"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt/cache"
  -o "APT::Sandbox::User=root"
)
echo "windows-kit: fetching the sources of qt6-base $qt_version and googletest $gtest_version" >&2
apt-get "${apt_options[@]}" update -qq
# apt-get source checks the files against the archive's signed index, and dpkg-source
# applies the package's patches, Debian's security fixes among them.
(cd "$work/src" && apt-get "${apt_options[@]}" source -qq "qt6-base=$qt_version" "googletest=$gtest_version" >/dev/null)
qt_src=$(find "$work/src" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
gtest_src=$(find "$work/src" -maxdepth 1 -type d -name 'googletest-*' | head -n1)
[[ -d "$qt_src" && -d "$gtest_src" ]] || { echo "windows-kit: the sources did not unpack" >&2; exit 1; }

echo "windows-kit: building Qt for Windows into $kit ($jobs jobs)" >&2
host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
cmake -G Ninja -S "$qt_src" -B "$work/qt-build" \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/toolchain-mingw-w64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$kit" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
  "${qt_options[@]}" >"$work/qt-configure.log" 2>&1 ||
  { tail -n 40 "$work/qt-configure.log" >&2; exit 1; }
configured=$(date +%s)
cmake --build "$work/qt-build" --parallel "$jobs" >"$work/qt-build.log" 2>&1 ||
  { grep -m 20 -B 5 -A 20 'FAILED\|error:' "$work/qt-build.log" >&2 || tail -n 40 "$work/qt-build.log" >&2; exit 1; }
cmake --install "$work/qt-build" >/dev/null

echo "windows-kit: building GoogleTest for Windows" >&2
cmake -G Ninja -S "$gtest_src" -B "$work/gtest-build" \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/toolchain-mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$kit" \
  -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF >"$work/gtest-configure.log" 2>&1 ||
  { tail -n 40 "$work/gtest-configure.log" >&2; exit 1; }
cmake --build "$work/gtest-build" --parallel "$jobs" >"$work/gtest-build.log" 2>&1 ||
  { tail -n 40 "$work/gtest-build.log" >&2; exit 1; }
cmake --install "$work/gtest-build" >/dev/null

finished=$(date +%s)
{
  echo "qt6-base $qt_version, googletest $gtest_version, mingw-w64 g++ $compiler"
  printf '%s\n' "${qt_options[@]}"
  echo "configured in $((configured - started)) s, built in $((finished - configured)) s on $(nproc) processors"
} >"$stamp.partial"
# Written last: a kit without it was interrupted, and is built anew next time.
mv "$stamp.partial" "$stamp"
rm -rf "$work"
echo "windows-kit: done in $((finished - started)) s, $(du -sh "$kit" | cut -f1) installed" >&2
echo "$kit"
