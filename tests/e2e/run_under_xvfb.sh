#!/usr/bin/env bash
# Runs a program of ours in its real window, under an X server of its own, until the screen
# shows what it should; then ends it one of two ways and checks how it ends.
#   run_under_xvfb.sh PROGRAM GEOMETRY MIN_COLOURS [close|lose-display]
# GEOMETRY (WxH+X+Y) is the part of the 1024 x 768 screen to look at; it must show at least
# MIN_COLOURS different colours (an empty X screen shows one). TZ2_SHOT=path keeps the shot.
#   close         (the default) ends the program from outside with SIGTERM: the game closes
#                 without its question (that is for the window's own close box); it must end
#                 with exit code 0.
#   lose-display  stops the X server under the program; it must end by itself, with exit code 1
#                 and a message that names the display.
# The X server chooses a free display itself (-displayfd), so that two runs never meet.
set -u
program="$1" geometry="$2" min_colours="$3" ending="${4:-close}"
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$program"
start_game
game_display="$display"

read -r gw gh gx gy <<<"$(sed -E 's/^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$/\1 \2 \3 \4/' <<<"$geometry")"
ok=0 colours=0
end=$((SECONDS + $(limit 20)))
while [ $SECONDS -lt $end ]; do
  kill -0 $pid 2>/dev/null || break
  if shot && probe colours shot "$gx" "$gy" "$gw" "$gh"; then
    colours=$reply
    [ "$colours" -ge "$min_colours" ] && { ok=1; break; }
  fi
  poll
done
[ -n "${TZ2_SHOT:-}" ] && probe save shot "$TZ2_SHOT"

if [ "$ending" = lose-display ]; then
  kill $probe_pid 2>/dev/null
  probe_pid=""
  kill $xvfb 2>/dev/null
  wait $xvfb 2>/dev/null
  await_end "its display went away"
  pid=""
  if [ $ok -ne 1 ]; then echo "FAIL: $geometry never showed $min_colours colours (it showed $colours)"; exit 1; fi
  if [ $code -ne 1 ]; then echo "FAIL: the program ended with exit code $code, not 1"; exit 1; fi
  if ! grep -q "display '$game_display'" "$work/stderr"; then
    echo "FAIL: no message named the display $game_display"
    exit 1
  fi
  echo "the window showed what it should and the program ended with code 1 when its display went away"
  exit 0
fi

if [ $ok -ne 1 ]; then
  kill -KILL $pid 2>/dev/null
  echo "FAIL: $geometry never showed $min_colours colours (it showed $colours)"
  exit 1
fi
finish
echo "the window showed what it should and the program closed with exit code 0"
