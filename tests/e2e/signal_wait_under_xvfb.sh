#!/usr/bin/env bash
# The real window's wait for events, with SIGTERM sent at many points of it (signal_wait.cpp):
# every signal must end the wait at once, none may be lost. Under an X server of its own, where
# SDL waits on the display's connection as it does on a player's desktop.
#   signal_wait_under_xvfb.sh PROGRAM [TRIES]
set -u
program="$1" tries="${2:-2000}"
source "$(dirname "$0")/program_folder.sh"
xprobe_program="${TZ2_XPROBE:-$(dirname "$program")/xprobe}"
xvfb=""
# The real window's kept size is the run's own, never the player's.
state=$(mktemp -d)
export XDG_STATE_HOME="$state"
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null && wait $xvfb 2>/dev/null; rm -rf "$state"' EXIT
start_x_server 640x480
DISPLAY="$display" SDL_AUDIODRIVER=dummy timeout $(limit 120) "$program" "$tries"
code=$?
if [ $code -ne 0 ]; then
  echo "FAIL: signals sent at points of the wait were lost (exit code $code)"
  exit 1
fi
