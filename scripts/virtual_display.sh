#!/usr/bin/env bash
# Runs a command in a virtual X display (Xvfb) of its own and ends the display with it.
# The server picks a free display number itself (-displayfd), so runs started at the
# same moment never share a display, as two `xvfb-run -a` can. Only a client holding
# the display's cookie may connect.
#   virtual_display.sh "<Xvfb options>" COMMAND [ARGUMENT...]
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: virtual_display.sh \"<Xvfb options>\" COMMAND [ARGUMENT...]" >&2
  exit 2
fi
read -r -a options <<< "$1"
shift
work=$(mktemp -d)
server=
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop_server EXIT

cookie=$(mcookie)
# The server takes every cookie of its file, whatever display the entry names.
touch "$work/auth"
xauth -q -f "$work/auth" add :0 . "$cookie"
exec 3< <(exec Xvfb -displayfd 1 -nolisten tcp -auth "$work/auth" "${options[@]}" \
  2>"$work/server.log")
server=$!
# The number comes when the server takes connections; an early end is an empty read.
if ! read -r -t 30 -u 3 number || [ -z "$number" ]; then
  echo "virtual_display: Xvfb did not start:" >&2
  cat "$work/server.log" >&2
  exit 1
fi
xauth -q -f "$work/auth" add ":$number" . "$cookie"
export DISPLAY=":$number" XAUTHORITY="$work/auth"
status=0
"$@" 3<&- || status=$?
exit "$status"
