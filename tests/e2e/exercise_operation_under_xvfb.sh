# Sourced by exercise_turn_under_xvfb.sh (its argument `operation`) in country 1's third turn:
# the exercise played on to its end against the computer in the real window.
#   - The computer's troops move: where they stand is read from the automatic save the game
#     writes at each of country 1's turns (GData\AUTOSAVE.VKG in the run's folder) by
#     exercise_points, which also finds, by the game's own range and target rules, the attack
#     to make and the capturer's way.
#   - An attack: the attacker selected (its reach marked) and moved, the target's forecast mark,
#     the weapon dialog (both formations, the forecast), a weapon picked by its row, MAP, the
#     battle's frames on the map round the target (screenshots taken side by side, as the
#     frames come 20 ms apart), the result box, and the notices, level-up and talks after it.
#   - The troop that can capture led a move a turn towards the nearest neutral city (a city or
#     HQ of the other side it reaches is taken instead), and the occupation announcement when
#     it takes one; while the capturer lives.
#   - The turns ended from the command menu until the game ends the operation: the box that
#     tells it, the title, and the title's menu at a click.
where="operation"
save="$work/GData/AUTOSAVE.VKG"
[ -f "$save" ] || fail_at "the game wrote no automatic save at the turn's start"
points_now "<$save" T A C
echo "country 1 sees $TROOPS troops; the attack (from, to, target): $ATTACK; the capture's way: ${CAPTURE:-none}"
# A small area round a point of the last screenshot, to compare with later ones.
area() { raw_area_of shot $(($1 - 12)) $(($2 - 12)) 24 24; }

# --- An attack on a computer troop: selected, moved if need be, the target's marks, the weapon
# dialog, the weapon, the map chosen, the battle on the map. ------------------------------
where="attack"
[ -n "$ATTACK" ] || fail_at "no troop of country 1 can reach a computer troop this turn"
read -r a_x a_y a_tx a_ty t_x t_y <<<"$ATTACK"
read -r fx fy <<<"$ATTACK_FROM"
read -r tox toy <<<"$ATTACK_TO"
read -r ex ey <<<"$ATTACK_TARGET"
park
snap
target_before=$(area $ex $ey)
to_before=$(area $tox $toy)
raw_click $fx $fy
park
if [ "$a_tx,$a_ty" != "$a_x,$a_y" ]; then
  # Selected: the hex it moves to carries its reach mark.
  await 20 '[ "$(area $tox $toy)" != "$to_before" ]' || fail_at "the attacker at $a_x,$a_y was not selected"
  keep 21-attacker-selected
  marked=$(area $tox $toy)
  raw_click $tox $toy
  await 20 '[ "$(area $tox $toy)" != "$marked" ]' || fail_at "the attacker did not move to $a_tx,$a_ty"
  park
  await_settled $map_area 10
fi
await 20 '[ "$(area $ex $ey)" != "$target_before" ]' || fail_at "the target at $t_x,$t_y carries no forecast mark"
keep 22-target-marked
raw_click $ex $ey
# The dialog (576 x 430 with its border) centred on the desktop: its weapon rows from (20, 336)
# 24 apart, its VIEW, MAP and QUICK buttons at (332, 384), (412, 384), (492, 384).
dx=$(((W - 576) / 2)) dy=$(((H - 430) / 2))
row_selected="srgb(51,102,170)"
await 20 'modal && [ "$(at $((dx + 414)) $((dy + 394)))" = "srgb(90,90,90)" ]' ||
  fail_at "no weapon dialog with its MAP button"
await_still $((dx - ox)) $((dy - oy)) 576 430 10  # drawn to its end
keep 23-weapon-dialog
[ "$(at $((dx + 150)) $((dy + 370)))" != "$row_selected" ] || fail_at "the second weapon was marked before it was picked"
# The second weapon picked, then the first again (the best against a tank): the row marked.
raw_click $((dx + 150)) $((dy + 370))
await 20 '[ "$(at $((dx + 150)) $((dy + 370)))" = "$row_selected" ]' || fail_at "the second weapon was not picked"
keep 24-second-weapon
raw_click $((dx + 150)) $((dy + 346))
await 20 '[ "$(at $((dx + 150)) $((dy + 346)))" = "$row_selected" ] && [ "$(at $((dx + 150)) $((dy + 370)))" != "$row_selected" ]' ||
  fail_at "the first weapon was not picked again"
