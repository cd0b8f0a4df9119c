#!/usr/bin/env bash
# Takes screenshots of the window program as a person sees it: on an X
# display under Xvfb with a window manager, over a copy of the household
# example: the window at start, its About box, the file dialog, and the
# window after a run, all reached by keyboard alone (Shift+Tab back to
# About, Tab on to Input file, the file's name in the dialog, Tab on to
# Run); in English, then in each translated language (locale/languages.txt).
# Then the window after a run with the desktop's font at 16
# points (as GTK's settings give it, through Qt's GTK platform theme).
# Then the boxes of two runs that sort nothing: an export longer than the
# window takes, and a bank export; the household appended a second time,
# whose question about the transactions already there is answered with
# Enter, which must leave every file as the first run wrote it; a shorter
# export run over the household's files, its question before replacing,
# Undo Last Run and its question, box and marked rows; and a run
# into a folder that takes no
# new file though its log and one security file can be written: its box,
# and the window after it with each row marked and one row's tooltip.
# Last, on screens of their own sizes: the window at 16 points on a
# 1366x768 and a 1280x720 screen in English, German and Dutch, and the
# window maximised on a 1920x1080 screen.
#   tools/screenshots.sh [OUT_DIR]            (default: docs/screenshots)
#   tools/screenshots.sh --screens [OUT_DIR]  (the screen sizes alone)
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
screens_only=false
if [ "${1:-}" = "--screens" ]; then
  screens_only=true
  shift
fi
out=$(realpath -m "${1:-$project/docs/screenshots}")
mkdir -p "$out"

needed=(xvfb openbox xdotool wmctrl x11-utils imagemagick locales qt6-gtk-platformtheme
  fonts-dejavu-core)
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
# The translated languages, "code locale" a line, and their system locales,
# made where they are missing.
languages=$(grep -v '^#' "$project/locale/languages.txt" | awk 'NF { print $1, $2 }')
# A language's locale by its code: en, or a code of the list.
full_locale() {
  [ "$1" = en ] && { echo en_US.UTF-8; return; }
  echo "$languages" | awk -v code="$1" '$1 == code { print $2 ".UTF-8" }'
}
for language in en_US.UTF-8 $(echo "$languages" | awk '{ print $2 ".UTF-8" }'); do
  locale -a | grep -qix "${language/UTF-8/utf8}" || localedef -i "${language%.UTF-8}" -f UTF-8 "$language"
done
KX_BUILD_TARGETS="kxcorvane kxcorvane-cli" "$project/tools/setup.sh" "$project/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
# The window's caption is the version line the companion prints.
title=$("$project/build/release/cli/kxcorvane-cli" --version)

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# An X display of its own, with a screen of SIZE (1440x900) and a window
# manager, on the first display number no X server is using; the display
# started before is ended first.
display_pids=()
start_display() {
  for pid in "${display_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  local number=80
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
  Xvfb ":$number" -noreset -screen 0 "$1x24" >/dev/null 2>&1 &
  display_pids=($!)
  pids+=($!)
  export DISPLAY=:$number
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || { echo "$0: Xvfb did not start on $DISPLAY" >&2; exit 1; }
  openbox >/dev/null 2>&1 &
  display_pids+=($!)
  pids+=($!)
  sleep 1
}

shoot() { import -frame -window "$window" "$out/$1"; echo "$out/$1"; }

# The id of the visible window whose name matches NAME, once it shows;
# ends the script, naming WHAT, when none shows within 10 seconds.
visible_window() {
  local name=$1 what=$2 id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1) && [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "screenshots.sh: $what did not show" >&2; exit 1; }
  sleep 1
  echo "$id"
}

