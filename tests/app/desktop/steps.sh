# Sourced by the Xvfb scripts: `step "what"` names what the script does next, and a
# command that fails says which step it was in before `set -e` ends the script.
current_step="starting"
step() { current_step=$1; }
set -E
trap 'status=$?; [ "$BASH_SUBSHELL" -ne 0 ] ||
  echo "${0##*/}: failed at step \"$current_step\": $BASH_COMMAND (status $status)" >&2' ERR
