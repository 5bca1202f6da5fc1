#!/usr/bin/env bash
# Starts the real program in a virtual X display, grabs its window into a PNG that
# stays for a person to look at, checks the picture's size and that it is not blank,
# then presses Esc and checks that the program ends.
#   screenshot_test.sh <path of tessivar> <path of the PNG to write>
set -euo pipefail
exe=$1
out=$2
mkdir -p "$(dirname "$out")"
rm -f "$out"

# 96 dots per inch pins the font: the 9-point face is 12 pixels high and its letters
# average 6 pixels, so 503 x 345 dialog units are 755 x 518 pixels.
expected_width=755
expected_height=518

inner=$(cat <<'INNER'
set -euo pipefail
exe=$1
out=$2
"$exe" &
pid=$!
id=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessivar$' | head -n 1)
# Give the first paint time to finish.
sleep 1
kill -0 "$pid"
import -window "$id" "$out"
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
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash -c "$inner" inner "$exe" "$out"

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
