#!/usr/bin/env bash
# Measures the time from starting the window program to its window being
# shown on an X display, a real one under Xvfb: the median of N starts of
# the window program of a build tree.
#   bench/window_start.sh BUILD_DIR [N]
set -euo pipefail
program=$1/app/kxcorvane
runs=${2:-7}
# The window's caption is the version line the companion of the same build
# prints.
title=$("$1/cli/kxcorvane-cli" --version)

# The first display number no X server is using.
number=80
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
display=:$number
Xvfb "$display" -noreset -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "$0: Xvfb did not start on $display" >&2; exit 1; }

errors=$(mktemp)
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$program" >/dev/null 2>"$errors" &
  pid=$!
  until xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$0: $program ended before showing its window:" >&2
      cat "$errors" >&2
      exit 1
    fi
  done
  times+=($(( ($(date +%s%N) - start) / 1000000 )))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  # The next start must not find this window.
  while xwininfo -name "$title" >/dev/null 2>&1; do sleep 0.05; done
done
rm -f "$errors"
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
printf 'Window program start to window shown (median of %d): %d ms   (aim < 500 ms)\n' "$runs" "$median"
