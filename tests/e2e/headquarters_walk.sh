#!/usr/bin/env bash
# A returning player in the real window walks every headquarters screen by clicks, from the
# sample headquarters save (the army back from the exercise, with the funds it brought) loaded at
# the title: the section menu; production (a fighter bought); modification (a tank given an
# engine technology in the technology dialog); re-equipment (a tank troop to a heavier tank);
# the roster (the new fighter removed); the corps organisation (a troop moved, another corps
# chosen in the picker, two troops exchanged); the operation selection, its briefing and the
# appointment of two commanders with one commander's detail; the three faces confirmed, and in
# the set-up turn both commanders placed at headquarters sites, after which the operation
# begins. Each step waits for what the screen must show, against a time limit.
#   headquarters_walk.sh PROGRAM WALK_SAVES     (TZ2_SHOT_DIR=folder keeps the screens;
#                                               TZ2_SCREEN=WxH the desktop, 1024x768 by default)
set -u
source "$(dirname "$0")/xvfb_player.sh"
prepare_folder "$1"
"$2" "$work" headquarters 30000 || fail "the walk's save could not be made"
returning_player_settings
start_game

load_from_title "「作戦画面」ｸﾘｱﾏｯﾌﾟ1.vkg"

# The headquarters' top menu, with its buttons at (28, 24), (44, 72), (60, 120).
screen top_menu 650 560 "srgb(60,60,60)" 230 200 "srgb(70,70,70)"
advance_to_still top_menu 40
click 352 238

screen section_menu 580 200 "srgb(51,102,170)" 200 300 "srgb(0,51,85)"
advance_to_still section_menu 20
click 656 200

# The strengthening's tabs: the active tab's button is gold.
screen production 229 166 "srgb(204,153,0)" 429 166 "srgb(204,51,0)"
screen modification 281 166 "srgb(204,153,0)" 429 166 "srgb(204,51,0)"
screen reequipment 333 166 "srgb(204,153,0)" 429 166 "srgb(204,51,0)"
screen roster 385 166 "srgb(204,153,0)" 429 166 "srgb(204,51,0)"
screen weapon_detail 645 530 "srgb(51,102,170)" 300 220 "srgb(50,50,50)"
screen troop_detail 645 570 "srgb(51,102,170)" 720 570 "srgb(51,102,170)"
screen confirmation 540 410 "srgb(51,102,170)" 610 410 "srgb(51,102,170)" 380 350 "srgb(35,35,35)"
funds="556 572 106 32"

advance_to production 20
# The fighter's card, its detail with the production count, and the production button.
click 547 320
advance_to weapon_detail 10
mark
click 665 545
advance_to production 10
await_change $funds 10 production_bought
# The first cell's icon: a fighter's light fuselage, where a tank has its hull.
[ "$(pixel 229 452)" = "srgb(153,204,85)" ] || fail "the new fighter troop is not first in the corps' grid"

click 281 166
advance_to modification 10
mark
click 490 188  # the tank class: its three owned technologies fill the grid
await_change 228 244 212 32 10 modification_tanks
screen tech_dialog 500 175 "srgb(51,102,170)" 710 588 "srgb(51,102,170)"
click 547 320  # the first tank
advance_to tech_dialog 10
mark
click 243 260  # technology 1, the engine: into the first slot, one more move
await_change 540 298 30 22 10 tech_dialog_applied
mark
click 710 588
advance_to modification 10
await_change 472 292 312 268 10 modification_new_weapon
# The new weapon's card is lit for a moment, and the tab takes no click until it is drawn plain.
await_no_colour 400 292 400 268 FFCC00 10

click 333 166
advance_to reequipment 10
mark
click 283 451  # the first tank troop
await_change 472 292 312 268 10 reequipment_tank_troop
click 707 320  # the heavier tank, its detail, and the re-equipment button
advance_to weapon_detail 10
mark
click 665 545
advance_to reequipment 10
await_change $funds 10 reequipped

click 385 166
advance_to roster 10
click 239 451  # the fighter bought above, its detail, and its removal
advance_to troop_detail 10
click 665 583
advance_to confirmation 10
mark
click 559 421
advance_to roster 10
await_change $funds 10 roster_removed
[ "$(pixel 229 452)" = "srgb(102,153,0)" ] || fail "the removed fighter is still first in the corps' grid"

click 429 166  # the end of the strengthening, confirmed
advance_to confirmation 10
click 559 421
advance_to_still section_menu 20
click 656 252

screen organisation 511 303 "srgb(51,102,170)" 783 533 "srgb(51,102,170)"
screen picker 700 390 "srgb(60,60,60)" 511 303 "srgb(51,102,170)"
advance_to organisation 20
mark
click 491 361  # the left corps' troop moved to the right corps
await_change 578 328 236 40 10 organisation_moved
click 684 195  # the right corps' picker
advance_to picker 10
mark
click 715 268  # its third commander
await_change 566 188 86 96 10 organisation_other_corps
mark
click 511 303  # the selected troops exchanged
await_change 208 288 250 30 10 organisation_exchanged
click 783 533
advance_to confirmation 10
click 559 421
advance_to_still section_menu 20
click 656 420

