#!/usr/bin/env bash
# The typical run in the real program under Xvfb, driven by real pointer and key input:
# open a picture, pick the background and the chalk where the program put the pointer,
# count, save. The line the window saved must equal the one tessivar-measure computes
# for that picture and the two picked colours; the screenshot after the count stays for
# a person to look at. On the way, the captions of the About and Help boxes and of the
# file dialogs are read as the window system shows them.
#   workflow_test.sh <tessivar> <tessivar-measure> <picture> <PNG to write> [lazy]
# With "lazy" the chalk pick, too, is a click where the program put the pointer: the
# saved chalk word must then be the picture's own colour at the chalk seed (the first
# pixel from (100, 100), x outer, with every byte at least 181), and the chalk degree
# must not be zero.
set -euo pipefail
exe=$1
measure=$2
picture=$3
out=$4
mode=${5:-move}
mkdir -p "$(dirname "$out")"
rm -f "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$picture" "$work/rice.bmp"
# From the picture itself: where the background seed lies (the first pixel from
# (100, 100), x outer, with every byte at most 59; outline marks are never that dark)
# and a pixel at least 3 pixels inside a chalky core (all bytes at least 200).
python3 - "$work/rice.bmp" "$work" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
offset, = struct.unpack_from("<I", data, 10)
w, h, bpp = struct.unpack_from("<iiH", data, 18)[0], struct.unpack_from("<i", data, 22)[0], struct.unpack_from("<H", data, 28)[0]
assert bpp == 24 and h > 0
row = (w * 3 + 3) // 4 * 4
def px(x, y):
    o = offset + (h - 1 - y) * row + 3 * x
    b, g, r = data[o], data[o + 1], data[o + 2]
    return r, g, b
