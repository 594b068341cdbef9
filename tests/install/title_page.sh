# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Sourced by the install tests. `title_page_shows LAUNCHER PICTURE [COMMAND...]` starts a virtual
# X server of its own (on a display it picks itself, so that tests running at the same time never
# meet) and the launcher on it, both through COMMAND (env with the settings to use, setpriv to be
# another user ...); waits until the title page's light red title shows, then stops both. Status 0
# when it showed. PICTURE is where the screenshots go, PICTURE.display the display's number. The
# server never resets, as it would when its last client leaves (each screenshot is one), refusing
# the connections made meanwhile.
title_page_shows() {
  local launcher=$1 picture=$2; shift 2
  "$@" bash -c '
    Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$1.display" 2>/dev/null & server=$!
    for attempt in $(seq 600); do
      grep -q "^[0-9]" "$1.display" && break
      kill -0 $server 2>/dev/null || break
      sleep 0.1
    done
    if ! grep -q "^[0-9]" "$1.display"; then
      echo "the X server did not start (within a minute)" >&2
      kill $server; exit 1
    fi
    export DISPLAY=:$(head -n 1 "$1.display")
    "$0" & game=$!
    status=1
    for attempt in $(seq 40); do
      sleep 0.5
      import -window root "$1" 2>/dev/null || continue
      if convert "$1" -format %c histogram:info:- | grep -q "(255,85,85)"; then
        status=0; break
      fi
    done
    kill $game; wait $game 2>/dev/null; kill $server; wait $server; exit $status' "$launcher" "$picture"
}
