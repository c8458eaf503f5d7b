#!/usr/bin/env bash
# A new player in the real window, under an X server of its own: the opening is clicked away,
# the title picture is clicked until its menu opens, and START is pressed; the exercise screen
# (its dark green stripes in the middle of the screen) or, once a click went through it, the
# frame with the exercise's map must follow. SIGTERM then ends the game with exit code 0.
#   start_under_xvfb.sh PROGRAM       (TZ2_SHOT=path keeps the last look)
set -u
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$1"
start_game

exercise="srgb(0,51,0)"  # a stripe of the sample exercise screen at (512, 300)
frame_bar="srgb(128,128,128)"  # the frame's caption at (512, 3): the exercise was clicked through
shown() { shot && { [ "$(raw_pixel 512 300)" = "$exercise" ] || [ "$(raw_pixel 512 3)" = "$frame_bar" ]; }; }
open_title_menu
click 430 360  # START
end=$((SECONDS + $(limit 20)))
until shown; do
  alive
  [ $SECONDS -ge $end ] && fail "the exercise screen never followed START (the middle showed $(raw_pixel 512 300))"
  poll
done
[ -n "${TZ2_SHOT:-}" ] && probe save shot "$TZ2_SHOT"
finish
echo "START on the title led to the exercise screen, and the program closed with exit code 0"
