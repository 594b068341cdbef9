#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# Installs the build into a temporary prefix and starts the installed launcher under a virtual
# X server with a temporary HOME: the launcher must make the player's folder, seed it with the
# data files, keep a top-ten table that is already there, and the title page must show. Then
# installs twice into the player's own ~/.local, as the README says, with a game's record in
# between: no install touches the table.
set -euo pipefail
build=$1

for tool in xvfb-run import convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }

for file in bin/cribbage bin/cribtool libexec/cribbage/cribbage share/cribbage/CRDDKCRI.dat \
            share/cribbage/instrcr.dat share/cribbage/TopTenC.template share/cribbage/OptionsC.template \
            share/cribbage/StatsC.template \
            share/applications/cribbage.desktop share/icons/hicolor/256x256/apps/cribbage.png \
            share/metainfo/org.cribteam.cribbage.metainfo.xml share/man/man6/cribbage.6.gz share/man/man6/cribtool.6.gz; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for file in TopTenC.dat TopTenX.dat OptionsC.dat StatsC.dat; do
  [ ! -e "$prefix/share/cribbage/$file" ] || fail "a player's $file is installed"
done
[ -x "$prefix/bin/cribbage" ] || fail "the launcher is not executable"
grep -qx "Exec=$prefix/bin/cribbage" "$prefix/share/applications/cribbage.desktop" ||
  fail "the desktop entry does not start the installed launcher"
grep -qx "Icon=cribbage" "$prefix/share/applications/cribbage.desktop" || fail "no icon named"

source "$(dirname "$0")/title_page.sh"
# The installed launcher's title page. $1: the HOME to use; the rest: environment settings.
show_title_page() {
  local home=$1; shift
  title_page_shows "$prefix/bin/cribbage" "$work/title.png" env -u XDG_DATA_HOME HOME="$home" "$@"
}

home=$work/home
mkdir -p "$home"
show_title_page "$home" || fail "the title page did not show"
folder=$home/.local/share/cribbage
for file in CRDDKCRI.dat instrcr.dat; do
  cmp -s "$prefix/share/cribbage/$file" "$folder/$file" || fail "$file not seeded into $folder"
done
for table in TopTenC.dat TopTenX.dat; do
  cmp -s "$prefix/share/cribbage/TopTenC.template" "$folder/$table" ||
    fail "the top-ten table $table not seeded from the template"
done
cmp -s "$prefix/share/cribbage/OptionsC.template" "$folder/OptionsC.dat" ||
  fail "the settings not seeded from their template"
cmp -s "$prefix/share/cribbage/StatsC.template" "$folder/StatsC.dat" ||
  fail "the statistics not seeded from their template"

# A player's table survives the next start; a damaged picture file is refreshed.
printf 'ABC\0\5\0' | dd of="$folder/TopTenC.dat" conv=notrunc status=none
cp "$folder/TopTenC.dat" "$work/records"
printf 'junk' > "$folder/CRDDKCRI.dat"
show_title_page "$home" || fail "the title page did not show on the second start"
cmp -s "$work/records" "$folder/TopTenC.dat" || fail "the top-ten table was replaced"
cmp -s "$prefix/share/cribbage/CRDDKCRI.dat" "$folder/CRDDKCRI.dat" ||
  fail "the picture file was not refreshed"

# XDG_DATA_HOME, when set to an absolute path, holds the folder instead.
show_title_page "$home" XDG_DATA_HOME="$work/xdg" || fail "no title page with XDG_DATA_HOME"
[ -f "$work/xdg/cribbage/TopTenC.dat" ] || fail "XDG_DATA_HOME was not used"

# Installed into ~/.local the data folder of the installation is the player's own folder: a
# record made between two installs survives the second one.
mine=$work/mine
mkdir -p "$mine"
cmake --install "$build" --prefix "$mine/.local" >/dev/null
show_title_page "$mine" || fail "the title page did not show from ~/.local"
kept=$mine/.local/share/cribbage
printf 'XYZ\0\7\0' | dd of="$kept/TopTenC.dat" conv=notrunc status=none
printf 'EXP\0\3\0' | dd of="$kept/TopTenX.dat" conv=notrunc status=none
printf 'cribbage options\nlevel expert\n' > "$kept/OptionsC.dat"
sed -i 's/^games 0$/games 1/; s/^won 0$/won 1/' "$kept/StatsC.dat"
rm -f "$work/records"; mkdir "$work/records"
cp "$kept/TopTenC.dat" "$kept/TopTenX.dat" "$kept/OptionsC.dat" "$kept/StatsC.dat" "$work/records"
cmake --install "$build" --prefix "$mine/.local" >/dev/null
for file in TopTenC.dat TopTenX.dat OptionsC.dat StatsC.dat; do
  cmp -s "$work/records/$file" "$kept/$file" || fail "installing again replaced $file"
done
show_title_page "$mine" || fail "the title page did not show after installing again"
for file in TopTenC.dat TopTenX.dat OptionsC.dat StatsC.dat; do
  cmp -s "$work/records/$file" "$kept/$file" ||
    fail "the launcher replaced $file after installing again"
done
echo "PASS"
