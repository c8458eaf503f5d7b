#!/usr/bin/env bash
# Runs a program of ours in its real window, under an X server of its own, until a screenshot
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
work=$(mktemp -d)
xvfb=""
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/program_folder.sh"
copy_program_folder "$program" "$work"

start_x_server

DISPLAY="$display" SDL_AUDIODRIVER=dummy TZ2_BACKEND=sdl "$work/$(basename "$program")" 2>"$work/stderr" &
pid=$!
ok=0
for _ in $(seq 100); do
  sleep 0.2
  if DISPLAY="$display" import -window root "$work/shot.png" 2>/dev/null; then
    colours=$(convert "$work/shot.png" -crop "$geometry" +repage -format '%k' info: 2>/dev/null)
    if [ -n "$colours" ] && [ "$colours" -ge "$min_colours" ]; then ok=1; break; fi
  fi
  kill -0 $pid 2>/dev/null || break
done
[ -n "${TZ2_SHOT:-}" ] && cp "$work/shot.png" "$TZ2_SHOT"

if [ "$ending" = lose-display ]; then
  kill $xvfb 2>/dev/null
  wait $xvfb 2>/dev/null
  await_end "its display went away"
  if [ $ok -ne 1 ]; then echo "FAIL: $geometry never showed $min_colours colours"; exit 1; fi
  if [ $code -ne 1 ]; then echo "FAIL: the program ended with exit code $code, not 1"; exit 1; fi
  if ! grep -q "display '$display'" "$work/stderr"; then
    echo "FAIL: no message named the display $display"
    exit 1
  fi
  echo "the window showed what it should and the program ended with code 1 when its display went away"
  exit 0
fi

kill -TERM $pid 2>/dev/null
await_end "SIGTERM"
if [ $ok -ne 1 ]; then echo "FAIL: $geometry never showed $min_colours colours"; exit 1; fi
if [ $code -ne 0 ]; then echo "FAIL: the program ended with exit code $code"; exit 1; fi
echo "the window showed what it should and the program closed with exit code 0"
