#!/usr/bin/env bash
# The sample hot-seat game played to its end in the real window, under an X server of its own,
# as two people at one machine play it. A player who has begun a campaign before loads
# GData\HOTSEAT.VKG from the title and drags the map over the river.
# Country 1, turn 1: its infantry boards the air transport on the airport (the board mark), and
#   the transport, chosen from its drop menu, flies to the far bank.
# Country 4, turn 1: a tank crosses the river to country 1's airport.
# Country 1, turn 2: the transport lands on the forward airfield and the infantry is unloaded
#   from the drop menu beside country 4's HQ; the attack helicopter closes in on the tank (its
#   forecast mark), attacks: the battle dialog with both sides' formations and forecast losses,
#   the weapon picked, MAP, the battle and its effects on the map, the notices after it.
# Country 4, turn 2: its attack helicopter attacks the empty transport, the battle shown in the
#   3-D viewer (a click ends the scene).
# Country 1, turn 3: the infantry takes country 4's only HQ: the occupation is announced, the
#   operation is won, and the won exercise leads through the report, the army's registration
#   (its offered name kept) and the talks to the headquarters' top menu.
# Each turn is ended from the map's command menu and its question. Every step is checked by
# pixels of the screen that change with it (marks by their colours); every wait polls the screen
# with a time limit. SIGTERM then ends the game with exit code 0.
#   hotseat_under_xvfb.sh PROGRAM POINTS_PROGRAM
# The map's points come from POINTS_PROGRAM (exercise_points on the same save), which asks the
# map view's own geometry. TZ2_SHOT_DIR=dir keeps a screenshot of each step there.
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$1"
cp "$2" "$work/points"
returning_player_settings
# This player has turned the blinking of the map's marks off in the settings: the pixel probes
# below then see the marks as they are drawn, not in a colour of the cycle.
printf 'BlinkEf=0\r\n' >>"$work/VKTZ2.INI"
started=$SECONDS

# The points of hexes as the view stands after the steps given (the save loaded first).
points() {
  local out
  out=$(cd "$work" && ./points "+HOTSEAT.VKG" "$@" 2>"$work/points.err") || fail "points: $(cat "$work/points.err")"
  eval "$out"
}
hex() { local v="HEX_$1_$2"; echo "${!v}"; }
# A click on hex X,Y of the map.
click_hex() {
  local p
  p=$(hex "$1" "$2")
  [ -n "$p" ] || fail "no point for hex $1,$2"
  raw_click $p "${3:-1}"
  park
}
# The area of 24 x 24 pixels round a hex's centre, for await_change.
around() {
  local x y
  read -r x y <<<"$(hex "$1" "$2")"
  echo "$((x - 12)) $((y - 12)) 24 24"
}
# Waits until the area round hex X,Y differs from the marked shot; the shot is kept as NAME.
hex_changes() { await_change $(around "$1" "$2") "${3:-10}" "$4"; }
# The pixels of one colour in the 40 x 40 square round hex X,Y of a look (shot or marked).
colour_count() {
  local x y
  read -r x y <<<"$(hex "$2" "$3")"
  raw_count "$1" $((x - 20)) $((y - 20)) 40 40 "${4#\#}"
}
# Waits until hex X,Y shows at least MIN pixels of a mark's colour that it did not show in the
# marked shot; the shot is kept as NAME.
await_mark() {
  local x="$1" y="$2" colour="$3" min="$4" name="$6" end=$((SECONDS + $(limit $5)))
  [ "$(colour_count marked "$x" "$y" "$colour")" -lt "$min" ] || fail "$name: hex $x,$y was marked before"
  while :; do
    alive
    shot && [ "$(colour_count shot "$x" "$y" "$colour")" -ge "$min" ] && { keep "$name"; return 0; }
    [ $SECONDS -ge $end ] && fail "$name: no mark of $colour on hex $x,$y within $(limit $5) s"
    poll
  done
}
board_mark="#0099FF" forecast_favourable="#00FF00" capture_mark="#FFCC00"
# An order completed: the troop window at the left lets the troop go (its name bar empties).
order_done() { await_change 8 172 236 22 20 "$1"; }

