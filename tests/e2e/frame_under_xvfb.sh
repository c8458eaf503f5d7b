#!/usr/bin/env bash
# Starts the real game in an X server of its own, takes a screenshot of the screen, checks that
# the maximised frame with its caption is there, then asks the game to close (as the window
# manager's close would) and checks that it ends with exit code 0.
set -u
tz2="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$(dirname "$tz2")"/. "$work/" 2>/dev/null
rm -f "$work"/VKTZ2.INI "$work"/*.lock

display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

DISPLAY="$display" SDL_AUDIODRIVER=dummy TZ2_BACKEND=sdl "$work/tz2" &
game=$!
ok=0
for _ in $(seq 100); do
  sleep 0.2
  if DISPLAY="$display" import -window root "$work/shot.png" 2>/dev/null; then
    # The caption bar of the maximised frame spans the top of the screen: its middle row is not
    # the black of an empty X screen.
    px=$(convert "$work/shot.png" -crop 1x1+512+8 -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info: 2>/dev/null)
    if [ -n "$px" ] && [ "$px" != "0,0,0" ]; then ok=1; break; fi
  fi
  kill -0 $game 2>/dev/null || break
done
[ -n "${TZ2_SHOT:-}" ] && cp "$work/shot.png" "$TZ2_SHOT"
kill -TERM $game 2>/dev/null
wait $game
code=$?
if [ $ok -ne 1 ]; then echo "FAIL: the frame never appeared on the screen"; exit 1; fi
if [ $code -ne 0 ]; then echo "FAIL: the game ended with exit code $code"; exit 1; fi
echo "the frame appeared and the game closed with exit code 0"
