#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# Installs the Debian packages that are missing: `setup.sh play` those that building and playing
# the game need, `setup.sh web` those and what the web page is built with, `setup.sh release`
# those and what tools/release.sh needs, and `setup.sh` (or `setup.sh test`) all of these and
# everything the tests, the fuzzing, the screenshots, the package checks and the browser test
# need too.
set -euo pipefail

play_packages=(
  cmake make g++ pkg-config
  libsdl2-dev libpng-dev libx11-dev
)
web_packages=(emscripten terser zopfli)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  hershey-fonts-data
  xvfb xauth xdotool imagemagick openbox x11-utils
  clang-14 libclang-rt-14-dev
  desktop-file-utils appstream lintian unzip reuse debootstrap
  googletest chromium chromium-driver python3-selenium
  firefox-esr python3-websocket webkit2gtk-driver
)
# tools/release.sh: the package's flags and libraries, the zip of the web page.
release_packages=(dpkg-dev file git zip)

case "${1:-test}" in
  play) packages=("${play_packages[@]}") ;;
  web) packages=("${play_packages[@]}" "${web_packages[@]}") ;;
  release) packages=("${play_packages[@]}" "${web_packages[@]}" "${release_packages[@]}") ;;
  test) packages=("${play_packages[@]}" "${web_packages[@]}" "${release_packages[@]}"
                  "${test_packages[@]}") ;;
  *) echo "usage: setup.sh [play|web|release|test]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    # Named in full: after su - the current folder is root's own.
    case $0 in */*) here=${0%/*} ;; *) here=. ;; esac
    self=$(cd -- "$here" && pwd -P)/${0##*/}
    echo "setup.sh: installing packages needs root and there is no sudo: run" \
         "'bash $self ${1:-test}' as root (after su -), or install sudo and add yourself to its group" >&2
    exit 1
  fi
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
