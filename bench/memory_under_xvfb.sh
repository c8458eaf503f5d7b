#!/usr/bin/env bash
# The game's peak memory on the exercise's map, in the real window under an X server of its own:
# the opening and the title clicked through as a new player does, START, the exercise screen
# clicked away, the map's set-up message answered; then, with the map on show and idle for a few
# seconds, the peak (VmHWM) and the resident memory now (VmRSS) are read from /proc, with what
# holds the resident memory by kind (the heap and other private memory, shared libraries, files
# mapped such as the fonts), and each font file's mappings with what they hold (one mapping a
# file, whatever the faces made from it). SIGTERM then ends the game.
#   bench/memory_under_xvfb.sh [PROGRAM]        (build/bin/tz2 unless given)
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/xvfb_player.sh"
prepare_folder "$(cd "$(dirname "${1:-$here/../build/bin/tz2}")" && pwd)/$(basename "${1:-tz2}")"
start_game
cx=$((desktop_w / 2)) cy=$((desktop_h / 2))
at() { raw_pixel "$1" "$2"; }
await() {
  local until=$((SECONDS + $(limit $1)))
  shift
  while [ $SECONDS -le $until ]; do
    alive
    shot && eval "$@" && return 0
    poll
  done
  return 1
}
button="srgb(51,102,170)"
idle() { [ "$(at $cx 3)" = "srgb(0,0,128)" ]; }
message_box() { [ "$(at $cx 3)" = "srgb(128,128,128)" ] && [ "$(at $cx $cy)" = "srgb(30,30,30)" ] &&
  [ "$(at $((cx + 135)) $((cy + 56)))" = "$button" ]; }

open_title_menu
raw_click $((cx - 82)) $((cy - 24))  # START
await 20 '[ "$(at $cx $((cy - 84)))" = "srgb(0,51,0)" ]' || fail "the exercise screen never followed START"
screen exercise 512 300 "srgb(0,51,0)"
click_away exercise 512 400 20
await 20 message_box || fail "no set-up message on the map"
raw_press $((cx + 135)) $((cy + 56)) $((cx - 100)) $((cy - 40)) 260 110
await 5 idle || fail "the set-up message did not close"
sleep 3
status() { sed -n "s/^$1:[[:space:]]*\([0-9]*\) kB/\1/p" /proc/$pid/status; }
hwm=$(status VmHWM) rss=$(status VmRSS)
python3 - /proc/$pid/smaps <<'PY'
import collections, re, sys
kinds = collections.Counter()
fonts, font_kb = collections.Counter(), collections.Counter()
name = ""
for line in open(sys.argv[1]):
    m = re.match(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$", line)
    if m:
        name = m.group(1)
        if re.search(r"\.(ttf|otf|ttc)$", name):
            fonts[name] += 1
        continue
    if line.startswith("Rss:"):
        kb = int(line.split()[1])
        if name in fonts:
            font_kb[name] += kb
        if ".so" in name:
            kinds["shared libraries"] += kb
        elif name.startswith("/") and "SYSV" not in name:
            kinds["files mapped (fonts, caches, the program)"] += kb
        elif "SYSV" in name:
            kinds["the window's shared image (X)"] += kb
        else:
            kinds["heap and other private memory"] += kb
for kind, kb in kinds.most_common():
    print(f"  {kind}: {kb / 1024:.1f} MB")
for font in sorted(fonts):
    print(f"  font file {font}: {fonts[font]} mapping(s), {font_kb[font] / 1024:.1f} MB resident")
PY
echo "on the exercise's map: peak $((hwm / 1024)).$(((hwm % 1024) * 10 / 1024)) MB (VmHWM $hwm kB), resident now $((rss / 1024)).$(((rss % 1024) * 10 / 1024)) MB"
finish
