#!/usr/bin/env bash
# Makes every artifact of this version in dist/: the source tarball of the committed tree, the
# Debian package built with Debian's hardening flags (in build-release/), the web page's site
# folder as a zip, and SHA256SUMS for the three. One line a step; the whole log is kept in
# build-release/release.log.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build-release
log=build-release/release.log
: >"$log"
source tools/step.sh

step "Checking the packages a release needs" bash tools/setup.sh release

# Debian's flags for its own packages, all the hardening included (bind now too).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
step "Configuring the game and cribtool with Debian's flags" \
  cmake -S . -B build-release -DCMAKE_BUILD_TYPE=None -DCRIBBAGE_TESTS=OFF \
  -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $cppflags" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-release/CMakeCache.txt)
step "Building them" cmake --build build-release -j"$(nproc)"

rm -rf dist
mkdir dist
step "Making the Debian package" cpack -G DEB --config build-release/CPackConfig.cmake \
  -B build-release/package
deb=$(cd build-release/package && ls cribbage_"$version"_*.deb)
cp "build-release/package/$deb" dist/

tarball=cribbage-$version.tar.gz
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "note: the changes not committed are not in the source tarball"
fi
step "Making the source tarball of the committed tree" \
  bash -c 'git archive --format=tar --prefix="cribbage-$1/" HEAD | gzip -9n >"dist/$2"' \
  _ "$version" "$tarball"

zip=cribbage-web-$version.zip
step "Building the web page" bash tools/web.sh --build
[ -f build-web/site/index.html ] || { echo "failed: no web page in build-web/site/" >&2; exit 1; }
step "Zipping the web page's site folder" \
  bash -c 'cd build-web/site && zip -q -r -X "../../dist/$1" .' _ "$zip"

(cd dist && sha256sum "$tarball" "$deb" "$zip" >SHA256SUMS)
echo "Made dist/ for cribbage $version:"
(cd dist && du -b "$tarball" "$deb" "$zip" SHA256SUMS | awk '{ printf "%10d  %s\n", $1, $2 }')
