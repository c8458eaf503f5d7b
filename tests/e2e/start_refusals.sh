#!/usr/bin/env bash
# Starts the game where it cannot run and checks that each start ends at once with a message that
# says why (exit code 1; headless, started by hand, the title's wait is stopped); and that an
# invisible display asked for by name is taken.
#   start_refusals.sh PROGRAM
set -u
program="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/program_folder.sh"
copy_program_folder "$program" "$work"
game="$work/$(basename "$program")"
failures=0

# A display number nothing listens on.
free=4000
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done

# expect_refusal NAME MESSAGE ENV...: runs the game with ENV and wants code 1 and MESSAGE on stderr.
expect_refusal() {
  local name="$1" message="$2"
  shift 2
  rm -f "$work"/*.lock
  # Twenty seconds only keep a start that waits for ever from hanging the test.
  timeout 20 env "$@" "$game" >"$work/out" 2>&1
  local code=$?
  if [ $code -ne 1 ] || ! grep -qF "$message" "$work/out"; then
    echo "FAIL: $name: exit code $code (not 1), or no \"$message\" in:"
    sed 's/^/    /' "$work/out"
    failures=$((failures + 1))
  else
    echo "ok: $name: $(grep -F "$message" "$work/out" | head -1)"
  fi
}

no_display=(-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy TZ2_BACKEND=sdl)
expect_refusal "no display at all" "DISPLAY is not set" "${no_display[@]}"
expect_refusal "a display that is not there" "display ':$free'" "${no_display[@]}" DISPLAY=":$free"
expect_refusal "a screen size that is no size" "TZ2_SCREEN='abc'" TZ2_BACKEND=headless TZ2_SCREEN=abc
expect_refusal "a screen size too large" "TZ2_SCREEN='5000x5000'" TZ2_BACKEND=headless TZ2_SCREEN=5000x5000
# Below 640 x 480 the title menu would be cut off: refused, in the real window as headless.
expect_refusal "a screen size too small" "(640x480 to 4096x4096)" TZ2_BACKEND=headless TZ2_SCREEN=320x240
expect_refusal "a screen size too small in a window" "TZ2_SCREEN='320x240'" \
  -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TZ2_BACKEND=sdl TZ2_SCREEN=320x240
expect_refusal "a backend the program does not have" "backend 'none'" TZ2_BACKEND=none
# Headless, started by hand: no script can give input. The opening plays to its end on the
# virtual clock, then the title waits for a choice nobody can make, and the program ends with
# code 1, saying so. With the music on (no settings file: a first start) the title's music keeps
# timers running; once they alone would run the clock a virtual day on, the wait ends all the
# same, with the reason, and without the abort a test's endless loop gets. With the music off no
# timer is left, and the title's wait ends at once.
# expect_headless_end NAME SETTINGS MESSAGE...: SETTINGS is the VKTZ2.INI to start with (empty:
# none); every MESSAGE must be on stderr.
expect_headless_end() {
  local name="$1" settings="$2"
  shift 2
  rm -f "$work"/*.lock "$work/VKTZ2.INI"
  [ -n "$settings" ] && printf '%b' "$settings" >"$work/VKTZ2.INI"
  timeout 20 env TZ2_BACKEND=headless "$game" >"$work/out" 2>&1
  local code=$? missing=""
  rm -f "$work/VKTZ2.INI"
  for message in "$@"; do grep -qF "$message" "$work/out" || missing="$message"; done
  if [ $code -ne 1 ] || [ -n "$missing" ]; then
    echo "FAIL: headless by hand, $name: exit code $code (not 1), or no \"$missing\" in:"
    sed 's/^/    /' "$work/out"
    failures=$((failures + 1))
  else
    echo "ok: headless by hand, $name: the title's wait ends with code 1 and its reason"
  fi
}
expect_headless_end "no settings file" "" \
  "no script gives this program input" "a modal dialog waits for input that can never come"
expect_headless_end "the music off" '[\x83\x94\x83\x40\x83\x8b\x83\x52\x83\x93 Terzane2]\r\nBgm=0\r\n' \
  "a modal dialog waits for input that can never come"

# SDL's off-screen driver asked for by name runs the game (in a window nobody sees). A signal
# from outside (SIGTERM, SIGINT, or SIGHUP when its terminal closes) ends it without the closing
# question, as a forced close: the settings file is written and the exit code is 0.
# The game's one-copy lock in a runtime folder of the run's own tells that it has started.
mkdir -m 700 "$work/run"
for signal in TERM INT HUP; do
  rm -f "$work"/*.lock "$work/VKTZ2.INI"
  # With job control on: a script's background command would otherwise start with SIGINT ignored.
  set -m
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TZ2_BACKEND=sdl \
    XDG_RUNTIME_DIR="$work/run" "$game" >"$work/out" 2>&1 &
  pid=$!
  set +m
  for _ in $(seq 100); do
    ls "$work/run"/*.lock >/dev/null 2>&1 && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.2
  done
  sleep 0.5
  if ! kill -0 $pid 2>/dev/null; then
    wait $pid
    echo "FAIL: off-screen by name: the game did not run (exit code $?):"
    sed 's/^/    /' "$work/out"
    failures=$((failures + 1))
    continue
  fi
  kill -$signal $pid
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
  if kill -0 $pid 2>/dev/null; then
    echo "FAIL: off-screen by name: the game still ran 10 s after SIG$signal"
    failures=$((failures + 1))
    kill -KILL $pid 2>/dev/null
    wait $pid 2>/dev/null
    continue
  fi
  wait $pid
  code=$?
  if [ $code -ne 0 ]; then
    echo "FAIL: off-screen by name: SIG$signal ended the game with code $code, not 0"
    failures=$((failures + 1))
  elif ! grep -q "Version=" "$work/VKTZ2.INI" 2>/dev/null; then
    echo "FAIL: off-screen by name: SIG$signal ended the game without writing the settings file"
    failures=$((failures + 1))
  else
    echo "ok: off-screen by name: ran, and SIG$signal ended it with code 0 and the settings written"
  fi
done
rm -f "$work/VKTZ2.INI"

[ $failures -eq 0 ] || exit 1
echo "every start that cannot run ended with code 1 and its message"
