#!/usr/bin/env bash
# Starts the window program on an Xvfb display with the desktop's
# accessibility bus (AT-SPI), as a screen reader would meet it, and prints
# its tree of accessible objects with tools/accessibility_tree.py. With an
# input file, the tree after a run over a copy of it in a temporary folder.
#   tools/accessibility_tree.sh [QIF_FILE]
# The language follows LANG, e.g. LANG=de_DE.UTF-8.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
input=""
if [ $# -gt 0 ]; then
  cp "$1" "$work/"
  input=$work/$(basename "$1")
fi

"$project/tools/need_packages.sh" xvfb x11-utils xdotool dbus at-spi2-core python3-pyatspi >&2
KX_BUILD_TARGETS="kxcorvane" "$project/tools/setup.sh" "$project/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2

number=80
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
Xvfb ":$number" -noreset -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=:$number
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export KX_PROGRAM="$project/build/release/app/kxcorvane" KX_TREE="$project/tools/accessibility_tree.py" KX_INPUT="$input"
# The folder the window remembers for its file dialog stays in the work
# folder, out of the user's settings.
export XDG_CONFIG_HOME="$work/config"
# The session bus talks on standard error; the tree's own failures go to
# the caller's (descriptor 3).
dbus-run-session -- bash -c '
  exec 2>&3
  set -euo pipefail
  export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  cd "$(dirname "${KX_INPUT:-.}")"
  "$KX_PROGRAM" ${KX_INPUT:+"$KX_INPUT"} >/dev/null 2>&1 &
  program=$!
  trap "kill $program 2>/dev/null || true" EXIT
  if [ -n "$KX_INPUT" ]; then
    for _ in $(seq 100); do
      window=$(xdotool search --onlyvisible --name "KX Corvane" 2>/dev/null | head -1) && [ -n "$window" ] && break
      sleep 0.1
    done
    sleep 1
    # Run is three Tabs from Input file, which has the focus at start, in
    # every language.
    xdotool windowfocus --sync "$window" key Tab Tab Tab Return
    sleep 2
  fi
  /usr/bin/python3 "$KX_TREE" # the system Python, which has python3-pyatspi
' 3>&2 2>/dev/null