# One session of the window in the language LANG names: its screenshots
# are saved with SUFFIX before ".png" ("" for English, "-de" for German).
# Each session has a settings folder of its own, as on a first start, so
# the dialog opens in the folder the window was started in.
# The road is taken by keyboard alone, the same in every language: the
# focus starts on Input file, Return presses the focused button, and Run is
# three Tabs further on.
session() {
  local language=$1 suffix=$2 folder="$work/Finance$2"
  mkdir "$folder"
  cp "$project/examples/household.qif" "$folder/"
  (cd "$folder" && exec env LANG="$language" LC_ALL= XDG_CONFIG_HOME="$work/config$suffix" \
    "$project/build/release/app/kxcorvane") >/dev/null 2>&1 &
  local program=$!
  pids+=($program)

  window=$(visible_window "$title" "the window")

  shoot "window-before$suffix.png"
  # The About box, before the first run: About is two Shift+Tabs back from
  # Input file, and Input file two Tabs on from it.
  xdotool windowactivate --sync "$window" key shift+Tab shift+Tab Return
  sleep 1.5
  local about
  about=$(xdotool search --onlyvisible --name "KXCorvane" | head -1)
  import -frame -window "$about" "$out/about$suffix.png"
  echo "$out/about$suffix.png"
  xdotool windowactivate --sync "$about" key Escape
  sleep 0.5
  xdotool windowactivate --sync "$window" key Tab Tab Return
  sleep 2
  import -window root "$out/input-dialog$suffix.png"
  echo "$out/input-dialog$suffix.png"
  xdotool type --delay 20 household.qif
  xdotool key Return
  sleep 1
  xdotool windowactivate --sync "$window" key Tab Tab Tab Return
  sleep 2
  shoot "window-after$suffix.png"
  ls "$folder" >&2
  kill "$program"
  wait "$program" 2>/dev/null || true
}


# The window at the desktop's font at POINTS in the language LANG names,
# started on INPUT (the household example) named on its command line, as
# the desktop does when it opens a QIF file with the program (the
# platform's own file dialog is GTK's here, and stays out of the picture),
# after a run started from the keyboard; PNG names its folder.
window_at_points() {
  local points=$1 language=$2 png=$3 input=${4:-$project/examples/household.qif}
  local folder="$work/${png%.png}/Finance" config="$work/${png%.png}/config"
  mkdir -p "$folder" "$config/gtk-3.0"
  cp "$input" "$folder/"
  printf '[Settings]\ngtk-font-name=DejaVu Sans %s\n' "$points" >"$config/gtk-3.0/settings.ini"
  (cd "$folder" && exec env LANG="$language" LC_ALL= XDG_CONFIG_HOME="$config" \
    QT_QPA_PLATFORMTHEME=gtk3 "$project/build/release/app/kxcorvane" "$(basename "$input")") \
    >/dev/null 2>&1 &
  program=$!
  pids+=($program)
  window=$(visible_window "$title" "the window at $points points")
  xdotool windowactivate --sync "$window" key Tab Tab Tab Return
  sleep 2
}

# On small laptop screens at 16 points, the window opens whole, every
# control in it; maximised on a large screen, the grid shows more rows.
screen_sizes() {
  for size in 1366x768 1280x720; do
    start_display "$size"
    for language in en de nl; do
      local suffix="-$language"
      [ "$language" = en ] && suffix=""
      window_at_points 16 "$(full_locale "$language")" "window-16pt-$size$suffix.png"
      shoot "window-16pt-$size$suffix.png"
      kill "$program"
      wait "$program" 2>/dev/null || true
    done
  done
  # An export of 60 securities, more than the grid shows at its opening.
  local many="$work/portfolio.qif"
  printf '!Type:Invst\r\n' >"$many"
  for number in $(seq 60); do
    printf "D1/%d'24\r\nNBuy\r\nYFund %d of the Portfolio\r\nQ10\r\n^\r\n" $((number % 28 + 1)) "$number"
  done >>"$many"
  start_display 1920x1080
  window_at_points 10 en_US.UTF-8 window-maximised-1920x1080.png "$many"
  wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
  sleep 2
  shoot window-maximised-1920x1080.png
  kill "$program"
  wait "$program" 2>/dev/null || true
}

if $screens_only; then
  screen_sizes
  exit 0
fi

# A screen large enough for the window at the desktop's font at 16 points.
start_display 1440x900

session en_US.UTF-8 ""
# The list on its own descriptor: a session's programs read standard input.
while read -r code locale <&3; do
  session "$locale.UTF-8" "-$code"
done 3<<<"$languages"

# The window after a run with the desktop's font at 16 points, as GTK's
# settings give it through Qt's GTK platform theme.
window_at_points 16 en_US.UTF-8 window-after-16pt.png
shoot window-after-16pt.png
kill "$program"
wait "$program" 2>/dev/null || true

