#!/usr/bin/env bash
# Builds KXCorvane twice, a normal build and one with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test in both; then builds the
# fuzz targets and runs each over its corpus once (tools/fuzz.sh fuzzes).
# Every stage's tests run even when an earlier one's fail; the status is
# non-zero if any failed.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
tools/setup.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON
tools/setup.sh build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKX_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++-14

failed=()
echo "== Tests: normal build"
ctest --test-dir build/release --output-on-failure -j2 || failed+=("normal build")
echo "== Tests: sanitizer build"
ctest --test-dir build/sanitize --output-on-failure -j2 || failed+=("sanitizer build")
echo "== Fuzz targets over their corpus"
ctest --test-dir build/fuzz --output-on-failure || failed+=("fuzz corpus")

if [ ${#failed[@]} -gt 0 ]; then
  echo "== Tests failed in: ${failed[*]}" >&2
  exit 1
fi
echo "== All tests passed in both builds and over the fuzz corpus"
