# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# shellcheck shell=bash disable=SC2154
# Sourced by the scripts that print one short line a step: `step WHAT COMMAND...` runs the
# command with its output appended to the file named by $log; on failure it shows the end of
# that log and stops the script.
step() {
  local what=$1; shift
  echo "$what"
  if ! "$@" >>"$log" 2>&1; then
    echo "failed: $what (the whole log is in $log):" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
}
