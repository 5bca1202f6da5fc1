#!/usr/bin/env bash
# Sets up the machine, builds Tessivar and starts its window. Without a display (no
# DISPLAY or WAYLAND_DISPLAY), the window runs in a virtual X display (Xvfb) instead;
# a screenshot of it is written to the build folder and the script waits until the
# program ends (Ctrl+C ends it). Arguments go to the program (--lang zh or --lang en).
# The analysis benchmark is scripts/bench.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
dir=$(./scripts/build.sh release | tail -n 1)
exe="$dir/app/tessivar"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" "$@"
fi

shot="$dir/screenshots/run-main-window.png"
mkdir -p "$(dirname "$shot")"
echo "No display found: starting Tessivar in a virtual X display (Xvfb)."
echo "To see the window, run this script in a desktop session, or with DISPLAY set."
inner=$(cat <<'INNER'
set -euo pipefail
"$1" "${@:3}" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' INT TERM
id=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessivar$' | head -n 1)
sleep 1
import -window "$id" "$2"
echo "The window is open; a screenshot of it is at $2. Ctrl+C ends the program."
wait "$pid"
INNER
)
exec ./scripts/virtual_display.sh "-screen 0 1280x1024x24 -dpi 96" bash -c "$inner" run "$exe" "$shot" "$@"
