#!/usr/bin/env bash
# The exercise played in the real window by a person's mouse, under an X server of its own:
# the opening and the title clicked through, START, the exercise screen, the set-up turn (the
# three sortie commanders placed on country 1's HQs through the site screen, found with the HQ
# overview or, where it starts hidden (640 x 480), by dragging the map), the talk and the boxes of the first turn answered, troops deployed next to an HQ
# through the deployment dialog and the troop detail, the turn ended from the command menu and
# its question, the computer's turn, and country 1's next turn: a troop selected (its reach
# marked), moved (its trail left), the move taken back with a right click, moved again and
# confirmed, and the turn ended once more; the computer's turn again, and in country 1's third
# the special orders opened from the command menu and closed.
#   exercise_turn_under_xvfb.sh PROGRAM POINTS_PROGRAM [operation]
# With `operation`, exercise_operation_under_xvfb.sh then plays the operation on to its end.
# The clicks on the map come from POINTS_PROGRAM (exercise_points), which asks the map view's
# own geometry; dialogs are centred on the desktop. TZ2_SCREEN (1024x768 by default) sets the
# desktop, and the X screen is made the same size. TZ2_SHOT_DIR=dir keeps a screenshot of each
# step there.
set -u
program="$1" points="$2"
source "$(dirname "$0")/xvfb_player.sh"
screen="$desktop"
W=$desktop_w H=$desktop_h
cx=$((W / 2)) cy=$((H / 2))
prepare_folder "$program"
cp "$points" "$work/"
# Its answers are on its standard output (read by eval); what it says besides (a refusal, or the
# sanitizer build's report) goes to points.err, shown when it fails.
run_points() { (cd "$work" && TZ2_SCREEN="$screen" "./$(basename "$points")" "$@" 2>"$work/points.err"); }
# The ways the view was scrolled so far, replayed by exercise_points before it answers, and
# whether the HQ overview is on the screen (it starts hidden at 640 x 480: the map is dragged).
history=""
overview=1

start_game
start=$SECONDS
where="start"

# The walk's own failure names the step it was at.
fail_at() { fail "at step '$where' ($((SECONDS - start)) s): $*"; }
# The colour of one pixel of the last look.
at() { raw_pixel "$1" "$2"; }
snap() { shot; }
# Looks until the test (a shell command over `at`) holds, up to the seconds given (stretched by
# TZ2_WALK_TIME_SCALE).
await() {
  local until=$((SECONDS + $(limit $1)))
  shift
  while [ $SECONDS -le $until ]; do
    alive
    snap && eval "$@" && return 0
    poll
  done
  return 1
}
right_click() { raw_click "$1" "$2" 3; }
# The mouse out of the way of what is looked at (the map's tooltips open under it).
park() { raw_hover $((W - 2)) $((H - 2)); }
# The map's part of the frame, where the view scrolls and the troops move.
map_area="288 95 $((W - 320)) $((H - 153))"

button="srgb(51,102,170)"        # the face of the game's labelled buttons
box_text="srgb(30,30,30)"         # the text panel of the face message box, in the desktop's middle
caption_active="srgb(0,0,128)"    # the frame's caption while no modal box is up
caption_inactive="srgb(128,128,128)"

# Centre-relative places of the boxes (all are centred on the desktop).
ok_x=$((cx + 135)) ok_y=$((cy + 56))          # OK of the face message box
next_x=$((cx + 205)) next_y=$((cy + 223))     # NEXT of a talk
ask_ok_x=$((cx + 47)) ask_ok_y=$((cy + 37))   # OK of the question box
idle() { [ "$(at $cx 3)" = "$caption_active" ]; }
modal() { [ "$(at $cx 3)" = "$caption_inactive" ]; }
message_box() { modal && [ "$(at $cx $cy)" = "$box_text" ] && [ "$(at $ok_x $ok_y)" = "$button" ]; }
# A troop's new level: its OK at the box's bottom right.
level_up() { modal && [ "$(at $((cx + 170)) $((cy + 115)))" = "$button" ]; }
talk() { ! idle && [ "$(at $next_x $next_y)" = "$button" ]; }  # it may cover the caption

