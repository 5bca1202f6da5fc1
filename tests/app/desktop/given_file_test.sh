#!/usr/bin/env bash
# The real program under Xvfb, started as a file manager starts it for a double-clicked
# file: `tessivar FILE`, from the file's folder. An analysis file must show its stored
# result line (Open file shows it without a count), a picture must count as Open
# picture leaves it (the count of its default settings), and a missing analysis file
# must bring up Open file's message box, captioned "Tessivar", over a window that
# stays. Each line is read from the result field through the clipboard and compared
# with tessivar-measure's. Screenshots stay beside the PNG named: NAME.png after the
# analysis file opened, NAME-picture.png after the count, NAME-refused.png of the box.
#   given_file_test.sh <tessivar> <tessivar-measure> <picture> <PNG to write>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The run must not depend on the caller's locale (C.UTF-8 is part of every Debian libc).
export LC_ALL=C.UTF-8
unset LANGUAGE
export STEPS="$here/steps.sh" INPUT="$here/window_input.sh"
source "$STEPS"
exe=$(realpath "$1")
measure=$2
picture=$3
out=$4
mkdir -p "$(dirname "$out")"
rm -f "$out" "${out%.png}-picture.png" "${out%.png}-refused.png"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/day 1"
cp "$picture" "$work/day 1/rice.bmp"
step "the expected lines from tessivar-measure"
# An analysis file of other colours than Open picture's, so its line is not the one a
# count after Open picture gives.
"$measure" --background 5,5,5 --chalk 150,150,150 --save-analysis "$work/day 1/rice.bmp" >/dev/null
result_of() {
  "$measure" --lang zh --format text "$@" "$work/day 1/rice.bmp" | head -n 1 | cut -f 2-
}
stored=$(result_of --background 5,5,5 --chalk 150,150,150)
counted=$(result_of)

step "two files on the command line"
if "$exe" -platform offscreen "a.tvr" "b.tvr" 2>"$work/usage"; then
  echo "two files were taken" >&2
  exit 1
fi
grep -q 'Usage: tessivar' "$work/usage" || { cat "$work/usage" >&2; exit 1; }

inner=$(cat <<'INNER'
set -euo pipefail
source "$STEPS"
exe=$1
work=$2
out=$3
# Starts the program on a file from its folder and waits for the main window.
start() {
  (cd "$work/day 1" && exec "$exe" --lang zh "$1") &
  pid=$!
  main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessivar$' | head -n 1)
  sleep 1
}
# The result field, (106, 24) to (461, 38) dialog units, through the clipboard.
read_result() {
  xdotool mousemove --window "$main" 600 46 click 1
  sleep 0.3
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.3
  # Nothing to copy from an empty field: the check below says so.
  xclip -o -selection clipboard > "$1" 2>/dev/null || : > "$1"
}
source "$INPUT"
stop() { esc_ends_program; }
step "started on the analysis file"
start rice.tvr
read_result "$work/stored-line"
import -window "$main" "$out"
stop

step "started on the picture"
start rice.bmp
# Start statistics.
xdotool mousemove --window "$main" 124 46 click 1
sleep 1
read_result "$work/counted-line"
import -window "$main" "${out%.png}-picture.png"
# A count not saved: Esc asks first (Esc on the question is its Cancel), and the
# program is ended here instead.
xdotool windowfocus --sync "$main" key Escape
other_window
xdotool windowfocus --sync "$dialog" key Escape
sleep 0.5
kill -0 "$pid" || { echo "Cancel on the question ended the program" >&2; exit 1; }
kill "$pid"
wait "$pid" 2>/dev/null || true

step "started on a missing analysis file"
start missing.tvr
box=
for _ in $(seq 1 50); do
  box=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$main" | tail -n 1 || true)
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || { echo "no message box came up" >&2; exit 1; }
sleep 0.5
xdotool getwindowname "$box" > "$work/box-caption"
import -window "$box" "${out%.png}-refused.png"
xdotool windowfocus --sync "$box" key Return
sleep 0.5
kill -0 "$pid" || { echo "the window ended with the box" >&2; exit 1; }
stop
INNER
)
step "the run in Xvfb"
"$here/../../../scripts/virtual_display.sh" "-screen 0 1280x1024x24 -dpi 96" \
  bash -c "$inner" "${0##*/} in Xvfb" "$exe" "$work" "$out"

status=0
check() {
  echo "$1: '$2'"
  if [ "$2" != "$3" ]; then
    echo "  expected '$3'" >&2
    status=1
  fi
}
check "analysis file, its line" "$(cat "$work/stored-line")" "$stored"
check "picture, counted" "$(cat "$work/counted-line")" "$counted"
check "missing analysis file, the box's caption" "$(cat "$work/box-caption")" "Tessivar"
echo "screenshots: $out ${out%.png}-picture.png ${out%.png}-refused.png"
exit $status