keep 25-first-weapon
# MAP: the battle played on the map round the target, then the result box. The attack centred
# the view on the attacker before the dialog opened: the target's place is read again.
history="$history ^$a_tx,$a_ty"
points_now $t_x,$t_y
read -r ex ey <<<"$(hex $t_x $t_y)"
# A notice of the battle (a critical hit): its OK.
# (Its OK is dark while pressed.)
notice() {
  modal && [ "$(at $cx $cy)" = "$box_text" ] && case "$(at $((cx + 88)) $((cy + 45)))" in
    "$button" | "srgb(0,51,85)") true ;;
    *) false ;;
  esac
}
# The result box: the two sides' plates across the desktop's middle, over the map (it closes by
# itself): the frame inactive while neither the dialog nor a box with a button is up.
result_box() {
  modal && [ "$(at $((dx + 414)) $((dy + 394)))" != "srgb(90,90,90)" ] && ! notice && ! message_box && ! level_up
}
frames="$work/frames"
mkdir -p "$frames"
# The frames of the battle come 20 ms apart, faster than a poll from here: a second probe
# watches the screen meanwhile, as fast as it can look, and keeps each look whose square round
# the target shows a picture not seen before, or whose pixels that tell the boxes apart changed.
# It watches until the battle is over (the result box, or a box after it, seen here), 30 s at
# most: on a loaded machine the battle begins seconds after the click.
"$xprobe_program" watch "$work/battle_over" $(limit 30) "$frames" $((ex - 32)) $((ey - 32)) 64 64 \
  $cx 3 $cx $cy $((dx + 414)) $((dy + 394)) $((cx + 88)) $((cy + 45)) $ok_x $ok_y $((cx + 170)) $((cy + 115)) \
  >"$work/watch.out" 2>&1 &
watcher=$!
# Its first look, the dialog over the target, is kept before MAP is pressed.
until=$((SECONDS + $(limit 10)))
until [ -e "$frames/000000.png" ]; do
  kill -0 $watcher 2>/dev/null || fail_at "the battle's watcher ended: $(cat "$work/watch.out")"
  [ $SECONDS -le $until ] || fail_at "the battle's watcher took no look"
  poll
done
raw_click $((dx + 444)) $((dy + 394))
# A notice of the battle (a critical hit) comes before the frames: it is answered meanwhile.
until=$((SECONDS + $(limit 30)))
while [ $SECONDS -le $until ]; do
  snap
  if result_box; then
    probe save shot "$frames/999999.png"  # seen here: the frames hold it too
    break
  fi
  level_up || message_box && break
  if notice; then
    keep 26-battle-notice
    raw_press $((cx + 100)) $((cy + 45)) $box_area
  else
    poll
  fi
