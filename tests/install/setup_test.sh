#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# tools/setup.sh run by a normal user on a machine without sudo, with packages missing: a
# message that says what to do, status 1, and apt-get never started.
set -euo pipefail
setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The commands setup.sh uses, as on such a machine: a normal user, nothing installed, no sudo.
bin=$work/bin
mkdir "$bin"
ln -s "$(command -v grep)" "$bin/grep"
printf '#!/bin/sh\necho 1000\n' >"$bin/id"
printf '#!/bin/sh\nexit 1\n' >"$bin/dpkg-query"
printf '#!/bin/sh\ntouch "%s/apt-get-ran"\n' "$work" >"$bin/apt-get"
chmod +x "$bin"/*

# Started as the README says, from the top of the source tree: the command to run after su -
# names setup.sh in full, since root's current folder is another.
status=0
top=$(cd "$(dirname "$setup")/.." && pwd -P)
(cd "$top" && PATH=$bin "$BASH" tools/setup.sh play) >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 1 ] || fail "status $status: $(cat "$work/err")"
grep -q "as root" "$work/err" && grep -q "install sudo" "$work/err" ||
  fail "the message does not say what to do: $(cat "$work/err")"
grep -qF "'bash $top/tools/setup.sh play' as root (after su -)" "$work/err" ||
  fail "the message does not name setup.sh in full: $(cat "$work/err")"
[ ! -e "$work/apt-get-ran" ] || fail "apt-get was started"
echo "PASS"
