#!/usr/bin/env bash
# A new player's walk in the real window, under an X server of its own, on the sample hot-seat
# game loaded from the title (TZ2_SCREEN sets the screen: 1024x768 unless set, 640x480 too):
# - the weapon list opened from LISTS, and each of its column groups shown at the opening turned
#   off and on again by its toggle: with a group off the close button stands at the new right
#   edge and the desktop the list no longer covers shows again what it showed before the list
#   opened; turned on again, the list is as it opened. On a screen 640 pixels wide the defence
#   columns do not fit beside all the others: their toggle changes nothing. The close button
#   then closes the list and the desktop is as before;
# - Escape pressed on LISTS' open pull-down: the menu takes no key and stays open, and a click
#   beside it closes it;
# - country 1's turn ended from the map's command menu: on the wider screens the map window's
#   country box names country 4 when country 4's first box comes up; once its boxes are closed
#   its turn shows its side of the map (its HQ and its troops' green plates where the view
#   centred on that HQ shows them), and after the view has been dragged away, TURN's 司令部に戻る
#   brings back exactly the view the turn opened with.
# Every wait polls the screen against a time limit. SIGTERM then ends the game with exit code 0.
#   lists_menus_hotseat_walk.sh PROGRAM POINTS_PROGRAM
# The map's geometry and the drags come from POINTS_PROGRAM (exercise_points on the same save).
# TZ2_SHOT_DIR=dir keeps a screenshot of each step there.
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$1"
cp "$2" "$work/points"
returning_player_settings
# The marks do not blink: the map stands still between two looks.
printf 'BlinkEf=0\r\n' >>"$work/VKTZ2.INI"
started=$SECONDS

points() {
  local out
  out=$(cd "$work" && ./points "+HOTSEAT.VKG" "$@" 2>"$work/points.err") || fail "points: $(cat "$work/points.err")"
  eval "$out"
}
# Looks until the area (the frame's own places) of a new look has the digest given, for SECONDS;
# the look is kept as NAME.
await_area() {
  local x="$1" y="$2" w="$3" h="$4" want="$5" seconds="$6" name="$7" end=$((SECONDS + $(limit $6)))
  until shot && [ "$(raw_area_of shot "$x" "$y" "$w" "$h")" = "$want" ]; do
    alive
    [ $SECONDS -ge $end ] && fail "$name: the area ${w}x$h+$x+$y did not show what it should within $(limit $seconds) s"
    poll
  done
  keep "$name"
}
# True while the area of the last look has the digest given.
area_is() { [ "$(raw_area_of shot "$1" "$2" "$3" "$4")" = "$5" ]; }

screen question 540 410 "srgb(51,102,170)" 610 410 "srgb(51,102,170)" 380 350 "srgb(35,35,35)"
screen resupply 630 430 "srgb(51,102,170)" 345 345 "srgb(50,50,50)" 470 395 "srgb(30,30,30)"
# An open pull-down of the menu bar: its background at the point given (beside its items' texts).
pulldown_open() { [ "$(raw_pixel "$1" "$2")" = "srgb(60,60,60)" ]; }

start_game
load_map_from_title HOTSEAT.VKG
# The map view's picture on the desktop (VIEW), as the save opens it.
points
read -r view_l view_t view_r view_b <<<"$VIEW"
# The map window's country box shows on screens where that window is wider than 500 pixels.
country_box=""
[ $((view_r - view_l + 64)) -gt 500 ] && country_box="$((view_r - 468 + 143)) $((view_b + 14))"
if [ -n "$country_box" ]; then
  [ "$(raw_pixel $country_box)" = "srgb(0,102,255)" ] || fail "the country box does not name country 1 at the start"
fi

