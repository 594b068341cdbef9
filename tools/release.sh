#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# Makes every artifact of this version in dist/: the source tarball, the Debian package built with
# Debian's hardening flags (in build-release/), the web page's site folder as a zip, and
# SHA256SUMS for the three. One line a step; the whole log is kept in build-release/release.log.
#
# The artifacts are reproducible: made again from the same tree, in any folder, time zone and
# umask, they are the same byte for byte. Every date in them is SOURCE_DATE_EPOCH, noon (UTC) of
# the version's release date unless the caller sets it; what is packed is sorted by name, owned by
# root, with the usual modes. In a git checkout the source tarball holds the committed tree and
# MANIFEST, the list of its files; in an unpacked source tarball (no git) it holds the files that
# MANIFEST lists, so that it is made again the same.
set -euo pipefail
cd "$(dirname "$0")/.."
umask 022
mkdir -p build-release
log=build-release/release.log
: >"$log"
source tools/step.sh

step "Checking the packages a release needs" bash tools/setup.sh release

# The version and its date, as CMakeLists.txt gives them.
version=$(sed -n 's/^project(cribbage VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
date=$(sed -n 's/^set(CRIBBAGE_RELEASE_DATE \([0-9-]*\))$/\1/p' CMakeLists.txt)
if [ -z "$version" ] || [ -z "$date" ]; then
  echo "failed: no version or release date in CMakeLists.txt" >&2
  exit 1
fi
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(date -u -d "$date 12:00" +%s)}
export SOURCE_DATE_EPOCH

# Everything is made in build-release/dist/, which becomes dist/ only when all of it is there.
made=build-release/dist
rm -rf "$made"
mkdir "$made"

# Debian's flags for its own packages, all the hardening included (bind now too). The paths of
# the sources are written relative to the tree (CRIBBAGE_RELATIVE_PATHS) rather than by
# dpkg-buildflags, whose option does not survive a blank in the tree's path.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=-fixfilepath"
cppflags=$(dpkg-buildflags --get CPPFLAGS)
step "Configuring the game and cribtool with Debian's flags" \
  cmake -S . -B build-release -DCMAKE_BUILD_TYPE=None -DCRIBBAGE_TESTS=OFF \
  -DCRIBBAGE_RELATIVE_PATHS=ON \
  -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $cppflags" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
step "Building them" cmake --build build-release -j"$(nproc)"

step "Making the Debian package" cpack -G DEB --config build-release/CPackConfig.cmake \
  -B build-release/package
step "Taking the Debian package" \
  bash -c 'cp build-release/package/cribbage_"$0"_*.deb "$1/"' "$version" "$made"
deb=$(cd "$made" && echo cribbage_*.deb)

# The source tree to pack, in a folder of its own.
tarball=cribbage-$version.tar.gz
source=build-release/source
rm -rf "$source"
mkdir -p "$source/cribbage-$version"
if [ -e .git ]; then
  if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "note: the changes not committed are not in the source tarball"
  fi
  step "Listing the committed files" bash -c 'set -o pipefail
    { git ls-tree -r --name-only HEAD && echo MANIFEST; } | LC_ALL=C sort >"$0"' "$source/MANIFEST"
  step "Taking the committed tree" \
    bash -c 'set -o pipefail; git archive --format=tar HEAD | tar -x -C "$0"' "$source/cribbage-$version"
  cp "$source/MANIFEST" "$source/cribbage-$version/MANIFEST"
else
  [ -f MANIFEST ] || { echo "failed: neither a git checkout nor a tree with its MANIFEST" >&2; exit 1; }
  step "Taking the files MANIFEST lists" \
    bash -c 'set -o pipefail; tar -c --verbatim-files-from -T MANIFEST -f - | tar -x -C "$0"' \
    "$source/cribbage-$version"
fi
step "Making the source tarball" bash -c 'set -o pipefail
  tar -c -C "$0" --sort=name --format=gnu --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 \
    --numeric-owner --mode=u=rwX,go=rX -f - "cribbage-$1" | gzip -9n >"$2"' \
  "$source" "$version" "$made/$tarball"

zip=cribbage-web-$version.zip
site=build-release/site
step "Building the web page" bash tools/web.sh --build
step "Taking the web page's site folder" \
  bash -c 'rm -rf "$1" && cp -R build-web/site "$1" && [ -f "$1/index.html" ]' _ "$site"
step "Zipping the web page's site folder" bash -c 'set -o pipefail
  cd "$0" && chmod -R u=rwX,go=rX . && find . -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} + &&
  find . -type f | LC_ALL=C sort | TZ=UTC zip -q -X -D "../dist/$1" -@' "$site" "$zip"

step "Summing the three" bash -c 'cd "$0" && sha256sum "$@" >SHA256SUMS' "$made" "$tarball" "$deb" "$zip"
step "Putting them in dist/" bash -c 'rm -rf dist && mv "$0" dist' "$made"
echo "Made dist/ for cribbage $version:"
(cd dist && du -b "$tarball" "$deb" "$zip" SHA256SUMS | awk '{ printf "%10d  %s\n", $1, $2 }')