# The menu bar's TURN item is greyed while the computer plays (its face at (340, 36)).
computer_turn() { [ "$(at 340 36)" = "srgb(80,80,80)" ]; }
# The frame in country 1's hands: idle, and not the computer's turn.
players_turn() { idle && ! computer_turn; }
# The boxes answered by their buttons; each answer waits until the box's panel has changed (the
# box gone, or its next page), so that the next look sees what the click did.
box_area="$((cx - 100)) $((cy - 40)) 260 110"
talk_area="$((cx - 300)) $((cy + 120)) 480 100"
level_area="$((cx - 150)) $((cy - 100)) 360 230"
answer_message_box() { raw_press $ok_x $ok_y $box_area; }
answer_talk_next() { raw_press $next_x $next_y $talk_area; }
answer_level_up() { raw_press $((cx + 193)) $((cy + 115)) $level_area; }
# Answers talks and face message boxes until the frame is idle again in country 1's hands.
answer_boxes() {
  local until=$((SECONDS + $(limit $1))) answered=0
  while [ $SECONDS -le $until ]; do
    alive
    snap
    if players_turn; then
      holds_for_a_while players_turn && return 0
    elif message_box; then
      keep "$where-box$answered"
      answer_message_box
      answered=$((answered + 1))
    elif talk; then
      keep "$where-talk$answered"
      answer_talk_next
      answered=$((answered + 1))
    else
      poll
    fi
  done
  fail_at "the boxes did not end"
}

# --- The opening, the title and START, as start_under_xvfb.sh clicks them. -----------------
where="title"
exercise="srgb(0,51,0)"  # a dark stripe of the exercise screen, 84 pixels above the middle
open_title_menu
raw_click $((cx - 82)) $((cy - 24))  # START
await 20 '[ "$(at $cx $((cy - 84)))" = "$exercise" ]' || fail_at "the exercise screen never followed START"
keep 01-exercise-screen

# --- The exercise screen leads to the map and its first box. -------------------------------
# The exercise screen takes its click once it has come in: clicked until it goes.
where="exercise"
screen exercise 512 300 "$exercise"  # (cx, cy - 84) on every desktop
click_away exercise 512 400 20
await 20 message_box || fail_at "no set-up message on the map"
keep 02-setup-message
answer_message_box
await 5 idle || fail_at "the set-up message did not close"
history="H"  # the message's end scrolled the view to country 1's HQ

# Brings hex $1 into the view as a player does: a click on the HQ overview where it lies, or,
# without the overview, drags of the map; then sets HEX_X_Y for the hexes that follow. When the
# view's origin moves (exercise_points tells where it ends), the map is watched until it has
# moved and come to rest, so that the hexes clicked next lie where they are said to.
look_at() {
  local target="$1" out before
  shift
  before=$(run_points $history | grep '^ORIGIN=') || fail_at "$(cat "$work/points.err")"
  [ $overview -eq 1 ] && out=$(run_points $history @$target "$@") || {
    overview=0
    out=$(run_points $history ~$target "$@") || fail_at "$(cat "$work/points.err")"
  }
  eval "$out"
  mark
  if [ $overview -eq 1 ]; then
    history="$history @$target"
    read -r ov_x ov_y <<<"$HQ_CLICK"
    raw_click $ov_x $ov_y
  else
    history="$history ~$target"
    local n from
    for n in $(seq 1 $DRAGS); do
      from="DRAG_$n"
      read -r x1 y1 x2 y2 <<<"${!from}"
      drag $x1 $y1 $x2 $y2
    done
  fi
  park
  [ "ORIGIN=\"$ORIGIN\"" != "$before" ] && await_change $map_area 10 "view-moved-to-$target"
  await_settled $map_area 10
  await 3 idle || fail_at "the view did not settle"
}
# Sets HEX_X_Y for the hexes as the view stands now.
points_now() {
  local out
  out=$(run_points $history "$@") || fail_at "$(cat "$work/points.err")"
  eval "$out"
}

# The site screen of an HQ in the set-up turn, and its commanders' portraits.
screen site 648 490 "srgb(51,102,170)" 648 534 "srgb(51,102,170)" 320 235 "srgb(102,102,0)"

