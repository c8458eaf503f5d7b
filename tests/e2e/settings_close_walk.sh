#!/usr/bin/env bash
# A game ended from outside while its settings file cannot be written, in the real window: a
# returning player's VKTZ2.INI marked read-only (chmod a-w, which the game honours even in the
# administrator's run), the title's menu opened, then SIGNAL (TERM or HUP) sent. Nobody is there
# to answer a box: the game must end within a few seconds with exit code 0, say on its standard
# error that the settings file (named) could not be written, and leave the file as it was.
# With "start_box": the settings file is too large (over 1 MiB) instead, and SIGNAL comes while
# the start's box that says so is up, before the game's window: the game ends as promptly, before
# it begins, and the file is left as it was.
#   settings_close_walk.sh PROGRAM SIGNAL [start_box]
set -u
source "$(dirname "$0")/xvfb_player.sh"
signal="${2:-TERM}" at_start_box="${3:-}"
prepare_folder "$1"
settings="$work/VKTZ2.INI"
if [ -n "$at_start_box" ]; then
  { printf '[\x83\x94\x83\x40\x83\x8b\x83\x52\x83\x93 Terzane2]\r\nBgm=0\r\n;'
    head -c 1100000 /dev/zero | tr '\0' n; printf '\r\n'; } >"$settings"
  cp "$settings" "$work/settings.before"
else
  returning_player_settings
  cp "$settings" "$work/settings.before"
  chmod a-w "$settings"
fi
start_game
if [ -n "$at_start_box" ]; then
  # The box's grey face in the middle of the black screen.
  end=$((SECONDS + $(limit 30)))
  until shot && [ "$(raw_count shot $((desktop_w / 2 - 100)) $((desktop_h / 2 - 20)) 200 40 c0c0c0)" -gt 2000 ]; do
    alive
    [ $SECONDS -ge $end ] && fail "no box said the settings file is too large within $(limit 30) s"
    poll
  done
  keep too_large_box
else
  open_title_menu
fi

kill -"$signal" $pid
# Ending at once is the point: a close that waits on a box would be killed here.
end=$((SECONDS + $(limit 10)))
while kill -0 $pid 2>/dev/null; do
  if [ $SECONDS -ge $end ]; then
    shot && keep still_running
    kill -KILL $pid
    wait $pid 2>/dev/null
    pid=""
    cat "$work/stderr"
    echo "FAIL: the game still ran $(limit 10) s after SIG$signal${at_start_box:+ while the start box was up}"
    exit 1
  fi
  sleep 0.05
done
wait $pid
code=$?
pid=""
cat "$work/stderr"
[ $code -eq 0 ] || { echo "FAIL: SIG$signal ended the game with exit code $code, not 0"; exit 1; }
cmp -s "$settings" "$work/settings.before" ||
  { echo "FAIL: the settings file was written over"; exit 1; }
if [ -n "$at_start_box" ]; then
  echo "PASS: SIG$signal while the start's box was up ended the game at once, with exit code 0" \
    "and the file as it was"
  exit 0
fi
grep -F "could not be written" "$work/stderr" | grep -qF "VKTZ2.INI" ||
  { echo "FAIL: nothing on the standard error said the settings file could not be written"; exit 1; }
echo "PASS: SIG$signal with the settings file read-only ended the game at once, with exit code 0," \
  "the reason on the standard error and the file as it was"
