#!/usr/bin/env bash
# The artifacts tools/release.sh made, taken as a user and a packager take them: the sums check;
# lintian --pedantic finds no error and no warning in the package; the package installs (into
# a dpkg of its own) and the installed cribbage and cribtool answer --version; the source
# tarball builds the game and cribtool with plain CMake from a clean unpack; the zip holds the
# web page with everything the page names.
set -euo pipefail
dist=$(realpath "${1:-dist}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$dist"

sha256sum --quiet -c SHA256SUMS || fail "the sums do not check"
[ "$(wc -l <SHA256SUMS)" = 3 ] || fail "SHA256SUMS does not name the three artifacts"
deb=$(ls cribbage_*.deb)
version=$(dpkg-deb -f "$deb" Version)
tarball=cribbage-$version.tar.gz zip=cribbage-web-$version.zip
for artifact in "$deb" "$tarball" "$zip"; do
  grep -q "  $artifact\$" SHA256SUMS || fail "$artifact is not summed"
done

# (lintian leaves a file in its temporary folder.)
TMPDIR=$work lintian --pedantic --display-info "$deb" 2>&1 | grep -v '^running with root privileges' |
  tee "$work/lintian" || true
! grep -q '^[EW]: ' "$work/lintian" || fail "lintian finds errors or warnings"

# Installed with dpkg into a folder and a package database of its own.
admin=$work/dpkg root=$work/root
mkdir -p "$admin/info" "$admin/updates" "$root" "$work/home"
touch "$admin/status" "$admin/available"
dpkg --admindir="$admin" --instdir="$root" --force-not-root --force-depends --log=/dev/null \
  -i "$deb" >"$work/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$work/dpkg.log")"
dpkg-query --admindir="$admin" -W -f='${Status}' cribbage | grep -qx "install ok installed" ||
  fail "the package is not installed"
[ "$(HOME=$work/home "$root/usr/games/cribbage" --version)" = "cribbage $version" ] ||
  fail "the installed cribbage --version"
[ "$("$root/usr/games/cribtool" --version)" = "cribtool $version" ] ||
  fail "the installed cribtool --version"

# The source tarball: the committed tree in one folder, without .git, that builds.
mkdir "$work/source"
tar -xzf "$tarball" -C "$work/source"
src=$work/source/cribbage-$version
[ "$(ls "$work/source")" = "cribbage-$version" ] || fail "the tarball is not one folder"
[ ! -e "$src/.git" ] || fail "the tarball holds .git"
(cmake -S "$src" -B "$work/build" -DCRIBBAGE_TESTS=OFF &&
  cmake --build "$work/build" -j"$(nproc)") >"$work/build.log" 2>&1 ||
  fail "the tarball does not build: $(tail -n 20 "$work/build.log")"
[ "$("$work/build/cribbage" --version)" = "cribbage $version" ] || fail "the tarball's game"
[ "$("$work/build/cribtool" --version)" = "cribtool $version" ] || fail "the tarball's cribtool"
for file in CRDDKCRI.dat instrcr.dat TopTenC.dat TopTenX.dat OptionsC.dat; do
  [ -s "$work/build/run/$file" ] || fail "the tarball's build made no $file"
done

# The zip: the page at its top and every file the page names.
mkdir "$work/site"
unzip -q "$zip" -d "$work/site"
[ -f "$work/site/index.html" ] || fail "the zip holds no index.html at its top"
names=$(grep -o '\(src\|href\)="[^"]*"' "$work/site/index.html" | sed 's/^[a-z]*="//; s/"$//' |
  grep -v '^[a-z]*:' || true)
[ -n "$names" ] || fail "the page names no file"
for file in $names; do
  [ -f "$work/site/$file" ] || fail "the zip holds no $file, which the page names"
done
echo "PASS"
