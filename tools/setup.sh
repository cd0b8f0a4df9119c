#!/usr/bin/env bash
# Installs what building the programs needs on a Debian 12 machine, only
# when something is missing, then configures and builds one build tree: all
# of it, or only the targets named in KX_BUILD_TARGETS (blank-separated).
# What a build needs beyond that (the tests, the fuzz targets), its caller
# installs first.
#   tools/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
tools=$(dirname "$0")

# qt6-tools-dev and qt6-l10n-tools turn the translations into the files the
# program carries; qt6-translations-l10n holds Qt's own translations, which
# the window loads for its file dialog and buttons.
"$tools/need_packages.sh" cmake g++ ninja-build qt6-base-dev \
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n

build_dir=$1
shift
cmake -S "$tools/.." -B "$build_dir" -G Ninja "$@" >/dev/null
targets=()
for target in ${KX_BUILD_TARGETS:-}; do
  targets+=(--target "$target")
done
cmake --build "$build_dir" "${targets[@]}"
