#!/usr/bin/env bash
# A new player in the real window, under an X server of its own, meets the information windows
# and the notices: from the title through START and the exercise screen to the map and its first
# notice; the country, situation and technology windows from the menu bar's LISTS title, the
# troop and terrain windows put away and back from WINDOWS; the commanders placed at their HQs,
# the briefing, the victory conditions, the turn's banner and the notice to deploy; the saved
# exercise (turn 6) loaded from RECORD and the LISTS windows again with its statistics and
# technologies; a tank clicked into the troop window, its detail sheet opened from the window's
# picture, and from the sheet the terrain table, the arm details and the formation window
# (Shift-click on its corner); the transport's sheet and load list; then the turn ended with the
# transport still chosen, the computer's thinking window, and the banner of the next turn.
# Every window is checked by the colours of a few of its pixels, which may not hold before the
# click that opens it, waited for against a time limit; with TZ2_SHOT_DIR set, each is kept
# there as a PNG.
#   info_windows_under_xvfb.sh PROGRAM
set -u
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$1"
start_game
started=$SECONDS

# True when every "x,y=RRGGBB" (or "x,y!RRGGBB": any colour but that) holds in a new look.
holds() {
  local probe points=() wanted=() got i
  for probe in "$@"; do points+=("${probe%[=!]*}"); wanted+=("${probe:${#points[-1]}}"); done
  shot || return 1
  mapfile -t got < <(raw_hex_colours "${points[@]}")
  seen="${got[*]:-nothing}"
  for i in "${!points[@]}"; do
    case "${wanted[$i]}" in
      =*) [ "${got[$i]:-}" = "${wanted[$i]#=}" ] || return 1 ;;
      !*) [ "${got[$i]:-}" != "${wanted[$i]#!}" ] || return 1 ;;
    esac
  done
}
# Looks until the probes hold, for at most LIMIT seconds; the look is kept as NAME.
wait_for() {
  local name="$1" seconds=$(limit $2)
  local deadline=$((SECONDS + seconds))
  shift 2
  until holds "$@"; do
    alive
    [ $SECONDS -ge $deadline ] && fail "$name did not show within $seconds s (probes $*, seen $seen)"
    poll
  done
  keep "$name"
  echo "  $name after $((SECONDS - started)) s"
}
# A player's action and what it must show: the probes may not hold before the action (so that
# they tell the new state from the old), then they are waited for.
#   step NAME LIMIT "ACTION" PROBES...
step() {
  local name="$1" limit="$2" action="$3"
  shift 3
  holds "$@" && fail "the probes of $name already held before the action ($*)"
  eval "$action"
  wait_for "$name" "$limit" "$@"
}
click() { raw_click "$1" "$2"; }
# A title of the frame's menu bar (at x), then the item at y of its pull-down once the pull-down
# is open (PROBE, a pixel of its background).
#   menu NAME X Y PROBE
menu() {
  await_frame_idle 10
  step "pulldown_$1_$3" 10 "click $2 30" "$4=3C3C3C"
  click "$2" "$3"
}

# The three windows of LISTS, each closed again by a click on its strip, a moment later (the
# strip's pressed look shows first, so the closing is told by the window's body).
#   list_windows SUFFIX
list_windows() {
  menu lists 140 113 250,125
  wait_for "country_window$1" 10 "728,380=993355" "300,360=323232"
  step "country_window_closed$1" 10 "click 728 420" "400,395!1E1E1E"
  menu lists 140 137 250,125
  wait_for "situation_window$1" 10 "660,380=993355" "580,327=CC6600"
  step "situation_window_closed$1" 10 "click 660 427" "450,450!1E1E1E"
  menu lists 140 161 250,125
  wait_for "tech_list$1" 10 "551,300=993355"
  step "tech_list_closed$1" 10 "click 551 238" "100,100=000055"
}

# ---- The title, START and the exercise screen -----------------------------------------------
# The exercise screen's dark green stripe in the middle of the screen.
open_title_menu
click 430 360  # START
wait_for exercise_screen 20 "512,300=003300"
# The map, with its first notice: place the corps commanders at the headquarters. The exercise
# screen takes its click once it has come in: clicked until it goes.
screen exercise 512 300 "srgb(0,51,0)"
click_away exercise 512 400 20
wait_for first_notice 20 "620,440=3366AA" "330,340=1E1E1E" "512,300!003300"
step first_notice_closed 10 "click 648 440" "620,440!3366AA"