advance_to_still top_menu 20
click 337 190
screen selection 755 574 "srgb(51,102,170)" 400 163 "srgb(50,50,50)"
advance_to selection 20
# Once the scan has drawn the campaign map, its first mark: the mouse on it shows its stage.
screen selection_live 755 574 "srgb(51,102,170)" 400 163 "srgb(50,50,50)" 250 213 "srgb(204,0,0)"
advance_to selection_live 20
mark
end=$((SECONDS + $(limit 10))) wiggle=0 stage=$(area_of marked 310 496 300 90)
until shot && [ "$(area_of shot 310 496 300 90)" != "$stage" ]; do
  alive
  [ $SECONDS -ge $end ] && fail "the first mark's stage was not shown within $(limit 10) s"
  hover $((250 + wiggle)) $((213 + wiggle))
  wiggle=$((2 - wiggle))
  poll
done
settle $((310 + ox)) $((496 + oy)) 300 90
keep selection_hover
click 250 213

screen briefing 755 516 "srgb(51,102,170)" 450 170 "srgb(255,255,255)"
advance_to briefing 20
click 420 400  # a click while the comment is typed skips to its end
await_still 236 264 368 190 10
mark
click 703 411  # the second country's tab
await_change 660 440 100 30 10 briefing_second_country
click 755 516

screen appointment 755 574 "srgb(51,102,170)" 755 516 "srgb(70,70,70)" 220 170 "srgb(50,50,50)"
screen appointment_ready 755 516 "srgb(51,102,170)" 220 170 "srgb(50,50,50)"
advance_to appointment 20
click 342 244
click 342 268
advance_to appointment_ready 10
screen commander_detail 690 560 "srgb(51,102,170)" 200 150 "srgb(0,51,85)" 450 300 "srgb(0,51,85)"
click 541 240  # the selected commander's portrait
advance_to commander_detail 10
mark
hover 507 433  # the first troop's icon: its name and level
await_change 446 388 304 24 10 commander_detail_troop
click 704 572  # closed by its button
advance_to appointment_ready 10
click 755 516

# The three faces (336 x 252, centred): OK and Cancel, probed clear of their words, and the panel.
screen three_faces 543 465 "srgb(51,102,170)" 615 465 "srgb(51,102,170)" 360 330 "srgb(50,50,50)"
advance_to three_faces 10
click 568 480
# The operation's map in its frame, and the advisor's word to place the commanders.
screen map_message 648 440 "srgb(51,102,170)" 330 340 "srgb(30,30,30)"
advance_to map_message 30
click 648 440
# In the set-up turn the headquarters still without a commander are marked in cyan: the topmost
# mark's top corner is found in the map's part of the frame, and its hex clicked below it.
screen site 648 490 "srgb(51,102,170)" 648 534 "srgb(51,102,170)" 320 235 "srgb(102,102,0)"
site_row() { area_of shot 566 $((475 + 15 * $1)) 26 15; }
map_left=290 map_top=96 map_w=$((desktop_w - 330)) map_h=$((desktop_h - 170))
# The cyan pixels' box in an area of the shot, "W H X Y" (W 0: none).
cyan_box() { probe box shot "$3" "$4" "$1" "$2" 00FFFF && echo "$reply"; }
# The top corner of the topmost mark on the map's part of the desktop below the frame's row
# TOP; nothing when none shows (the marks blink).
unmanned_hq() {
  local top="$1"
  local -a all row
  all=($(cyan_box $map_w $((map_h - top + map_top)) $map_left $top))
  [ "${#all[@]}" -eq 4 ] && [ "${all[0]}" -gt 0 ] || return 0
  row=($(cyan_box $map_w 2 $map_left $((top + all[3]))))
  [ "${#row[@]}" -eq 4 ] && echo "$((map_left + row[2] + row[0] / 2)) $((top + all[3]))"
}
# The marks are looked for below the last one taken: the map redraws a placed commander's HQ
# without its mark a moment after the site screen has closed, and the next topmost mark lies
# below it.
top=$map_top
for n in 1 2; do
  end=$((SECONDS + $(limit 10))) corner=""
  until shot && ! shows talk && ! shows site && corner=$(unmanned_hq $top) && [ -n "$corner" ]; do
    alive
    [ $SECONDS -ge $end ] && fail "no headquarters marked for commander $n within $(limit 10) s"
    poll
  done
  keep unmanned_hq
  set -- $corner
  from=$top
  top=$(($2 + 50))
  raw_click "$1" $(($2 + 29))  # the headquarters
  # On a busy machine the click can come before the map takes clicks again after the last site
  # screen or talk: with no site screen after a while, the mark is found and clicked again.
  end=$((SECONDS + $(limit 10))) again=$((SECONDS + $(limit 3)))
  until shot && shows site; do
    alive
    [ $SECONDS -ge $end ] && fail "the site screen did not show within $(limit 10) s"
    if shows talk; then
      answer_talk
    elif [ $SECONDS -ge $again ]; then
      if corner=$(unmanned_hq $from) && [ -n "$corner" ]; then
        set -- $corner
        echo "the headquarters at $1,$(($2 + 29)) clicked again"
        raw_click "$1" $(($2 + 29))
      fi
      again=$((SECONDS + $(limit 3)))
    fi
    poll
  done
  keep site
  mark
  click $((392 + 92 * (n - 1))) 342  # the first commander still to place: the corps' troops by kind
  await_change 446 456 186 96 10 site_commander
  [ "$(site_row 2)" != "$(site_row 4)" ] || fail "the site screen counts as many ground troops as submarines"
  click 672 490  # placed
  end=$((SECONDS + $(limit 10)))
  while shot && shows site; do
    alive
    [ $SECONDS -ge $end ] && fail "the site screen did not close within $(limit 10) s"
    poll
  done
done
# The last commander placed ends the set-up turn: the operation begins with the advisor's talk.
advance_to talk 20
finish
echo "every headquarters screen answered its clicks in the real window"
