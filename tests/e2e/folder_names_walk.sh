#!/usr/bin/env bash
# The program folder's name in the real window, under X servers of the walk's own:
# - a folder whose name is 272 bytes long: the game does not start and says so in its box, at
#   640 x 480, 800 x 600 and 1024 x 768. The box lies wholly on the screen: its grey stops short
#   of every edge, its caption's bar lies inside it, and its text (the explanation and the
#   folder, broken at its separators) stays clear of its edges. Return answers it and the game ends with
#   exit code 1; so does a folder of 248 bytes, too long for the paths built on it;
# - a folder named in Japanese (UTF-8 on disk, as a Linux desktop names it): the title's LOAD
#   opens the load dialog, whose location line shows the folder as it shows the same characters
#   of a folder stored in CP932 (the title's load dialog of a game in such a folder, beside it:
#   the two lines must be the same picture); the sample hot-seat save loads from there onto its
#   map, where RECORD > 作戦記録の読み込み opens the load dialog with the same location line.
#   folder_names_walk.sh PROGRAM
# TZ2_SHOT_DIR=dir keeps a screenshot of each step there.
set -u
source "$(dirname "$0")/xvfb_player.sh"
program="$1"
started=$SECONDS

# The desktop of the next run, and the places of the screens centred on it.
use_desktop() {
  desktop="$1"
  desktop_w=${desktop%x*} desktop_h=${desktop#*x}
  ox=$(((desktop_w - 640) / 2 - 192)) oy=$(((desktop_h - 480) / 2 - 144))
}
# The game of the program folder FOLDER (a copy of the program and its sample set made there)
# started on a desktop of SIZE, under an X server of its own.
start_in() {
  local folder="$1"
  use_desktop "$2"
  mkdir -p "$folder"
  copy_program_folder "$program" "$folder"
  game="$folder/${program##*/}"
  start_game
}
# The run's game, probe and X server stopped and waited for, so that the next run starts afresh.
end_run() {
  [ -n "$pid" ] && kill -KILL $pid 2>/dev/null && wait $pid 2>/dev/null
  pid=""
  exec {probe_in}>&- {probe_out}<&- {nap}<&-
  [ -n "$probe_pid" ] && kill $probe_pid 2>/dev/null && wait $probe_pid 2>/dev/null
  probe_pid=""
  [ -n "$xvfb" ] && kill $xvfb 2>/dev/null && wait $xvfb 2>/dev/null
  xvfb=""
  nap=""
  rm -f "$work/probe.in" "$work/probe.out" "$work/nap"
}

# ---- Program folders too long for the paths built on them -----------------------------------
# A folder whose name, its separator at the end included, is made up to $1 bytes of names of 40
# (under $2 of the run's folder).
folder_of_bytes() {
  local bytes="$1" folder="$work/$2"
  while [ $((${#folder} + 41)) -le $((bytes - 1)) ]; do folder+="/operation_records_of_the_northern_front"; done
  folder+="/$(printf '%*s' $((bytes - 1 - ${#folder} - 1)) '' | tr ' ' 'x')"
  [ $((${#folder} + 1)) = "$bytes" ] || fail_plain "the long folder is ${#folder} bytes, not $((bytes - 1)) and its separator"
  echo "$folder"
}
long=$(folder_of_bytes 272 long)
# A folder of 248 bytes: short of the longest a path may be, but a save's or a picture's path
# built on it is not, so it is refused with the same box.
nearly=$(folder_of_bytes 248 nearly)
[ -n "$long" ] && [ -n "$nearly" ] || exit 1

# The box's grey face (the game shows nothing else before it starts): up when a good part of the
# middle of the screen is grey.
box_up() {
  shot && [ "$(raw_count shot $((desktop_w / 2 - 100)) $((desktop_h / 2 - 20)) 200 40 c0c0c0)" -gt 2000 ]
}
long_folder_box() {
  local size="$1" long="$2" end fw fh fx fy
  start_in "$long" "$size"
  end=$((SECONDS + $(limit 30)))
  until box_up; do
    alive
    [ $SECONDS -ge $end ] && fail "$size: no box came for the long folder within $(limit 30) s"
    poll
  done
  settle 0 0 "$desktop_w" "$desktop_h"
  keep "long-folder-box-$size-$((${#long} + 1))"
  # The grey's extent (the face and the frame's light lines) stops short of every edge of the
  # screen, and the caption's blue bar lies within it, on the screen.
  probe box shot 0 0 "$desktop_w" "$desktop_h" c0c0c0
  read -r fw fh fx fy <<<"$reply"
  [ "$fx" -ge 1 ] && [ "$fy" -ge 1 ] && [ $((fx + fw)) -le $((desktop_w - 1)) ] &&
    [ $((fy + fh)) -le $((desktop_h - 1)) ] ||
    fail "$size: the box (${fw}x$fh+$fx+$fy) reaches past the screen's edges"
  local cw ch cx cy
  probe box shot 0 0 "$desktop_w" "$desktop_h" 000080
  read -r cw ch cx cy <<<"$reply"
  [ "$cw" -gt 0 ] && [ "$cx" -gt "$fx" ] && [ $((cx + cw)) -lt $((fx + fw)) ] && [ "$cy" -gt "$fy" ] &&
    [ $((cy + ch)) -lt $((fy + fh)) ] || fail "$size: the box's caption (${cw}x$ch+$cx+$cy) is not inside its frame"
  # The ink (black) of the text and of the button's label lies inside the face, clear of its
  # edges: no line of the explanation or of the folder runs off the box.
  local iw ih ix iy
  probe box shot "$fx" "$fy" "$fw" "$fh" 000000
  read -r iw ih ix iy <<<"$reply"
  [ "$iw" -gt 0 ] || fail "$size: the box shows no text"
  [ "$ix" -gt 0 ] && [ "$iy" -gt 0 ] && [ $((ix + iw)) -lt "$fw" ] && [ $((iy + ih)) -lt "$fh" ] ||
    fail "$size: the box's text runs to its edge"
  echo "ok: $size: the long folder's box ${fw}x$fh+$fx+$fy, its text ${iw}x$ih inside it"
  key Return
  local code
  await_end "Return on the long folder's box"
  pid=""
  [ "$code" = 1 ] || fail_plain "$size: the game ended with exit code $code after the long folder's box, not 1"
  end_run
}
for size in 640x480 800x600 1024x768; do long_folder_box "$size" "$long"; done
long_folder_box 1024x768 "$nearly"

# ---- A program folder named in Japanese -----------------------------------------------------
# 作戦記録/ゲーム in UTF-8, and the same names in CP932 (a folder copied from an older system).
utf8_folder="$work/$(printf '\xe4\xbd\x9c\xe6\x88\xa6\xe8\xa8\x98\xe9\x8c\xb2/\xe3\x82\xb2\xe3\x83\xbc\xe3\x83\xa0')"
cp932_folder="$work/$(printf '\x8d\xec\x90\xed\x8b\x4c\x98\x5e/\x83\x51\x81\x5b\x83\x80')"
screen title_menu 430 350 "srgb(51,102,170)" 430 410 "srgb(51,102,170)" 200 150 "srgb(0,0,170)"
screen load_dialog 262 580 "srgb(192,192,192)" 760 205 "srgb(192,192,192)"
raw_screen map 512 3 "srgb(0,0,128)" 667 724 "srgb(0,102,255)"
# The load dialog's location line ("場所:" and the folder, above the list): its digest.
location_line() { settle $((262 + ox)) $((200 + oy)) 504 22; raw_area_of shot $((262 + ox)) $((200 + oy)) 504 22; }
# The load dialog from the title's LOAD in FOLDER (a returning player's), its location line's
# digest in `title_line`; with "load", the hot-seat save then opened from it onto its map, and
# the load dialog of the menu bar's RECORD > 作戦記録の読み込み opened there, its location line's
# digest in `record_line`.
load_dialog_in() {
  local folder="$1" name="$2" row work_saved="$work"
  start_in "$folder" 1024x768
  work="$folder"
  returning_player_settings
  row=$(row_of HOTSEAT.VKG) || exit 1
  work="$work_saved"
  open_title_menu
  click 610 360
  advance_to load_dialog 10
  title_line=$(location_line)
  keep "title-load-dialog-$name"
  if [ "${3:-}" = load ]; then
    mark
    click 340 $((233 + 16 * row))
    await_change 262 233 240 340 10 "title-load-dialog-$name-chosen"
    click 548 426
    advance_to map 40
    await_frame_idle 10
    # RECORD's pull-down (its dark grey below the menu bar), then its second item.
    click 50 30
    local end=$((SECONDS + $(limit 10)))
    until shot && [ "$(pixel 160 125)" = "srgb(60,60,60)" ]; do
      alive
      [ $SECONDS -ge $end ] && fail "RECORD's pull-down did not open within $(limit 10) s"
      poll
    done
    keep "record-pulldown-$name"
    click 50 101
    advance_to load_dialog 10
    record_line=$(location_line)
    keep "record-load-dialog-$name"
  fi
  finish
  end_run
}
load_dialog_in "$cp932_folder" cp932
reference="$title_line"
load_dialog_in "$utf8_folder" utf8 load
[ "$title_line" = "$reference" ] ||
  fail_plain "the title's load dialog shows the folder named in UTF-8 otherwise than the same names in CP932"
[ "$record_line" = "$reference" ] ||
  fail_plain "RECORD's load dialog shows the folder named in UTF-8 otherwise than the same names in CP932"
echo "PASS: the long folder's box lay on the screen at every size, and the Japanese folder showed" \
  "in the load dialog as the player reads it and its save loaded, in $((SECONDS - started)) s"
