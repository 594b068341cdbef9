# shellcheck shell=bash
# Sourced by the install tests. `title_page_shows LAUNCHER PICTURE [COMMAND...]` starts the
# launcher through COMMAND (env with the settings to use, setpriv to be another user ...) under a
# virtual X server of its own, waits until the title page's light red title shows, then stops the
# game; status 0 when it showed. PICTURE is where the screenshots go.
title_page_shows() {
  local launcher=$1 picture=$2; shift 2
  "$@" xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$0" & game=$!
    for attempt in $(seq 40); do
      sleep 0.5
      import -window root "$1" 2>/dev/null || continue
      if convert "$1" -format %c histogram:info:- | grep -q "(255,85,85)"; then
        kill $game; wait $game 2>/dev/null; exit 0
      fi
    done
    kill $game; exit 1' "$launcher" "$picture"
}