# The boxes of two runs that sort nothing, in English: an export longer than
# the window takes, and a bank export.
folder="$work/Boxes"
mkdir "$folder"
# The household's years over and over: more lines than the window takes.
for _ in $(seq 160); do cat "$project/examples/household.qif"; done >"$folder/history.qif"
printf '%s\r\n' '!Type:Bank' "D1/5'24" 'T-12.50' 'PCorner Grocery' '^' >"$folder/bank.qif"
(cd "$folder" && exec env LANG=en_US.UTF-8 LC_ALL= XDG_CONFIG_HOME="$work/config-boxes" \
  "$project/build/release/app/kxcorvane") >/dev/null 2>&1 &
boxes=$!
pids+=($boxes)
window=$(visible_window "$title" "the window")

# Runs `file` from the keyboard and saves the box it ends with, titled
# `title`, as `png`; Enter closes it.
shoot_box() {
  local file=$1 title=$2 png=$3 box
  xdotool windowactivate --sync "$window" key alt+i
  sleep 2
  xdotool key ctrl+a
  xdotool type --delay 20 "$file"
  xdotool key Return
  sleep 1
  xdotool windowactivate --sync "$window" key alt+r
  box=$(visible_window "$title" "a box titled $title")
  import -frame -window "$box" "$out/$png"
  echo "$out/$png"
  xdotool windowactivate --sync "$box" key Return
  sleep 0.5
}
shoot_box history.qif "^KX Corvane ReadInputFile\$" over-limit-box.png
shoot_box bank.qif "^KXCorvane\$" nothing-found-box.png
ls "$work/Finance" >&2
kill "$boxes"
wait "$boxes" 2>/dev/null || true

# The household appended twice, by keyboard: Append is Alt+A.
folder="$work/Again"
mkdir "$folder"
cp "$project/examples/household.qif" "$folder/"
(cd "$folder" && exec env LANG=en_US.UTF-8 LC_ALL= XDG_CONFIG_HOME="$work/config-again" \
  "$project/build/release/app/kxcorvane") >/dev/null 2>&1 &
