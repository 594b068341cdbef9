#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# The installed launcher where a user meets trouble: two games started at the same instant on a
# first run (a double click), a top-ten table or a data folder that is a link to a place not
# there, HOME unset or empty, backslashes in HOME and XDG_DATA_HOME, no process to be had; and
# --help and --version, which make and copy nothing.
set -euo pipefail
build=$1

fail() { echo "FAIL: $*"; exit 1; }

# Under the X server: rounds of two games started at the same instant, each round in a new HOME.
# Both games must start, and the player's folder must hold the three data files, whole.
if [ "${2:-}" = --two-at-once ]; then
  work=$3 launcher=$4
  game=$(readlink -f "$5")
  template=$6
  for round in 1 2 3 4 5 6; do
    home=$work/race$round
    mkdir -p "$home"
    # Both starts wait at the opening of a FIFO; opening its other end lets both go at once.
    rm -f "$work/go"
    mkfifo "$work/go"
    pids=()
    for i in 1 2; do
      (read -r _ <"$work/go" || true
       exec env -u XDG_DATA_HOME HOME="$home" SDL_AUDIODRIVER=dummy "$launcher") \
        >"$home/log$i" 2>&1 </dev/null &
      pids+=($!)
    done
    sleep 1
    : >"$work/go"
    # Started: the launcher has become the game (the same process).
    for pid in "${pids[@]}"; do
      for _ in $(seq 100); do
        [ "$(readlink -f "/proc/$pid/exe" 2>/dev/null)" = "$game" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
      if [ "$(readlink -f "/proc/$pid/exe" 2>/dev/null)" != "$game" ]; then
        kill "${pids[@]}" 2>/dev/null || true
        fail "round $round: a game did not start: $(cat "$home"/log*)"
      fi
    done
    kill "${pids[@]}"
    wait "${pids[@]}" 2>/dev/null || true
    folder=$home/.local/share/cribbage
    [ "$(ls -A "$folder" | tr '\n' ' ')" = "CRDDKCRI.dat OptionsC.dat StatsC.dat TopTenC.dat TopTenX.dat instrcr.dat " ] ||
      fail "round $round: the folder holds $(ls -A "$folder")"
    cmp -s "$template" "$folder/TopTenC.dat" || fail "round $round: the table is not whole"
    cmp -s "$template" "$folder/TopTenX.dat" || fail "round $round: the expert's table is not whole"
    cmp -s "${template%/*}/OptionsC.template" "$folder/OptionsC.dat" ||
      fail "round $round: the settings are not whole"
    cmp -s "${template%/*}/StatsC.template" "$folder/StatsC.dat" ||
      fail "round $round: the statistics are not whole"
  done
  exit 0
fi

command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
launcher=$prefix/bin/cribbage
version=$("$prefix/libexec/cribbage/cribbage" --version)

# The launcher without a display, in an empty folder of its own; prints its status, its output
# in $work/out and $work/err. $1: where to start it; the rest: the environment.
run() {
  local here=$1 status=0; shift
  (cd "$here" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME "$@" \
     timeout 20 "$launcher" "${args[@]}" </dev/null >"$work/out" 2>"$work/err") || status=$?
  echo "$status"
}

# HOME unset or empty: a message naming HOME, status 1, nothing made where the launcher was
# started nor at / (where an empty HOME would lead).
args=()
root_had_local=$([ -e /.local ] && echo yes || echo no)
for home in unset empty; do
  mkdir "$work/$home"
  if [ "$home" = unset ]; then
    status=$(run "$work/$home" -u HOME)
  else
    status=$(run "$work/$home" HOME=)
  fi
  [ "$status" = 1 ] || fail "HOME $home: status $status: $(cat "$work/err")"
  grep -q HOME "$work/err" || fail "HOME $home: the message does not name HOME: $(cat "$work/err")"
  [ -z "$(ls -A "$work/$home")" ] || fail "HOME $home: made $(ls -A "$work/$home")"
  [ "$root_had_local" = yes ] || [ ! -e /.local ] || fail "HOME $home: made /.local"
done

# A top-ten table that is a link to a place not there (a drive not mounted): the link is kept,
# the message names the table, status 1, nothing is copied.
home=$work/linked
folder=$home/.local/share/cribbage
mkdir -p "$folder"
ln -s "$work/not-mounted/TopTenC.dat" "$folder/TopTenC.dat"
status=$(run "$work" HOME="$home")
[ "$status" = 1 ] || fail "dangling link: status $status: $(cat "$work/err")"
grep -q "TopTenC.dat" "$work/err" || fail "dangling link: no word of the table: $(cat "$work/err")"
[ "$(readlink "$folder/TopTenC.dat")" = "$work/not-mounted/TopTenC.dat" ] ||
  fail "dangling link: the link was replaced"
[ "$(ls -A "$folder")" = TopTenC.dat ] || fail "dangling link: the folder holds $(ls -A "$folder")"
[ ! -e "$work/not-mounted" ] || fail "dangling link: made $work/not-mounted"

# The data folder a link to a place not there: the link is kept, the message names the folder in
# the launcher's own words, status 1, nothing is made.
home=$work/linked-folder
mkdir -p "$home/.local/share"
ln -s "$work/not-mounted-folder" "$home/.local/share/cribbage"
status=$(run "$work" HOME="$home")
[ "$status" = 1 ] || fail "dangling folder: status $status: $(cat "$work/err")"
grep -qF "the folder $home/.local/share/cribbage is a link to" "$work/err" ||
  fail "dangling folder: not said so: $(cat "$work/err")"
! grep -q "File exists" "$work/err" || fail "dangling folder: mkdir's message: $(cat "$work/err")"
[ "$(readlink "$home/.local/share/cribbage")" = "$work/not-mounted-folder" ] ||
  fail "dangling folder: the link was replaced"
[ ! -e "$work/not-mounted-folder" ] || fail "dangling folder: made $work/not-mounted-folder"

# A backslash in HOME or XDG_DATA_HOME is part of the path: the files go to that folder and
# nowhere else (an echo would read "\c" as the end of its output, "\t" as a tab). Without a
# display the game then stops with status 1, after the launcher has filled the folder.
odd='a\cb\tc'
for variable in HOME XDG_DATA_HOME; do
  place=$work/backslash-$variable
  mkdir -p "$place/$odd"
  if [ "$variable" = HOME ]; then
    status=$(run "$work" HOME="$place/$odd")
    folder=$place/$odd/.local/share/cribbage
  else
    status=$(run "$work" HOME="$work/asking-$variable" XDG_DATA_HOME="$place/$odd")
    folder=$place/$odd/cribbage
  fi
  [ "$status" = 1 ] || fail "backslash in $variable: status $status: $(cat "$work/err")"
  [ "$(ls -A "$folder" | tr '\n' ' ')" = "CRDDKCRI.dat OptionsC.dat StatsC.dat TopTenC.dat TopTenX.dat instrcr.dat " ] ||
    fail "backslash in $variable: $folder holds $(ls -A "$folder" 2>&1)"
  [ "$(ls -A "$place")" = "$odd" ] || fail "backslash in $variable: made $(ls -A "$place")"
  [ ! -e "$work/asking-$variable" ] || fail "backslash in $variable: made its HOME"
done

# No process can be started (the limit on the user's processes reached): the launcher says so in
# its own words, with status 1. Root is not held by that limit: the launcher runs as nobody.
as_user=()
[ "$(id -u)" != 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
chmod 755 "$work"
status=0
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/limited" timeout 20 \
   "${as_user[@]}" bash -c 'ulimit -u 1 && exec "$0"' "$launcher" \
   </dev/null >"$work/out" 2>"$work/err") || status=$?
[ "$status" = 1 ] || fail "process limit: status $status: $(cat "$work/err")"
grep -q "^cribbage: no process can be started: the limit on your processes" "$work/err" ||
  fail "process limit: not said so: $(cat "$work/err")"
! grep -q "Cannot fork" "$work/err" || fail "process limit: the shell's message: $(cat "$work/err")"

# The options reach the game: a level it does not know is refused by the game itself.
home=$work/options
args=(--level hard)
status=$(run "$work" HOME="$home")
[ "$status" = 2 ] || fail "--level hard: status $status: $(cat "$work/err")"
grep -q 'unknown level' "$work/err" || fail "--level hard: not the game's refusal: $(cat "$work/err")"

# --help and --version answer and make nothing; the help says where the files are kept.
home=$work/asking
mkdir "$home"
args=(--version)
status=$(run "$work" HOME="$home")
[ "$status" = 0 ] && [ "$(cat "$work/out")" = "$version" ] || fail "--version: $(cat "$work/out" "$work/err")"
args=(--help)
status=$(run "$work" HOME="$home")
[ "$status" = 0 ] || fail "--help: status $status"
grep -q '^usage: cribbage' "$work/out" || fail "--help: no usage line"
grep -qF "$home/.local/share/cribbage" "$work/out" || fail "--help does not say where the files are"
[ -z "$(ls -A "$home")" ] || fail "--help and --version made $(ls -A "$home")"

# Two games at the same instant on a first run.
xvfb-run -a -s "-noreset -screen 0 1280x1024x24" bash "$0" "$build" --two-at-once "$work" "$launcher" \
  "$prefix/libexec/cribbage/cribbage" "$prefix/share/cribbage/TopTenC.template" ||
  fail "two games at once"
echo "PASS"
