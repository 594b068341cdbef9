#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# The artifacts tools/release.sh made in this checkout, taken as a user and a packager take them:
# the sums check; lintian --pedantic finds no error and no warning in the package; every folder,
# file and program of the three has its usual mode; the zip holds the web page with everything
# the page names.
# Then the release is made again twice, in folders whose paths hold blanks: in a clone of the
# commit under umask 027 and another time zone, and in the unpacked source tarball (no git)
# under umask 002 and a third time zone; both must give the same three files byte for byte, and a
# release that fails must name its step and leave dist/ as it was. The package made under umask
# 027 installs (into a dpkg of its own), passes appstreamcli validate-tree and
# desktop-file-validate, and its game starts for a normal user. The unpacked tarball passes
# `reuse lint`, and built with the plain layout it installs under /usr and its game starts.
set -euo pipefail
dist=$(realpath "${1:-dist}")
checkout=$(cd "$(dirname "$0")/../.." && pwd)
source "$checkout/tests/install/title_page.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Open to the normal user who starts the installed game.
chmod 755 "$work"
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

# The modes: folders and programs rwxr-xr-x, every other file rw-r--r-- (links have none of their
# own); owned by root in the package and the tarball. $1: what is listed; then lines "MODE OWNER
# NAME" on stdin, and the names of the programs in $programs.
check_modes() {
  local what=$1 mode owner name
  while read -r mode owner name; do
    case $mode in
      d*) [ "$mode" = drwxr-xr-x ] ;;
      l*) ;;
      *) if grep -qxF "$name" <<<"$programs"; then [ "$mode" = -rwxr-xr-x ]; else [ "$mode" = -rw-r--r-- ]; fi ;;
    esac || fail "$what: $name is $mode"
    [ "$owner" = root/root ] || [ "$owner" = 0/0 ] || [ "$owner" = - ] || fail "$what: $name is owned by $owner"
  done
}
programs=$'./usr/games/cribbage\n./usr/games/cribtool\n./usr/lib/games/cribbage/cribbage'
dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }' | check_modes "the package"
programs=$(cd "$checkout" && git ls-files -s | awk '$1 == "100755" { print "cribbage-'"$version"'/" $4 }')
[ -n "$programs" ] || fail "the checkout has no programs"
tar -tvzf "$tarball" | awk '{ print $1, $2, $6 }' | sed 's|/$||' | check_modes "the tarball"
programs=
zipinfo "$zip" | awk '/^[-d]r/ { print $1, "-", $9 }' | check_modes "the zip"

# The release made again: $1 is the folder of the tree, then the umask and the time zone. Its
# three files must be the ones in dist/.
release_again() {
  local tree=$1 mask=$2 zone=$3 status=0
  (cd "$tree" && umask "$mask" && TZ=$zone bash tools/release.sh) >"$work/again.log" 2>&1 ||
    fail "release.sh in $tree: $(tail -n 20 "$work/again.log")"
  for artifact in "$tarball" "$deb" "$zip" SHA256SUMS; do
    cmp "$dist/$artifact" "$tree/dist/$artifact" || status=1
  done
  [ "$status" = 0 ] || fail "made in $tree under umask $mask and TZ=$zone, the artifacts differ" \
    "from those in $dist (made from this commit?)"
}

# In a clone of the commit under umask 027, in a folder whose path holds a blank.
[ -z "$(git -C "$checkout" status --porcelain --untracked-files=no)" ] ||
  fail "the checkout has changes not committed, which its release does not hold"
clone="$work/a clone/cribbage"
git clone -q "$checkout" "$clone"
git -C "$clone" checkout -q "$(git -C "$checkout" rev-parse HEAD)"
release_again "$clone" 027 Pacific/Kiritimati

# The package made there, installed with dpkg into a folder and a package database of its own.
admin=$work/dpkg root=$work/root
mkdir -p "$admin/info" "$admin/updates" "$root" "$work/home"
touch "$admin/status" "$admin/available"
dpkg --admindir="$admin" --instdir="$root" --force-not-root --force-depends --log=/dev/null \
  -i "$clone/dist/$deb" >"$work/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$work/dpkg.log")"
dpkg-query --admindir="$admin" -W -f='${Status}' cribbage | grep -qx "install ok installed" ||
  fail "the package is not installed"
[ "$(HOME=$work/home "$root/usr/games/cribbage" --version)" = "cribbage $version" ] ||
  fail "the installed cribbage --version"
[ "$("$root/usr/games/cribtool" --version)" = "cribtool $version" ] ||
  fail "the installed cribtool --version"
appstreamcli validate-tree --pedantic --no-net "$root" >"$work/appstream" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$work/appstream")"
desktop-file-validate "$root/usr/share/applications/cribbage.desktop" || fail "desktop-file-validate"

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
for file in CRDDKCRI.dat instrcr.dat TopTenC.dat TopTenX.dat OptionsC.dat StatsC.dat; do
  [ -s "$work/build/run/$file" ] || fail "the tarball's build made no $file"
