#!/usr/bin/env bash
# A program folder the player cannot write, in the real window, as a game installed for every
# user is: the copy's folders are marked read-only (chmod a-w) and the game is played by a user
# who is not the administrator (a user number of the walk's own, 40001, when the walk runs as
# root), with a home of the walk's own and no XDG_CONFIG_HOME or XDG_DATA_HOME set.
# - The first start makes the player's saves folder ~/.local/share/tz2/GData/ with a copy of the
#   saves the game comes with, and the one-copy lock in the player's runtime folder, none in the
#   program folder. The title offers LOAD to the returning player (RunningCamp=1 in the player's
#   ~/.config/tz2/VKTZ2.INI), and the load list shows the copied samples: the hot-seat game loads.
# - Each side's turn is ended: country 1's turn 2 begins with the automatic save written to the
#   player's saves folder, and no disk-error box (none comes at any turn start).
# - RECORD > 作戦記録の上書き writes the loaded game over the player's copy, again without a box.
# - SIGTERM ends the game with exit code 0: the settings are written to the player's
#   VKTZ2.INI (the settings the player came with kept, the saves folder named), the lock's file
#   is gone, and the program folder is as it was, with no settings file or lock in it.
# - A second start finds the settings (LOAD offered again) and the automatic save in the load
#   list, and loads it at country 1's turn 2.
#   read_only_folder_walk.sh PROGRAM
# TZ2_SHOT_DIR=dir keeps a screenshot of each step there.
set -u
source "$(dirname "$0")/xvfb_player.sh"
started=$SECONDS

# ---- The program folder, read-only, and the player -------------------------------------------
mkdir "$work/game"
copy_program_folder "$1" "$work/game"
game="$work/game/${1##*/}"
program="$work/game"
home="$work/home"
runtime="$work/run"
mkdir -p "$home/.config/tz2" "$runtime"
# The returning player's settings, in the player's own settings folder; the marks do not blink,
# so that the map stands still between two looks.
printf '[\x83\x94\x83\x40\x83\x8b\x83\x52\x83\x93 Terzane2]\r\nRunningCamp=1\r\nBlinkEf=0\r\n' \
  >"$home/.config/tz2/VKTZ2.INI"
player=$(id -u)
if [ "$player" = 0 ]; then
  player=40001
  chown -R "$player:$player" "$home" "$runtime"
  game_as=(setpriv --reuid="$player" --regid="$player" --clear-groups)
fi
chmod 700 "$runtime"
chmod 755 "$work"
game_as=(env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$runtime" "${game_as[@]}")
# Every folder of the copy marked read-only (its files are the build's own, linked: their marks
# stay as they are, and the player may not write them either, or may, which the game must not).
find "$program" -type d -exec chmod a-w {} +
trap 'find "$program" -type d -exec chmod u+w {} + 2>/dev/null; end_of_walk' EXIT
listing() { (cd "$program" && find . -printf '%p %s %T@\n' | LC_ALL=C sort); }
listing >"$work/program.before"
saves="$home/.local/share/tz2/GData"
program_kept() {
  listing | cmp -s - "$work/program.before" || fail "the program folder changed: $(listing | diff - "$work/program.before" | head -5)"
}

# ---- The game's screens ------------------------------------------------------------------------
raw_screen idle_1 512 3 "srgb(0,0,128)" 667 724 "srgb(0,102,255)"
raw_screen idle_4 512 3 "srgb(0,0,128)" 667 724 "srgb(0,204,0)"
screen question 540 410 "srgb(51,102,170)" 610 410 "srgb(51,102,170)" 380 350 "srgb(35,35,35)"
screen resupply 630 430 "srgb(51,102,170)" 345 345 "srgb(50,50,50)" 470 395 "srgb(30,30,30)"
# The layer's box (a disk error): its grey face in the middle of the screen.
box_up() {
  [ "$(raw_count shot $((desktop_w / 2 - 100)) $((desktop_h / 2 - 20)) 200 40 c0c0c0)" -gt 2000 ]
}
end_turn() {
  end_turn_from_menu 620 400 "$1-command-menu"
  advance_to question 20
  press 559 421 $((380 + ox)) $((350 + oy)) 260 110
}
# The next side's turn: its advisor boxes, resupply notices and remarks closed until its map
# (screen $1) shows with nothing modal for a while; a disk-error box on the way fails the walk.
await_turn() {
  local want="$1" end=$((SECONDS + $(limit 40)))
  local box="$((330 + ox)) $((330 + oy)) 360 130"
  while :; do
    alive
    if shot; then
      if box_up; then
        fail "a disk-error box came at $want's start"
      elif shows "$want"; then
        if holds_for_a_while "shows $want && ! box_up"; then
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
# The game's notice after RECORD's overwrite: its OK button and its dark text panel.
screen record_notice 610 428 "srgb(51,102,170)" 640 428 "srgb(51,102,170)" 500 380 "srgb(30,30,30)"

# ---- The first session -------------------------------------------------------------------------
start_game
end=$((SECONDS + $(limit 20)))
until [ -f "$saves/HOTSEAT.VKG" ]; do
  alive
  [ $SECONDS -ge $end ] && fail "the player's saves folder got no copy of the samples within $(limit 20) s"
  poll
done
cmp -s "$saves/HOTSEAT.VKG" "$program/GData/HOTSEAT.VKG" || fail "the sample's copy differs from it"
locks=$(ls "$runtime")
case "$locks" in tz2-*.lock) ;; *) fail "no one-copy lock in the player's runtime folder ($locks)" ;; esac
load_map_from_title HOTSEAT.VKG
keep map

