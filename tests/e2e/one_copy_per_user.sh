#!/usr/bin/env bash
# The one-copy rule on a program folder the player cannot write (the copy's folders marked
# read-only), with SDL's off-screen driver (a window nobody sees):
# - a player's copy runs, its lock in the player's runtime folder;
# - a second start of the same player ends at once with exit code 0, through the same path and
#   through a bind mount of the folder (run as root, in a mount namespace of that start's own;
#   elsewhere through a link to the folder);
# - another user (a user number of the test's own when run as root; else the same user with a
#   runtime folder of another session) plays at the same time;
# - SIGTERM ends both with exit code 0, and nothing is left: no lock in either runtime folder,
#   none in the program folder.
#   one_copy_per_user.sh PROGRAM
set -u
program="$1"
work=$(mktemp -d)
bind=""
cleanup() {
  for p in ${pids:-}; do kill -KILL "$p" 2>/dev/null; done
  find "$work/game" -type d -exec chmod u+w {} + 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/program_folder.sh"
mkdir "$work/game"
copy_program_folder "$program" "$work/game"
game="$work/game/${program##*/}"
chmod 755 "$work"
find "$work/game" -type d -exec chmod a-w {} +
failures=0
pids=""
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Each player: a home and a runtime folder of their own, and the command that runs as them.
as_root=0
[ "$(id -u)" = 0 ] && as_root=1
declare -A run_as
for who in ann bob; do
  mkdir -p "$work/$who/home" "$work/$who/run"
  chmod 700 "$work/$who/run"
  run_as[$who]=""
done
if [ $as_root = 1 ]; then
  chown -R 40001:40001 "$work/ann"
  chown -R 40002:40002 "$work/bob"
  run_as[ann]="setpriv --reuid=40001 --regid=40001 --clear-groups"
  run_as[bob]="setpriv --reuid=40002 --regid=40002 --clear-groups"
else
  echo "(not root: the other player is this user in another session, with a runtime folder of its own)"
fi
#   start WHO PATH [PREFIX...]: starts the game at PATH as WHO; sets pid.
start() {
  local who="$1" path="$2"
  shift 2
  set -m
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_DATA_HOME SDL_VIDEODRIVER=offscreen \
    SDL_AUDIODRIVER=dummy TZ2_BACKEND=sdl HOME="$work/$who/home" XDG_RUNTIME_DIR="$work/$who/run" \
    "$@" ${run_as[$who]} "$path" >"$work/$who.out" 2>&1 &
  pid=$!
  set +m
}
#   runs WHO: the copy just started (pid) holds its lock and still runs five seconds on.
runs() {
  local _
  for _ in $(seq 100); do
    ls "$work/$1/run"/tz2-*.lock >/dev/null 2>&1 && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.2
  done
  sleep 5
  if ! ls "$work/$1/run"/tz2-*.lock >/dev/null 2>&1; then
    echo "    (no lock in $1's runtime folder)"
    return 1
  fi
  kill -0 $pid 2>/dev/null && return 0
  wait $pid
  echo "    (it ended with exit code $?: $(cat "$work/$1.out"))"
  return 1
}
#   ends_at_once WHAT: the copy just started (pid) ends within ten seconds with exit code 0.
ends_at_once() {
  local _
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
  if kill -0 $pid 2>/dev/null; then
    kill -KILL $pid
    wait $pid 2>/dev/null
    fail "$1: a second copy ran"
    return
  fi
  wait $pid
  local code=$?
  [ $code -eq 0 ] && echo "ok: $1: the second copy ended at once with code 0" ||
    fail "$1: the second copy ended with code $code: $(cat "$work/ann.out")"
}

start ann "$game"
first=$pid
pids="$first"
runs ann && echo "ok: the first copy runs, its lock in the player's runtime folder" ||
  fail "the first copy did not run"
ls "$work/game" | grep -qi '\.lock$' && fail "a lock file is in the program folder"

start ann "$game"
ends_at_once "the same path"
if [ $as_root = 1 ] && unshare -m --propagation private true 2>/dev/null; then
  mkdir "$work/bind"
  # The bind mount is made in the second start's own mount namespace, read-only like the folder.
  start ann "$work/bind/${program##*/}" unshare -m --propagation private sh -c \
    'mount --bind "$1" "$2" && mount -o remount,ro,bind "$2" && shift 2 && exec "$@"' sh \
    "$work/game" "$work/bind"
  ends_at_once "through a bind mount"
else
  ln -s "$work/game" "$work/link"
  start ann "$work/link/${program##*/}"
  ends_at_once "through a link (no bind mount here)"
fi

start bob "$game"
second=$pid
pids="$first $second"
runs bob && echo "ok: another player plays at the same time" || fail "another player's copy did not run"
kill -0 $first 2>/dev/null || fail "the first copy ended when another player started"

for p in $first $second; do
  kill -TERM $p 2>/dev/null
  for _ in $(seq 50); do kill -0 $p 2>/dev/null || break; sleep 0.2; done
  wait $p
  code=$?
  [ $code -eq 0 ] || fail "SIGTERM ended a copy with code $code"
done
pids=""
for who in ann bob; do
  [ -z "$(ls -A "$work/$who/run")" ] || fail "$who's runtime folder keeps $(ls -A "$work/$who/run")"
  [ -f "$work/$who/home/.config/tz2/VKTZ2.INI" ] || fail "$who's settings were not written in $who's home"
done
ls "$work/game" | grep -qiE '\.lock$|^vktz2\.ini$' && fail "a lock or settings file is in the program folder"

[ $failures -eq 0 ] || exit 1
echo "one copy per player and program folder, two players at once, and nothing left behind"