seed = next(((x, y) for x in range(100, w - 8) for y in range(100, h - 8)
             if max(px(x, y)) <= 59), (w // 2, h // 2))
# (Only the run that moves there needs it; a picture without one gets its centre.)
chalk = next(((x, y) for x in range(100, w - 8) for y in range(100, h - 8)
              if all(min(px(x + i, y + j)) >= 200 for i in range(-3, 4) for j in range(-3, 4))),
             (w // 2, h // 2))
chalk_seed = next(((x, y) for x in range(100, w - 8) for y in range(100, h - 8)
                   if min(px(x, y)) >= 181), (w // 2, h // 2))
open(sys.argv[2] + "/background-seed", "w").write("%d %d\n" % seed)
open(sys.argv[2] + "/chalk-target", "w").write("%d %d\n" % chalk)
open(sys.argv[2] + "/chalk-seed-colour", "w").write("%d,%d,%d\n" % px(*chalk_seed))
PY

inner=$(cat <<'INNER'
set -euo pipefail
exe=$1
work=$2
out=$3
mode=$4
"$exe" &
pid=$!
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessivar$' | head -n 1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/w/')"
echo "$wX $wY" > "$work/window-origin"
wx=$wX wy=$wY
# The picture area's origin in the window: (61, 57) dialog units.
ox=92 oy=86
# Centres of the buttons: dialog units times 1.5 pixels at 96 dpi.
press() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.5; }
# Waits for a visible window other than the main one (there is no window manager to
# activate it), gives it the keyboard and types the answer into its name field.
other_window() {
  dialog=
  for _ in $(seq 1 100); do
    dialog=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$main" | tail -n 1 || true)
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || { echo "no dialog came up" >&2; exit 1; }
  sleep 0.5
  # Its caption as the window system has it, one per line.
  xdotool getwindowname "$dialog" >> "$work/captions"
}
# Opens a box with the button at ($1, $2) and closes it with Enter on its OK button.
open_box() {
  press "$1" "$2"
  other_window
  xdotool windowfocus --sync "$dialog" key Return
  sleep 0.5
  xdotool windowfocus --sync "$main"
}
answer_dialog() {
  other_window
  xdotool windowfocus --sync "$dialog"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 10 "$1"
  xdotool key Return
  sleep 1
}
open_box 31 457             # About
open_box 31 480             # Help
press 31 367                # Open picture
answer_dialog "$work/rice.bmp"
xdotool windowfocus --sync "$main"
press 124 21                # Background setting: the pointer jumps to the seed
xdotool getmouselocation --shell > "$work/background-pointer"
xdotool click 1; sleep 1    # the pick, where the program put the pointer
press 371 21                # Chalk setting
xdotool getmouselocation --shell > "$work/chalk-pointer"
if [ "$mode" = lazy ]; then
  xdotool click 1; sleep 1  # the pick, where the program put the pointer
else
  # A pixel deep in a chalky core, as an operator would move there.
  read -r cx cy < "$work/chalk-target"
  xdotool mousemove "$((wx + ox + cx))" "$((wy + oy + cy))" click 1; sleep 1
fi
press 124 46                # Start statistics
sleep 1
import -window "$main" "$out"
press 31 412                # Save
answer_dialog "$work/run"
xdotool windowfocus --sync "$main" key Escape
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then kill "$pid"; echo "the program did not end" >&2; exit 1; fi
INNER
)
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash -c "$inner" inner "$exe" "$work" "$out" "$mode"

echo "screenshot: $out"
# On X11 the pointer lands on the seed: window origin + picture origin + seed.
read -r wx wy < "$work/window-origin"
read -r sx sy < "$work/background-seed"
eval "$(sed 's/^/p/' "$work/background-pointer")"
echo "background seed ($sx, $sy); pointer at ($pX, $pY), window at ($wx, $wy)"
dx=$((pX - wx - 92 - sx)); dy=$((pY - wy - 86 - sy))
if [ "${dx#-}" -gt 1 ] || [ "${dy#-}" -gt 1 ]; then
  echo "the pointer is not on the background seed" >&2
  exit 1
fi
echo "pointer after Chalk setting: $(tr '\n' ' ' < "$work/chalk-pointer")"
# About, Help, then the open and save dialogs: the captions alone, nothing after them.
mapfile -t captions < "$work/captions"
echo "captions: ${captions[*]}"
if [ "${captions[0]}" != "关于..." ] || [ "${captions[1]}" != "帮助" ]; then
  echo "the About and Help boxes are captioned '${captions[0]}' and '${captions[1]}'" >&2
  exit 1
fi
for caption in "${captions[@]:2}"; do
  case "$caption" in
    *Tessivar*) echo "a file dialog is captioned '$caption'" >&2; exit 1 ;;
  esac
done
if [ ! -f "$work/run.tvr" ]; then
  echo "the window saved no analysis file" >&2
  exit 1
fi
# The record: background word, chalk word, path, line (little-endian lengths).
read -r background chalk line_hex < <(python3 - "$work/run.tvr" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
bg, ch, n1 = struct.unpack_from("<III", data, 0)
(n2,) = struct.unpack_from("<I", data, 12 + n1)
line = data[16 + n1:16 + n1 + n2]
rgb = lambda w: f"{w & 255},{(w >> 8) & 255},{(w >> 16) & 255}"
print(rgb(bg), rgb(ch), line.hex() or "-")
PY
)
echo "picked background $background, chalk $chalk"
if [ "$mode" = lazy ] && [ "$chalk" != "$(cat "$work/chalk-seed-colour")" ]; then
  echo "the chalk pick at the seed took $chalk, the picture has $(cat "$work/chalk-seed-colour") there" >&2
  exit 1
fi
mkdir "$work/measured"
cp "$work/rice.bmp" "$work/measured/rice.bmp"
"$measure" --background "$background" --chalk "$chalk" --save-analysis "$work/measured/rice.bmp"
expected_hex=$(python3 - "$work/measured/rice.tvr" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
(n1,) = struct.unpack_from("<I", data, 8)
(n2,) = struct.unpack_from("<I", data, 12 + n1)
print(data[16 + n1:16 + n1 + n2].hex() or "-")
PY
)
# GBK bytes, given in hex, as UTF-8 text.
gbk_text() {
  python3 -c 'import sys; print(bytes.fromhex(sys.argv[1].replace("-", "")).decode("gbk", "replace"))' "$1"
}
window_line=$(gbk_text "$line_hex")
echo "window: $window_line"
if [ "$line_hex" != "$expected_hex" ]; then
  echo "tessivar-measure: $(gbk_text "$expected_hex")" >&2
  exit 1
fi
# A real count, not the waiting text: the line starts with "米粒共：".
case "$window_line" in
  米粒共：*) ;;
  *) echo "the window did not count" >&2; exit 1 ;;
esac
case "$window_line" in
  *"垩白度为： 0.000%"*) echo "the window found no chalk" >&2; exit 1 ;;
esac