end_turn turn1-country1
await_turn idle_4
end_turn turn1-country4
await_turn idle_1
[ -f "$saves/AUTOSAVE.VKG" ] || fail "country 1's turn 2 began without its automatic save in $saves"
cp "$saves/AUTOSAVE.VKG" "$work/autosave"

# RECORD's pull-down (its dark grey below the title), then 作戦記録の上書き, answered OK.
cp "$saves/HOTSEAT.VKG" "$work/hotseat_before"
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
end=$((SECONDS + $(limit 20)))
while :; do
  alive
  if shot; then
    box_up && fail "a disk-error box came at RECORD's overwrite"
    if shows record_notice; then
      keep record_notice
      press 625 428 $((330 + ox)) $((330 + oy)) 360 130
    elif frame_idle && holds_for_a_while "frame_idle && ! box_up"; then
      break
    fi
  fi
  [ $SECONDS -ge $end ] && fail "the game did not take input again within $(limit 20) s of the overwrite"
  poll
done
keep after_overwrite
cmp -s "$saves/HOTSEAT.VKG" "$work/hotseat_before" && fail "RECORD's overwrite left the player's save as it was"
program_kept
finish

ini=$(tr -d '\r' <"$home/.config/tz2/VKTZ2.INI")
for line in "Version=Version 1.01 R0.1" "RunningCamp=1" "BlinkEf=0" "CGame=$saves/"; do
  grep -qxF "$line" <<<"$ini" || fail_plain "the player's settings file has no line $line"
done
[ -z "$(ls -A "$runtime")" ] || fail_plain "the lock left $(ls -A "$runtime") in the runtime folder"
program_kept
ls "$program" | grep -qiE '\.lock$|^vktz2\.ini$' && fail_plain "a settings file or lock is in the program folder"
grep -F "cannot be kept" "$work/stderr" && fail_plain "the game could not keep the player's files"

# ---- The second session: the same player starts again -------------------------------------------
exec {probe_in}>&- {probe_out}<&- {nap}<&-
kill $probe_pid 2>/dev/null
wait $probe_pid 2>/dev/null
probe_pid="" nap=""
kill $xvfb 2>/dev/null
wait $xvfb 2>/dev/null
xvfb=""
rm -f "$work/probe.in" "$work/probe.out" "$work/nap"
start_game
load_map_from_title AUTOSAVE.VKG
await_turn idle_1
cmp -s "$saves/AUTOSAVE.VKG" "$work/autosave" || fail "the automatic save changed at its load"
program_kept
finish
echo "PASS: a read-only program folder lost nothing: the samples loaded, the automatic save and" \
  "RECORD's overwrite went to the player's saves, the settings were kept over a restart, and" \
  "the automatic save loaded again, in $((SECONDS - started)) s"