done
# The installed game starts for a normal user: nobody, when the test runs as root.
player=$work/player
mkdir "$player" "$player/tmp" "$player/runtime"
chmod 700 "$player/runtime"
as_player=(env -u XDG_DATA_HOME HOME="$player" TMPDIR="$player/tmp" XDG_RUNTIME_DIR="$player/runtime")
if [ "$(id -u)" = 0 ]; then
  chown -R nobody: "$player"
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${as_player[@]}")
fi
title_page_shows "$root/usr/games/cribbage" "$player/title.png" "${as_player[@]}" ||
  fail "the installed game did not start for a normal user"
[ -f "$player/.local/share/cribbage/TopTenC.dat" ] || fail "the player's folder was not seeded"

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

# A release that fails names the step and leaves dist/ as it was: here no zip can be made.
mkdir "$work/broken"
printf '#!/bin/sh\nexit 1\n' >"$work/broken/zip"
chmod +x "$work/broken/zip"
before=$(cd "$clone/dist" && ls -l --time-style=+%s.%N && sha256sum -- *)
status=0
(cd "$clone" && PATH="$work/broken:$PATH" bash tools/release.sh) >"$work/broken.log" 2>&1 ||
  status=$?
[ "$status" != 0 ] || fail "release.sh without a working zip ended with status 0"
grep -qF "failed: Zipping the web page's site folder" "$work/broken.log" ||
  fail "the failed step is not named: $(cat "$work/broken.log")"
[ "$(cd "$clone/dist" && ls -l --time-style=+%s.%N && sha256sum -- *)" = "$before" ] ||
  fail "a release that failed changed dist/"

# In the unpacked source tarball: one folder, no .git, REUSE-compliant; then released again.
mkdir "$work/un packed"
tar -xzf "$tarball" -C "$work/un packed"
src="$work/un packed/cribbage-$version"
[ "$(ls "$work/un packed")" = "cribbage-$version" ] || fail "the tarball is not one folder"
[ ! -e "$src/.git" ] || fail "the tarball holds .git"
[ "$(cd "$src" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)" = "$(cat "$src/MANIFEST")" ] ||
  fail "the tarball's MANIFEST does not list its files"
(cd "$src" && reuse lint) >"$work/reuse" 2>&1 || fail "reuse lint in the tarball: $(cat "$work/reuse")"
release_again "$src" 002 America/Adak

# The plain layout from the tarball: bin/, libexec/cribbage and share/cribbage under /usr.
(cmake -S "$src" -B "$work/plain" -DCRIBBAGE_TESTS=OFF -DCRIBBAGE_PLAIN_LAYOUT=ON &&
  cmake --build "$work/plain" -j"$(nproc)" &&
  DESTDIR="$work/plain-root" cmake --install "$work/plain" --prefix /usr) >"$work/plain.log" 2>&1 ||
  fail "the tarball does not build and install with the plain layout: $(tail -n 20 "$work/plain.log")"
plain=$work/plain-root/usr
for file in bin/cribbage bin/cribtool libexec/cribbage/cribbage share/cribbage/CRDDKCRI.dat \
            share/cribbage/instrcr.dat share/cribbage/TopTenC.template share/cribbage/OptionsC.template; do
  [ -f "$plain/$file" ] || fail "the plain layout has no $file"
done
[ ! -e "$plain/games" ] && [ ! -e "$plain/share/games" ] || fail "the plain layout has games places"
grep -qx "Exec=/usr/bin/cribbage" "$plain/share/applications/cribbage.desktop" ||
  fail "the plain layout's desktop entry: $(grep Exec "$plain/share/applications/cribbage.desktop")"
[ "$("$plain/bin/cribtool" --version)" = "cribtool $version" ] || fail "the plain layout's cribtool"
for file in CRDDKCRI.dat instrcr.dat TopTenC.dat TopTenX.dat OptionsC.dat; do
  [ -s "$work/plain/run/$file" ] || fail "the tarball's build made no $file"
done
mkdir "$work/plain-home" "$work/plain-home/runtime"
chmod 700 "$work/plain-home/runtime"
title_page_shows "$plain/bin/cribbage" "$work/plain.png" env -u XDG_DATA_HOME \
  HOME="$work/plain-home" XDG_RUNTIME_DIR="$work/plain-home/runtime" ||
  fail "the game of the plain layout did not start"
cmp -s "$plain/share/cribbage/CRDDKCRI.dat" "$work/plain-home/.local/share/cribbage/CRDDKCRI.dat" ||
  fail "the plain layout's launcher did not take its data files"
echo "PASS"
