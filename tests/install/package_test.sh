#!/usr/bin/env bash
# The Debian package made with cpack from the build: what it holds and where, the desktop entry
# and the AppStream metainfo validated as they are in the package.
set -euo pipefail
build=$(realpath "$1")

for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli; do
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
usr/share/games/cribbage/CRDDKCRI.dat
usr/share/games/cribbage/TopTenC.template
usr/share/games/cribbage/instrcr.dat
usr/share/man/man6/cribbage.6.gz
usr/share/man/man6/cribtool.6.gz
usr/share/metainfo/cribbage.metainfo.xml
usr/share/pixmaps/cribbage.png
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
appstreamcli validate --no-net "$root/usr/share/metainfo/cribbage.metainfo.xml" ||
  fail "appstreamcli validate"
grep -q 'share="\$here/../share/games/cribbage"' "$root/usr/games/cribbage" ||
  fail "the launcher does not find the data files: $(grep share= "$root/usr/games/cribbage")"
grep -q 'game="\$here/../lib/games/cribbage/cribbage"' "$root/usr/games/cribbage" ||
  fail "the launcher does not find the game"
"$root/usr/games/cribtool" count 5D 5H 5C JS 5S | head -1 | grep -qx 29 || fail "cribtool"
echo "PASS"
