#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# The Debian package made with cpack from the build: what it holds and where, the desktop entry
# and the AppStream metainfo validated as they are in the package, one version everywhere, the
# square icons and the licences.
set -euo pipefail
build=$(realpath "$1")

for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli file; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/package/cribbage_*.deb)
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||; /\/$/d' | sort >"$work/contents"
sort >"$work/expected" <<'LIST'
usr/games/cribbage
usr/games/cribtool
usr/lib/games/cribbage/cribbage
usr/share/applications/cribbage.desktop
usr/share/doc/cribbage/changelog.gz
usr/share/doc/cribbage/copyright
usr/share/games/cribbage/CRDDKCRI.dat
usr/share/games/cribbage/OptionsC.template
usr/share/games/cribbage/StatsC.template
usr/share/games/cribbage/TopTenC.template
usr/share/games/cribbage/instrcr.dat
usr/share/icons/hicolor/128x128/apps/cribbage.png
usr/share/icons/hicolor/192x192/apps/cribbage.png
usr/share/icons/hicolor/256x256/apps/cribbage.png
usr/share/icons/hicolor/48x48/apps/cribbage.png
usr/share/icons/hicolor/512x512/apps/cribbage.png
usr/share/icons/hicolor/64x64/apps/cribbage.png
usr/share/man/man6/cribbage.6.gz
usr/share/man/man6/cribtool.6.gz
usr/share/metainfo/org.cribteam.cribbage.metainfo.xml
LIST
diff "$work/expected" "$work/contents" >"$work/diff" || fail "the package holds:
$(cat "$work/diff")"
dpkg-deb -f "$deb" Section | grep -qx games || fail "not in the games section"
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "no dependency on SDL2"

root=$work/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/cribbage.desktop" ||
  fail "desktop-file-validate"
grep -qx "Exec=/usr/games/cribbage" "$root/usr/share/applications/cribbage.desktop" ||
  fail "the desktop entry does not start /usr/games/cribbage"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.cribteam.cribbage.metainfo.xml" ||
  fail "appstreamcli validate"
grep -q 'share="\$here/../share/games/cribbage"' "$root/usr/games/cribbage" ||
  fail "the launcher does not find the data files: $(grep share= "$root/usr/games/cribbage")"
grep -q 'game="\$here/../lib/games/cribbage/cribbage"' "$root/usr/games/cribbage" ||
  fail "the launcher does not find the game"
"$root/usr/games/cribtool" count 5D 5H 5C JS 5S | head -1 | grep -qx 29 || fail "cribtool"

# The package's version is the one the programs, the metainfo, the changelog and the manual
# pages give.
version=$(dpkg-deb -f "$deb" Version)
[ "$("$root/usr/games/cribtool" --version)" = "cribtool $version" ] || fail "cribtool --version"
mkdir "$work/home"
[ "$(HOME="$work/home" "$root/usr/games/cribbage" --version)" = "cribbage $version" ] ||
  fail "cribbage --version"
[ -z "$(ls -A "$work/home")" ] || fail "cribbage --version made $(ls -A "$work/home")"
grep -Eq "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"/>" \
  "$root/usr/share/metainfo/org.cribteam.cribbage.metainfo.xml" || fail "the metainfo's release entry"
zcat "$root/usr/share/doc/cribbage/changelog.gz" | head -1 |
  grep -qxF "cribbage ($version) unstable; urgency=medium" || fail "the changelog's version"
for page in cribbage cribtool; do
  zcat "$root/usr/share/man/man6/$page.6.gz" | grep "^\.TH " | grep -qF "\"Cribbage $version\"" ||
    fail "the version of $page(6)"
done

for size in 48 64 128 192 256 512; do
  file "$root/usr/share/icons/hicolor/${size}x$size/apps/cribbage.png" |
    grep -qF "PNG image data, $size x $size," || fail "the icon of $size pixels"
done
grep -qx "<project_license>MIT</project_license>" <(sed 's/^ *//' "$root/usr/share/metainfo/org.cribteam.cribbage.metainfo.xml") ||
  fail "the metainfo's licence"
grep -qx "License: Expat" "$root/usr/share/doc/cribbage/copyright" || fail "our licence"
grep -q "The Hershey Fonts were originally created by Dr." "$root/usr/share/doc/cribbage/copyright" ||
  fail "the font data's notice"
echo "PASS"
