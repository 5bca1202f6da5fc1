# Sourced by the Xvfb scripts' runs in the display: real input to the main window
# ($main) and to the windows it opens, which no window manager activates there.
# Set CAPTIONS to a file to keep the captions of the windows other_window waits for.

# Presses the main window's point ($1, $2): a button's centre is its dialog units
# times 1.5 pixels at 96 dpi.
press() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.5; }

# Waits for a visible window other than the main one and the grain table ($table, when
# set) and names it $dialog; its caption goes to CAPTIONS, one a line, unless $1 is
# "quiet".
other_window() {
  dialog=
  for _ in $(seq 1 100); do
    dialog=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vxF -e "$main" -e "${table:-none}" | tail -n 1 || true)
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || { echo "no dialog came up" >&2; exit 1; }
  sleep 0.5
  if [ -n "${CAPTIONS:-}" ] && [ "${1:-}" != quiet ]; then
    xdotool getwindowname "$dialog" >> "$CAPTIONS"
  fi
}

# Gives the next dialog the keyboard and types the answer into its name field.
answer_dialog() {
  other_window
  xdotool windowfocus --sync "$dialog"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 10 "$1"
  xdotool key Return
  sleep 1
}

# Presses Esc on the main window, whose program ($pid) must end within five seconds.
esc_ends_program() {
  xdotool windowfocus --sync "$main" key Escape
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill "$pid"
  echo "the program did not end" >&2
  exit 1
}
