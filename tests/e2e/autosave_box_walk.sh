#!/usr/bin/env bash
# The automatic save's disk-error box in the real window, under an X server of its own, on the
# sample hot-seat game (countries 1 and 4 at one machine) loaded from the title, with the saves'
# folder GData a small file system of the walk's own that already holds an automatic save of an
# earlier game. Each side's turn is ended from the map's command menu; the save is written when
# country 1's turn 2, 3 and 4 begins:
# - turn 2, GData read-only: the box comes up in front of the game (its text, GData's
#   AUTOSAVE.VKG, is checked headless); the frame's caption is unlit, and clicks on the map (a
#   troop, the command menu's right click) and on the menu bar's RECORD do nothing; a click on
#   the frame beside the box leaves the box in front. The window's close box then brings no
#   question while the box is up: Return, meant for the box, answers it (Abort: the old autosave
#   as it was) and does not end the game; the closing question comes after, and Cancel keeps
#   the game;
# - turn 3, GData full: the box says the write failed, and holds the game as at turn 2; Retry
#   with the disk still full brings it again; Ignore: the old autosave as it was;
# - turn 4, GData full: space freed while the box is up, then Retry: AUTOSAVE.VKG is written,
#   and the game's reader (exercise_points) loads it at turn 4;
# - turn 5, that AUTOSAVE.VKG marked read-only (chmod a-w): the box comes up as for a file that
#   cannot be created; Abort leaves the file byte for byte and still read-only.
# After each box the game goes on with the frame taking input. SIGTERM then ends the game with
# exit code 0.
#   autosave_box_walk.sh PROGRAM POINTS_PROGRAM
# The file system is a tmpfs mounted on the run's GData in a mount namespace of the walk's own,
# remounted read-only for turn 2 and filled up for turns 3 and 4: where the walk may not mount
# one (not root, no namespaces), it is skipped with exit code 77 and says why.
# TZ2_SHOT_DIR=dir keeps a screenshot of each step there.
set -u
if [ "${TZ2_WALK_IN_NAMESPACE:-}" != 1 ]; then
  # The walk's own mount namespace: the file system it mounts is gone with it, however it ends.
  if ! unshare -m --propagation private true 2>/dev/null; then
    echo "SKIP: this walk mounts a small file system of its own and may not here" \
      "(it needs root and mount namespaces)"
    exit 77
  fi
  TZ2_WALK_IN_NAMESPACE=1 exec unshare -m --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$1"
cp "$2" "$work/points"
returning_player_settings
# The marks do not blink: the map stands still between two looks.
printf 'BlinkEf=0\r\n' >>"$work/VKTZ2.INI"
started=$SECONDS

# ---- GData: a small file system of the walk's own --------------------------------------------
gdata="$work/GData"
# The autosave of an earlier game, which a failed write must leave as it is.
cp "$gdata/HOTSEAT.VKG" "$work/old_autosave"
printf 'an earlier game' >>"$work/old_autosave"
mv "$gdata" "$work/GData.set"
mkdir "$gdata"
if ! mount -t tmpfs -o size=8m,mode=0755 tz2walk "$gdata" 2>"$work/mount.err"; then
  echo "SKIP: a small file system for GData could not be mounted: $(cat "$work/mount.err")"
  exit 77
fi
# The file system goes before the run's folder does.
trap 'umount "$gdata" 2>/dev/null; end_of_walk' EXIT
cp -r "$work/GData.set/." "$gdata/"
cp "$work/old_autosave" "$gdata/AUTOSAVE.VKG"
read_only() { mount -o remount,ro "$gdata" || fail "GData could not be made read-only"; }
writable() { mount -o remount,rw "$gdata" || fail "GData could not be made writable again"; }
# Fills GData up to its last byte; free_space gives the room back.
fill_up() {
  dd if=/dev/zero of="$gdata/filler" bs=64k 2>/dev/null
  [ "$(df --output=avail -B1 "$gdata" | tail -1)" -lt 626836 ] ||
    fail "GData could not be filled up"
}
free_space() { rm -f "$gdata/filler"; }
old_autosave_kept() { cmp -s "$gdata/AUTOSAVE.VKG" "$work/old_autosave"; }

points() {
  local out
  out=$(cd "$work" && ./points "+HOTSEAT.VKG" "$@" 2>"$work/points.err") ||
    fail "points: $(cat "$work/points.err")"
  eval "$out"
}

