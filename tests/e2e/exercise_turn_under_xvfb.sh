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
screen="${TZ2_SCREEN:-1024x768}"
W=${screen%x*} H=${screen#*x}
cx=$((W / 2)) cy=$((H / 2))
work=$(mktemp -d)
xvfb="" pid=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT  # stopped from outside (a time limit): still cleaned up
source "$(dirname "$0")/program_folder.sh"
copy_program_folder "$program" "$work"
cp "$points" "$work/"
# Its answers are on its standard output (read by eval); what it says besides (a refusal, or the
# sanitizer build's report) goes to points.err, shown when it fails.
run_points() { (cd "$work" && TZ2_SCREEN="$screen" "./$(basename "$points")" "$@" 2>"$work/points.err"); }
# The ways the view was scrolled so far, replayed by exercise_points before it answers, and
# whether the HQ overview is on the screen (it starts hidden at 640 x 480: the map is dragged).
history=""
overview=1

start_x_server "${W}x${H}"
export DISPLAY="$display"

SDL_AUDIODRIVER=dummy TZ2_BACKEND=sdl TZ2_SCREEN="$screen" "$work/$(basename "$program")" 2>"$work/stderr" &
pid=$!
start=$SECONDS
step="start"

fail() {
  echo "FAIL at step '$step' ($((SECONDS - start)) s): $*"
  [ -n "${TZ2_SHOT_DIR:-}" ] && cp "$work/shot.png" "$TZ2_SHOT_DIR/failed.png" 2>/dev/null
  cat "$work/stderr"
  exit 1
}
# A fresh screenshot of the whole screen.
snap() { import -window root "$work/shot.png" 2>/dev/null; }
# The colour of one pixel of the last screenshot, as ImageMagick names it.
at() { convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info: 2>/dev/null; }
# Keeps the last screenshot under a name when TZ2_SHOT_DIR is set.
keep() {
  [ -n "${TZ2_SHOT_DIR:-}" ] || return 0
  mkdir -p "$TZ2_SHOT_DIR"
  cp "$work/shot.png" "$TZ2_SHOT_DIR/$1.png"
}
# Polls the screen until the test (a shell command over `at`) holds, up to the seconds given.
await() {
  local seconds="$1"
  shift
  local until=$((SECONDS + seconds))
  while [ $SECONDS -le $until ]; do
    kill -0 $pid 2>/dev/null || fail "the program ended"
    snap && eval "$@" && return 0
    sleep 0.2
  done
  return 1
}
click() { xdotool mousemove "$1" "$2" click 1; }
right_click() { xdotool mousemove "$1" "$2" click 3; }
# The mouse out of the way of what is looked at (the map's tooltips open under it).
park() { xdotool mousemove $((W - 2)) $((H - 2)); }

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
# Answers talks and face message boxes until the frame is idle again in country 1's hands.
answer_boxes() {
  local until=$((SECONDS + $1)) answered=0
  while [ $SECONDS -le $until ]; do
    kill -0 $pid 2>/dev/null || fail "the program ended"
    snap
    if idle && ! computer_turn; then
      sleep 0.5
      snap
      idle && ! computer_turn && return 0
    elif message_box; then
      keep "$step-box$answered"
      click $ok_x $ok_y
      answered=$((answered + 1))
      sleep 0.4
    elif talk; then
      keep "$step-talk$answered"
      click $next_x $next_y
      answered=$((answered + 1))
      sleep 0.4
    else
      sleep 0.2
    fi
  done
  fail "the boxes did not end"
}

# --- The opening, the title and START, as start_under_xvfb.sh clicks them. -----------------
step="title"
exercise="srgb(0,51,0)"  # a dark stripe of the exercise screen, 84 pixels above the middle
started=0
for _ in $(seq 20); do
  click $cx $cy
  sleep 0.3
  click $((cx - 82)) $((cy - 24))  # START, once the title's menu is open
  if await 3 '[ "$(at $cx $((cy - 84)))" = "$exercise" ]'; then started=1; break; fi
done
[ $started -eq 1 ] || fail "the exercise screen never followed START"
keep 01-exercise-screen

# --- The exercise screen leads to the map and its first box. -------------------------------
step="exercise"
await 20 'click $cx $((cy + 16)); sleep 0.5; snap; message_box' || fail "no set-up message on the map"
keep 02-setup-message
click $ok_x $ok_y
await 5 idle || fail "the set-up message did not close"
history="H"  # the message's end scrolled the view to country 1's HQ

# Brings hex $1 into the view as a player does: a click on the HQ overview where it lies, or,
# without the overview, drags of the map; then sets HEX_X_Y for the hexes that follow.
look_at() {
  local target="$1" out
  shift
  [ $overview -eq 1 ] && out=$(run_points $history @$target "$@") || {
    overview=0
    out=$(run_points $history ~$target "$@") || fail "$(cat "$work/points.err")"
  }
  eval "$out"
  if [ $overview -eq 1 ]; then
    history="$history @$target"
    read -r ov_x ov_y <<<"$HQ_CLICK"
    click $ov_x $ov_y
  else
    history="$history ~$target"
    local n from
    for n in $(seq 1 $DRAGS); do
      from="DRAG_$n"
      read -r x1 y1 x2 y2 <<<"${!from}"
      xdotool mousemove $x1 $y1 mousedown 1
      sleep 0.2
      xdotool mousemove $x2 $y2
      sleep 0.2
      xdotool mouseup 1
      sleep 0.3
    done
  fi
  sleep 0.6
  park
  await 3 idle || fail "the view did not settle"
}
# Sets HEX_X_Y for the hexes as the view stands now.
points_now() {
  local out
  out=$(run_points $history "$@") || fail "$(cat "$work/points.err")"
  eval "$out"
}

# --- The set-up turn: each HQ found with the HQ overview, clicked, and given a commander. --
step="setup"
portrait=0
for hq in 3,24 4,30 9,33; do
  look_at $hq $hq
  var="HEX_${hq/,/_}"
  read -r hq_x hq_y <<<"${!var}"
  keep "03-setup-view-$hq"
  click $hq_x $hq_y
  await 5 modal || fail "no site screen for the HQ at $hq"
  sleep 0.5
  click $((cx - 119 + 92 * portrait)) $((cy - 43))
  sleep 0.5
  snap
  keep "04-site-screen-$hq"
  click $((cx + 141)) $((cy + 99))
  portrait=$((portrait + 1))
  [ $portrait -lt 3 ] && { await 5 idle || fail "the site screen did not close"; }
done

# --- The first turn: its talk, the victory conditions, the turn notice, the deploy message. -
step="turn1"
answer_boxes 40
keep 05-turn1

# --- Troops deployed next to the last HQ: the hex, the corps' grid, the troop detail. -----
step="deploy"
# The turn opened centred on country 1's first HQ; the player looks at the last one.
history="$history H"
look_at 9,33 9,33 10,33 8,33
read -r view_left view_top view_right view_bottom <<<"$VIEW"
hex() { local var="HEX_$1_$2"; echo "${!var}"; }
deploy_at() {
  local x y
  read -r x y <<<"$(hex $1 $2)"
  click $x $y
  await 5 modal || fail "no deployment dialog at $1,$2"
  sleep 0.5
  xdotool mousemove $((cx - 214)) $((cy + 44))
  sleep 0.4
  snap
  keep "$3-deployment-dialog"
  click $((cx - 214)) $((cy + 44))
  # The detail's deploy button; at 640 x 480 only its top rows are on the screen.
  local dy=$((cy + 249))
  [ $dy -gt $((H - 5)) ] && dy=$((H - 5))
  await 5 '[ "$(at $((cx + 167)) $dy)" = "$button" ]' || fail "no troop detail"
  keep "$3-troop-detail"
  click $((cx + 167)) $dy
  await 5 idle || fail "the deployment did not end"
  park
  sleep 0.3
  snap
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
  before=$(at $((mx + 150)) $((my + 9)))
  right_click $mx $my
  await 5 '[ "$(at $((mx + 150)) $((my + 9)))" != "$before" ]' || fail "no command menu"
  sleep 0.3
  snap
}
# Ends the turn from the command menu and its question.
end_turn() {
  open_command_menu
  keep "$1-command-menu"
  click $((mx + 50)) $((my + 9))
  await 5 question || fail "no question before the turn ends"
  keep "$1-end-turn-question"
  click $ask_ok_x $ask_ok_y
}
# The question box: its OK and its CANCEL (where the face message box has its OK).
question() { modal && [ "$(at $ask_ok_x $ask_ok_y)" = "$button" ] && [ "$(at $ok_x $ok_y)" = "$button" ]; }
# After the question: the computer's turn (kept as $1), then country 1's next turn with its
# boxes answered. A question still up (its OK pressed before it took input) is answered again.
# With a second argument, a test of the screen that ends the operation's walk, the wait stops
# when it holds and answers 1. Each face message box answered is kept as $work/last-box.png,
# and box_answered becomes 1.
pass_turn() {
  local until=$((SECONDS + 150)) seen=0 answered=0
  while [ $SECONDS -le $until ]; do
    kill -0 $pid 2>/dev/null || fail "the program ended"
    snap
    if [ -n "${2:-}" ] && $2; then
      return 1
    elif [ $seen -eq 0 ] && question; then
      sleep 1
      snap
      question && click $ask_ok_x $ask_ok_y
    elif message_box; then
      keep "$step-box$answered"
      cp "$work/shot.png" "$work/last-box.png"
      box_answered=1
      click $ok_x $ok_y
      answered=$((answered + 1))
      sleep 0.4
    elif level_up; then
      keep "$step-level$answered"
      click $((cx + 193)) $((cy + 115))
      answered=$((answered + 1))
      sleep 0.4
    elif talk; then  # the computer's commanders talk too
      keep "$step-talk$answered"
      click $next_x $next_y
      answered=$((answered + 1))
      sleep 0.4
    elif computer_turn; then
      [ $seen -eq 0 ] && keep "$1"
      seen=1
      sleep 0.5
    elif [ $seen -eq 1 ] && idle; then
      sleep 0.5
      snap
      idle && ! computer_turn && return 0
    else
      sleep 0.2
    fi
  done
  [ $seen -eq 1 ] || fail "the computer's turn did not come"
  fail "country 1's turn did not come back"
}
step="end-turn-1"
end_turn 08
pass_turn 09-computer-turn
step="turn2"
keep 10-turn2

# --- Country 1's second turn: a troop selected, moved, taken back, moved again. -----------
step="select"
# The turn's end kept the view, and this turn set it again.
history="$history ="
points_now 10,33 7,31 9,31
read -r tx ty <<<"$(hex 10 33)"
click $tx $ty
sleep 0.6
park
sleep 0.3
snap
keep 11-selected
read -r fx fy <<<"$(hex 7 31)"
read -r gx gy <<<"$(hex 9 31)"
marked_far=$(at $fx $fy)
marked_near=$(at $gx $gy)
[ "$(at $tx $ty)" != "$(at $((tx - 64)) $ty)" ] || fail "no selection at the troop"

# A move, then taken back: the troop is selected again at its start, the far hex as it was.
step="move"
click $fx $fy
sleep 0.25
snap
keep 12-moving
await 5 '[ "$(at $fx $fy)" != "$marked_far" ]' || fail "the troop did not reach 7,31"
sleep 0.8
snap
keep 13-moved
step="take-back"
right_click $fx $fy
sleep 0.8
park
snap
keep 14-taken-back
[ "$(at $fx $fy)" = "$marked_far" ] || fail "the far hex did not read back after the take-back"

# Moved again, nearer, and confirmed on its new hex.
step="move-again"
click $gx $gy
await 5 '[ "$(at $gx $gy)" != "$marked_near" ]' || fail "the troop did not reach 9,31"
sleep 0.8
click $gx $gy
sleep 0.8
park
snap
keep 15-confirmed

step="end-turn-2"
end_turn 16
pass_turn 17-computer-turn
step="turn3"
keep 18-turn3
echo "country 1's third turn began after $((SECONDS - start)) s"

# --- The commanders' special orders from the command menu, closed by their button. --------
step="special-orders"
open_command_menu
click $((mx + 50)) $((my + 140))  # 特殊命令, the fifth item
await 5 modal || fail "no special orders"
sleep 0.5
snap
keep 19-special-orders
# The 432 x 392 board is centred on the desktop; its close button acts on release.
click $(((W - 432) / 2 + 394)) $(((H - 392) / 2 + 370))
await 5 idle || fail "the special orders did not close"
keep 20-orders-closed

# With the argument `operation`, the operation is played on to its end from here.
if [ "${3:-}" = operation ]; then
  source "$(dirname "$0")/exercise_operation_under_xvfb.sh"
fi

kill -TERM $pid
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
wait $pid
code=$?
pid=""
[ $code -eq 0 ] || fail "the program ended with exit code $code"
echo "the exercise was played in the real window: ok"
