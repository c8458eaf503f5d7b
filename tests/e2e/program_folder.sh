# Sourced by the end-to-end scripts: a fresh program folder for one run and an X server of its
# own.
#   copy_program_folder PROGRAM WORK
# copies PROGRAM's folder (the sample data set beside it) into WORK, without the other programs
# built there and without a settings file or lock left by an earlier run. The data files are
# linked where the file system allows it (the ending's pictures alone are 30 MB), and copied
# where it does not (WORK on another file system): the runs only add files of their own. Sets
# xprobe_program, the screen probe built beside PROGRAM (or TZ2_XPROBE), and XDG_STATE_HOME to a
# folder in WORK.
copy_program_folder() {
  local program="$1" work="$2" entry folder=. entries=()
  case "$program" in */*) folder="${program%/*}" ;; esac
  xprobe_program="${TZ2_XPROBE:-$folder/xprobe}"
  # Builtins only: on a loaded machine every process started here costs a scheduling round.
  for entry in "$folder"/*; do
    if [ -f "$entry" ] && [ -x "$entry" ] && [ "${entry##*/}" != "${program##*/}" ]; then
      continue
    fi
    entries+=("$entry")
  done
  # All linked, or (another file system) all copied: never a mix, which could leave a copy
  # writing over a link to the build's own file.
  if ! cp -rl "${entries[@]}" "$work/" 2>/dev/null; then
    rm -rf "${work:?}"/*
    cp -r "${entries[@]}" "$work/"
  fi
  rm -f "$work"/VKTZ2.INI "$work"/*.lock
  # The real window's kept size and full-screen state are the run's own, never the player's.
  export XDG_STATE_HOME="$work/.state"
}

#   limit SECONDS
# the seconds of a time limit: three times SECONDS, the most the wait was seen to need on a quiet
# machine with room to spare, so that a loaded or slow machine passes as well (a wait polls, so a
# long limit costs nothing until something has gone wrong); stretched further by
# TZ2_WALK_TIME_SCALE (1 unless set; 2.5 allows two and a half times as long again). Spans that a
# walk waits through on purpose (a mark held a while, a calm look) stretch only with the setting.
walk_scale_percent=$(awk -v s="${TZ2_WALK_TIME_SCALE:-1}" 'BEGIN { p = int(s * 100 + 0.5); print (p > 0 ? p : 100) }')
limit() { echo $((($1 * 3 * walk_scale_percent + 99) / 100)); }
# A span a walk waits through on purpose, stretched only by the setting.
span() { echo $((($1 * walk_scale_percent + 99) / 100)); }

#   start_x_server [WxH]
# starts an X server of WxH (1024 x 768 when not given) and sets xvfb (its process id) and
# display (":N"). The display number is drawn at random from 200 to 999, not the lowest free one:
# many servers come and go beside each other in a test run, and a server still shutting down was
# seen to take away the display a new one had just been given under the same number. A number
# already taken (the server ends at once) or a server that takes no client within 5 s is
# replaced, five times at most; then the run fails. The server never resets (-noreset): by
# default it resets when its last client leaves, here the check's own probe, and a game
# connecting in that moment was seen to be dropped ("cannot open the display").
start_x_server() {
  local size="${1:-1024x768}" attempt number said=""
  for attempt in 1 2 3 4 5; do
    coproc XVFB { exec Xvfb ":$((200 + RANDOM % 800))" -displayfd 1 -screen 0 "${size}x24" -nolisten tcp -noreset 2>/dev/null; }
    xvfb=$XVFB_PID
    number=""
    read -r -t 20 -u "${XVFB[0]}" number
    if [ -n "$number" ]; then
      for _ in $(seq $((5 * $(limit 5)))); do
        if said=$(DISPLAY=":$number" "$xprobe_program" <<<size 2>&1 >/dev/null); then
          display=":$number"
          return 0
        fi
        sleep 0.2
      done
    fi
    kill $xvfb 2>/dev/null
    wait $xvfb 2>/dev/null
  done
  echo "FAIL: the X server did not start${said:+ (the probe said: $said)}"
  exit 1
}

#   await_end WHAT
# waits for the program ($pid) to end and sets `code`, then shows what it wrote to
# $work/stderr; a program still running twenty seconds after WHAT (a hang: ending at once is the
# point) is killed and fails the run.
await_end() {
  local _
  for _ in $(seq $((20 * $(limit 20)))); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done
  if kill -0 $pid 2>/dev/null; then
    kill -KILL $pid
    cat "$work/stderr"
    echo "FAIL: the program was still running $(limit 20) s after $1"
    exit 1
  fi
  wait $pid
  code=$?
  cat "$work/stderr"
}