done
touch "$work/battle_over"
wait $watcher || fail_at "the battle's watcher failed: $(cat "$work/watch.out")"
n=$(ls "$frames" | wc -l)
# Round the target: the dialog over it first, then the map; the battle's frames are the
# different pictures of the hex from the dialog's close until the result box or the notice.
crop() { raw_area_of shot $((ex - 32)) $((ey - 32)) 64 64; }
probe load shot "$frames/000000.png" || fail_at "the watcher kept no look"
dialog_crop=$(crop)
declare -A seen_crops=()
battle_frames=0 results=0
for f in $(ls "$frames"/*.png | sort); do
  probe load shot "$f"
  if result_box; then
    [ $results -eq 0 ] && keep 28-battle-result
    results=1
  fi
  notice && continue
  result_box && break
  c=$(crop)
  [ "$c" = "$dialog_crop" ] && continue
  if [ -z "${seen_crops[$c]:-}" ]; then
    seen_crops[$c]=1
    battle_frames=$((battle_frames + 1))
    [ $battle_frames -eq 2 ] && keep 26-battle-on-the-map
  fi
done
echo "battle at $ex,$ey: $battle_frames different pictures of the target hex in $n screenshots"
# On a loaded machine (the sanitizer build beside the whole test run) the battle's frames can
# pass between two screenshots: then the result box after MAP, which only the battle on the map
# leads to, is what the walk can see of it.
if [ $battle_frames -lt 2 ]; then
  [ $results -eq 1 ] || fail_at "no battle was shown on the map round the target"
  echo "the battle's frames came too fast for the screenshots here; its result box followed MAP"
fi
# The boxes that follow a battle or a move, answered as a player reads them, until the frame is
# idle in country 1's hands for a second: notices, level-ups, face messages, talks (each kept
# as $1-...); the result box and the occupation announcement close by themselves.
answer_all() {
  local name="$1" until=$((SECONDS + $(limit $2))) k=0
  while [ $SECONDS -le $until ]; do
    alive
    snap
    if notice; then
      keep "$name-notice$k"; raw_press $((cx + 100)) $((cy + 45)) $box_area
    elif level_up; then
      keep "$name-level$k"; answer_level_up
    elif message_box; then
      keep "$name-box$k"; answer_message_box
    elif talk; then
      keep "$name-talk$k"; answer_talk_next
    elif players_turn; then
      holds_for_a_while players_turn && return 0
      continue
    else
      poll
      continue
    fi
    k=$((k + 1))
  done
  fail_at "$name: the boxes did not end"
}
answer_all 29-after-battle 30
[ $results -eq 1 ] || fail_at "no result box after the battle"
park
await_settled $map_area 10
keep 30-after-battle

# --- A capture: the troop that can capture led to the nearest neutral city, a move a turn, and
# its taking announced. -------------------------------------------------------------------
captured=0
# One turn's move of the capturer, from the automatic save of the turn's start: answers 1 when
# no capturer or city is left.
capture_turn() {
  where="capture-$turn"
  points_now "<$save" C
  [ -n "$CAPTURE" ] || return 1
  local from_x from_y to_x to_y city_x city_y reached
  read -r from_x from_y to_x to_y city_x city_y reached <<<"$CAPTURE"
  [ "$from_x,$from_y" != "$to_x,$to_y" ] || return 0
  look_at $from_x,$from_y "<$save" C
  local sx sy gx gy before
  read -r sx sy <<<"$CAPTURE_FROM"
  read -r gx gy <<<"$CAPTURE_TO"
  snap
  before=$(area $gx $gy)
  raw_click $sx $sy
  await 20 '[ "$(area $gx $gy)" != "$before" ]' || fail_at "the capturer at $from_x,$from_y was not selected"
  park
  await_settled $map_area 10
  keep "t$turn-capturer-selected"
  local marked
  marked=$(area $gx $gy)
  raw_click $gx $gy
  await 20 '[ "$(area $gx $gy)" != "$marked" ]' || fail_at "the capturer did not reach $to_x,$to_y"
  park
  await_settled $map_area 10
  keep "t$turn-capturer-moved"
  if [ "$reached" = 1 ]; then
    # Confirmed on the city: it is taken, and the taking announced.
    raw_click $gx $gy
    await 20 modal || fail_at "no occupation announcement at $to_x,$to_y"
    keep 31-occupation
    captured=1
    answer_all 32-after-capture 60
    park
    await_settled $map_area 10
    keep 33-city-taken
    return 1
  fi
  raw_click $gx $gy
  answer_all "t$turn-capturer" 20
  return 0
}
turn=3 leading=1
capture_turn || leading=0

# --- The operation played on to its end: the turns ended from the command menu until the game
# ends it (the turn limit, or an HQ taken). ------------------------------------------------
# The title the defeat leads to: its picture (a blue board on black), then its menu once clicked.
title_picture() { [ "$(at 100 100)" = "srgb(0,0,0)" ] && [ "$(at 200 150)" = "srgb(0,0,170)" ]; }
title_menu() { title_picture && [ "$(at 430 350)" = "srgb(51,102,170)" ] && [ "$(at 430 410)" = "srgb(51,102,170)" ]; }
turn=3 ended=0 box_answered=0
while [ $turn -le 20 ] && [ $ended -eq 0 ]; do
  where="end-turn-$turn"
  end_turn "t$turn"
  # The last face message box before the title tells the end.
  if ! pass_turn "t$turn-computer-turn" title_picture; then
    [ $box_answered -eq 1 ] || fail_at "the title came back without the operation's end told"
    ended=1
    keep 40-title-after-the-exercise
  fi
  [ $ended -eq 1 ] && break
  history="$history ="
  points_now "<$save" N
  echo "turn $turn ended after $((SECONDS - start)) s; the game is in turn $TURN"
  turn=$TURN
  if [ $ended -eq 0 ] && [ $captured -eq 0 ] && [ $leading -eq 1 ]; then
    capture_turn || leading=0
  fi
done
[ $ended -eq 1 ] || fail_at "the operation did not end"
[ -n "${TZ2_SHOT_DIR:-}" ] && cp "$work/last-box.png" "$TZ2_SHOT_DIR/end-of-the-operation.png"
echo "the exercise ended in turn $turn, the title shown after $((SECONDS - start)) s"
# The title's menu opens at a click, as a player goes on from there.
await 20 'title_menu || { raw_press $cx 200 0 0 $W $H 2; false; }' || fail_at "the title's menu did not open"
keep 41-title-menu
[ $captured -eq 1 ] || echo "no city was taken: the capturer was lost before it reached one"
