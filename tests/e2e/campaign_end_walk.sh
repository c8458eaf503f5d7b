#!/usr/bin/env bash
# A returning player in the real window keeps the records and reaches the campaign's end: at the
# headquarters (the sample save loaded at the title) the system menu's settings name the army, the
# system menu saves the game under a typed name and loads it back, and the name is still there;
# the top menu's title button, confirmed, leads back to the title, which loads a save on the
# final chapter's map with every enemy troop destroyed (made by walk_saves as the game's start
# makes an operation). Ending the turn from the map's command menu wins the map: the map-clear
# report is read page by page, with its level-up notices, and the ending follows.
#   campaign_end_walk.sh PROGRAM WALK_SAVES     (TZ2_SHOT_DIR=folder keeps the screens;
#                                               TZ2_SCREEN=WxH the desktop, 1024x768 by default)
set -u
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$1"
"$2" "$work" headquarters 30000 || fail "the headquarters save could not be made"
"$2" "$work" last_map 502 last_map.vkg || fail "the last map's save could not be made"
returning_player_settings
start_game

load_from_title "「作戦画面」ｸﾘｱﾏｯﾌﾟ1.vkg"
screen top_menu 650 560 "srgb(60,60,60)" 230 200 "srgb(70,70,70)"
screen system_menu 261 177 "srgb(51,102,170)" 377 177 "srgb(51,102,170)" 757 585 "srgb(51,102,170)" \
  300 300 "srgb(0,51,85)"
screen settings 630 470 "srgb(51,102,170)" 700 470 "srgb(51,102,170)" 262 204 "srgb(0,0,85)" 500 437 "srgb(0,0,85)"
screen name_entry 540 410 "srgb(51,102,170)" 610 410 "srgb(51,102,170)" 380 350 "srgb(45,45,45)"
field="409 359 219 20"
advance_to_still top_menu 40
click 369 286
advance_to system_menu 20

# The army renamed in the settings: the entry takes the keys as it opens, the registration's name
# taken back and a new one typed.
click 533 177
advance_to settings 10
click 381 459
advance_to name_entry 10
mark
for _ in $(seq 20); do key BackSpace; done
type_text "Blue Lancers"
await_change $field 5 army_name_typed
key Return
advance_to settings 10
click 643 476
advance_to system_menu 10

# Saved under a typed name, then loaded back.
click 261 177
advance_to load_dialog 10
click 500 382
key End
for _ in $(seq 40); do key BackSpace; done
mark
type_text "walk1"
await_change 340 374 330 18 5 save_name_typed
click 548 426
advance_to system_menu 10
[ -f "$work/GData/walk1.vkg" ] || fail "the save did not write GData/walk1.vkg"
click 377 177
advance_to load_dialog 10
row=$(row_of walk1.vkg)
mark
click 340 $((233 + 16 * row))  # walk1.vkg
await_change 270 $((225 + 16 * row)) 200 16 10 load_chosen
click 548 426
advance_to_still top_menu 30

# The name came back with the save.
click 369 286
advance_to system_menu 20
click 533 177
advance_to settings 10
click 381 459
advance_to name_entry 10
[ "$(area_of shot $field)" = "$(area_of marked $field)" ] &&
  fail "the loaded game's army has its old name"
keep army_name_loaded
key Escape
advance_to settings 10
click 717 476  # cancel
advance_to system_menu 10
click 757 585  # close
advance_to_still top_menu 20

# The title button, its question confirmed, and the last map loaded from the title.
click 732 582
screen question 540 410 "srgb(51,102,170)" 610 410 "srgb(51,102,170)" 380 350 "srgb(35,35,35)"
advance_to question 10
click 559 421
load_from_title last_map.vkg
raw_screen map 512 3 "srgb(0,0,128)" 300 78 "srgb(255,255,170)"
advance_to map 40

# The turn ended from the command menu opened by a right click on the map, and its question.
end_turn_from_menu 330 125 command_menu
advance_to question 10
click 559 421

# The report: its next mark at the bottom right, a level-up notice's NEXT over it.
screen report 718 607 "srgb(51,102,170)" 195 147 "srgb(90,90,90)"
screen level_up 650 457 "srgb(51,102,170)" 718 607 "srgb(70,70,70)"
advance_to report 30
# The white pixels of an area of the last shot.
white_in() { raw_count shot $(($1 + ox)) $(($2 + oy)) "$3" "$4" FFFFFF; }
# A page of the report, or a notice over it, is answered when the next look shows the page's
# body (or the notice) changed.
report_body="$((192 + ox)) $((144 + oy)) 640 440"
pages=0
end=$((SECONDS + $(limit 60)))
while :; do
  alive
  if shot; then
    if shows report; then
      pages=$((pages + 1))
      keep "report_page_$pages"
      press 718 607 $report_body
    elif shows level_up; then
      keep level_up
      press 650 457 $report_body
    elif shows talk; then
      answer_talk
    elif [ $pages -gt 0 ] && [ "$(pixel 195 147)" != "srgb(90,90,90)" ] && [ "$(white_in 480 150 300 470)" -gt 300 ]; then
      break  # the ending: its picture drawn closer and closer, the staff's names rising over it
    else
      poll
    fi
  fi
  [ $SECONDS -ge $end ] && fail "no ending within $(limit 60) s of the report ($pages pages read)"
done
[ $pages -ge 2 ] || fail "the report showed $pages pages"
keep ending_credits
# The staff's names go on rising.
mark
await_change 480 150 300 470 10 ending_later
finish
echo "the army was named, saved and loaded, the last map won, its report read, and the ending reached"
