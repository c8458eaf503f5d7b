#!/usr/bin/env bash
# Runs a program of ours in its real window, under an X server of its own, until a screenshot
# shows what it should; then asks the program to close (as a window manager's close would) and
# checks that it ends with exit code 0.
#   run_under_xvfb.sh PROGRAM GEOMETRY MIN_COLOURS
# GEOMETRY (WxH+X+Y) is the part of the 1024 x 768 screen to look at; it must show at least
# MIN_COLOURS different colours (an empty X screen shows one). TZ2_SHOT=path keeps the shot.
set -u
program="$1" geometry="$2" min_colours="$3"
work=$(mktemp -d)
cp -r "$(dirname "$program")"/. "$work/" 2>/dev/null
rm -f "$work"/VKTZ2.INI "$work"/*.lock

display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

DISPLAY="$display" SDL_AUDIODRIVER=dummy TZ2_BACKEND=sdl "$work/$(basename "$program")" &
pid=$!
ok=0
for _ in $(seq 100); do
  sleep 0.2
  if DISPLAY="$display" import -window root "$work/shot.png" 2>/dev/null; then
    colours=$(convert "$work/shot.png" -crop "$geometry" +repage -format '%k' info: 2>/dev/null)
    if [ -n "$colours" ] && [ "$colours" -ge "$min_colours" ]; then ok=1; break; fi
  fi
  kill -0 $pid 2>/dev/null || break
done
[ -n "${TZ2_SHOT:-}" ] && cp "$work/shot.png" "$TZ2_SHOT"
kill -TERM $pid 2>/dev/null
wait $pid
code=$?
if [ $ok -ne 1 ]; then echo "FAIL: $geometry never showed $min_colours colours"; exit 1; fi
if [ $code -ne 0 ]; then echo "FAIL: the program ended with exit code $code"; exit 1; fi
echo "the window showed what it should and the program closed with exit code 0"
