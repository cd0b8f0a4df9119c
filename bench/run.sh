#!/usr/bin/env bash
# Builds the optimised tree and runs the benchmarks: the full-capacity run
# through the companion and the engine's stages, the same through the window,
# the window program's start, and whole-history exports past the limits
# through kxcorvane-cli --no-limits.
#   bench/run.sh [--runs N]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
build/bench/bench/kxcorvane-bench "$@"
build/bench/bench/kxcorvane-window-bench "$@"
build/bench/bench/kxcorvane-history-bench "$@"
if command -v Xvfb >/dev/null && command -v xwininfo >/dev/null; then
  bench/window_start.sh build/bench
else
  echo "Window start not measured: it needs Xvfb and xwininfo (apt-get install xvfb x11-utils)."
fi
