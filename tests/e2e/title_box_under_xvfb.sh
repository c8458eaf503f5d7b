#!/usr/bin/env bash
# A title picture cut short, in the real window: the box that says so comes over the black
# title and stays in front of it when the player clicks the black screen around it. Then either
# Return answers it and the title's menu opens as before (answer), or SIGTERM ends the game
# while the box is up, with exit code 0 (term).
#   title_box_under_xvfb.sh PROGRAM answer|term
set -u
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$1"
# The set's file is a link to the build's own: a shorter copy takes its place.
title="$work/DATA1/Title1.mbm"
head -c 1000 "$title" >"$title.cut" && mv -f "$title.cut" "$title"
start_game

# The box's grey face in the middle of the screen, where the title shows black.
box_up() { shot && [ "$(raw_count shot $((desktop_w / 2 - 100)) $((desktop_h / 2 - 20)) 200 40 c0c0c0)" -gt 2000 ]; }
# The opening is clicked away, in a corner of the black screen, until the box comes.
end=$((SECONDS + $(limit 60)))
until box_up; do
  alive
  [ $SECONDS -ge $end ] && fail "no box came over the title in $(limit 60) s"
  raw_click $((desktop_w / 2 - 300)) $((desktop_h / 2 - 220))
  poll
done
keep title_box
# A click on the black screen around it leaves it in front.
raw_click $((desktop_w / 2 - 300)) $((desktop_h / 2 - 220))
holds_for_a_while box_up || fail "the box went behind the title after a click beside it"

case "$2" in
  answer)
    key Return
    end=$((SECONDS + $(limit 10)))
    while box_up; do
      alive
      [ $SECONDS -ge $end ] && fail "Return did not answer the box"
      poll
    done
    # The menu over the black title (its picture, which the usual look wants, is not there).
    screen menu_on_black 430 350 "srgb(51,102,170)" 430 410 "srgb(51,102,170)" 200 150 "srgb(0,0,0)"
    open_title_menu menu_on_black
    finish
    echo "the title's box stayed over the black title, Return answered it and the title's menu opened"
    ;;
  term)
    finish
    echo "SIGTERM while the title's box was up ended the game with exit code 0"
    ;;
  *) fail "no such ending: $2" ;;
esac
