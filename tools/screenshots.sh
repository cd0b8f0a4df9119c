#!/usr/bin/env bash
# Takes screenshots of the window program as a person sees it: on an X
# display under Xvfb with a window manager, over a copy of the household
# example: the window at start, its About box, the file dialog, and the
# window after a run started from the keyboard (Alt+I, the file's name in
# the dialog, Enter, Alt+R); then the boxes of two runs that sort nothing:
# an export longer than the window takes, and a bank export.
#   tools/screenshots.sh [OUT_DIR]     (default: docs/screenshots)
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$project/docs/screenshots}")
mkdir -p "$out"

needed=(xvfb openbox xdotool x11-utils imagemagick)
missing=()
for package in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
KX_BUILD_TARGETS="kxcorvane" "$project/tools/setup.sh" "$project/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2

work=$(mktemp -d)
# The first display number no X server is using.
number=80
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
display=:$number
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -noreset -screen 0 1024x768x24 >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "$0: Xvfb did not start on $display" >&2; exit 1; }
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

mkdir "$work/Finance"
cp "$project/examples/household.qif" "$work/Finance/"
# The household's years over and over: more lines than the window takes.
for _ in $(seq 160); do cat "$project/examples/household.qif"; done >"$work/Finance/history.qif"
printf '%s\r\n' '!Type:Bank' "D1/5'24" 'T-12.50' 'PCorner Grocery' '^' >"$work/Finance/bank.qif"
(cd "$work/Finance" && exec "$project/build/release/app/kxcorvane") >/dev/null 2>&1 &
pids+=($!)

window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name "KX Corvane V1.0.1" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "screenshots.sh: the window did not show" >&2; exit 1; }
sleep 1

shoot() { import -frame -window "$window" "$out/$1"; echo "$out/$1"; }

shoot window-before.png
# The About box, before the first run: the button at (536, 72) in the window.
xdotool mousemove --window "$window" 536 72 click 1
sleep 1.5
about=$(xdotool search --onlyvisible --name "About KXCorvane" | head -1)
import -frame -window "$about" "$out/about.png"
echo "$out/about.png"
xdotool windowactivate --sync "$about" key Escape
sleep 0.5
xdotool windowactivate --sync "$window" key alt+i
sleep 2
import -window root "$out/input-dialog.png"
echo "$out/input-dialog.png"
xdotool type --delay 20 household.qif
xdotool key Return
sleep 1
xdotool windowactivate --sync "$window" key alt+r
sleep 2
shoot window-after.png

# Runs `file` from the keyboard and saves the box it ends with, titled
# `title`, as `png`; Enter closes it.
shoot_box() {
  local file=$1 title=$2 png=$3 box=""
  xdotool windowactivate --sync "$window" key alt+i
  sleep 2
  xdotool key ctrl+a
  xdotool type --delay 20 "$file"
  xdotool key Return
  sleep 1
  xdotool windowactivate --sync "$window" key alt+r
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1) && [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || { echo "screenshots.sh: no box titled $title" >&2; exit 1; }
  sleep 1
  import -frame -window "$box" "$out/$png"
  echo "$out/$png"
  xdotool windowactivate --sync "$box" key Return
  sleep 0.5
}
shoot_box history.qif "^KX Corvane ReadInputFile\$" over-limit-box.png
shoot_box bank.qif "^KXCorvane\$" nothing-found-box.png
ls "$work/Finance" >&2