# --- The set-up turn: each HQ found with the HQ overview, clicked, and given a commander. --
where="setup"
portrait=0
for hq in 3,24 4,30 9,33; do
  look_at $hq $hq
  var="HEX_${hq/,/_}"
  read -r hq_x hq_y <<<"${!var}"
  keep "03-setup-view-$hq"
  raw_click $hq_x $hq_y
  await 5 'modal && shows site' || fail_at "no site screen for the HQ at $hq"
  # The commander chosen: the corps' troops by kind are counted below the portraits.
  mark
  raw_click $((cx - 119 + 92 * portrait)) $((cy - 43))
  await_change 446 456 186 96 10 "04-site-screen-$hq"
  raw_click $((cx + 141)) $((cy + 99))
  portrait=$((portrait + 1))
  [ $portrait -lt 3 ] && { await 5 idle || fail_at "the site screen did not close"; }
done

# --- The first turn: its talk, the victory conditions, the turn notice, the deploy message. -
where="turn1"
answer_boxes 40
keep 05-turn1

# --- Troops deployed next to the last HQ: the hex, the corps' grid, the troop detail. -----
where="deploy"
# The turn opened centred on country 1's first HQ; the player looks at the last one.
history="$history H"
look_at 9,33 9,33 10,33 8,33
read -r view_left view_top view_right view_bottom <<<"$VIEW"
hex() { local var="HEX_$1_$2"; echo "${!var}"; }
# The deployment dialog: its AUTO button and the corps' grid.
screen deployment 600 524 "srgb(51,102,170)" 298 410 "srgb(0,51,0)"
deploy_at() {
  local x y
  read -r x y <<<"$(hex $1 $2)"
  raw_click $x $y
  await 5 'modal && shows deployment' || fail_at "no deployment dialog at $1,$2"
  # The first troop of the grid pointed at (its weapon shown above the grid), then clicked for
  # its detail; the dialog takes the click once it is up, and is clicked again until the
  # detail shows. The detail's deploy button; at 640 x 480 only its top rows are on the screen.
  local dy=$((cy + 249)) tries
  [ $dy -gt $((H - 5)) ] && dy=$((H - 5))
  raw_hover $((cx - 214)) $((cy + 44))
  for tries in 1 2 3 4 5; do
    snap
    [ $tries -eq 1 ] && keep "$3-deployment-dialog"
    raw_click $((cx - 214)) $((cy + 44))
    await 3 '[ "$(at $((cx + 167)) $dy)" = "$button" ]' && break
    [ $tries -eq 5 ] && fail_at "no troop detail"
  done
  keep "$3-troop-detail"
  raw_click $((cx + 167)) $dy
  await 5 idle || fail_at "the deployment did not end"
  park
  await_settled $map_area 10
  keep "$3-deployed"
}
deploy_at 10 33 06
deploy_at 8 33 07

# The command menu, opened by a right click near the map's top-left corner: it opens there.
mx=0 my=0
open_command_menu() {
  local before
  mx=$((view_left + 40)) my=$((view_top + 30))
  snap
  before=$(raw_area_of shot $mx $my 200 160)
  right_click $mx $my
  await 5 '[ "$(raw_area_of shot $mx $my 200 160)" != "$before" ]' || fail_at "no command menu"
  # The menu drawn to its end, and its first item lit under the mouse: it takes input then.
  await_still $((mx - ox)) $((my - oy)) 200 160 5
  mark
  raw_hover $((mx + 50)) $((my + 9))
  await_change $((mx - ox)) $((my - 4 - oy)) 200 24 10 command-menu-item-lit
}
# Ends the turn from the command menu and its question.
end_turn() {
  open_command_menu
  keep "$1-command-menu"
  raw_click $((mx + 50)) $((my + 9))
  await 5 question || fail_at "no question before the turn ends"
  keep "$1-end-turn-question"
  raw_press $ask_ok_x $ask_ok_y $box_area
}
# The question box: its OK and its CANCEL (where the face message box has its OK).
question() { modal && [ "$(at $ask_ok_x $ask_ok_y)" = "$button" ] && [ "$(at $ok_x $ok_y)" = "$button" ]; }
# After the question: the computer's turn (kept as $1), then country 1's next turn with its
# boxes answered. A question still up (its OK pressed before it took input) is answered again.
# With a second argument, a test of the screen that ends the operation's walk, the wait stops
# when it holds and answers 1. Each face message box answered is kept as $work/last-box.png,
# and box_answered becomes 1.
pass_turn() {
  local until=$((SECONDS + $(limit 150))) seen=0 answered=0
  while [ $SECONDS -le $until ]; do
    alive
    snap
    if [ -n "${2:-}" ] && $2; then
      return 1
    elif [ $seen -eq 0 ] && question; then
      raw_press $ask_ok_x $ask_ok_y $box_area
    elif message_box; then
      keep "$where-box$answered"
      probe save shot "$work/last-box.png"
      box_answered=1
      answer_message_box
      answered=$((answered + 1))
    elif level_up; then
      keep "$where-level$answered"
      answer_level_up
      answered=$((answered + 1))
    elif talk; then  # the computer's commanders talk too
      keep "$where-talk$answered"
      answer_talk_next
      answered=$((answered + 1))
    elif computer_turn; then
      [ $seen -eq 0 ] && keep "$1"
      seen=1
      poll
    elif [ $seen -eq 1 ] && players_turn; then
      holds_for_a_while players_turn && return 0
    else
      poll
    fi
  done
  [ $seen -eq 1 ] || fail_at "the computer's turn did not come"
  fail_at "country 1's turn did not come back"
}
where="end-turn-1"
end_turn 08
pass_turn 09-computer-turn
where="turn2"
keep 10-turn2

