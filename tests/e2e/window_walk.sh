#!/usr/bin/env bash
# The real window on a player's screen, under an X server of its own (and the small window
# manager openbox when it is installed, as a desktop has one), with the game's desktop at
# 1024 x 768:
# - on a 1366 x 768 screen the window opens whole inside the screen with the window manager's
#   frame round it, as large as fits with the desktop's aspect (no longer 20 pixels past the
#   bottom); F11 gives full screen (the desktop's picture in the middle, black bars beside it),
#   Alt+Enter the window again at its size; closed in full screen, the next start comes back in
#   full screen, and F11 then gives the window at its kept size;
# - on a 3840 x 2160 screen it opens at twice the desktop (2048 x 1536), in the middle;
# - on a 1024 x 768 screen the sample hot-seat game is loaded, the unit list "部隊一覧表" opened
#   from LISTS, and the wheel turned over its rows: a notch down scrolls three rows (the rows
#   shown third and below come up to the top), the list's own thumb moves down; a notch up
#   brings back the list as it opened.
# SIGTERM ends the game each time with exit code 0.
#   window_walk.sh PROGRAM
# TZ2_SHOT_DIR=dir keeps a screenshot of each step there.
set -u
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$1"
returning_player_settings
# The marks do not blink: the map stands still between two looks.
printf 'BlinkEf=0\r\n' >>"$work/VKTZ2.INI"
started=$SECONDS
kept_file="$XDG_STATE_HOME/tz2/window"
manager=$(command -v openbox || true)
manager_pid=""
trap '[ -n "$manager_pid" ] && kill $manager_pid 2>/dev/null; end_of_walk' EXIT

