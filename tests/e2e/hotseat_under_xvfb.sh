#!/usr/bin/env bash
# The sample hot-seat game in the real window, under an X server of its own, played as two
# people at one machine play it: a player who has begun a campaign before (the title's load is
# open to them) clicks through the title to LOAD, opens GData\HOTSEAT.VKG in the load dialog,
# and country 1's turn comes up (its colour in the map window's country box); a right click on
# the map opens the command menu, 自勢力ターン終了 is chosen and the question answered with Enter;
# country 4's turn must follow (its colour in the box). Every wait polls the screen with a time
# limit. SIGTERM then ends the game with exit code 0.
#   hotseat_under_xvfb.sh PROGRAM
set -u
program="$1"
work=$(mktemp -d)
xvfb=""
pid=""
trap 'kill $pid $xvfb 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/program_folder.sh"
copy_program_folder "$program" "$work"
# The settings of a player who has begun a campaign (the section name is the game's, in CP932).
printf '[ヴァルコン Terzane2]\r\nRunningCamp=1\r\n' | iconv -f UTF-8 -t CP932 >"$work/VKTZ2.INI"

start_x_server
export DISPLAY="$display"

SDL_AUDIODRIVER=dummy TZ2_BACKEND=sdl "$work/$(basename "$program")" 2>"$work/stderr" &
pid=$!

# The colour of one pixel of the screen as "red,green,blue".
pixel() {
  import -window root "$work/shot.png" 2>/dev/null || return 1
  convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 -format '%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]' info: 2>/dev/null
}
# Waits up to $1 seconds for the pixel ($2, $3) to show colour $4; true when it did.
wait_for() {
  local limit=$(($(date +%s) + $1))
  while [ "$(date +%s)" -le $limit ]; do
    kill -0 $pid 2>/dev/null || return 1
    [ "$(pixel "$2" "$3")" = "$4" ] && return 0
    sleep 0.3
  done
  return 1
}
fail() {
  [ -n "${TZ2_SHOT:-}" ] && cp "$work/shot.png" "$TZ2_SHOT"
  kill -KILL $pid 2>/dev/null
  cat "$work/stderr"
  echo "FAIL: $1"
  exit 1
}

menu_face="51,102,170"      # the title menu's LOAD button at (605, 359), open to the player
dialog_grey="192,192,192"   # the load dialog's face at (300, 500)
country_one="0,102,255"     # the map window's country box at (667, 724) in country 1's turn
country_four="0,204,0"      # the same box in country 4's turn
ok_blue="51,102,170"        # the OK button of the advisor's box at (610, 440)

# The opening and the title picture take clicks until the title's menu is open.
opened=0
for _ in $(seq 40); do
  kill -0 $pid 2>/dev/null || break
  if [ "$(pixel 605 359)" = "$menu_face" ]; then opened=1; break; fi
  xdotool mousemove 512 384 click 1
  sleep 0.5
done
[ $opened -eq 1 ] || fail "the title's menu with its load never opened"
xdotool mousemove 605 359 click 1
wait_for 20 300 500 "$dialog_grey" || fail "the load dialog never opened"
xdotool mousemove 505 382 click 1
xdotool type --delay 20 "HOTSEAT.VKG"
xdotool mousemove 548 426 click 1
wait_for 30 667 724 "$country_one" || fail "country 1's turn of the hot-seat game never came up"

# The command menu of a right click on the map (it opens 14 pixels above the click), its first
# item, and Enter for the question.
xdotool mousemove 620 400 click 3
sleep 0.5
xdotool mousemove 704 406
sleep 0.2
xdotool click 1
sleep 0.5
xdotool key Return
# Country 4's turn opens with the advisor's boxes (the victory conditions, the call to deploy):
# each is closed with its OK button until the country box shows country 4.
limit=$(($(date +%s) + 30))
turned=0
while [ "$(date +%s)" -le $limit ] && kill -0 $pid 2>/dev/null; do
  seen=$(pixel 667 724)
  if [ "$seen" = "$country_four" ]; then turned=1; break; fi
  [ "$(pixel 610 440)" = "$ok_blue" ] && xdotool mousemove 648 439 click 1
  sleep 0.3
done
[ $turned -eq 1 ] || fail "country 4's turn never followed country 1's (the country box showed $seen)"
[ -n "${TZ2_SHOT:-}" ] && cp "$work/shot.png" "$TZ2_SHOT"

kill -TERM $pid 2>/dev/null
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
if kill -0 $pid 2>/dev/null; then fail "the program was still running 20 s after SIGTERM"; fi
wait $pid
code=$?
pid=""
cat "$work/stderr"
if [ $code -ne 0 ]; then echo "FAIL: the program ended with exit code $code"; exit 1; fi
echo "The hot-seat game loaded from the title, country 1 ended its turn and country 4's began; exit code 0"
