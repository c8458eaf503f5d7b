#!/usr/bin/env bash
# The real window's title, read from the X server, follows the game's frame wherever a returning
# player goes: at the title; on a map loaded from the title, whose windows bring the hidden
# developer's window of the computer's thinking; back at the title once the operation is given
# up (Ctrl+C and its question); at the headquarters of a save loaded there; and under the closing
# question that the window's close box asks, which OK answers: the game ends with code 0 and
# writes its settings.
#   window_title_under_xvfb.sh PROGRAM WALK_SAVES   (TZ2_SHOT_DIR=folder keeps the screens)
set -u
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$1"
"$2" "$work" headquarters 30000 || fail "the headquarters save could not be made"
"$2" "$work" last_map 502 last_map.vkg || fail "the last map's save could not be made"
returning_player_settings
start_game

frame_title="ヴァルコンテルザーン２"
# The title the X server has for the game's window, as a window manager would show it.
expect_title() {
  probe title || fail "the real window has no title ($1)"
  [ "$reply" = "$frame_title" ] || fail "the real window's title reads '$reply' $1, not '$frame_title'"
}

screen question 540 410 "srgb(51,102,170)" 610 410 "srgb(51,102,170)" 380 350 "srgb(35,35,35)"
screen top_menu 650 560 "srgb(60,60,60)" 230 200 "srgb(70,70,70)"
raw_screen map 512 3 "srgb(0,0,128)" 300 78 "srgb(255,255,170)"

open_title_menu
expect_title "at the title"
load_from_title last_map.vkg
advance_to map 40
expect_title "on the map"

# The operation given up: its question, then the title again (the operation's windows gone).
key ctrl+c
advance_to question 10
expect_title "under the question of giving up the operation"
click 559 421
load_from_title "「作戦画面」ｸﾘｱﾏｯﾌﾟ1.vkg"
advance_to_still top_menu 40
expect_title "at the headquarters"

# The window's close box: the frame's closing question, answered OK.
probe close || fail "the close box could not be pressed"
advance_to question 10
expect_title "under the closing question"
click 559 421
await_end "the closing question was answered OK"
pid=""
[ $code -eq 0 ] || fail_plain "the game ended with exit code $code after the closing question"
# The settings file, two lines as the walk began, is written whole as the frame closes.
tr -d '\r' <"$work/VKTZ2.INI" | grep -q "^Bgm=" || fail_plain "the game closed without writing its settings"
echo "the real window's title read $frame_title at the title, on the map, at the headquarters and under the closing question"