again=$!
pids+=($again)
window=$(visible_window "$title" "the window")
xdotool windowactivate --sync "$window" key alt+i
sleep 2
xdotool key ctrl+a
xdotool type --delay 20 household.qif
xdotool key Return
sleep 1
xdotool windowactivate --sync "$window" key alt+a alt+r
sleep 2
first=$(cat "$folder"/*.qif | md5sum)
xdotool windowactivate --sync "$window" key alt+r
question=$(visible_window "^KXCorvane\$" "the question about transactions already there")
import -frame -window "$question" "$out/already-there-question.png"
echo "$out/already-there-question.png"
xdotool windowactivate --sync "$question" key Return
sleep 1
[ "$(cat "$folder"/*.qif | md5sum)" = "$first" ] ||
  { echo "screenshots.sh: the second run changed the security files" >&2; exit 1; }
grep -q "Left out 5 transactions already in AcmeCorp.qif" "$folder/household.log" ||
  { echo "screenshots.sh: the log does not say what was left out" >&2; exit 1; }
kill "$again"
wait "$again" 2>/dev/null || true

# The household gathered, then a shorter export of it run with Append
# clear: the question before replacing, which Enter answers by ending the
# run, leaving every file as it was; then answered Replace them (Alt+R),
# and the run taken back with Undo Last Run (Alt+U), after which every
# security file is byte for byte as before and the log says so.
folder="$work/Undo"
mkdir "$folder"
cp "$project/examples/household.qif" "$folder/"
head -n 146 "$project/examples/household.qif" >"$folder/later.qif"
(cd "$folder" && exec env LANG=en_US.UTF-8 LC_ALL= XDG_CONFIG_HOME="$work/config-undo" \
  "$project/build/release/app/kxcorvane") >/dev/null 2>&1 &
undo=$!
pids+=($undo)
window=$(visible_window "$title" "the window")
choose_and_run() {
  xdotool windowactivate --sync "$window" key alt+i
  sleep 2
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
  sleep 1
  xdotool windowactivate --sync "$window" key alt+r
}
choose_and_run household.qif
sleep 2
gathered=$(cat "$folder"/[A-Z]*.qif | md5sum)
choose_and_run later.qif
question=$(visible_window "^KXCorvane\$" "the question before replacing")
import -frame -window "$question" "$out/replace-question.png"
echo "$out/replace-question.png"
xdotool windowactivate --sync "$question" key Return
sleep 1
[ "$(cat "$folder"/[A-Z]*.qif | md5sum)" = "$gathered" ] ||
  { echo "screenshots.sh: Enter changed the security files" >&2; exit 1; }
xdotool windowactivate --sync "$window" key alt+r
question=$(visible_window "^KXCorvane\$" "the question before replacing")
xdotool windowactivate --sync "$question" key alt+r
sleep 2
[ "$(cat "$folder"/[A-Z]*.qif | md5sum)" != "$gathered" ] ||
  { echo "screenshots.sh: Replace them did not replace" >&2; exit 1; }
import -frame -window "$window" "$out/window-undo.png"
echo "$out/window-undo.png"
xdotool windowactivate --sync "$window" key alt+u
question=$(visible_window "^KXCorvane\$" "Undo Last Run's question")
import -frame -window "$question" "$out/undo-question.png"
echo "$out/undo-question.png"
xdotool windowactivate --sync "$question" key Return
box=$(visible_window "^KXCorvane\$" "the box after taking back")
import -frame -window "$box" "$out/undo-done-box.png"
echo "$out/undo-done-box.png"
xdotool windowactivate --sync "$box" key Return
sleep 1
import -frame -window "$window" "$out/window-after-undo.png"
echo "$out/window-after-undo.png"
[ "$(cat "$folder"/[A-Z]*.qif | md5sum)" = "$gathered" ] ||
  { echo "screenshots.sh: taking back left the security files changed" >&2; exit 1; }
grep -q "files as before it" "$folder/later.log" ||
  { echo "screenshots.sh: the log does not say the run was taken back" >&2; exit 1; }
kill "$undo"
wait "$undo" 2>/dev/null || true

# A folder that takes no new file but lets its log and AcmeCorp.qif be
# written. Root, whom permissions do not stop, gets a read-only memory file
# system with those two files bound over it from a writable folder.
locked="$work/Gathered"
mkdir "$locked"
if [ "$(id -u)" -eq 0 ]; then
  mount -t tmpfs -o size=1m tmpfs "$locked"
  cp "$project/examples/household.qif" "$locked/"
  for name in household.log AcmeCorp.qif; do
    : >"$locked/$name"
    : >"$work/writable-$name"
  done
  mount -o remount,ro "$locked"
  for name in household.log AcmeCorp.qif; do
    mount --bind "$work/writable-$name" "$locked/$name"
  done
  cleanup_locked() { umount -l "$locked"; }
else
  cp "$project/examples/household.qif" "$locked/"
  : >"$locked/household.log"
  : >"$locked/AcmeCorp.qif"
  chmod 555 "$locked"
  cleanup_locked() { chmod 755 "$locked"; }
fi
trap 'cleanup_locked; cleanup' EXIT
(cd "$locked" && exec env LANG=en_US.UTF-8 LC_ALL= XDG_CONFIG_HOME="$work/config-locked" \
  "$project/build/release/app/kxcorvane") >/dev/null 2>&1 &
pids+=($!)
window=$(visible_window "$title" "the window")
shoot_box household.qif "^KXCorvane\$" not-writable-box.png
shoot window-not-writable.png
# The tooltip of the first security's row, under the pointer.
# At the size the window opens at, the first row's file name lies about
# 3000 twips from its left and 1530 from its top, of its 8700 by 4980.
read -r x y width height < <(xdotool getwindowgeometry --shell "$window" |
  awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
row_x=$((x + width * 3000 / 8700))
row_y=$((y + height * 1530 / 4980))
xdotool mousemove $((row_x - 10)) $((row_y - 4))
sleep 0.3
xdotool mousemove "$row_x" "$row_y"
sleep 2
import -window root -crop $((width + 20))x$((height + 40))+$((x - 10))+$((y - 30)) \
  "$out/window-not-writable-tooltip.png"
echo "$out/window-not-writable-tooltip.png"

screen_sizes
