#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, when any is missing.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  libsdl2-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  hershey-fonts-data
  xvfb xauth xdotool imagemagick sox
  libx11-dev clang-14 libclang-rt-14-dev
)
# --web: what the web page is built with; --web-tests: and what its tests run with.
case "${1:-}" in
--web) packages+=(emscripten) ;;
--web-tests) packages+=(emscripten googletest chromium chromium-driver python3-selenium) ;;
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
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
