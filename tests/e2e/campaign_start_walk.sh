#!/usr/bin/env bash
# A new player in the real window: the opening seen, the settings changed from the title (the
# music switched off, the next wallpaper) and kept with OK, START pressed, the exercise screen
# clicked through to the exercise's map and its first word. SIGTERM then ends the game, and the
# settings file holds the changed settings.
#   campaign_start_walk.sh PROGRAM     (TZ2_SHOT_DIR=folder keeps the screens; TZ2_SCREEN=WxH
#                                      the desktop, 1024x768 by default)
set -u
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$1"
start_game

# The opening's first card comes in: the studio's name on a dark blue band with grey rules.
end=$((SECONDS + $(limit 20)))
until shot && [ "$(pixel 300 231)" != "srgb(0,0,0)" ] && [ "$(pixel 512 260)" != "srgb(0,0,0)" ]; do
  alive
  [ $SECONDS -ge $end ] && fail "no opening within $(limit 20) s"
  poll
done
# The card fully in: its band no longer moves.
await_still 192 200 640 80 10
keep opening
open_title_menu

# The settings from the title: placed at the title's corner plus (66, 56).
screen settings 630 470 "srgb(51,102,170)" 700 470 "srgb(51,102,170)" 262 204 "srgb(0,0,85)" 500 437 "srgb(0,0,85)"
click 430 420
advance_to settings 10
mark
click 318 220  # BGM: off
await_change 290 212 52 16 5 settings_music_off
mark
click 595 447  # the wallpaper number's +: the next wallpaper in the preview
await_change 638 384 96 72 5 settings_next_wallpaper
click 643 476  # OK
advance_to title_menu 10

click 430 360  # START
# The exercise screen (its dark green stripes), then the exercise's map in the frame with the
# advisor's word on the set-up.
screen exercise 512 300 "srgb(0,51,0)"
advance_to exercise 20
click_away exercise 512 384 30
screen map_message 648 440 "srgb(51,102,170)" 330 340 "srgb(30,30,30)"
advance_to map_message 30
keep exercise_map
finish
settings=$(tr -d '\r' <"$work/VKTZ2.INI")
echo "$settings" | grep -qx "Bgm=0" || fail "the settings file does not keep the music off"
echo "$settings" | grep -qx "PaperNum=1" || fail "the settings file does not keep the wallpaper number"
echo "a new player saw the opening, changed the settings and reached the exercise's map"