# --- Country 1's second turn: a troop selected, moved, taken back, moved again. -----------
where="select"
# The turn's end kept the view, and this turn set it again.
history="$history ="
points_now 10,33 7,31 9,31
read -r tx ty <<<"$(hex 10 33)"
# The area of 24 x 24 pixels round a point of the frame, for await_change.
round() { echo "$(($1 - 12 - ox)) $(($2 - 12 - oy)) 24 24"; }
mark
raw_click $tx $ty
await_change $(round $tx $ty) 10 selection-drawn
park
await_settled $map_area 10  # the reach marks drawn
keep 11-selected
read -r fx fy <<<"$(hex 7 31)"
read -r gx gy <<<"$(hex 9 31)"
marked_far=$(at $fx $fy)
marked_near=$(at $gx $gy)
[ "$(at $tx $ty)" != "$(at $((tx - 64)) $ty)" ] || fail_at "no selection at the troop"

# A move, then taken back: the troop is selected again at its start, the far hex as it was.
where="move"
raw_click $fx $fy
snap
keep 12-moving
await 10 '[ "$(at $fx $fy)" != "$marked_far" ]' || fail_at "the troop did not reach 7,31"
await_settled $map_area 10
keep 13-moved
where="take-back"
right_click $fx $fy
park
await 10 '[ "$(at $fx $fy)" = "$marked_far" ]' || fail_at "the far hex did not read back after the take-back"
keep 14-taken-back

# Moved again, nearer, and confirmed on its new hex.
where="move-again"
raw_click $gx $gy
await 10 '[ "$(at $gx $gy)" != "$marked_near" ]' || fail_at "the troop did not reach 9,31"
await_settled $map_area 10
# Confirmed on its hex: the troop window lets the troop go (its name bar empties); a click while
# the move is still being drawn to its end goes unanswered, and is made again.
name_bar="8 172 236 22"
for tries in 1 2 3 4 5; do
  mark
  raw_click $gx $gy
  park
  await 3 '[ "$(raw_area_of shot $name_bar)" != "$(raw_area_of marked $name_bar)" ]' && break
  [ $tries -eq 5 ] && fail_at "the move was not confirmed"
done
await_settled $map_area 10
keep 15-confirmed

where="end-turn-2"
end_turn 16
pass_turn 17-computer-turn
where="turn3"
keep 18-turn3
echo "country 1's third turn began after $((SECONDS - start)) s"

# --- The commanders' special orders from the command menu, closed by their button. --------
where="special-orders"
open_command_menu
raw_click $((mx + 50)) $((my + 140))  # 特殊命令, the fifth item
await 5 modal || fail_at "no special orders"
# The board drawn to its end.
board_left=$(((W - 432) / 2)) board_top=$(((H - 400) / 2))
await_still $((board_left - ox)) $((board_top - oy)) 432 400 10
keep 19-special-orders
# The 432 x 400 board is centred on the desktop; its close button acts on release.
raw_click $(((W - 432) / 2 + 394)) $(((H - 400) / 2 + 370))
await 5 idle || fail_at "the special orders did not close"
keep 20-orders-closed

# With the argument `operation`, the operation is played on to its end from here.
if [ "${3:-}" = operation ]; then
  source "$(dirname "$0")/exercise_operation_under_xvfb.sh"
fi

finish
echo "the exercise was played in the real window: ok"
