#!/usr/bin/env bash
# A save the player marked read-only is never written over, in the real window: a returning
# player loads the sample hot-seat game from the title after marking its GData\HOTSEAT.VKG
# read-only (chmod a-w), then chooses RECORD > 作戦記録の上書き and answers its question OK. The
# disk-error box comes up over the game, naming the save, as for a file that cannot be created;
# Abort (the button with the focus, pressed with Return) closes it, the game says the overwrite
# failed, its OK closes that, the game takes input again, and the save is byte for byte as it
# was and still read-only, with no temporary file left beside it.
# The walks run as the administrator, whom the file system would let write: the game itself
# refuses a file without a write bit. SIGTERM then ends the game with exit code 0.
#   read_only_record_walk.sh PROGRAM
# TZ2_SHOT_DIR=dir keeps a screenshot of each step there.
set -u
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$1"
returning_player_settings
printf 'BlinkEf=0\r\n' >>"$work/VKTZ2.INI"
started=$SECONDS

save="$work/GData/HOTSEAT.VKG"
# The run's own copy of the save (the folder's files are links to the build's), then marked.
cp "$save" "$work/before" && mv -f "$work/before" "$save" || fail_plain "the save could not be copied"
cp "$save" "$work/before"
chmod a-w "$save"

screen question 540 410 "srgb(51,102,170)" 610 410 "srgb(51,102,170)" 380 350 "srgb(35,35,35)"
# The game's notice that the overwrite failed: its OK button and its dark text panel.
screen overwrite_failed 610 428 "srgb(51,102,170)" 640 428 "srgb(51,102,170)" 500 380 "srgb(30,30,30)"
# The disk-error box: its grey face in the middle of the screen, where the game shows no grey.
box_up() {
  [ "$(raw_count shot $((desktop_w / 2 - 100)) $((desktop_h / 2 - 20)) 200 40 c0c0c0)" -gt 2000 ]
}
save_kept() {
  cmp -s "$save" "$work/before" || fail "the save marked read-only was written over"
  [ "$(stat -c %a "$save")" = 444 ] || fail "the save lost its read-only mark ($(stat -c %a "$save"))"
  ls "$work/GData" | grep -qi '\.tmp$' && fail "a temporary file was left in GData"
  return 0
}

start_game
# The game's first boxes closed until the map takes input with nothing modal up for a while.
load_map_from_title HOTSEAT.VKG
keep map

# RECORD's pull-down (its dark grey below the title), then 作戦記録の上書き.
raw_click 50 30
end=$((SECONDS + $(limit 10)))
until shot && [ "$(raw_pixel 160 125)" = "srgb(60,60,60)" ]; do
  alive
  [ $SECONDS -ge $end ] && fail "RECORD's pull-down did not open within $(limit 10) s"
  poll
done
keep record_pulldown
raw_click 50 149
advance_to question 10
press 559 421 $((380 + ox)) $((350 + oy)) 260 110
end=$((SECONDS + $(limit 10)))
until shot && box_up; do
  alive
  save_kept
  [ $SECONDS -ge $end ] && fail "no disk-error box came for the read-only save within $(limit 10) s"
  poll
done
park
settle $((desktop_w / 2 - 200)) $((desktop_h / 2 - 80)) 400 160
keep disk_error_box
frame_idle && fail "the frame takes input under the disk-error box"
# The box's text, black on its grey face above the buttons: the line that names the save.
[ "$(raw_count shot $((desktop_w / 2 - 126)) $((desktop_h / 2 - 22)) 250 26 000000)" -gt 100 ] ||
  fail "the disk-error box shows no text"
save_kept

# Abort, which has the focus: Return presses it.
key Return
end=$((SECONDS + $(limit 10)))
while shot && box_up; do
  alive
  [ $SECONDS -ge $end ] && fail "the box did not go at Return on Abort"
  poll
done
# The game then says the overwrite failed; its OK closes the notice.
advance_to overwrite_failed 10
click 625 428
await_frame_idle 10
holds_for_a_while "frame_idle && ! box_up" || fail "a box came again after Abort"
keep after_abort
save_kept
finish
echo "PASS: the read-only save brought the disk-error box at RECORD's overwrite, and Abort left it" \
  "byte for byte and read-only, in $((SECONDS - started)) s"
