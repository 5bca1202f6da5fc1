#!/usr/bin/env bash
# The window as a lab workstation, in the real program under Xvfb with real input
# (xdotool): on a scan that opens fitted and whose seeds lie beside grains (the first dark
# pixel a one-pixel gap between grains, the first bright one a lone pixel), both picks
# are clicks where the program put the pointer and must be accepted with colours that
# pass the seeds' tests; Esc after the count asks, and Cancel keeps the window; the
# window resized to 1600 x 1000 shows the picture fitted to its larger room; a drag with
# the left button pans; the saved analysis file, opened again, shows the grain line and
# the grain table.
#   workstation_test.sh <tessivar> <PNG to write>
# Beside the PNG (the window at 1600 x 1000): NAME-panned.png and NAME-table.png.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# xdotool matches window names, and bash compares texts, in the locale's encoding: the
# run must not depend on the caller's (C.UTF-8 is part of every Debian libc).
export LC_ALL=C.UTF-8
unset LANGUAGE
export STEPS="$here/steps.sh" INPUT="$here/window_input.sh"
source "$STEPS"
exe=$1
out=$2
panned_out=${out%.png}-panned.png
table_out=${out%.png}-table.png
python=/usr/bin/python3
mkdir -p "$(dirname "$out")"
rm -f "$out" "$panned_out" "$table_out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The window remembers its size there, not in the user's settings.
export XDG_CONFIG_HOME="$work/config"

# The scan, 2400 x 1800: grey grain (125) nearly everywhere, a dark gap one pixel high
# at row 125, a lone bright pixel at (100, 130), a dark card on the right with a chalky
# grain in it. At the fitted zoom (405 / 1800) the screen pixel nearest each seed takes
# a grey neighbour: the picture shows the fault the picks must not have.
"$python" - "$work" <<'PY'
import struct, sys
work = sys.argv[1]
W, H = 2400, 1800
grey, dark, bright = (125, 125, 125), (10, 10, 10), (240, 240, 240)
rows = [[grey] * W for _ in range(H)]
for x in range(W):
    rows[125][x] = dark
for y in range(300, 1600):
    for x in range(1200, 2200):
        rows[y][x] = (12, 12, 12)
for y in range(900, 960):
    for x in range(1500, 1560):
        rows[y][x] = grey if not (910 <= y < 950 and 1510 <= x < 1550) else bright
