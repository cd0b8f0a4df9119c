#!/usr/bin/env bash
# Measures the time from starting the window program to its window being
# shown on an X display, a real one under Xvfb: the median of N starts.
#   bench/window_start.sh PROGRAM [N]
set -euo pipefail
program=$1
runs=${2:-7}
title="KX Corvane V1.0.1"

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$program" >/dev/null 2>&1 &
  pid=$!
  until xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; do :; done
  times+=($(( ($(date +%s%N) - start) / 1000000 )))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
printf 'Window program start to window shown (median of %d): %d ms   (aim < 500 ms)\n' "$runs" "$median"
