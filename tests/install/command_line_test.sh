#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# The game's command line: --help and --version print and end with status 0, anything else is
# refused with one line on stderr and status 2; none of them opens a window or touches a file.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

# Prints the status, then stdout and stderr go to out.txt and err.txt.
run() { local status=0; env -u DISPLAY "$game" "$@" >out.txt 2>err.txt || status=$?; echo "$status"; }

[ "$(run --help)" = 0 ] || fail "--help: status"
grep -q '^usage: cribbage' out.txt || fail "--help: no usage line"
grep -q -- '--level standard|expert' out.txt || fail "--help: no word of --level"
[ ! -s err.txt ] || fail "--help: $(cat err.txt)"
[ "$(run --version)" = 0 ] || fail "--version: status"
grep -qx 'cribbage [0-9][0-9.]*' out.txt || fail "--version: $(cat out.txt)"
for args in "-x" "--help extra" "--versio" "play" "--level" "--level hard" "--level=" \
            "--level expert --level standard" "--level expert extra"; do
  # shellcheck disable=SC2086
  [ "$(run $args)" = 2 ] || fail "$args: not status 2"
  [ ! -s out.txt ] || fail "$args: printed on stdout"
  [ "$(wc -l <err.txt)" -eq 1 ] || fail "$args: not one line on stderr: $(cat err.txt)"
done
[ "$(ls)" = "$(printf 'err.txt\nout.txt')" ] || fail "files made: $(ls)"
echo "PASS"
