# Sourced by the real-window walks: an X server of their own, the game started in it on a fresh
# program folder, and a player's eyes and hands. Eyes and hands are one X client of the tests
# (xprobe) that stays connected for the whole walk: a look at the screen reads it straight from
# the server in a millisecond or two, and a PNG file is written only for a shot that is kept.
#   prepare_folder PROGRAM   copies the program and its sample set into $work (game: the copy)
#   start_game               starts the copy with the SDL backend under a new X server
#   screen NAME X Y COLOUR [X Y COLOUR ...]   names a screen by pixels only it shows
#   shot                     looks at the screen (the pixels below read this look)
#   shows NAME               true when the last look shows the named screen
#   advance_to NAME SECONDS  looks until NAME shows, clicking away the talks and the
#                            new-technology notices on the way (as a player reads them); the shot
#                            is kept as $TZ2_SHOT_DIR/NN-NAME.png when that is set
#   advance_to_still NAME SECONDS   the same, for a screen that wipes in and takes no click
#                            before it stands still
#   await_frame_idle SECONDS looks until the frame's caption is lit: no modal box is up
#   holds_for_a_while TEST   true when the test holds in every look for a second and a half
#   click_away NAME X Y SECONDS   clicks a screen that goes at a click until it has gone
#   await_settled X Y W H SECONDS   looks until that area (the frame's own places) is at rest
#                            (the marked look is its own meanwhile)
#   mark                     looks, and keeps that look for the comparisons below
#   await_change X Y W H SECONDS NAME   looks until that area differs from the marked look,
#                            then keeps the shot as NAME
#   await_still X Y W H SECONDS   looks until that area stays the same for half a second
#   await_no_colour X Y W H RRGGBB SECONDS   looks until that area shows no pixel of the colour
#   press X Y  AX AY AW AH [SECONDS]   a click that a box answers: clicks, then waits until the
#                            area AX AY AW AH (in the frame's own places) differs from what it
#                            showed before the click, so that the next look sees the game after
#                            the click, not before it; false when nothing changed in time (the
#                            caller looks again)
#   click X Y [BUTTON]       moves the mouse there and clicks (1 left, 3 right); raw_click,
#                            raw_pixel, raw_press and raw_screen take the frame's own places
#   hover X Y, drag X1 Y1 X2 Y2, key NAME, keydown NAME, keyup NAME, type_text TEXT
#   end_turn_from_menu X Y NAME   the map's command menu at the frame's X Y, its end of the turn
#   open_title_menu [NAME]   clicks the title until its menu shows (as NAME, title_menu unless
#                            given)
#   finish                   ends the game with SIGTERM and wants exit code 0
#   fail MESSAGE             keeps the screen, ends the game and fails the walk
# Every wait polls against a time limit and never sleeps on a guess. TZ2_WALK_TIME_SCALE
# (1 unless set; 2.5 allows two and a half times as long) stretches every limit at once, for a
# machine slower than the ones the limits were measured on.
set -u
work=$(mktemp -d)
xvfb=""
pid=""
probe_pid=""
# At the end, whatever ends the walk: the game (if it still runs), the probe and the X server
# stopped and waited for, then the run's folder removed.
end_of_walk() {
  [ -n "$pid" ] && kill -KILL $pid 2>/dev/null && wait $pid 2>/dev/null
  [ -n "$probe_pid" ] && kill $probe_pid 2>/dev/null && wait $probe_pid 2>/dev/null
  [ -n "$xvfb" ] && kill $xvfb 2>/dev/null && wait $xvfb 2>/dev/null
  rm -rf "$work"
}
trap end_of_walk EXIT
# A walk stopped from outside (a test's time limit) says how far it came, and still cleans up.
last_seen="(nothing yet)"
trap 'echo "FAIL: stopped from outside after $((SECONDS - walk_started)) s; the last screen seen: $last_seen${where:+, at step $where}"; exit 1' TERM INT
source "$(dirname "${BASH_SOURCE[0]}")/program_folder.sh"
kept_count=0
declare -A screens
# The desktop (TZ2_SCREEN, 1024x768 unless set) is the X screen. The walks give the places of the
# full screens and of the dialogs centred on the desktop as they lie on 1024 x 768, where the
# 640 x 480 screens stand at (192, 144); on another desktop they move with the screens' corner.
# The frame's own places (the map and its bars) are given as they are ("raw").
desktop="${TZ2_SCREEN:-1024x768}"
desktop_w=${desktop%x*} desktop_h=${desktop#*x}
ox=$(((desktop_w - 640) / 2 - 192)) oy=$(((desktop_h - 480) / 2 - 144))
walk_started=$SECONDS

# The pause between two looks of a poll: short, since a look costs next to nothing.
# Sets clock_us to the time now in microseconds, without starting a process.
read_clock() { clock_us=${EPOCHREALTIME/[.,]/}; clock_us=$((10#$clock_us)); }
nap=""
poll() { nap_for 0.05; }
nap_for() { if [ -n "$nap" ]; then read -r -t "$1" -u "$nap" _ || :; else sleep "$1"; fi; }
# How long one probe may take to answer, however loaded the machine: beyond it the walk fails
# saying what it asked, rather than hanging until CTest's limit cuts it off without a word.
probe_patience=$(limit 60)

prepare_folder() {
  copy_program_folder "$1" "$work"
  game="$work/${1##*/}"
}

# game_as: a command (an array) that the game is started under, such as another user's; none
# unless a walk sets it.
game_as=()
start_game() {
  start_x_server "$desktop"
  export DISPLAY="$display"
  start_probe
  (cd "$work" && TZ2_SCREEN="$desktop" SDL_AUDIODRIVER=dummy TZ2_BACKEND=sdl exec "${game_as[@]}" "$game" 2>"$work/stderr") &
  pid=$!
}

# The probe, talked to through two FIFOs: a command a line, an answer a line (in $reply).
start_probe() {
  mkfifo "$work/probe.in" "$work/probe.out"
  "$xprobe_program" <"$work/probe.in" >"$work/probe.out" 2>"$work/probe.err" &
  probe_pid=$!
  exec {probe_in}>"$work/probe.in" {probe_out}<"$work/probe.out"
  # A pipe nobody writes to: reading it with a time limit is a pause that starts no process.
  mkfifo "$work/nap"
  exec {nap}<>"$work/nap"
}
reply=""
probe() {
  printf '%s\n' "$*" >&"$probe_in" 2>/dev/null || {
    probe_pid=""
    fail_plain "the screen probe ended ($(cat "$work/probe.err" 2>/dev/null))"
  }
  IFS= read -r -t "$probe_patience" reply <&"$probe_out" || {
    local status=$?
    [ $status -gt 128 ] && fail_plain "the screen probe gave no answer to '$*' within $probe_patience s"
    probe_pid=""
    fail_plain "the screen probe ended ($(cat "$work/probe.err" 2>/dev/null))"
  }
  case "$reply" in
    error*) echo "probe: $*: $reply" >&2; return 1 ;;
  esac
  return 0
}

shot() { probe grab; }

keep() {
  last_seen="$1"
  [ -z "${TZ2_SHOT_DIR:-}" ] && return 0
  kept_count=$((kept_count + 1))
  mkdir -p "$TZ2_SHOT_DIR"
  probe save shot "$TZ2_SHOT_DIR/$(printf '%02d' $kept_count)-$1.png"
}

# As "srgb(R,G,B)".
pixel() { raw_pixel $(($1 + ox)) $(($2 + oy)); }
raw_pixel() { probe pixel "$1" "$2" && echo "$reply"; }
# The colours of the frame's points "X,Y ..." of the last look, as RRGGBB, one a line.
raw_hex_colours() {
  local point points=()
  for point in "$@"; do points+=("${point%,*}" "${point#*,}"); done
  probe hex "${points[@]}" && tr ' ' '\n' <<<"$reply"
}

# Fails without looking at the screen again (the probe itself may be what failed).
fail_plain() {
  echo "FAIL ($((SECONDS - walk_started)) s): $*"
  kill -KILL $pid 2>/dev/null
  cat "$work/stderr" 2>/dev/null
  exit 1
}
fail() {
  if [ -n "$probe_pid" ] && shot && [ -n "${TZ2_SHOT_DIR:-}" ]; then
    mkdir -p "$TZ2_SHOT_DIR"
    probe save shot "$TZ2_SHOT_DIR/failed.png" && echo "(the screen at the failure: $TZ2_SHOT_DIR/failed.png)"
  fi
  fail_plain "$@"
}

alive() {
  kill -0 $pid 2>/dev/null && return 0
  wait $pid
  local code=$?
  pid=""
  fail_plain "the game ended by itself with exit code $code"
}

screen() {
  local name="$1"
  shift
  screens[$name]="$*"
}
# The same for a screen of the frame's own places.
raw_screen() {
  local name="$1"
  shift
  screens[$name]="raw $*"
}

# True when the last look shows the named screen: its pixels read in one probe.
shows() {
  local -a sig=(${screens[$1]}) points=() want=() got
  local i from=0 dx=$ox dy=$oy
  [ "${sig[0]}" = raw ] && from=1 dx=0 dy=0
  for ((i = from; i < ${#sig[@]}; i += 3)); do
    points+=($((sig[i] + dx)) $((sig[i + 1] + dy)))
    want+=("${sig[i + 2]}")
  done
  probe pixel "${points[@]}" || return 1
  got=($reply)
  [ "${got[*]}" = "${want[*]}" ]
}

click() { raw_click $(($1 + ox)) $(($2 + oy)) "${3:-1}"; }
raw_click() { probe click "$1" "$2" "${3:-1}"; }
hover() { probe move $(($1 + ox)) $(($2 + oy)); }
raw_hover() { probe move "$1" "$2"; }
# A drag with the left button, in the frame's own places: pressed, moved, released.
drag() { probe move "$1" "$2" && probe down 1 && probe move "$3" "$4" && probe up 1; }
key() { probe key "$1"; }
keydown() { probe keydown "$1"; }
keyup() { probe keyup "$1"; }
type_text() { probe type "$1"; }

# The area's digest in a look (shot, the last; marked, the one `mark` kept).
area_of() { probe hash "$1" $(($2 + ox)) $(($3 + oy)) "$4" "$5" && echo "$reply"; }
raw_area_of() { probe hash "$1" "$2" "$3" "$4" "$5" && echo "$reply"; }
# The pixels of colour RRGGBB in an area of a look.
raw_count() { probe count "$@" && echo "$reply"; }

# A talk is read by a click on its picture; a new technology's notice by its OK button. The talk's
# click falls where no headquarters screen has anything to press, should the talk have just gone.
# Each answer waits until the talk's text (or the notice's panel) has changed, so that the next
# look sees what the click did.
screen talk 700 603 "srgb(51,102,170)" 195 147 "srgb(51,51,85)"
screen tech_notice 530 508 "srgb(51,102,170)" 395 262 "srgb(50,50,50)" 400 500 "srgb(50,50,50)"
answer_talk() { press 792 444 $((195 + ox)) $((147 + oy)) 600 440; }
answer_tech_notice() { press 578 510 $((395 + ox)) $((262 + oy)) 250 250; }

advance_to() {
  local name="$1" end=$((SECONDS + $(limit $2)))
  while :; do
    alive
    if shot; then
      if shows "$name"; then
        keep "$name"
        return 0
      elif shows talk; then
        answer_talk
      elif shows tech_notice; then
        answer_tech_notice
      fi
    fi
    [ $SECONDS -ge $end ] && fail "the $name screen did not show within $(limit $2) s"
    poll
  done
}

# The same for a screen that comes in by a wipe and takes no click before the wipe has ended:
# NAME, then the 640 x 480 screen still for half a second.
advance_to_still() {
  advance_to "$@"
  await_still 192 144 640 480 "$2"
}

# The frame takes input: its caption is lit (grey while a modal box or dialog is up).
frame_idle() { [ "$(raw_pixel $((desktop_w / 2)) 3)" = "srgb(0,0,128)" ]; }
await_frame_idle() {
  local end=$((SECONDS + $(limit $1)))
  until shot && frame_idle; do
    alive
    [ $SECONDS -ge $end ] && fail "the frame did not take input again within $(limit $1) s"
    poll
  done
}

# True when the test (a shell command over the looks) holds in every look for a second and a
# half, stretched by the time scale: boxes that come one after another leave a moment of an idle
# screen between them, and the last one has gone when none has come for that long.
holds_for_a_while() {
  local until
  read_clock
  until=$((clock_us + 15000 * walk_scale_percent))
  while read_clock && [ $clock_us -lt $until ]; do
    poll
    shot && eval "$@" || return 1
  done
}

# A screen that goes at a click, once it has come in: clicked at X Y, then looked at until it has
# gone, three seconds (stretched) before the next click, for SECONDS in all.
click_away() {
  local name="$1" x="$2" y="$3" end=$((SECONDS + $(limit $4))) next
  while shot && shows "$name"; do
    alive
    [ $SECONDS -ge $end ] && fail "the $name screen did not go within $(limit $4) s"
    click "$x" "$y"
    next=$((SECONDS + $(span 3)))
    while [ $SECONDS -lt $next ] && shot && shows "$name"; do poll; done
  done
}

# The look taken now, to compare a later look with.
mark() { shot && probe mark; }

# Looks until the area (the frame's own places) has settled: from one look to the next, a tenth
# of a second apart, fewer than one pixel in forty (or 8,000 pixels, whichever is more) changes,
# three times running. A scrolled or redrawn map changes nearly all its pixels; its blinking marks
# (about one in a hundred on a large view, 4,000 pixels at most on the sample maps) and the
# water's colours only a few, so a map at rest settles where an exact comparison would wait for
# ever.
await_settled() {
  local x="$1" y="$2" w="$3" h="$4" end=$((SECONDS + $(limit $5))) calm=0
  local most=$((w * h / 40 > 8000 ? w * h / 40 : 8000))
  shot && probe mark
  while [ $calm -lt 3 ]; do
    alive
    [ $SECONDS -ge $end ] && fail "the area ${w}x$h+$x+$y did not settle within $(limit $5) s"
    nap_for 0.1
    shot
    probe diff "$x" "$y" "$w" "$h"
    if [ "$reply" -lt $most ]; then calm=$((calm + 1)); else calm=0; fi
    probe mark
  done
}

# Looks until the area settles: the same in two looks a tenth of a second apart, for at most a
# second (a blinking mark may never settle; the look is then taken as it is).
settle() {
  local x="$1" y="$2" w="$3" h="$4" before now tries
  shot
  before=$(raw_area_of shot "$x" "$y" "$w" "$h")
  for tries in $(seq 10); do
    nap_for 0.1
    shot
    now=$(raw_area_of shot "$x" "$y" "$w" "$h")
    [ "$now" = "$before" ] && return 0
    before=$now
  done
}

await_change() {
  local x=$(($1 + ox)) y=$(($2 + oy)) w="$3" h="$4" end=$((SECONDS + $(limit $5))) name="$6" before
  before=$(raw_area_of marked "$x" "$y" "$w" "$h")
  while :; do
    alive
    if shot && [ "$(raw_area_of shot "$x" "$y" "$w" "$h")" != "$before" ]; then
      # The change has begun: the look is kept once the area has been drawn to its end.
      settle "$x" "$y" "$w" "$h"
      keep "$name"
      return 0
    fi
    [ $SECONDS -ge $end ] && fail "$name: the area ${w}x$h+$1+$2 did not change within $(limit $5) s"
    poll
  done
}

# Polls until the area shows no pixel of colour RRGGBB (a mark that lights for a moment is gone).
await_no_colour() {
  local x=$(($1 + ox)) y=$(($2 + oy)) w="$3" h="$4" colour="$5" end=$((SECONDS + $(limit $6)))
  while :; do
    alive
    shot && [ "$(raw_count shot "$x" "$y" "$w" "$h" "$colour")" = 0 ] && return 0
    [ $SECONDS -ge $end ] && fail "the area ${w}x$h+$1+$2 still showed $colour after $(limit $6) s"
    poll
  done
}

# Polls until the area stays the same over half a second (a typed text has come to its end).
await_still() {
  local x=$(($1 + ox)) y=$(($2 + oy)) w="$3" h="$4" end=$((SECONDS + $(limit $5))) before now since
  shot
  before=$(raw_area_of shot "$x" "$y" "$w" "$h")
  read_clock
  since=$clock_us
  while :; do
    alive
    poll
    shot
    now=$(raw_area_of shot "$x" "$y" "$w" "$h")
    if [ "$now" != "$before" ]; then
      before=$now
      read_clock
      since=$clock_us
    elif read_clock && [ $((clock_us - since)) -ge $((5000 * walk_scale_percent)) ]; then
      return 0
    fi
    [ $SECONDS -ge $end ] && fail "the area ${w}x$h+$1+$2 was still changing after $(limit $5) s"
  done
}

# A click answered by the screen: looks, clicks, and looks until the area (the frame's own
# places) differs from the look before the click, for SECONDS (5 unless given). False when it
# did not change in time: the caller looks again and decides.
raw_press() {
  local x="$1" y="$2" ax="$3" ay="$4" aw="$5" ah="$6" end=$((SECONDS + $(limit ${7:-5}))) before
  shot
  before=$(raw_area_of shot "$ax" "$ay" "$aw" "$ah")
  raw_click "$x" "$y"
  while [ $SECONDS -lt $end ]; do
    alive
    poll
    shot
    [ "$(raw_area_of shot "$ax" "$ay" "$aw" "$ah")" != "$before" ] && return 0
  done
  return 1
}
press() { raw_press $(($1 + ox)) $(($2 + oy)) "${@:3}"; }

finish() {
  kill -TERM $pid 2>/dev/null
  local code
  await_end SIGTERM
  pid=""
  if [ $code -ne 0 ]; then echo "FAIL: the program ended with exit code $code"; exit 1; fi
}

# A returning player's start: the settings file of a player who has registered an army (the title
# then offers LOAD), the opening and the title picture clicked away until the menu opens, LOAD,
# and the save NAME (as it is named in GData) opened from the load dialog's list.
screen title_menu 430 350 "srgb(51,102,170)" 430 410 "srgb(51,102,170)" 200 150 "srgb(0,0,170)"
screen load_dialog 262 580 "srgb(192,192,192)" 760 205 "srgb(192,192,192)"
returning_player_settings() {
  printf '[\x83\x94\x83\x40\x83\x8b\x83\x52\x83\x93 Terzane2]\r\nRunningCamp=1\r\n' >"$work/VKTZ2.INI"
}
# The row of a save in the load dialog's list of GData ($saves when a walk sets it, else the
# GData of the folder the run plays in now, $work): "[..]" first, then the *.vkg files in the
# dialog's order (their CP932 bytes, A to Z folded to a to z).
saves=""
row_of() {
  local want="$1" f i=1 name saves="${saves:-$work/GData}"
  while IFS= read -r name; do
    [ "$name" = "$want" ] && { echo $i; return 0; }
    i=$((i + 1))
  done < <(for f in "$saves"/*; do
    f=$(basename "$f")
    case "$f" in .*) continue ;; esac
    [ -f "$saves/$f" ] || continue
    case "$(printf '%s' "$f" | tr 'A-Z' 'a-z')" in *.vkg) ;; *) continue ;; esac
    printf '%s\t%s\n' "$(printf '%s' "$f" | iconv -f UTF-8 -t CP932 | LC_ALL=C tr 'A-Z' 'a-z' | od -An -tx1 | tr -d ' \n')" "$f"
  done | LC_ALL=C sort | cut -f2)
  fail "no save $want in GData"
}

# The title's menu opened by clicks on the title picture (above the menu: a click in the middle
# would press START once it opens), each click answered by the screen before the next; NAME
# (title_menu unless given) is the screen the menu shows as.
open_title_menu() {
  local name="${1:-title_menu}" end=$((SECONDS + $(limit 60)))
  while :; do
    alive
    shot && shows "$name" && break
    [ $SECONDS -ge $end ] && fail "the title menu did not open within $(limit 60) s"
    press 512 200 0 0 "$desktop_w" "$desktop_h" 2
  done
  keep "$name"
}

load_from_title() {
  local row
  row=$(row_of "$1") || exit 1
  open_title_menu
  [ "$(pixel 560 350)" = "srgb(51,102,170)" ] || fail "the title's LOAD is not offered to a returning player"
  click 610 360
  advance_to load_dialog 10
  # The chosen row is lit, and the preview panel shows the save.
  mark
  click 340 $((233 + 16 * row))
  await_change 262 233 240 340 10 load_dialog_chosen
  click 548 426
}

# The mouse in the desktop's corner, away from the map, its borders and its tooltips.
park() { raw_hover $((desktop_w - 4)) $((desktop_h - 4)); }
# The advisor's box a map may open with (the victory conditions, the call to deploy): its OK.
screen advisor_box 610 440 "srgb(51,102,170)"
# The save NAME loaded from the title (load_from_title), the boxes its map opens with closed
# until the frame takes input with nothing modal up for a second and a half, and the mouse
# parked.
load_map_from_title() {
  local end=$((SECONDS + $(limit 40)))
  load_from_title "$1"
  while :; do
    alive
    if shot; then
      if frame_idle; then
        holds_for_a_while frame_idle && break
      elif shows advisor_box; then
        press 648 439 $((330 + ox)) $((330 + oy)) 360 130
      fi
    fi
    [ $SECONDS -ge $end ] && fail "the map did not take input within $(limit 40) s"
    poll
  done
  park
}

# The map's command menu opened by a right click at the frame's point X Y (it opens there), and
# its first item, 自勢力ターン終了 (70 right of the click and 8 below it), clicked once the menu
# lights it under the mouse: the menu takes input by then. Its question follows.
end_turn_from_menu() {
  local x="$1" y="$2" name="$3"
  mark
  raw_click "$x" "$y" 3
  await_change $((x - ox)) $((y - 14 - oy)) 200 40 30 "$name"
  mark
  raw_hover $((x + 70)) $((y + 8))
  await_change $((x + 10 - ox)) $((y - 4 - oy)) 150 20 30 "$name-item-lit"
  raw_click $((x + 70)) $((y + 8))
}