# ---- The weapon list: each shown group off and on again -------------------------------------
# The list opens at the MDI client's corner, below the caption and the menu bar.
lx=0 ly=44 lh=288
list_w=$([ "$desktop_w" -gt 640 ] && echo 752 || echo 572)
park
holds_for_a_while true
mark  # the desktop before the list opens
menu_item() {  # a title of the menu bar at x, then its item at y once the pull-down is open (PX PY)
  local x="$1" y="$2" end=$((SECONDS + $(limit 10)))
  await_frame_idle 10
  raw_click "$x" 30
  until shot && pulldown_open "$3" "$4"; do
    alive
    [ $SECONDS -ge $end ] && fail "the pull-down at $x did not open within $(limit 10) s"
    poll
  done
  raw_click "$x" "$y"
}
# The close button's body at the right edge of a list of width W.
close_at() { [ "$(raw_pixel $((lx + $1 - 8)) $((ly + lh - 30)))" = "srgb(102,0,0)" ] && [ "$(raw_pixel $((lx + $1 - 24)) $((ly + lh - 80)))" = "srgb(102,0,0)" ]; }
await_close_at() {
  local end=$((SECONDS + $(limit 10)))
  until shot && close_at "$1"; do
    alive
    [ $SECONDS -ge $end ] && fail "$2: no close button at the right edge of a list $1 wide within $(limit 10) s" \
      "(seen there: $(raw_pixel $((lx + $1 - 8)) $((ly + lh - 30))) and $(raw_pixel $((lx + $1 - 24)) $((ly + lh - 80)));" \
      "LISTS' pull-down $(pulldown_open 250 125 && echo still open || echo closed))"
    poll
  done
}
menu_item 140 65 250 125  # LISTS, 兵器一覧表
# The pull-down takes the click on its item and closes.
end=$((SECONDS + $(limit 10)))
while shot && pulldown_open 250 125; do
  alive
  [ $SECONDS -ge $end ] && fail "LISTS' pull-down stayed open after a click on 兵器一覧表"
  poll
