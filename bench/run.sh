#!/usr/bin/env bash
# Builds the optimised tree and runs the full-capacity benchmark.
#   bench/run.sh [--runs N]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
exec build/bench/bench/kxcorvane-bench "$@"
