#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# The desktop entry of an installation whose prefix holds a blank, a quote and a dollar sign:
# desktop-file-validate finds it valid, and started as a desktop starts it (gio launch, GLib's own
# reading of its Exec key) it brings up the installed game's title page.
set -euo pipefail
build=$1
for tool in Xvfb gio import convert desktop-file-validate; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
source "$(dirname "$0")/title_page.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix="$work/my games/O'Neil \$HOME"
cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/cribbage.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qxF "Exec=\"$work/my games/O'Neil \\\\\$HOME/bin/cribbage\"" "$entry" ||
  fail "the Exec key is not quoted: $(grep Exec= "$entry")"

# gio launch starts the game and returns; this stands for the game meanwhile, found by its
# program's path, and stops it when stopped itself.
game=$(readlink -f "$prefix/libexec/cribbage/cribbage")
cat >"$work/launch" <<SCRIPT
#!/usr/bin/env bash
game_process() {
  for process in /proc/[0-9]*; do
    [ "\$(readlink "\$process/exe" 2>/dev/null)" = $(printf %q "$game") ] && echo "\${process#/proc/}" && return
  done
  return 1
}
gio launch $(printf %q "$entry") || exit 1
for attempt in \$(seq 100); do pid=\$(game_process) && break; sleep 0.1; done
[ -n "\${pid:-}" ] || exit 1
trap 'kill \$pid; while kill -0 \$pid 2>/dev/null; do sleep 0.1; done; exit 0' TERM
while kill -0 \$pid 2>/dev/null; do sleep 0.2 & wait \$!; done
SCRIPT
chmod +x "$work/launch"
mkdir -p "$work/home/runtime"
chmod 700 "$work/home/runtime"
title_page_shows "$work/launch" "$work/title.png" env -u XDG_DATA_HOME HOME="$work/home" \
  XDG_RUNTIME_DIR="$work/home/runtime" || fail "the desktop entry did not start the game"
[ -f "$work/home/.local/share/cribbage/TopTenC.dat" ] || fail "the installed launcher did not run"
echo "PASS"
