#!/usr/bin/env bash
# Builds KXCorvane twice, a normal build and one with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test in both; then builds the
# fuzz targets and runs each over its corpus once (tools/fuzz.sh fuzzes).
# Every stage's tests run even when an earlier one's fail; the status is
# non-zero if any failed. The build trees are the test command's own
# (build/test-*), so a user's build/release stays as ./run.sh makes it.
set -euo pipefail
cd "$(dirname "$0")"

# GoogleTest runs the tests; groff renders the manual pages with every
# warning on; appstream and desktop-file-utils validate the metadata and the
# desktop entry; clang and its runtime build the fuzz targets.
tools/need_packages.sh libgtest-dev groff-base appstream desktop-file-utils clang-14 \
  libclang-rt-14-dev
# Here, unlike in a user's build, a warning fails the build. The normal build
# compiles the benchmarks too, so that they keep building; the sanitizer
# build leaves them out.
tested=(-DKX_TESTS=ON -DKX_WERROR=ON)
tools/setup.sh build/test-release -DCMAKE_BUILD_TYPE=RelWithDebInfo "${tested[@]}"
tools/setup.sh build/test-sanitize -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON \
  -DKX_BENCH=OFF "${tested[@]}"
tools/setup.sh build/test-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKX_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++-14 -DKX_WERROR=ON

failed=()
echo "== Tests: normal build"
ctest --test-dir build/test-release --output-on-failure -j2 || failed+=("normal build")
echo "== Tests: sanitizer build"
ctest --test-dir build/test-sanitize --output-on-failure -j2 || failed+=("sanitizer build")
echo "== Fuzz targets over their corpus"
ctest --test-dir build/test-fuzz --output-on-failure || failed+=("fuzz corpus")

if [ ${#failed[@]} -gt 0 ]; then
  echo "== Tests failed in: ${failed[*]}" >&2
  exit 1
fi
echo "== All tests passed in both builds and over the fuzz corpus"
