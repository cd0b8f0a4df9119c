#!/usr/bin/env bash
# Installs what building and testing need on a Debian 12 machine, only when
# something is missing, then configures and builds one build tree: all of
# it, or only the targets named in KX_BUILD_TARGETS (blank-separated).
#   tools/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
tools=$(dirname "$0")

# groff-base's groff renders the manual pages with every warning on (-ww)
# for the test command; clang and its runtime build the fuzz targets.
# qt6-tools-dev and qt6-l10n-tools turn the translations into the files the
# program carries; qt6-translations-l10n holds Qt's own translations, which
# the window loads for its file dialog and buttons.
"$tools/need_packages.sh" cmake g++ ninja-build libgtest-dev qt6-base-dev groff-base \
  clang-14 libclang-rt-14-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n

build_dir=$1
shift
cmake -S "$tools/.." -B "$build_dir" -G Ninja "$@" >/dev/null
targets=()
for target in ${KX_BUILD_TARGETS:-}; do
  targets+=(--target "$target")
done
cmake --build "$build_dir" "${targets[@]}"
