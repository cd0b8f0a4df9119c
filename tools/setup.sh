#!/usr/bin/env bash
# Installs what building the programs needs on a Debian 12 machine, only
# when something is missing, then configures and builds one build tree: all
# of it, or only the targets named in KX_BUILD_TARGETS (blank-separated).
# What a build needs beyond that (the tests, the fuzz targets), its caller
# installs first.
#   tools/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
tools=$(dirname "$0")

"$tools/need_packages.sh" cmake g++ ninja-build qt6-base-dev

build_dir=$1
shift
cmake -S "$tools/.." -B "$build_dir" -G Ninja "$@" >/dev/null
targets=()
for target in ${KX_BUILD_TARGETS:-}; do
  targets+=(--target "$target")
done
cmake --build "$build_dir" "${targets[@]}"
