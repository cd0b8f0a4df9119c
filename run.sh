#!/usr/bin/env bash
# Builds KXCorvane and starts it. Arguments go to the command-line companion.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ $# -eq 0 ]; then
  echo "The window program is not built yet; starting the command-line companion."
  echo "Try: mkdir -p /tmp/kx-out && ./run.sh --output-dir /tmp/kx-out examples/household.qif"
  exec build/release/cli/kxcorvane-cli --help
fi
exec build/release/cli/kxcorvane-cli "$@"
