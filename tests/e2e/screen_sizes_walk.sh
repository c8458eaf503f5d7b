#!/usr/bin/env bash
# One small session must not spoil the large layout, in the real window: a returning player
# plays the sample hot-seat game on a 640 x 480 screen (its terrain and HQ windows start hidden
# there, its map window is small), closes the game through the window's close box and answers
# its question OK, which writes the settings file with the small screen's window places. The
# same program folder is then started again on a 1024 x 768 screen of an X server of its own and
# the game loaded once more: the map window spans its 1024 x 768 place (its right and bottom
# edges at the screen's, the country box and the turn counter drawn in its bars), and the
# terrain and HQ windows show. SIGTERM then ends the game with exit code 0.
#   screen_sizes_walk.sh PROGRAM
# TZ2_SHOT_DIR=dir keeps a screenshot of each step there.
set -u
export TZ2_SCREEN=640x480
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$1"
returning_player_settings
# The marks do not blink: the map stands still between two looks.
printf 'BlinkEf=0\r\n' >>"$work/VKTZ2.INI"
started=$SECONDS

screen question 540 410 "srgb(51,102,170)" 610 410 "srgb(51,102,170)" 380 350 "srgb(35,35,35)"

# The hot-seat game loaded from the title, and its first boxes (the victory conditions, the
# call to deploy) closed until the map takes input with nothing modal up for a while.
load_map() {
  load_map_from_title HOTSEAT.VKG
  settle 0 0 "$desktop_w" "$desktop_h"
  keep "map_$desktop"
}

# The probe and the X server of one screen size stopped, and the walk's places set for another.
change_screen() {
  exec {probe_in}>&- {probe_out}<&- {nap}<&-
  kill $probe_pid 2>/dev/null
  wait $probe_pid 2>/dev/null
  probe_pid="" nap=""
  kill $xvfb 2>/dev/null
  wait $xvfb 2>/dev/null
  xvfb=""
  rm -f "$work/probe.in" "$work/probe.out" "$work/nap"
  desktop="$1"
  desktop_w=${desktop%x*} desktop_h=${desktop#*x}
  ox=$(((desktop_w - 640) / 2 - 192)) oy=$(((desktop_h - 480) / 2 - 144))
}

# ---- 640 x 480: the small session, closed by the window's close box ---------------------------
start_game
load_map
probe close || fail "the close box could not be pressed"
advance_to question 10
click 559 421
await_end "the closing question was answered OK"
pid=""
[ $code -eq 0 ] || fail_plain "the game ended with exit code $code after the closing question"
tr -d '\r' <"$work/VKTZ2.INI" | grep -q '^WndScreen=640,' ||
  fail_plain "the close did not write the small screen's window places"

# ---- 1024 x 768: the same folder on a large screen -------------------------------------------
change_screen 1024x768
start_game
load_map
# The map window at its full size: its right border near the screen's right edge, the bottom
# bar's country box (country 1's blue) where a window 768 wide has it, and the turn counter's
# white figures in the title bar (drawn only in a window at least 420 wide); the terrain
# window's dark face below the troop window and the HQ window's grey faces at the left.
shot
[ "$(raw_pixel 1000 700)" = "srgb(90,90,90)" ] ||
  fail "the map window does not reach the screen's right edge (its border is not at x 1000)"
[ "$(raw_pixel 667 724)" = "srgb(0,102,255)" ] ||
  fail "no country box at the map window's full-size place (the map window is small)"
[ "$(raw_count shot 628 72 40 20 ffffff)" -gt 10 ] || fail "no turn counter in the map window's title bar"
[ "$(raw_pixel 205 600)" = "srgb(30,30,30)" ] || fail "the terrain window is hidden"
[ "$(raw_pixel 5 600) $(raw_pixel 145 600)" = "srgb(70,70,70) srgb(90,90,90)" ] ||
  fail "the HQ window is hidden"
finish
echo "PASS: after a session at 640 x 480 closed by the close box, the game at 1024 x 768 opened" \
  "with its map window at full size and its terrain and HQ windows shown, in $((SECONDS - started)) s"