# The X server of a screen of SIZE with the window manager on it, and the game started there.
start_on_screen() {
  local size="$1" end
  screen_w=${size%x*} screen_h=${size#*x}
  start_x_server "$size"
  export DISPLAY="$display"
  start_probe
  if [ -n "$manager" ]; then
    "$manager" --sm-disable >/dev/null 2>&1 &
    manager_pid=$!
    end=$((SECONDS + $(limit 10)))
    until probe title 2>/dev/null && [[ "$reply" == *Openbox* ]]; do
      [ $SECONDS -ge $end ] && fail_plain "the window manager did not start within $(limit 10) s"
      poll
    done
  fi
  (cd "$work" && SDL_AUDIODRIVER=dummy TZ2_BACKEND=sdl exec "$game" 2>"$work/stderr") &
  pid=$!
}
# The game, the window manager, the probe and the X server stopped.
stop_screen() {
  finish
  [ -n "$manager_pid" ] && kill $manager_pid 2>/dev/null && wait $manager_pid 2>/dev/null
  manager_pid=""
  exec {probe_in}>&- {probe_out}<&- {nap}<&-
  kill $probe_pid 2>/dev/null
  wait $probe_pid 2>/dev/null
  probe_pid="" nap=""
  kill $xvfb 2>/dev/null
  wait $xvfb 2>/dev/null
  xvfb=""
  rm -f "$work/probe.in" "$work/probe.out" "$work/nap"
}
# Waits until the game's window shows at the same place in two looks in a row (its frame known
# when a window manager runs), and sets win_w win_h win_x win_y and the frame's fl fr ft fb.
await_place() {
  local what="$1" end=$((SECONDS + $(limit 20))) before=""
  while :; do
    alive
    if probe place 2>/dev/null; then
      read -r win_w win_h win_x win_y fl fr ft fb <<<"$reply"
      if [ "$reply" = "$before" ] && { [ -z "$manager" ] || [ $((fl + fr + ft + fb)) -gt 0 ] || [ "${2:-}" = full ]; }; then
        return 0
      fi
      before="$reply"
    fi
    [ $SECONDS -ge $end ] && fail_plain "$what: the window did not settle within $(limit 20) s (last seen: ${before:-none})"
    nap_for 0.3
  done
}
# The window with its frame wholly on the screen.
check_inside() {
  [ $((win_x - fl)) -ge 0 ] && [ $((win_y - ft)) -ge 0 ] &&
    [ $((win_x + win_w + fr)) -le $screen_w ] && [ $((win_y + win_h + fb)) -le $screen_h ] ||
    fail_plain "$1: the window ${win_w}x$win_h at $win_x,$win_y with its frame $fl $fr $ft $fb reaches past the ${screen_w}x$screen_h screen"
}
# The size the window should have: the largest whole multiple of 1024 x 768 that fits the screen
# less the frame, else that room's height (or width) at the desktop's aspect.
expected_size() {
  local room_w=$((screen_w - fl - fr)) room_h=$((screen_h - ft - fb)) k
  k=$((room_w / 1024 < room_h / 768 ? room_w / 1024 : room_h / 768))
  if [ $k -ge 1 ]; then
    want_w=$((1024 * k)) want_h=$((768 * k))
  elif [ $((room_w * 768)) -lt $((room_h * 1024)) ]; then
    want_w=$room_w want_h=$((room_w * 768 / 1024))
  else
    want_w=$((room_h * 1024 / 768)) want_h=$room_h
  fi
}
await_kept() {
  local want="$1" end=$((SECONDS + $(limit 10)))
  until [ "$(tr '\n' ' ' <"$kept_file" 2>/dev/null)" = "$want" ]; do
    [ $SECONDS -ge $end ] && fail_plain "the kept state is '$(tr '\n' ' ' <"$kept_file" 2>/dev/null)', not '$want'"
    poll
  done
}

# ---- 1366 x 768: the window fits; F11 and Alt+Enter ----------------------------------------
start_on_screen 1366x768
await_place "1366x768"
check_inside "1366x768"
expected_size
[ "$win_w $win_h" = "$want_w $want_h" ] ||
  fail_plain "on 1366x768 the window is ${win_w}x$win_h, not ${want_w}x$want_h"
shot && keep window_1366
opened="$win_w $win_h $win_x $win_y"
await_kept "width=$win_w height=$win_h fullscreen=0 desktop_width=1024 desktop_height=768 "
key F11
end=$((SECONDS + $(limit 10)))
until probe place && [ "$(cut -d' ' -f1-4 <<<"$reply")" = "1366 768 0 0" ]; do
  [ $SECONDS -ge $end ] && fail_plain "F11 did not give full screen within $(limit 10) s (the window: $reply)"
  poll
done
await_kept "width=$win_w height=$win_h fullscreen=1 desktop_width=1024 desktop_height=768 "
# The desktop's picture in the middle, 1024 wide at full height, black bars of 171 beside it.
sleep "$(span 1)"
shot && keep full_screen_1366
probe colours shot 0 0 170 768 && [ "$reply" = 1 ] && [ "$(raw_pixel 5 400)" = "srgb(0,0,0)" ] ||
  fail_plain "full screen: the bar left of the picture is not plain black"
probe colours shot 1196 0 170 768 && [ "$reply" = 1 ] || fail_plain "full screen: the bar right of the picture is not plain black"
probe colours shot 171 0 1024 768 && [ "$reply" -gt 4 ] || fail_plain "full screen: no picture in the middle"
key alt+Return
end=$((SECONDS + $(limit 10)))
until probe place && [ "$(cut -d' ' -f1-4 <<<"$reply")" = "$opened" ]; do
  [ $SECONDS -ge $end ] && fail_plain "Alt+Enter did not give the window back at $opened within $(limit 10) s (the window: $reply)"
  poll
done
await_kept "width=$win_w height=$win_h fullscreen=0 desktop_width=1024 desktop_height=768 "
shot && keep window_again_1366
# Closed in full screen: the next start comes back so, and F11 gives the window at its size.
key F11
await_kept "width=$win_w height=$win_h fullscreen=1 desktop_width=1024 desktop_height=768 "
stop_screen
start_on_screen 1366x768
await_place "1366x768 again" full
[ "$win_w $win_h $win_x $win_y" = "1366 768 0 0" ] ||
  fail_plain "closed in full screen, the game came back as a window ${win_w}x$win_h at $win_x,$win_y"
key F11
end=$((SECONDS + $(limit 10)))
until probe place && [ "$(cut -d' ' -f1-2 <<<"$reply")" = "$(cut -d' ' -f1-2 <<<"$opened")" ]; do
  [ $SECONDS -ge $end ] && fail_plain "F11 did not give the kept window back within $(limit 10) s (the window: $reply)"
  poll
done
stop_screen

# ---- 3840 x 2160: twice the desktop, in the middle ------------------------------------------
rm -f "$kept_file"
start_on_screen 3840x2160
await_place "3840x2160"
check_inside "3840x2160"
[ "$win_w $win_h" = "2048 1536" ] || fail_plain "on 3840x2160 the window is ${win_w}x$win_h, not 2048x1536"
centre_x=$((win_x - fl + (win_w + fl + fr) / 2)) centre_y=$((win_y - ft + (win_h + ft + fb) / 2))
[ $((centre_x - 1920)) -ge -2 ] && [ $((centre_x - 1920)) -le 2 ] && [ $((centre_y - 1080)) -ge -2 ] &&
  [ $((centre_y - 1080)) -le 2 ] || fail_plain "on 3840x2160 the window is not in the middle (its centre $centre_x,$centre_y)"
shot && keep window_3840
stop_screen

# ---- 1024 x 768: the wheel scrolls the unit list ---------------------------------------------
rm -f "$kept_file"
manager=""  # the walks' own places: the desktop is the screen
start_game
load_map_from_title HOTSEAT.VKG
# LISTS' second item, 部隊一覧表: the list at the MDI client's corner, below the caption and the
# menu bar, its rows (24 high) at (16, 156) and its own bar 52 left of its right edge.
lx=0 ly=43
await_frame_idle 10
raw_click 140 30
end=$((SECONDS + $(limit 10)))
until shot && [ "$(raw_pixel 250 125)" = "srgb(60,60,60)" ]; do
  alive
  [ $SECONDS -ge $end ] && fail "LISTS' pull-down did not open within $(limit 10) s"
  poll
done
raw_click 140 89
park
rows_x=$((lx + 16)) rows_y=$((ly + 156)) rows_w=620 bar_x=$((lx + 688 - 52))
end=$((SECONDS + $(limit 10)))
# Open once its close button's red body stands at its right edge, LISTS' pull-down closed.
until shot && [ "$(raw_pixel $((lx + 688 - 8)) $((ly + 380 - 30)))" = "srgb(102,0,0)" ] &&
  [ "$(raw_pixel 250 125)" != "srgb(60,60,60)" ]; do
  alive
  [ $SECONDS -ge $end ] && fail "the unit list did not open with its rows within $(limit 10) s"
  poll
done
settle "$rows_x" "$rows_y" "$rows_w" 216
keep unit_list
opened=$(raw_area_of shot $rows_x $rows_y $rows_w 216)
thumb_before=$(raw_area_of shot $bar_x $((rows_y + 20)) 20 176)
# Rows 3 to 8 as they opened, where a notch down brings them to the top.
lower=$(raw_area_of shot $rows_x $((rows_y + 72)) $rows_w 144)
raw_hover $((rows_x + 300)) $((rows_y + 60))
probe down 5 && probe up 5  # a notch towards the player
end=$((SECONDS + $(limit 10)))
until shot && [ "$(raw_area_of shot $rows_x $rows_y $rows_w 144)" = "$lower" ]; do
  alive
  [ $SECONDS -ge $end ] && fail "a notch of the wheel down did not scroll the unit list three rows within $(limit 10) s"
  poll
done
keep unit_list_wheel_down
[ "$(raw_area_of shot $bar_x $((rows_y + 20)) 20 176)" != "$thumb_before" ] || fail "the list's thumb did not move with its rows"
probe down 4 && probe up 4  # and back
end=$((SECONDS + $(limit 10)))
until shot && [ "$(raw_area_of shot $rows_x $rows_y $rows_w 216)" = "$opened" ]; do
  alive
  [ $SECONDS -ge $end ] && fail "a notch of the wheel up did not bring back the unit list as it opened within $(limit 10) s"
  poll
done
keep unit_list_wheel_up
finish
echo "PASS: the window fits 1366 x 768 ($want_w x $want_h${manager:+ in a frame}) and 3840 x 2160 (2048 x 1536)," \
  "F11 and Alt+Enter toggle full screen, the state comes back, and the wheel scrolls the unit list" \
  "three rows a notch, in $((SECONDS - started)) s"
