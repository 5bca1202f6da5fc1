#!/usr/bin/env bash
# The typical run in the real program under Xvfb, driven by real pointer and key input:
# open a picture, pick the background and the chalk where the program put the pointer,
# count, save. The line the window saved must equal the one tessivar-measure computes
# for that picture and the two picked colours; the screenshot after the count stays for
# a person to look at. With a language the program runs with --lang; the saved line is
# the same GBK line in every language.
#   workflow_test.sh <tessivar> <tessivar-measure> <picture> <PNG to write> [zh|en]
set -euo pipefail
exe=$1
measure=$2
picture=$3
out=$4
lang=${5:-}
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
chalk = next((x, y) for x in range(100, w - 8) for y in range(100, h - 8)
             if all(min(px(x + i, y + j)) >= 200 for i in range(-3, 4) for j in range(-3, 4)))
open(sys.argv[2] + "/background-seed", "w").write("%d %d\n" % seed)
open(sys.argv[2] + "/chalk-target", "w").write("%d %d\n" % chalk)
PY

inner=$(cat <<'INNER'
set -euo pipefail
exe=$1
work=$2
out=$3
lang=$4
if [ -n "$lang" ]; then "$exe" --lang "$lang" & else "$exe" & fi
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
answer_dialog() {
  dialog=
  for _ in $(seq 1 100); do
    dialog=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$main" | tail -n 1 || true)
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || { echo "no dialog came up" >&2; exit 1; }
  sleep 0.5
  xdotool windowfocus --sync "$dialog"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 10 "$1"
  xdotool key Return
  sleep 1
}
press 31 367                # Open picture
answer_dialog "$work/rice.bmp"
xdotool windowfocus --sync "$main"
press 124 21                # Background setting: the pointer jumps to the seed
xdotool getmouselocation --shell > "$work/background-pointer"
xdotool click 1; sleep 1    # the pick, where the program put the pointer
press 371 21                # Chalk setting
xdotool getmouselocation --shell > "$work/chalk-pointer"
# The chalk seed is often a white outline mark; take a pixel deep in a chalky core
# instead, as an operator would move there.
read -r cx cy < "$work/chalk-target"
xdotool mousemove "$((wx + ox + cx))" "$((wy + oy + cy))" click 1; sleep 1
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
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash -c "$inner" inner "$exe" "$work" "$out" "$lang"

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
