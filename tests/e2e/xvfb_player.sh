# Sourced by the real-window walks: an X server of their own, the game started in it on a fresh
# program folder, and a player's eyes and hands (screenshots, pixels, xdotool clicks).
#   prepare_folder PROGRAM   copies the program and its sample set into $work (game: the copy)
#   start_game               starts the copy with the SDL backend under a new X server
#   screen NAME X Y COLOUR [X Y COLOUR ...]   names a screen by pixels only it shows
#   advance_to NAME SECONDS  polls the screen until NAME shows, clicking away the talks and the
#                            new-technology notices on the way (as a player reads them); the shot
#                            is kept as $TZ2_SHOT_DIR/NN-NAME.png when that is set
#   await_change X Y W H SECONDS NAME   polls until that area differs from the last shot taken
#                            before the call (say `mark` first), then keeps the shot as NAME
#   await_still X Y W H SECONDS   polls until that area stays the same for half a second
#   click X Y [BUTTON]       moves the mouse there and clicks (1 left, 3 right); raw_click,
#                            raw_pixel and raw_screen take the frame's own places
#   hover X Y                moves the mouse there
#   key NAME                 presses a key (xdotool's names: Return, Escape, End)
#   finish                   ends the game with SIGTERM and wants exit code 0
#   fail MESSAGE             keeps the screen, ends the game and fails the walk
# Every wait polls against a time limit; none sleeps long on a guess.
set -u
work=$(mktemp -d)
xvfb=""
pid=""
trap 'kill $pid 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 1' TERM INT  # a walk stopped from outside (a test's time limit) still cleans up
source "$(dirname "${BASH_SOURCE[0]}")/program_folder.sh"
step=0
declare -A screens
# The desktop (TZ2_SCREEN, 1024x768 unless set) is the X screen. The walks give the places of the
# full screens and of the dialogs centred on the desktop as they lie on 1024 x 768, where the
# 640 x 480 screens stand at (192, 144); on another desktop they move with the screens' corner.
# The frame's own places (the map and its bars) are given as they are ("raw").
desktop="${TZ2_SCREEN:-1024x768}"
desktop_w=${desktop%x*} desktop_h=${desktop#*x}
ox=$(((desktop_w - 640) / 2 - 192)) oy=$(((desktop_h - 480) / 2 - 144))

prepare_folder() {
  copy_program_folder "$1" "$work"
  game="$work/$(basename "$1")"
}

start_game() {
  start_x_server "$desktop"
  export DISPLAY="$display"
  TZ2_SCREEN="$desktop" SDL_AUDIODRIVER=dummy TZ2_BACKEND=sdl "$game" 2>"$work/stderr" &
  pid=$!
}

shot() { import -window root "$work/shot.png" 2>/dev/null; }

keep() {
  [ -z "${TZ2_SHOT_DIR:-}" ] && return 0
  step=$((step + 1))
  mkdir -p "$TZ2_SHOT_DIR"
  cp "$work/shot.png" "$TZ2_SHOT_DIR/$(printf '%02d' $step)-$1.png"
}

# As "srgb(R,G,B)" always (ImageMagick names a grey "gray(N)" in a picture without other colours).
pixel() { raw_pixel $(($1 + ox)) $(($2 + oy)); }
raw_pixel() {
  convert "$work/shot.png" -crop "1x1+$1+$2" -format '%[pixel:p{0,0}]' info: 2>/dev/null |
    sed -E 's/^gray\(([0-9]+)\)$/srgb(\1,\1,\1)/'
}

fail() {
  shot
  [ -n "${TZ2_SHOT_DIR:-}" ] && mkdir -p "$TZ2_SHOT_DIR" && cp "$work/shot.png" "$TZ2_SHOT_DIR/failed.png" &&
    echo "(the screen at the failure: $TZ2_SHOT_DIR/failed.png)"
  echo "FAIL: $*"
  kill -KILL $pid 2>/dev/null
  cat "$work/stderr"
  exit 1
}

alive() {
  kill -0 $pid 2>/dev/null && return 0
  wait $pid
  local code=$?
  echo "FAIL: the game ended by itself with exit code $code"
  cat "$work/stderr"
  exit 1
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

# True when the last shot shows the named screen.
shows() {
  local -a sig=(${screens[$1]})
  local i from=0 read=pixel
  [ "${sig[0]}" = raw ] && from=1 read=raw_pixel
  for ((i = from; i < ${#sig[@]}; i += 3)); do
    [ "$($read "${sig[i]}" "${sig[i + 1]}")" = "${sig[i + 2]}" ] || return 1
  done
}

click() { raw_click $(($1 + ox)) $(($2 + oy)) "${3:-1}"; }
raw_click() { xdotool mousemove "$1" "$2" sleep 0.1 click "${3:-1}"; }
hover() { xdotool mousemove $(($1 + ox)) $(($2 + oy)); }
key() { xdotool key "$1"; }

# A talk is read by a click on its picture; a new technology's notice by its OK button. The talk's
# click falls where no headquarters screen has anything to press, should the talk have just gone.
screen talk 700 603 "srgb(51,102,170)" 195 147 "srgb(51,51,85)"
screen tech_notice 530 508 "srgb(51,102,170)" 395 262 "srgb(50,50,50)" 400 500 "srgb(50,50,50)"

advance_to() {
  local name="$1" end=$((SECONDS + $2))
  while :; do
    alive
    if shot; then
      if shows "$name"; then
        keep "$name"
        return 0
      elif shows talk; then
        click 792 444
        sleep 0.5
      elif shows tech_notice; then
        click 578 510
        sleep 0.5
      fi
    fi
    [ $SECONDS -ge $end ] && fail "the $name screen did not show within $2 s"
    sleep 0.2
  done
}

# The area of the shot taken now, to compare a later shot with.
mark() {
  shot
  cp "$work/shot.png" "$work/marked.png"
}

area_of() { convert "$1" -crop "$4x$5+$(($2 + ox))+$(($3 + oy))" +repage -depth 8 rgb:- 2>/dev/null | md5sum; }

await_change() {
  local x="$1" y="$2" w="$3" h="$4" end=$((SECONDS + $5)) name="$6" before
  before=$(area_of "$work/marked.png" "$x" "$y" "$w" "$h")
  while :; do
    alive
    if shot && [ "$(area_of "$work/shot.png" "$x" "$y" "$w" "$h")" != "$before" ]; then
      # The change is drawn; a moment later the rest of the screen has caught up.
      sleep 0.3
      shot
      keep "$name"
      return 0
    fi
    [ $SECONDS -ge $end ] && fail "$name: the area ${w}x$h+$x+$y did not change within $5 s"
    sleep 0.2
  done
}

# Polls until the area stays the same over half a second (a typed text has come to its end).
await_still() {
  local x="$1" y="$2" w="$3" h="$4" end=$((SECONDS + $5)) before now
  shot
  before=$(area_of "$work/shot.png" "$x" "$y" "$w" "$h")
  while :; do
    alive
    sleep 0.5
    shot
    now=$(area_of "$work/shot.png" "$x" "$y" "$w" "$h")
    [ "$now" = "$before" ] && return 0
    before=$now
    [ $SECONDS -ge $end ] && fail "the area ${w}x$h+$x+$y was still changing after $5 s"
  done
}

finish() {
  kill -TERM $pid 2>/dev/null
  local code
  await_end SIGTERM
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
# The row of a save in the load dialog's list of GData: "[..]" first, then the *.vkg files in the
# dialog's order (their CP932 bytes, A to Z folded to a to z).
row_of() {
  local want="$1" f i=1 name
  while IFS= read -r name; do
    [ "$name" = "$want" ] && { echo $i; return 0; }
    i=$((i + 1))
  done < <(for f in "$work"/GData/*; do
    f=$(basename "$f")
    case "$f" in .*) continue ;; esac
    [ -f "$work/GData/$f" ] || continue
    case "$(printf '%s' "$f" | tr 'A-Z' 'a-z')" in *.vkg) ;; *) continue ;; esac
    printf '%s\t%s\n' "$(printf '%s' "$f" | iconv -f UTF-8 -t CP932 | LC_ALL=C tr 'A-Z' 'a-z' | od -An -tx1 | tr -d ' \n')" "$f"
  done | LC_ALL=C sort | cut -f2)
  fail "no save $want in GData"
}

load_from_title() {
  local row end=$((SECONDS + 60))
  row=$(row_of "$1") || exit 1
  while :; do
    alive
    shot && shows title_menu && break
    [ $SECONDS -ge $end ] && fail "the title menu did not open within 60 s"
    click 512 200  # above the menu: a click in the middle would press START once it opens
    sleep 0.5
  done
  keep title_menu
  [ "$(pixel 560 350)" = "srgb(51,102,170)" ] || fail "the title's LOAD is not offered to a returning player"
  click 610 360
  advance_to load_dialog 10
  click 340 $((233 + 16 * row))
  sleep 0.5
  shot
  keep load_dialog_chosen
  click 548 426
}