# Stripes of colour down the left, so a drag shows.
for y in range(200, 1700):
    for x in range(200, 1000):
        if (x // 40 + y // 40) % 2 == 0:
            rows[y][x] = (60 + (x // 40) % 5 * 30, 125, 90 + (y // 40) % 4 * 30)
rows[130][100] = bright
stride = (W * 3 + 3) // 4 * 4
data = bytearray()
for y in range(H - 1, -1, -1):
    line = bytearray()
    for r, g, b in rows[y]:
        line += bytes((b, g, r))
    data += line + b"\0" * (stride - 3 * W)
header = b"BM" + struct.pack("<IHHI", 54 + len(data), 0, 0, 54)
header += struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(data), 11811, 11811, 0, 0)
open(work + "/seeds.bmp", "wb").write(header + bytes(data))

zoom = 405 / H
taken = lambda v: int((v + 0.5) // zoom)
def nearest(p):
    around = int((p + 0.5) * zoom)
    best = around - 1
    for v in (around - 1, around, around + 1):
        if taken(v) == p:
            return p
        if abs(taken(v) - p) <= abs(taken(best) - p):
            best = v
    return taken(best)
for seed in ((100, 125), (100, 130)):
    near = (nearest(seed[0]), nearest(seed[1]))
    assert rows[near[1]][near[0]] == grey, (seed, near)
PY

inner=$(cat <<'INNER'
set -euo pipefail
source "$STEPS"
exe=$1
work=$2
out=$3
panned_out=$4
table_out=$5
step "starting the program"
"$exe" --lang zh &
pid=$!
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessivar$' | head -n 1)
sleep 1
table=
source "$INPUT"
# The grain line, (62, 41) to (501, 54) dialog units, through the clipboard.
read_grain_line() {
  press 400 71
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard > "$1"
}
step "Open picture"
press 31 367
answer_dialog "$work/seeds.bmp"
xdotool windowfocus --sync "$main"
step "the lazy picks"
press 124 21                # Background setting: the pointer goes beside the seed
xdotool click 1; sleep 1    # the pick, where the program put the pointer
press 371 21                # Chalk setting
xdotool click 1; sleep 1
step "Start statistics"
press 124 46
sleep 1
read_grain_line "$work/counted-line"
step "Esc after the count"
# Esc after a count not saved asks; Esc on the question is its Cancel.
xdotool windowfocus --sync "$main" key Escape
other_window
xdotool getwindowname "$dialog" > "$work/question"
xdotool windowfocus --sync "$dialog" key Escape
sleep 1
kill -0 "$pid" 2>/dev/null && echo alive > "$work/after-cancel"
xdotool search --onlyvisible --name '^Tessivar$' > /dev/null && echo shown >> "$work/after-cancel"

step "the window at 1600 x 1000"
# Larger: the picture follows, fitted to the new room.
xdotool windowsize --sync "$main" 1600 1000
sleep 1.5
import -window "$main" "$out"
step "a drag at 1:1"
# At 1:1 (three steps in from the fit: 1/2, 2/3, 1), then a drag with the left button,
# no pick armed.
xdotool windowfocus --sync "$main" key ctrl+equal ctrl+equal ctrl+equal
sleep 1
import -window "$main" "$work/before-drag.ppm"
xdotool mousemove --window "$main" 600 400 mousedown 1
for step in 1 2 3 4; do
  xdotool mousemove --window "$main" $((600 + 50 * step)) $((400 + 35 * step)); sleep 0.1
done
xdotool mouseup 1
sleep 1
import -window "$main" "$work/after-drag.ppm"
cp "$work/after-drag.ppm" "$work/panned.ppm"

step "Save"
press 31 412
answer_dialog "$work/run"
step "the saved file opened again"
# Back to the first size, where the grain table has room beside the window.
xdotool windowsize --sync "$main" 755 518
sleep 1
press 31 367                # another picture first, then the saved file
answer_dialog "$work/other.bmp"
xdotool windowfocus --sync "$main"
press 31 390                # Open file
answer_dialog "$work/run.tvr"
xdotool windowfocus --sync "$main"
sleep 1
read_grain_line "$work/reopened-line"
press 31 343                # Grain table
table=$(timeout 10 xdotool search --sync --onlyvisible --name '^颗粒表$' | head -n 1)
sleep 1
import -window "$table" "$table_out"
step "Esc after the file was opened"
# A file just opened holds nothing to save: Esc ends the program at once.
esc_ends_program
INNER
)
cp "$work/seeds.bmp" "$work/other.bmp"
# Wide enough for the grain table beside the window, which opens in the middle.
step "the run in Xvfb"
"$here/../../../scripts/virtual_display.sh" "-screen 0 3000x1440x24 -dpi 96" \
  bash -c "$inner" "${0##*/} in Xvfb" "$exe" "$work" "$out" "$panned_out" "$table_out"
convert "$work/panned.ppm" "$panned_out"
echo "screenshots: $out $panned_out $table_out"

step "checking what the run saw"
# The question came, and Cancel kept the window.
[ -s "$work/question" ] || { echo "Esc after the count asked nothing" >&2; exit 1; }
if [ "$(tr '\n' ' ' < "$work/after-cancel" 2>/dev/null)" != "alive shown " ]; then
  echo "Cancel on the question did not keep the window" >&2
  exit 1
fi
# The picks: the saved words are colours that pass the seeds' own tests.
"$python" - "$work/run.tvr" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
background, chalk = struct.unpack_from("<II", data, 0)
rgb = lambda w: (w & 255, (w >> 8) & 255, (w >> 16) & 255)
print("picked background %s, chalk %s" % (rgb(background), rgb(chalk)))
if max(rgb(background)) > 59:
    sys.exit("the background pick took %s, which fails the dark seed test" % (rgb(background),))
if min(rgb(chalk)) < 181:
    sys.exit("the chalk pick took %s, which fails the bright seed test" % (rgb(chalk),))
PY
# The screenshots: the fitted picture at 1600 x 1000, and the drag.
"$python" - "$out" "$work/before-drag.ppm" "$work/after-drag.ppm" <<'PY'
import subprocess, sys
def load(path):
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                         capture_output=True).stdout
    # "P6", the size and the largest value, each on a line of its own, then the bytes.
    magic, size, largest, data = ppm.split(b"\n", 3)
    assert magic == b"P6" and largest == b"255", (magic, largest)
    width, height = (int(n) for n in size.split())
    return width, height, data
def pixel(image, x, y):
    width, _, data = image
    o = 3 * (y * width + x)
    return tuple(data[o:o + 3])
fitted = load(sys.argv[1])
if fitted[:2] != (1600, 1000):
    sys.exit("the window is %dx%d, not 1600x1000" % fitted[:2])
# The room starts at (92, 86); the window's own colour lies left of it, below the banner.
window_colour = pixel(fitted, 80, 700)
row = 86 + 700
shown_width = next(x for x in range(92, 1600) if pixel(fitted, x, row) == window_colour) - 92
# Fitted to the room of 1508 x 887 (down to the status line): 887 / 1800 of 2400 x 1800
# is 1183 x 887, where the first size showed 540 x 405.
print("picture shown %d pixels wide at 1600 x 1000" % shown_width)
if abs(shown_width - 1183) > 2 or pixel(fitted, 92 + 300, 86 + 885) == window_colour:
    sys.exit("the picture is not fitted to the larger room")
before, after = load(sys.argv[2]), load(sys.argv[3])
# Dragged by (200, 140): what was at p is at p + (200, 140).
samples = [(x, y) for y in range(200, 600, 20) for x in range(300, 900, 20)]
mismatched = [(x, y) for x, y in samples if pixel(after, x + 200, y + 140) != pixel(before, x, y)]
moved = sum(pixel(after, x, y) != pixel(before, x, y) for x, y in samples)
print("drag: %d of %d samples not where the pointer took them, %d moved" %
      (len(mismatched), len(samples), moved))
if mismatched or moved == 0:
    sys.exit("the drag did not pan the picture with the pointer")
PY
# The reopened file: the grain line of the count, and its table.
echo "counted:  $(cat "$work/counted-line")"
echo "reopened: $(cat "$work/reopened-line")"
if [ ! -s "$work/counted-line" ] || ! cmp -s "$work/counted-line" "$work/reopened-line"; then
  echo "the reopened analysis file does not show the count's grain line" >&2
  exit 1
fi
[ -s "$table_out" ] || { echo "no grain table for the reopened file" >&2; exit 1; }
