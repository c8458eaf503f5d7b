#!/usr/bin/env bash
# A new player in the real window, under an X server of its own: the opening is clicked away,
# the title picture is clicked until its menu opens, and START is pressed; the exercise screen
# (its dark green stripes in the middle of the screen) or, once a click went through it, the
# frame with the exercise's map must follow. SIGTERM then ends the game with exit code 0.
#   start_under_xvfb.sh PROGRAM
set -u
program="$1"
work=$(mktemp -d)
xvfb=""
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/program_folder.sh"
copy_program_folder "$program" "$work"

start_x_server
export DISPLAY="$display"

SDL_AUDIODRIVER=dummy TZ2_BACKEND=sdl "$work/$(basename "$program")" 2>"$work/stderr" &
pid=$!

# The colour of one pixel of the screen, as ImageMagick names it.
pixel() {
  import -window root "$work/shot.png" 2>/dev/null || return 1
  convert "$work/shot.png" -crop "1x1+$1+$2" -format '%[pixel:p{0,0}]' info: 2>/dev/null
}
exercise="srgb(0,51,0)"  # a stripe of the sample exercise screen at (512, 300)
frame_bar="srgb(128,128,128)"  # the frame's caption at (512, 3): the exercise was clicked through
started=0
seen=""
shown() {
  seen=$(pixel 512 300)
  [ "$seen" = "$exercise" ] || [ "$(pixel 512 3)" = "$frame_bar" ]
}
click_to_exercise shown && started=1
[ -n "${TZ2_SHOT:-}" ] && cp "$work/shot.png" "$TZ2_SHOT"

kill -TERM $pid 2>/dev/null
await_end SIGTERM
if [ $started -ne 1 ]; then echo "FAIL: the exercise screen never followed START (the middle showed $seen)"; exit 1; fi
if [ $code -ne 0 ]; then echo "FAIL: the program ended with exit code $code"; exit 1; fi
echo "START on the title led to the exercise screen, and the program closed with exit code 0"