done
park
await_close_at "$list_w" weapon_list
settle "$lx" "$ly" "$list_w" "$lh"
keep weapon_list
opened=$(raw_area_of shot "$lx" "$ly" "$list_w" "$lh")
# The groups in the order of their toggles: name, width, shown at the opening.
groups=(class:60 attack:180 defence:180 movement:40 price:52)
for g in 0 1 2 3 4; do
  name=${groups[$g]%:*} width=${groups[$g]#*:}
  toggle_x=$((lx + 89 + 40 * g + 18)) toggle_y=$((ly + 50))
  if [ $g = 2 ] && [ "$list_w" = 572 ]; then
    # The defence columns beside all the others would not fit this screen: refused.
    raw_click $toggle_x $toggle_y
    park
    holds_for_a_while area_is "$lx" "$ly" "$list_w" "$lh" "$opened" || fail "the defence toggle changed the list on a narrow screen"
    keep weapon_list_defence_refused
    continue
  fi
  # The narrower list: its columns' widths, a list of 328 in a window of 396 at the least.
  columns=$((list_w - 68 - width))
  narrower=$((columns + 68 < 396 ? 396 : columns + 68))
  raw_click $toggle_x $toggle_y
  park
  await_close_at "$narrower" "weapon_list_without_$name"
  # What the list no longer covers shows what it showed before the list opened.
  await_area $((lx + narrower)) "$ly" $((list_w - narrower)) "$lh" \
    "$(raw_area_of marked $((lx + narrower)) "$ly" $((list_w - narrower)) "$lh")" 10 "weapon_list_without_$name"
  raw_click $toggle_x $toggle_y
  park
  await_area "$lx" "$ly" "$list_w" "$lh" "$opened" 10 "weapon_list_with_$name"
done
# The close button closes the list: the desktop shows again what it showed before.
raw_click $((lx + list_w - 16)) $((ly + lh - 46))
park
await_area "$lx" "$ly" "$list_w" "$lh" "$(raw_area_of marked "$lx" "$ly" "$list_w" "$lh")" 10 weapon_list_closed

# ---- Escape on an open pull-down -------------------------------------------------------------
# The pull-down takes the mouse only: Escape leaves it open; a click beside it closes it.
await_frame_idle 10
raw_click 140 30
end=$((SECONDS + $(limit 10)))
until shot && pulldown_open 250 125; do
  alive
  [ $SECONDS -ge $end ] && fail "LISTS' pull-down did not open within $(limit 10) s"
  poll
done
keep pulldown_open
key Escape
holds_for_a_while pulldown_open 250 125 || fail "the pull-down went at Escape"
keep pulldown_after_escape
raw_click $((desktop_w - 60)) 30  # the menu bar's filler, beside the titles
end=$((SECONDS + $(limit 10)))
until shot && ! pulldown_open 250 125; do
  alive
  [ $SECONDS -ge $end ] && fail "the pull-down did not close at a click beside it within $(limit 10) s"
  poll
done
await_frame_idle 10
keep pulldown_closed

# ---- The hot-seat turn: from country 1 to country 4 ------------------------------------------
# Country 4's HQ and the troops round it, where the view centred on that HQ shows them: the
# number plates of country 4's troops are green.
points '^17,31' 17,31
read -r hq_x hq_y <<<"$HEX_17_31"
plates_round_hq() { raw_count shot $((hq_x - 80)) $((hq_y - 60)) 160 120 00CC00; }
park
shot
[ "$(plates_round_hq)" -lt 300 ] || fail "country 4's troops are in view before its turn"
strip="$view_l $view_t $((view_r - view_l)) 80"  # the map's top, where the drag below is seen
# A right click near the map's top: the command menu opens downwards from it on every screen.
end_turn_from_menu $(((view_l + view_r) / 2)) $((view_t + 30)) end_of_country_1
advance_to question 20
press 559 421 $((380 + ox)) $((350 + oy)) 260 110
# Country 4's first box: the country box names it already.
end=$((SECONDS + $(limit 40)))
until shot && shows advisor_box; do
  alive
  [ $SECONDS -ge $end ] && fail "country 4's first box did not come within $(limit 40) s"
  poll
done
keep country_4_first_box
if [ -n "$country_box" ]; then
  [ "$(raw_pixel $country_box)" = "srgb(0,204,0)" ] || fail "country 4's first box came while the country box did not name country 4 ($(raw_pixel $country_box))"
fi
# The turn's boxes closed until country 4's map stands still, nothing modal on it.
box="$((330 + ox)) $((330 + oy)) 360 130"
end=$((SECONDS + $(limit 60)))
while :; do
  alive
  if shot; then
    if shows advisor_box; then
      press 648 439 $box
    elif shows resupply; then
      press 630 430 $box
    elif shows talk; then
      answer_talk
    elif frame_idle && holds_for_a_while "frame_idle && ! shows advisor_box && ! shows resupply && ! shows talk"; then
      break
    else
      poll
    fi
  fi
  [ $SECONDS -ge $end ] && fail "country 4's map did not come within $(limit 60) s"
done
park
settle $strip
mark  # country 4's turn as it opened
keep country_4_turn
opened_side=$(raw_area_of marked $strip)
plates=$(plates_round_hq)
[ "$plates" -ge 600 ] || fail "country 4's turn opened away from its HQ (only $plates pixels of its plates there)"
# The view dragged away, then TURN's 司令部に戻る: back to the view the turn opened with.
points '^17,31' '~6,20'
for n in $(seq 1 "$DRAGS"); do
  v="DRAG_$n"
  read -r x1 y1 x2 y2 <<<"${!v}"
  drag "$x1" "$y1" "$x2" "$y2"
done
park
await_change $((view_l - ox)) $((view_t - oy)) $((view_r - view_l)) 80 20 country_4_view_dragged
menu_item 320 198 420 200  # TURN, 司令部に戻る
park
await_area $strip "$opened_side" 20 country_4_back_at_its_hq
finish
echo "PASS: the weapon list's columns, Escape on a pull-down and the hot-seat turn at ${desktop} in $((SECONDS - started)) s"