# The frame's caption while nothing modal is up, with the map window's country box in country
# 1's turn (blue) or country 4's (green).
raw_screen idle 512 3 "srgb(0,0,128)" 667 724 "srgb(0,102,255)"
raw_screen idle_4 512 3 "srgb(0,0,128)" 667 724 "srgb(0,204,0)"
screen question 540 410 "srgb(51,102,170)" 610 410 "srgb(51,102,170)" 380 350 "srgb(35,35,35)"
screen resupply 630 430 "srgb(51,102,170)" 345 345 "srgb(50,50,50)" 470 395 "srgb(30,30,30)"
# The layer's box: its grey face in the middle of the screen, where the game shows no grey.
box_up() {
  [ "$(raw_count shot $((desktop_w / 2 - 100)) $((desktop_h / 2 - 20)) 200 40 c0c0c0)" -gt 2000 ]
}

# Ends the turn of the side in play from the command menu of a right click on the map and its
# question.
end_turn() {
  end_turn_from_menu 620 400 "$1-command-menu"
  advance_to question 20
  press 559 421 $((380 + ox)) $((350 + oy)) 260 110
}
# The next side's turn: its advisor boxes, resupply notices and remarks closed until its map shows
# (screen $1) with nothing modal for a while; with $2 "box", until the disk-error box is up.
await_turn() {
  local want="$1" until="${2:-}" end=$((SECONDS + $(limit 40)))
  local box="$((330 + ox)) $((330 + oy)) 360 130"
  while :; do
    alive
    if shot; then
      if box_up; then
        [ "$until" = box ] && { keep "$want-disk-box"; return 0; }
        fail "a disk-error box came at $want's start"
      elif shows "$want"; then
        if holds_for_a_while shows "$want"; then
          [ "$until" = box ] && fail "$want's turn began without the disk-error box"
          keep "$want"
          return 0
        fi
      elif shows advisor_box; then
        press 648 439 $box
      elif shows resupply; then
        press 630 430 $box
      elif shows talk; then
        press 717 607 $((195 + ox)) $((147 + oy)) 600 440
      else
        poll
      fi
    fi
    [ $SECONDS -ge $end ] && fail "the $want screen did not come within $(limit 40) s"
  done
}
# The box's place in the middle of the screen.
box_area="$((desktop_w / 2 - 140)) $((desktop_h / 2 - 50)) 280 100"
# Looks until the box's place differs from the digest given.
await_box_change() {
  local before="$1" what="$2" end=$((SECONDS + $(limit 10)))
  until shot && [ "$(raw_area_of shot $box_area)" != "$before" ]; do
    alive
    [ $SECONDS -ge $end ] && fail "$what"
    poll
  done
}
# The box's focus moved on by TABS presses of Tab (Abort has it first, then Retry, then Ignore),
# each seen on the box: the button with the focus is framed in black.
move_focus() {
  local i before
  for ((i = 0; i < $1; i++)); do
    shot
    before=$(raw_area_of shot $box_area)
    key Tab
    await_box_change "$before" "Tab did not move the box's focus"
  done
}
# The box answered with the keyboard, as a player may: Tab to the button, Return presses it.
# Waits until the box has gone.
answer_box() {
  local end=$((SECONDS + $(limit 10)))
  move_focus "$1"
  key Return
  while shot && box_up; do
    alive
    [ $SECONDS -ge $end ] && fail "the box did not go at Return on its button $1"
    poll
  done
}
# Retry while the disk is still full: a new box, its focus on Abort again.
retry_into_the_box_again() {
  local before
  move_focus 1
  shot
  before=$(raw_area_of shot $box_area)
  key Return
  await_box_change "$before" "Retry on a full disk did not bring the box again"
  shot && box_up || fail "Retry on a full disk did not bring the box again"
}
# A turn of each side ended; country 1's next turn begins with the disk-error box.
to_next_turns_box() {
  end_turn "turn$1-country1"
  await_turn idle_4
  end_turn "turn$1-country4"
  await_turn "turn$(($1 + 1))" box
}
# Country 1's map in each of its turns.
for t in 2 3 4 5; do raw_screen "turn$t" 512 3 "srgb(0,0,128)" 667 724 "srgb(0,102,255)"; done

