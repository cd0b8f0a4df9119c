#!/usr/bin/env bash
# Builds KXCorvane twice, a normal build and one with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test in both. Both builds' tests
# run even when the first build's fail; the status is non-zero if any failed.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
tools/setup.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON

failed=()
echo "== Tests: normal build"
ctest --test-dir build/release --output-on-failure -j2 || failed+=("normal build")
echo "== Tests: sanitizer build"
ctest --test-dir build/sanitize --output-on-failure -j2 || failed+=("sanitizer build")

if [ ${#failed[@]} -gt 0 ]; then
  echo "== Tests failed in: ${failed[*]}" >&2
  exit 1
fi
echo "== All tests passed in both builds"
