#!/usr/bin/env bash
# A game ended from outside while its settings file cannot be written, in the real window: a
# returning player's VKTZ2.INI marked read-only (chmod a-w, which the game honours even in the
# administrator's run), the title's menu opened, then SIGNAL (TERM or HUP) sent. Nobody is there
# to answer a box: the game must end within a few seconds with exit code 0, say on its standard
# error that the settings file (named) could not be written, and leave the file as it was.
#   settings_close_walk.sh PROGRAM SIGNAL
set -u
source "$(dirname "$0")/xvfb_player.sh"
signal="${2:-TERM}"
prepare_folder "$1"
returning_player_settings
settings="$work/VKTZ2.INI"
cp "$settings" "$work/settings.before"
chmod a-w "$settings"
start_game
open_title_menu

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
    echo "FAIL: the game still ran $(limit 10) s after SIG$signal with its settings read-only"
    exit 1
  fi
  sleep 0.05
done
wait $pid
code=$?
pid=""
cat "$work/stderr"
[ $code -eq 0 ] || { echo "FAIL: SIG$signal ended the game with exit code $code, not 0"; exit 1; }
grep -F "could not be written" "$work/stderr" | grep -qF "VKTZ2.INI" ||
  { echo "FAIL: nothing on the standard error said the settings file could not be written"; exit 1; }
cmp -s "$settings" "$work/settings.before" ||
  { echo "FAIL: the read-only settings file was written over"; exit 1; }
echo "PASS: SIG$signal with the settings file read-only ended the game at once, with exit code 0," \
  "the reason on the standard error and the file as it was"