# The frame's caption while nothing modal is up, and the map window's country box in country 1's
# turn (blue) or country 4's (green).
raw_screen idle 512 3 "srgb(0,0,128)" 667 724 "srgb(0,102,255)"
raw_screen idle_4 512 3 "srgb(0,0,128)" 667 724 "srgb(0,204,0)"
screen question 540 410 "srgb(51,102,170)" 610 410 "srgb(51,102,170)" 380 350 "srgb(35,35,35)"
screen resupply 630 430 "srgb(51,102,170)" 345 345 "srgb(50,50,50)" 470 395 "srgb(30,30,30)"
# The notice that the attacker took a good position, which a battle can open with.
screen position_notice 600 429 "srgb(51,102,170)" 512 384 "srgb(30,30,30)"

start_game
load_from_title HOTSEAT.VKG
advance_to idle 40

# The view dragged over the river, where the whole game is played: every hex the walk clicks
# lies in view from here on (no move leaves it, and each turn of country 1 keeps its view;
# country 4's turns open on country 4's HQ, on the same bank).
points '~14,32'
mark
for n in $(seq 1 "$DRAGS"); do
  v="DRAG_$n"
  read -r x1 y1 x2 y2 <<<"${!v}"
  drag "$x1" "$y1" "$x2" "$y2"
done
park
await_change 288 95 704 615 20 view_over_the_river
points '~14,32' 10,32 11,31 11,32 12,32 12,33 15,33 16,30 17,31 17,34 18,33 14,32

# Ends the turn of the side in play from the command menu of a right click on the map (its
# first item, 自勢力ターン終了, lies 84 right of the click and 6 below it) and its question.
end_turn() {
  end_turn_from_menu 620 400 "$1-command-menu"
  advance_to question 20
  press 559 421 $((380 + ox)) $((350 + oy)) 260 110
}
# The other side's turn: its advisor boxes (the victory conditions, the call to deploy), the
# resupply notices and the commanders' remarks closed until the country box shows it and nothing
# modal has come up for a while.
await_turn() {
  local want="$1" end=$((SECONDS + $(limit 40)))
  local box="$((330 + ox)) $((330 + oy)) 360 130"
  while :; do
    alive
    if shot; then
      # The side's map for a second and a half: the boxes of the turn's start are over.
      if shows "$want"; then
        holds_for_a_while shows "$want" && { keep "$want"; return 0; }
      elif shows advisor_box; then
        press 648 439 $box
      elif shows resupply; then  # a troop resupplied on its airfield at the turn's start
        keep "$want-resupply"
        press 630 430 $box
      elif shows talk; then  # a commander's remark at the turn's start
        keep "$want-talk"
        press 717 607 $((195 + ox)) $((147 + oy)) 600 440
      else
        poll
      fi
    fi
    [ $SECONDS -ge $end ] && fail "the $want screen did not come within $(limit 40) s"
  done
}

# The battle's result, the notices (a level gained) and the commander's remark after it, each
# closed with its OK or NEXT, until the map is the side's again (screen $1) and stays still;
# the shot is kept as $2.
close_battle() {
  local end=$((SECONDS + $(limit 40)))
  while :; do
    alive
    shot
    if shows "$1"; then
      # The side's map for a second and a half: no box is still to come; then at rest.
      if holds_for_a_while shows "$1"; then
        await_settled 288 95 704 615 10
        break
      fi
    elif shows position_notice; then  # the attacker's good position, told before the battle
      keep "$2-position"
      press 612 429 $((330 + ox)) $((320 + oy)) 370 170
    elif [ "$(raw_pixel 705 497)" = "srgb(51,102,170)" ]; then
      keep "$2-notice"
      raw_press 705 497 330 330 380 200
    elif shows talk; then
      keep "$2-talk"
      press 717 607 $((195 + ox)) $((147 + oy)) 600 440
    else
      poll
    fi
    [ $SECONDS -ge $end ] && fail "the map did not come back after the battle within $(limit 40) s"
  done
  keep "$2"
}

