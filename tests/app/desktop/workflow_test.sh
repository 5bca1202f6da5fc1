#!/usr/bin/env bash
# The typical run in the real program under Xvfb, driven by real pointer and key input:
# open a picture, pick the background and the chalk where the program put the pointer,
# count, read the grain results line, open the grain table and choose a row, export the
# table, save. The line the window saved must equal the one tessivar-measure computes
# for that picture and the two picked colours, and the grain results line and the
# exported table must agree with each other and with tessivar-measure's. Screenshots
# of the view after the count, with the grain marks, and of the grain table stay for a
# person to look at. On the way, the captions of the About and Help boxes and of the
# file dialogs are read as the window system shows them.
#   workflow_test.sh <tessivar> <tessivar-measure> <picture> <PNG to write> [move|lazy] [zh|en]
# The picture is used three times as large each way (each pixel a 3 x 3 block), so it
# opens fitted, zoomed out. The grain table's screenshot goes beside the PNG, with
# "-table" added to its name.
# With "lazy" the picture is used as it is, and the chalk pick, too, is a click where
# the program put the pointer: the saved chalk word must then be the picture's own
# colour at the pixel that click takes (the chalk seed, the first pixel from (100, 100),
# x outer, with every byte at least 181, or its neighbour zoomed out), and the chalk
# degree must not be zero. With a language the program runs with --lang; the saved line is
# the same GBK line in every language, and the captions and the grain results line are
# read in that language.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# xdotool matches window names, and bash compares texts, in the locale's encoding: the
# run must not depend on the caller's (C.UTF-8 is part of every Debian libc).
export LC_ALL=C.UTF-8
unset LANGUAGE
export STEPS="$here/steps.sh" INPUT="$here/window_input.sh"
source "$STEPS"
exe=$1
measure=$2
picture=$3
out=$4
mode=${5:-move}
lang=${6:-zh}
table_out=${out%.png}-table.png
mkdir -p "$(dirname "$out")"
rm -f "$out" "$table_out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The window remembers its size there, not in the user's settings.
export XDG_CONFIG_HOME="$work/config"
scale=3
[ "$mode" = lazy ] && scale=1
# The picture at its scale, as a 24-bit BMP; from it, where the background seed lies
# (the first pixel from (100, 100), x outer, with every byte at most 59), a pixel at
# least 3 scaled pixels inside a chalky core (all bytes at least 200), the chalk seed,
# and where each lies on screen at the zoom the picture opens with.
step "scaling the picture and finding the seeds"
python3 - "$picture" "$work" "$scale" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
work = sys.argv[2]
offset, = struct.unpack_from("<I", data, 10)
w, h = struct.unpack_from("<ii", data, 18)
bpp, = struct.unpack_from("<H", data, 28)
assert bpp == 24 and h > 0
row = (w * 3 + 3) // 4 * 4
def px(x, y):
    o = offset + (h - 1 - y) * row + 3 * x
    return data[o + 2], data[o + 1], data[o]