# ---- LISTS: the country, situation and technology windows -------------------------------------
list_windows ""

# ---- WINDOWS: the troop and terrain windows put away and shown again -------------------------------------
menu windows 230 113 340,125
wait_for terrain_window_hidden 10 "205,600!1E1E1E"
menu windows 230 113 340,125
wait_for terrain_window_shown 10 "205,600=1E1E1E"
menu windows 230 65 340,125
wait_for troop_window_hidden 10 "120,240!323232"
menu windows 230 65 340,125
wait_for troop_window_shown 10 "120,240=323232"

# ---- The three corps commanders to their headquarters, the briefing, the first turn ------------
# Each HQ opens the choice of commander: a face, then the upper button.
place_commander() {
  step "commander_choice_$1" 10 "click $1 $2" "330,260=333300" "660,480=3366AA"
  click "$3" 340
  step "commander_placed_$1" 10 "click 673 490" "330,260!333300"
}
place_commander 752 525 393
place_commander 543 410 485
place_commander 495 140 577
# The briefing's talk, page by page, until the victory conditions' notice.
for _ in $(seq 12); do
  holds "620,440=3366AA" "330,340=1E1E1E" && break
  raw_press 717 607 195 147 640 460
done
wait_for victory_notice 5 "620,440=3366AA" "330,340=1E1E1E"
step turn_banner 10 "click 648 440" "420,290=3366FF" "620,440!3366AA"
# The banner goes by itself; the notice to deploy the troops follows.
wait_for deploy_notice 10 "620,440=3366AA" "330,340=1E1E1E" "420,290!3366FF"
step deploy_notice_closed 10 "click 648 440" "620,440!3366AA"

# ---- RECORD: the saved exercise, turn 6 ------------------------------------------------------
menu record 50 101 160,125
wait_for load_dialog 10 "600,470=C0C0C0" "700,300=C0C0C0" "300,470=C0C0C0"
# The file's name typed into the dialog's name field (the list also holds the autosave).
click 500 382
type_text "INFO.VKG"
step saved_exercise 20 "click 548 426" "700,380=669900" "698,378=99CC55" "600,470!C0C0C0"
# The same windows with the saved turn's countries, statistics and technologies.
list_windows _turn6

# ---- A tank into the troop window, its detail sheet and what the sheet opens ------------------
step troop_window 10 "click 700 380" "120,182=3366FF"
step troop_detail 10 "click 45 255" "753,243=3366AA" "720,583=3366AA"
step terrain_table 10 "click 297 272" "810,300=993355"
step terrain_table_closed 10 "click 810 425" "700,450=1E1E1E"
step arm_details 10 "click 300 373" "440,192=FF9900"
step arm_details_closed 10 "click 738 591" "440,192!FF9900"
step formation_window 10 "keydown shift; click 251 163; keyup shift" "440,310=FF9900" "600,300=3366AA"
step formation_window_closed 10 "click 680 499" "440,310!FF9900"
step troop_detail_closed 10 "click 740 583" "753,243!3366AA"

# ---- The transport and its load list ---------------------------------------------------------
# A right click lets the tank go; the map's overview brings the coast into view.
step troop_window_empty 10 "raw_click 600 400 3" "120,182=232323"
mark
click 118 575
await_change 288 95 704 615 10 coast_in_view
step transport_in_troop_window 10 "click 652 655" "120,182=3366FF"
step transport_detail 10 "click 45 255" "753,243=3366AA" "290,401=3366AA"
step load_list 10 "click 300 400" "783,300=993355" "500,470=323232"
step load_list_closed 10 "click 783 383" "500,470=1E1E1E"
step transport_detail_closed 10 "click 740 583" "753,243!3366AA"

# ---- TURN: the turn ended, the computer's thinking window, the next turn's banner ------------
# The transport is still chosen: the choice ends with the turn, and the computer's turn runs.
menu turn 320 66 420,200
wait_for end_turn_question 10 "545,421=3366AA" "580,432=3366AA"
step thinking_window 20 "click 559 421" "40,414=FF3300"
wait_for next_turn_banner 60 "420,290=3366FF" "40,414!FF3300"
wait_for next_turn_banner_gone 10 "420,290!3366FF"

finish
echo "PASS: the information windows opened and closed in the real window in $((SECONDS - started)) s"