# --- Country 1, turn 1: the infantry boards the air transport, which flies over the river. ----
mark
click_hex 11 31
await_mark 12 32 $board_mark 100 20 infantry_selected  # the transport carries the board mark
mark
click_hex 12 32
hex_changes 11 31 20 infantry_on_the_carrier  # the infantry has left its hex
mark
click_hex 12 32
order_done infantry_aboard
# The loaded transport on its own airport: a click opens its drop menu (the carrier itself
# first, then its cargo, 未 for a troop that may still act).
mark
read -r tx ty <<<"$(hex 12 32)"
click_hex 12 32
await_change $((tx - 4)) $((ty - 10)) 180 40 20 drop_menu_at_home
mark
raw_click $((tx + 60)) $((ty + 8))   # its first entry: the transport itself
park
hex_changes 15 33 20 transport_selected  # the far bank is in its reach
mark
click_hex 15 33
hex_changes 15 33 30 transport_flying
mark
click_hex 15 33
order_done transport_landed_by_the_river
end_turn 1

# --- Country 4, turn 1: a tank crosses the river towards country 1's airfield. ---------------
# Country 4's first turn opens on its own side: the view centred on its HQ.
await_turn idle_4
points '^17,31' 16,30 12,33
mark
click_hex 16 30
hex_changes 12 33 20 tank_selected
mark
click_hex 12 33
hex_changes 12 33 30 tank_moving
mark
click_hex 12 33
order_done tank_over_the_river
end_turn 4
await_turn idle

# --- Country 1, turn 2: the transport lands on the forward airfield, the infantry is dropped. --
# The view as country 1's first turn left it (its end kept the view, this turn set it again).
points '~14,32' S R 10,32 11,32 12,33 15,33 17,34 18,33
mark
click_hex 15 33
hex_changes 17 34 20 transport_selected_again
mark
click_hex 17 34
hex_changes 17 34 30 transport_on_the_airfield
mark
click_hex 17 34
order_done transport_landed
mark
read -r ax ay <<<"$(hex 17 34)"
click_hex 17 34
await_change $((ax - 4)) $((ay - 10)) 180 40 20 drop_menu
mark
raw_click $((ax + 60)) $((ay + 32))   # its second entry: the infantry
park
hex_changes 18 33 20 infantry_out_of_the_carrier
mark
click_hex 18 33
hex_changes 18 33 30 infantry_unloaded
mark
click_hex 18 33
order_done infantry_beside_the_hq

# The attack helicopter chosen (its reach marked) and moved next to the tank over the river,
# which then carries its forecast mark (a favourable fight).
mark
click_hex 10 32
hex_changes 11 32 20 helicopter_selected
mark
click_hex 11 32
await_mark 12 33 $forecast_favourable 100 30 helicopter_closing_in
# The tank next to it, attacked: the battle dialog (the 576 x 428 picture in the middle of the
# screen) with both sides' formations and the forecast losses.
mark
click_hex 12 33
await_change 300 200 424 368 30 battle_dialog
# The first weapon row (the missile, already lit as the best choice) picked again.
click 374 516
[ "$(pixel 300 516)" != "$(raw_pixel 300 540)" ] || fail "no weapon row lit in the battle dialog"
mark
click 668 564          # MAP: the battle on the map, then its result
await_change 288 95 704 615 30 battle_on_the_map
keep battle_effects
close_battle idle battle_over
end_turn 2-turn
await_turn idle_4
# --- Country 4, turn 2: its attack helicopter closes in on the empty transport and attacks it,
# the battle shown in the 3-D viewer. The view is where country 4's first turn left it, on its
# HQ (the tank's move stayed in sight, so the view did not follow it): the end of that turn kept
# the scroll origin and this turn set it again.
points '^17,31' S R 17,32 17,33 17,34
mark
click_hex 17 32
hex_changes 17 33 20 enemy_helicopter_selected
mark
click_hex 17 33
hex_changes 17 33 30 enemy_helicopter_closing_in
mark
click_hex 17 34
await_change 300 200 424 368 30 battle_dialog_of_country_4
click 588 564          # VIEW: the battle in the 3-D viewer, in the dialog's place
# A good position of the attacker is told first, when it has one (a notice that a click on it
# closes); then the 3-D viewer shows the battle, its sky across the top of the scene.
raw_screen viewer 300 200 "srgb(51,102,255)" 700 200 "srgb(51,102,255)"
end=$((SECONDS + $(limit 30)))
until shot && shows viewer; do
  alive
  [ $SECONDS -ge $end ] && fail "the 3-D viewer did not show within $(limit 30) s"
  if shows position_notice; then
    keep position_notice
    press 612 429 $((330 + ox)) $((320 + oy)) 370 170
  else
    poll
  fi