# The box just came up: the frame's caption is unlit, and a player's clicks, each on its own with
# the box looked at for a while after it, do nothing: a troop of country 1 on the map, the map's
# right click (its command menu's grey face would show where it opens), RECORD on the menu bar
# (the pull-downs' dark grey would show below it), the frame beside the box (the box stays in
# front). The look after them is kept as NAME-box-after-clicks.
clicks_do_nothing() {
  shot
  frame_idle && fail "$1: the frame's caption is lit under the box"
  grey_before=$(raw_count shot $((troop_x - 10)) $((troop_y - 10)) 200 160 c0c0c0)
  pulldown_before=$(raw_count shot 0 48 300 200 3c3c3c)
  raw_click "$troop_x" "$troop_y"
  park
  holds_for_a_while "box_up && ! frame_idle" ||
    fail "$1: a click on a troop reached the map under the box"
  raw_click $((troop_x + 20)) "$troop_y" 3
  park
  holds_for_a_while "box_up && no_command_menu" ||
    fail "$1: the map's command menu opened under the box"
  raw_click 50 30
  park
  holds_for_a_while "box_up && no_pulldown" || fail "$1: RECORD's pull-down opened under the box"
  raw_click $((desktop_w - 40)) $((desktop_h - 40))
  park
  holds_for_a_while "box_up && ! frame_idle" ||
    fail "$1: the box went behind the game after a click on it"
  keep "$1-box-after-clicks"
}
no_command_menu() {
  local grey
  grey=$(raw_count shot $((troop_x - 10)) $((troop_y - 10)) 200 160 c0c0c0)
  [ "$grey" -le $((grey_before + 200)) ]
}
no_pulldown() { [ "$(raw_count shot 0 48 300 200 3c3c3c)" -le $((pulldown_before + 500)) ]; }

start_game
load_from_title HOTSEAT.VKG
advance_to idle 40
points
read -r view_l view_t view_r view_b <<<"$VIEW"
# A point of the map away from the box and from the command menu's place: a troop of country 1,
# or the map itself.
troop_x=$((view_l + 80)) troop_y=$((view_t + 80))
points T
for n in $(seq 1 "$TROOPS"); do
  v="TROOP_$n"
  read -r country _ _ sx sy _ <<<"${!v}"
  if [ "$country" = 1 ] && [ "$sx" -gt "$view_l" ] && [ "$sx" -lt $((desktop_w / 2 - 160)) ] &&
    [ "$sy" -gt "$view_t" ] && [ "$sy" -lt "$view_b" ]; then
    troop_x=$sx troop_y=$sy
    break
  fi
done

# ---- Turn 2: GData read-only ------------------------------------------------------------------
read_only
to_next_turns_box 1
clicks_do_nothing turn2
# The window's close box while the box is up: no question comes behind it to take its keys.
probe close
holds_for_a_while "box_up && ! shows question" ||
  fail "turn2: the closing question came while the disk-error box was up"
answer_box 0  # Abort, with Return: meant for the box on show, it must not end the game
advance_to question 20
keep turn2-closing-question
key Escape  # Cancel: the game goes on
await_turn turn2
old_autosave_kept || fail "Abort changed the old autosave"
ls "$gdata" | grep -qi '\.tmp$' && fail "a temporary file was left in GData"
writable

# ---- Turn 3: GData full, Retry while full, then Ignore ----------------------------------------
fill_up
to_next_turns_box 2
clicks_do_nothing turn3
retry_into_the_box_again
keep turn3-box-again
answer_box 2  # Ignore
await_turn turn3
old_autosave_kept || fail "Ignore changed the old autosave"
ls "$gdata" | grep -qi '\.tmp$' && fail "a temporary file was left in GData"

# ---- Turn 4: GData full, space freed, Retry ---------------------------------------------------
to_next_turns_box 3
free_space
answer_box 1  # Retry
await_turn turn4
old_autosave_kept && fail "Retry with room again left the old autosave"
ls "$gdata" | grep -qi '\.tmp$' && fail "a temporary file was left in GData"
out=$(cd "$work" && ./points "+HOTSEAT.VKG" "<GData/AUTOSAVE.VKG" N 2>"$work/points.err") ||
  fail "the autosave written after Retry does not load: $(cat "$work/points.err")"
eval "$out"
[ "$TURN" = 4 ] || fail "the autosave holds turn $TURN, not 4"

# ---- Turn 5: the autosave marked read-only ----------------------------------------------------
cp "$gdata/AUTOSAVE.VKG" "$work/turn4_autosave"
chmod a-w "$gdata/AUTOSAVE.VKG"
to_next_turns_box 4
answer_box 0  # Abort
await_turn turn5
cmp -s "$gdata/AUTOSAVE.VKG" "$work/turn4_autosave" || fail "the autosave marked read-only was replaced"
[ "$(stat -c %a "$gdata/AUTOSAVE.VKG")" = 444 ] || fail "the autosave lost its read-only mark"
ls "$gdata" | grep -qi '\.tmp$' && fail "a temporary file was left in GData"
finish
echo "PASS: the autosave's box held the game in front of it and the closing question waited for" \
  "it, Abort and Ignore kept the old autosave, Retry with room wrote one that loads, a read-only" \
  "autosave stayed as it was, in $((SECONDS - started)) s"
