#!/usr/bin/env bash
# Builds KXCorvane and starts it: the window program, or, given arguments,
# the command-line companion with them. Relative paths in the arguments are
# taken from the folder run.sh was called in, and the window starts there.
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)
build=$project/build/release

if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); the command-line companion kxcorvane-cli sorts without one: $0 [--append] [--output-dir DIR] INPUT..." >&2
  exit 1
fi

# The build talks on standard error only, so that the companion's output
# stays the only thing on standard output.
KX_BUILD_TARGETS="kxcorvane kxcorvane-cli" \
  "$project/tools/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2

if [ $# -gt 0 ]; then
  exec "$build/cli/kxcorvane-cli" "$@"
fi
exec "$build/app/kxcorvane"