k = int(sys.argv[3])
W, H = w * k, h * k
out_row = (W * 3 + 3) // 4 * 4
rows = []
for y in range(H - 1, -1, -1):
    line = bytearray()
    for x in range(W):
        r, g, b = px(x // k, y // k)
        line += bytes((b, g, r))
    rows.append(bytes(line) + b"\0" * (out_row - 3 * W))
pixels = b"".join(rows)
header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
header += struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(pixels), 3937, 3937, 0, 0)
open(work + "/rice.bmp", "wb").write(header + pixels)
big = lambda x, y: px(x // k, y // k)
seed = next(((x, y) for x in range(100, W - 8) for y in range(100, H - 8)
             if max(big(x, y)) <= 59), (W // 2, H // 2))
# (Only the run that moves there needs it; a picture without one gets its centre.)
chalk = next(((x, y) for x in range(100, W - 8, k) for y in range(100, H - 8, k)
              if all(min(big(x + i * k, y + j * k)) >= 200 for i in range(-3, 4) for j in range(-3, 4))),
             (W // 2, H // 2))
chalk_seed = next(((x, y) for x in range(100, W - 8) for y in range(100, H - 8)
                   if min(big(x, y)) >= 181), (W // 2, H // 2))
# The room is 663 x 405 pixels: a larger picture opens at the zoom that fits it. A
# screen pixel takes the picture pixel under its centre; the pointer goes onto the
# screen pixel that takes the seed, or next to it the one taking the nearest pixel.
zoom = min(663 / W, 405 / H) if W > 663 or H > 405 else 1.0
taken = lambda v: int((v + 0.5) // zoom)
def screen(p):
    around = int((p + 0.5) * zoom)
    best = around - 1
    for v in (around - 1, around, around + 1):
        if taken(v) == p:
            return v
        if abs(taken(v) - p) <= abs(taken(best) - p):
            best = v
    return best
open(work + "/background-seed", "w").write("%d %d %d %d\n" % (seed + (screen(seed[0]), screen(seed[1]))))
open(work + "/chalk-target", "w").write("%d %d\n" % (screen(chalk[0]), screen(chalk[1])))
chalk_taken = (taken(screen(chalk_seed[0])), taken(screen(chalk_seed[1])))
open(work + "/chalk-seed-colour", "w").write("%d,%d,%d\n" % big(*chalk_taken))
PY

inner=$(cat <<'INNER'
set -euo pipefail
source "$STEPS"
exe=$1
work=$2
out=$3
mode=$4
table_out=$5
lang=$6
step "starting the program"
"$exe" --lang "$lang" &
pid=$!
step "waiting for the main window"
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessivar$' | head -n 1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/w/')"
echo "$wX $wY" > "$work/window-origin"
wx=$wX wy=$wY
# The picture area's origin in the window: (61, 57) dialog units.
ox=92 oy=86
table=
source "$INPUT"
CAPTIONS="$work/captions"
# Opens a box with the button at ($1, $2) and closes it with Enter on its OK button.
open_box() {
  press "$1" "$2"
  other_window
  xdotool windowfocus --sync "$dialog" key Return
  sleep 0.5
  xdotool windowfocus --sync "$main"
}
step "the About box"
open_box 31 457
step "the Help box"
open_box 31 480
step "Open picture"
press 31 367
answer_dialog "$work/rice.bmp"
xdotool windowfocus --sync "$main"
step "Background setting"
press 124 21                # the pointer jumps to the seed
xdotool getmouselocation --shell > "$work/background-pointer"
xdotool click 1; sleep 1    # the pick, where the program put the pointer
step "Chalk setting"
press 371 21
xdotool getmouselocation --shell > "$work/chalk-pointer"
if [ "$mode" = lazy ]; then
  xdotool click 1; sleep 1  # the pick, where the program put the pointer
else
  # A pixel deep in a chalky core, as an operator would move there.
  read -r cx cy < "$work/chalk-target"
  xdotool mousemove "$((wx + ox + cx))" "$((wy + oy + cy))" click 1; sleep 1
fi
step "Start statistics"
press 124 46
sleep 1
step "copying the grain results line"
# The grain results line, (62, 41) to (501, 54) dialog units, through the clipboard.
press 400 71
xdotool key --clearmodifiers ctrl+a ctrl+c
sleep 0.3
xclip -o -selection clipboard > "$work/sample-line"
step "opening the grain table"
press 31 343
table_name='^颗粒表$'
[ "$lang" = en ] && table_name='^Grains$'
step "waiting for the grain table window"
table=$(timeout 10 xdotool search --sync --onlyvisible --name "$table_name" | head -n 1)
sleep 0.5
step "choosing a row of the grain table"
# The third row: under the header, rows about 21 pixels apart.
xdotool mousemove --window "$table" 60 80 click 1
sleep 0.5
step "grabbing the window and the grain table"
import -window "$main" "$out"
import -window "$table" "$table_out"
step "exporting the grain table"
# Tab goes from the table to its export button; Space presses it.
xdotool windowfocus --sync "$table" key Tab space
answer_dialog "$work/exported"
# The box that says where the table went.
other_window quiet
xdotool windowfocus --sync "$dialog" key Return
sleep 0.5
xdotool windowfocus --sync "$main"
step "Save"
press 31 412
answer_dialog "$work/run"
step "Esc on the main window"
esc_ends_program
INNER
)
# Wide enough for the grain table beside the window, which opens in the middle.
step "the run in Xvfb"
"$here/../../../scripts/virtual_display.sh" "-screen 0 2560x1440x24 -dpi 96" \
  bash -c "$inner" "${0##*/} in Xvfb" "$exe" "$work" "$out" "$mode" "$table_out" "$lang"

echo "screenshots: $out $table_out"
step "checking where the pointer went"
# On X11 the pointer lands on the seed at the zoom in force: window origin + picture
# origin + the screen pixel that takes the seed.
read -r wx wy < "$work/window-origin"
read -r sx sy vx vy < "$work/background-seed"
eval "$(sed 's/^/p/' "$work/background-pointer")"
echo "background seed ($sx, $sy) shown at ($vx, $vy); pointer at ($pX, $pY), window at ($wx, $wy)"
dx=$((pX - wx - 92 - vx)); dy=$((pY - wy - 86 - vy))
if [ "${dx#-}" -gt 1 ] || [ "${dy#-}" -gt 1 ]; then
  echo "the pointer is not on the background seed" >&2
  exit 1
fi
echo "pointer after Chalk setting: $(tr '\n' ' ' < "$work/chalk-pointer")"
step "checking the captions"
# About, Help, then the open and save dialogs: the captions alone, nothing after them.
mapfile -t captions < "$work/captions"
echo "captions: ${captions[*]}"
about_caption="关于..." help_caption="帮助"
if [ "$lang" = en ]; then about_caption="About..." help_caption="Help"; fi
if [ "${captions[0]}" != "$about_caption" ] || [ "${captions[1]}" != "$help_caption" ]; then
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
step "reading the saved analysis file"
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
step "measuring the picture with tessivar-measure"
mkdir "$work/measured"
cp "$work/rice.bmp" "$work/measured/rice.bmp"
"$measure" --background "$background" --chalk "$chalk" --save-analysis \
  --grains "$work/measured/grains.csv" "$work/measured/rice.bmp" > "$work/measured/report.csv"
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
step "comparing the saved line with tessivar-measure's"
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
echo "grain results: $(cat "$work/sample-line")"
if [ ! -f "$work/exported.csv" ]; then
  echo "the grain table exported nothing" >&2
  exit 1
fi
step "comparing the grain figures"
# The figures of the line against the exported table, and both against
# tessivar-measure's sample columns and --grains file.
python3 - "$work/sample-line" "$work/exported.csv" "$work/measured/report.csv" \
  "$work/measured/grains.csv" "$lang" <<'PY'
import csv, re, sys
line = open(sys.argv[1], encoding="utf-8").read().strip()
# A figure without grains to divide by reads "无" ("none" in English).
if sys.argv[5] == "en":
    line = line.replace("none", "无")
    figure = r"([\d.]+%|无)"
    m = re.match(r"Grains (\d+), chalky (\d+), rate " + figure + ", size " + figure +
                 ", degree " + figure + r"(; out (\d+): .*)?$", line)
else:
    figure = r"([\d.]+%|无)"
    m = re.match(r"米粒 (\d+)，垩白粒 (\d+)，垩白粒率 " + figure + "，垩白大小 " + figure +
                 "，垩白度 " + figure + r"(；未计入 (\d+) 个：.*)?$", line)
if not m:
    sys.exit("the grain results line reads: " + line)
grains, chalky = int(m[1]), int(m[2])
rate, size, degree = (f.rstrip("%") for f in (m[3], m[4], m[5]))
left_out = int(m[7] or 0)
rows = list(csv.DictReader(open(sys.argv[2], newline="", encoding="utf-8")))
table_grains = [r for r in rows if r["status"] == "grain"]
checks = [
    ("grains", grains, len(table_grains)),
    ("chalky grains", chalky, sum(r["chalky"] == "1" for r in table_grains)),
    ("left out", left_out, len(rows) - len(table_grains)),
    ("chalky grain rate", rate, "%.3f" % (100 * chalky / grains) if grains else "无"),
]
shares = [float(r["chalk_share"]) for r in table_grains if r["chalky"] == "1"]
if shares:
    # The table keeps three decimals of each share (in per cent): the means agree to 0.001.
    checks.append(("chalk size", abs(float(size) - sum(shares) / len(shares)) < 0.0015, True))
report = next(csv.DictReader(open(sys.argv[3], newline="", encoding="utf-8")))
names = {"grains": grains, "chalky_grains": chalky, "chalky_grain_rate": rate,
         "chalk_size": size, "chalkiness_degree": degree}
compared = [k for k in names if k in report]
# Where the window says "无", the report's field is empty.
for k in compared:
    checks.append(("tessivar-measure " + k, str(names[k]).replace("无", ""), report.get(k)))
measured = list(csv.DictReader(open(sys.argv[4], newline="", encoding="utf-8")))
strip = lambda rs: [{k: v for k, v in r.items() if k != "input"} for r in rs]
checks.append(("grain table against tessivar-measure --grains", strip(rows), strip(measured)))
compared.append("--grains")
failed = [(what, got, want) for what, got, want in checks if got != want]
for what, got, want in failed:
    print("%s: the window has %r, expected %r" % (what, got, want), file=sys.stderr)
print("compared with tessivar-measure:", ", ".join(compared))
sys.exit(1 if failed else 0)
PY
