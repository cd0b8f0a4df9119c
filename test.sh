#!/usr/bin/env bash
# Builds KXCorvane twice, a normal build and one with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
tools/setup.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON

echo "== Tests: normal build"
ctest --test-dir build/release --output-on-failure -j2
echo "== Tests: sanitizer build"
ctest --test-dir build/sanitize --output-on-failure -j2
