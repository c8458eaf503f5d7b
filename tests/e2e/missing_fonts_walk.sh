#!/usr/bin/env bash
# Without the IPA fonts every text the game draws would be blank: before its window opens, the
# game says so in a box of the desktop's own, drawn in the desktop's font (the box holds the
# start until it is answered), and on stderr. The fonts are hidden from the game by empty
# folders mounted over the font packages' folders, in a mount namespace of the walk's own.
# The box is looked at in the real window, under an X server of its own: it comes up alone (no
# game window yet), Return with the mouse over it answers it, and the game then starts as it
# would, to its title menu (its pictures; its texts blank). SIGTERM then ends it with code 0.
# Where the walk may not mount (not root, no namespaces), it is skipped with exit code 77.
#   missing_fonts_walk.sh PROGRAM
# TZ2_SHOT_DIR=dir keeps a screenshot of each step there.
set -u
if [ "${TZ2_WALK_IN_NAMESPACE:-}" != 1 ]; then
  if ! unshare -m --propagation private true 2>/dev/null; then
    echo "SKIP: this walk hides the fonts by mounting over their folders and may not here" \
      "(it needs root and mount namespaces)"
    exit 77
  fi
  TZ2_WALK_IN_NAMESPACE=1 exec unshare -m --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$1"
returning_player_settings
started=$SECONDS

# ---- The fonts hidden --------------------------------------------------------------------------
mkdir "$work/no_fonts"
hidden=0
for folder in /usr/share/fonts/opentype/ipafont-gothic /usr/share/fonts/opentype/ipafont-mincho; do
  [ -d "$folder" ] || continue
  mount --bind "$work/no_fonts" "$folder" 2>"$work/mount.err" ||
    { echo "SKIP: $folder could not be hidden: $(cat "$work/mount.err")"; exit 77; }
  hidden=$((hidden + 1))
done
[ $hidden -gt 0 ] || { echo "SKIP: the IPA fonts are not installed where the walk hides them"; exit 77; }

# ---- The box before the window -----------------------------------------------------------------
start_x_server "$desktop"
export DISPLAY="$display"
start_probe
shot
mark
(cd "$work" && TZ2_SCREEN="$desktop" SDL_AUDIODRIVER=dummy TZ2_BACKEND=sdl exec "$game" 2>"$work/stderr") &
pid=$!
# The box in the middle of the screen, over the bare desktop.
await_change $((-ox)) $((desktop_h / 2 - 100 - oy)) "$desktop_w" 200 20 fonts_box
said=$(tr '\n' ' ' <"$work/stderr")
grep -qF "The Japanese fonts this game draws its texts with are not installed" <<<"$said" ||
  fail "stderr does not say that the fonts are missing"
grep -qF "apt install fonts-ipafont-gothic fonts-ipafont-mincho" <<<"$said" ||
  fail "stderr does not name the font packages"
# Nothing of the game's window yet, for a while: the desktop's corners are as bare as before the
# start.
corners_bare() {
  local corner
  for corner in "0 0" "$((desktop_w - 100)) 0" "0 $((desktop_h - 100))" \
    "$((desktop_w - 100)) $((desktop_h - 100))"; do
    [ "$(raw_area_of shot $corner 100 100)" = "$(raw_area_of marked $corner 100 100)" ] || return 1
  done
}
holds_for_a_while corners_bare || fail "the game's window opened while the box was up"

# Answered with Return (the box has the keys while the mouse is over it).
raw_hover $((desktop_w / 2)) $((desktop_h / 2))
key Return
# ---- The game starts as it would ---------------------------------------------------------------
open_title_menu
finish
echo "PASS: the missing fonts were said in the desktop's box before the window opened, and the" \
  "game then started to its title, in $((SECONDS - started)) s"
