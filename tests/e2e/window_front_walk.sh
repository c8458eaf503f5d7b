#!/usr/bin/env bash
# A new player's walk in the real window, under an X server of its own, on the sample hot-seat
# game loaded from the title (TZ2_SCREEN sets the screen: 1024x768 unless set, 640x480 too):
# - on a screen 640 pixels wide, where the HQ map starts hidden, WINDOWS > ＨＱマップ shows it
#   on the screen, in the client's bottom-left corner, and the same item hides it again;
# - the unit list opened from LISTS at the client's corner, over the map window; the map window
#   clicked to the front, covering the list's rows; the list clicked to the front again: it
#   shows at once exactly as it opened, every row, button and bar painted again where the map
#   window covered them.
# Every wait polls the screen against a time limit. SIGTERM then ends the game with exit code 0.
#   window_front_walk.sh PROGRAM
# TZ2_SHOT_DIR=dir keeps a screenshot of each step there.
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$1"
returning_player_settings
# The marks do not blink: the map stands still between two looks.
printf 'BlinkEf=0\r\n' >>"$work/VKTZ2.INI"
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
# Looks until the area has the digest given, for SECONDS; the look is kept as NAME.
await_area() {
  local x="$1" y="$2" w="$3" h="$4" want="$5" seconds="$6" name="$7" end=$((SECONDS + $(limit $6)))
  until shot && [ "$(raw_area_of shot "$x" "$y" "$w" "$h")" = "$want" ]; do
    alive
    [ $SECONDS -ge $end ] && fail "$name: the area ${w}x$h+$x+$y did not show what it should within $(limit $seconds) s"
    poll
  done
  keep "$name"
}
# A title of the menu bar at x, then its item at y once the pull-down is open (its background
# at 250 + the title's offset, 125).
menu_item() {
  local x="$1" y="$2" end=$((SECONDS + $(limit 10)))
  await_frame_idle 10
  raw_click "$x" 30
  until shot && [ "$(raw_pixel $((x + 110)) 125)" = "srgb(60,60,60)" ]; do
    alive
    [ $SECONDS -ge $end ] && fail "the pull-down at $x did not open within $(limit 10) s"
    poll
  done
  raw_click "$x" "$y"
  park
}

start_game
load_map_from_title HOTSEAT.VKG
bottom=$((desktop_h - 1))

# ---- The HQ map on the narrow screen -----------------------------------------------------------
# Its first place lies below the map window, at the client's bottom edge on 640 x 480: it opens
# wholly on the screen, its frame and its SET button in the client's bottom-left corner.
if [ "$desktop_w" = 640 ]; then
  hq_probes=("5,$((bottom - 139))=464646" "146,$((bottom - 129))=5A5A5A" "146,$((bottom - 59))=5A5A5A"
    "70,$((bottom - 9))=464646")
  holds "${hq_probes[@]}" && fail "the HQ map shows before WINDOWS > ＨＱマップ"
  menu_item 230 89  # WINDOWS, ＨＱマップ
  wait_for hq_map_shown 10 "${hq_probes[@]}"
  menu_item 230 89
  wait_for hq_map_hidden 10 "146,$((bottom - 129))!5A5A5A" "70,$((bottom - 9))!464646"
fi

# ---- The unit list brought to the front again --------------------------------------------------
# The list opens at the client's corner, below the caption and the menu bar: 688 x 380, or at its
# narrowest (576) on a screen 640 pixels wide.
lx=0 ly=44 lh=380
lw=$([ "$desktop_w" -gt 640 ] && echo 688 || echo 576)
menu_item 140 89  # LISTS, 部隊一覧表
# The close button's body at the list's right edge.
wait_for unit_list 10 "$((lw - 16)),$((ly + lh - 46))=660000"
settle "$lx" "$ly" "$lw" "$lh"
opened=$(raw_area_of shot "$lx" "$ly" "$lw" "$lh")
# A click on the map window's hexes right of the list brings it to the front, over the list's
# rows and its close button.
raw_click $((desktop_w - 40)) 300
park
end=$((SECONDS + $(limit 10)))
while shot && [ "$(raw_pixel $((lw - 16)) $((ly + lh - 46)))" = "srgb(102,0,0)" ]; do
  alive
  [ $SECONDS -ge $end ] && fail "the map window did not come in front of the unit list within $(limit 10) s"
  poll
done
keep map_in_front
# A click on the list's own frame at its left edge, which the map window leaves uncovered,
# brings the list to the front: it shows as it opened, its rows painted again where the map lay.
raw_click 4 $((ly + 200))
park
await_area "$lx" "$ly" "$lw" "$lh" "$opened" 10 unit_list_in_front
echo "  the unit list in front again after $((SECONDS - started)) s"
finish