done
keep viewer
mark
await_change 212 185 600 400 10 viewer_later  # the scene goes on
click 512 384          # seen enough: a click on the scene ends it
close_battle idle_4 viewer_over
end_turn 4-turn-2
await_turn idle
# The view as country 1's turns left it (country 4's turns keep a view of their own): its first
# turn's end kept the view over the river and its second turn began there again; the attack
# centred it on the helicopter, the second turn's end kept that, and this turn began there.
points '~14,32' S R '^11,32' S R 17,31 18,33

# --- Country 1, turn 3: the infantry takes country 4's HQ. -------------------------------------
mark
click_hex 18 33
await_mark 17 31 $capture_mark 30 20 infantry_selected_by_the_hq  # the HQ carries the capture mark
mark
click_hex 17 31
hex_changes 17 31 30 infantry_on_the_hq
mark
click_hex 17 31
# The HQ taken: its occupation announced (the box with its picture and the line naming it),
# the new technologies it yields, then the operation won: the report with its pages, and, the
# exercise won, the army's registration (its name entry kept as offered) and the headquarters'
# top menu. Talks are read by a click on their picture.
screen occupation 352 330 "srgb(0,51,170)" 512 505 "srgb(0,0,85)" 675 350 "srgb(102,204,255)"
screen report 718 607 "srgb(51,102,170)" 195 147 "srgb(90,90,90)"
screen level_up 650 457 "srgb(51,102,170)" 718 607 "srgb(70,70,70)"
screen name_entry 545 430 "srgb(51,102,170)" 620 430 "srgb(51,102,170)" 380 350 "srgb(45,45,45)"
screen top_menu 650 560 "srgb(60,60,60)" 230 200 "srgb(70,70,70)"
declare -A seen=()
movie_colours=0
end=$((SECONDS + $(limit 90)))
while :; do
  alive
  if shot; then
    for name in occupation tech_notice report level_up name_entry top_menu talk; do
      shows $name || continue
      [ -z "${seen[$name]:-}" ] && keep $name
      seen[$name]=$((${seen[$name]:-0} + 1))
      break
    done
    if shows top_menu; then break
    elif shows occupation; then  # it closes by itself; its movie plays in the picture area
      probe colours shot 375 300 280 160
      [ "$reply" -gt "$movie_colours" ] && { movie_colours=$reply; keep occupation_movie; }
      poll
    elif shows tech_notice; then answer_tech_notice
    elif shows report; then press 718 607 $((192 + ox)) $((144 + oy)) 640 440
    elif shows level_up; then press 650 457 $((192 + ox)) $((144 + oy)) 640 440
    elif shows name_entry; then press 559 421 $((192 + ox)) $((144 + oy)) 640 440
    elif shows talk; then answer_talk
    else poll
    fi
  fi
  [ $SECONDS -ge $end ] && fail "the headquarters' top menu did not come within $(limit 90) s of the capture (seen: ${!seen[*]})"
done
for name in occupation report name_entry; do
  [ -n "${seen[$name]:-}" ] || fail "the $name screen never showed between the capture and the top menu"
done
[ "$movie_colours" -ge 3 ] || fail "the occupation's movie was never seen in its picture area"
finish
echo "the hot-seat game was played in the real window to its end: boarding, the flight and the drop, country 4's turns, an attack shown on the map, the HQ taken, the report, the registration and the headquarters ($((SECONDS - started)) s)"
