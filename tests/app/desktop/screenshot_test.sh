#!/usr/bin/env bash
# Starts the real program in a virtual X display, grabs its window into a PNG that
# stays for a person to look at, checks the picture's size and that it is not blank,
# then presses Esc and checks that the program ends. With a language, the program runs
# with --lang and the About and Help boxes are grabbed too, beside the PNG
# (NAME-about.png, NAME-help.png).
#   screenshot_test.sh <path of tessivar> <path of the PNG to write> [zh|en]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# xdotool matches window names, and bash compares texts, in the locale's encoding: the
# run must not depend on the caller's (C.UTF-8 is part of every Debian libc).
export LC_ALL=C.UTF-8
unset LANGUAGE
export STEPS="$here/steps.sh"
source "$STEPS"
exe=$1
out=$2
lang=${3:-}
mkdir -p "$(dirname "$out")"
rm -f "$out" "${out%.png}-about.png" "${out%.png}-help.png"
# The window remembers its size there, not in the user's settings.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

# 96 dots per inch pins the font: the 9-point face is 12 pixels high and its letters
# average 6 pixels, so 503 x 345 dialog units are 755 x 518 pixels.
expected_width=755
expected_height=518

inner=$(cat <<'INNER'
set -euo pipefail
source "$STEPS"
exe=$1
out=$2
lang=$3
step "starting the program"
if [ -n "$lang" ]; then "$exe" --lang "$lang" & else "$exe" & fi
pid=$!
step "waiting for the main window"
id=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessivar$' | head -n 1)
# Give the first paint time to finish.
sleep 1
step "checking that the program still runs"
kill -0 "$pid"
step "grabbing the main window"
import -window "$id" "$out"
# The About and Help buttons' centres (dialog units times 1.5 pixels); each box is the
# one visible window besides the main one, and Enter presses its OK button.
grab_box() {
  xdotool mousemove --window "$id" 31 "$1" click 1
  box=
  for _ in $(seq 1 50); do
    box=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$id" | tail -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || { echo "no box came up" >&2; exit 1; }
  sleep 1
  import -window "$box" "$2"
  xdotool windowfocus --sync "$box" key Return
  sleep 0.5
}
if [ -n "$lang" ]; then
  step "the About box"
  grab_box 457 "${out%.png}-about.png"
  step "the Help box"
  grab_box 480 "${out%.png}-help.png"
fi
step "Esc on the main window"
xdotool windowfocus --sync "$id" key Escape
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill "$pid"
  echo "the program did not end on Esc" >&2
  exit 1
fi
INNER
)
step "the run in Xvfb"
"$here/../../../scripts/virtual_display.sh" "-screen 0 1280x1024x24 -dpi 96" \
  bash -c "$inner" "${0##*/} in Xvfb" "$exe" "$out" "$lang"

step "measuring the screenshot"
read -r width height colours deviation < <(
  convert "$out" -format '%w %h %k %[fx:standard_deviation]\n' info:)
echo "screenshot: $out (${width}x${height}, $colours colours, deviation $deviation)"
status=0
if [ "$width" -ne "$expected_width" ] || [ "$height" -ne "$expected_height" ]; then
  echo "expected ${expected_width}x${expected_height}" >&2
  status=1
fi
# The banner, the texts and the frames give hundreds of colours; a blank or one-colour
# grab gives a handful.
if [ "$colours" -lt 64 ] || awk "BEGIN { exit !($deviation < 0.05) }"; then
  echo "the window looks blank" >&2
  status=1
fi
exit $status
