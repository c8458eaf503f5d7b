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
step="operation"
save="$work/GData/AUTOSAVE.VKG"
[ -f "$save" ] || fail "the game wrote no automatic save at the turn's start"
points_now "<$save" T A C
echo "country 1 sees $TROOPS troops; the attack (from, to, target): $ATTACK; the capture's way: ${CAPTURE:-none}"
# A small area round a point of the last screenshot, to compare with later ones.
area() { convert "$work/shot.png" -crop "24x24+$(($1 - 12))+$(($2 - 12))" +repage -depth 8 rgb:- 2>/dev/null | md5sum; }

# --- An attack on a computer troop: selected, moved if need be, the target's marks, the weapon
# dialog, the weapon, the map chosen, the battle on the map. ------------------------------
step="attack"
[ -n "$ATTACK" ] || fail "no troop of country 1 can reach a computer troop this turn"
read -r a_x a_y a_tx a_ty t_x t_y <<<"$ATTACK"
read -r fx fy <<<"$ATTACK_FROM"
read -r tox toy <<<"$ATTACK_TO"
read -r ex ey <<<"$ATTACK_TARGET"
park
snap
target_before=$(area $ex $ey)
to_before=$(area $tox $toy)
click $fx $fy
sleep 0.6
park
if [ "$a_tx,$a_ty" != "$a_x,$a_y" ]; then
  # Selected: the hex it moves to carries its reach mark.
  await 20 '[ "$(area $tox $toy)" != "$to_before" ]' || fail "the attacker at $a_x,$a_y was not selected"
  keep 21-attacker-selected
  marked=$(area $tox $toy)
  click $tox $toy
  await 20 '[ "$(area $tox $toy)" != "$marked" ]' || fail "the attacker did not move to $a_tx,$a_ty"
  sleep 0.8
  park
fi
await 20 '[ "$(area $ex $ey)" != "$target_before" ]' || fail "the target at $t_x,$t_y carries no forecast mark"
sleep 0.3
snap
keep 22-target-marked
marked_target=$(area $ex $ey)
cp "$work/shot.png" "$work/marked.png"
click $ex $ey
await 20 modal || fail "no weapon dialog"
sleep 0.5
snap
keep 23-weapon-dialog
# The dialog (576 x 430 with its border) centred on the desktop: its weapon rows from (20, 336)
# 24 apart, its VIEW, MAP and QUICK buttons at (332, 384), (412, 384), (492, 384).
dx=$(((W - 576) / 2)) dy=$(((H - 430) / 2))
row_selected="srgb(51,102,170)"
[ "$(at $((dx + 414)) $((dy + 394)))" = "srgb(90,90,90)" ] || fail "the weapon dialog shows no MAP button"
[ "$(at $((dx + 150)) $((dy + 370)))" != "$row_selected" ] || fail "the second weapon was marked before it was picked"
# The second weapon picked, then the first again (the best against a tank): the row marked.
click $((dx + 150)) $((dy + 370))
await 20 '[ "$(at $((dx + 150)) $((dy + 370)))" = "$row_selected" ]' || fail "the second weapon was not picked"
keep 24-second-weapon
click $((dx + 150)) $((dy + 346))
await 20 '[ "$(at $((dx + 150)) $((dy + 346)))" = "$row_selected" ] && [ "$(at $((dx + 150)) $((dy + 370)))" != "$row_selected" ]' ||
  fail "the first weapon was not picked again"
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
click $((dx + 444)) $((dy + 394))
# The frames of the battle come 20 ms apart, faster than one screenshot is taken: six takers
# side by side, each naming its shots by the time they were taken, and looked at after. They
# take shots until the battle is over (the result box, or a box after it, seen here), 30 s at
# most: on a loaded machine the battle begins seconds after the click.
takers=""
for k in 1 2 3 4 5 6; do
  (
    end=$((SECONDS + 30))
    while [ $SECONDS -le $end ] && [ ! -e "$work/battle_over" ]; do
      import -window root "$frames/$(date +%s%N).png" 2>/dev/null
    done
  ) &
  takers="$takers $!"
  sleep 0.03
done
# A notice of the battle (a critical hit) comes before the frames: it is answered meanwhile.
until=$((SECONDS + 30))
while [ $SECONDS -le $until ]; do
  snap
  if result_box; then
    cp "$work/shot.png" "$frames/$(date +%s%N).png"  # seen here: the frames hold it too
    break
  fi
  level_up || message_box && break
  if notice; then
    keep 26-battle-notice
    click $((cx + 100)) $((cy + 45))
  fi
  sleep 0.3
done
touch "$work/battle_over"
for k in $takers; do wait $k; done
n=$(ls "$frames" | wc -l)
first=$(ls "$frames" | sort | head -1)
cp "$frames/$first" "$frames/000.png"
# Round the target: the dialog over it first, then the map; the battle's frames are the
# different pictures of the hex from the dialog's close until the result box or the notice.
crop() { convert "$1" -crop "64x64+$((ex - 32))+$((ey - 32))" +repage -depth 8 rgb:- 2>/dev/null | md5sum; }
dialog_crop=$(crop "$frames/000.png")
declare -A seen_crops=()
battle_frames=0 results=0
for f in $(ls "$frames"/1*.png | sort); do
  cp "$f" "$work/shot.png"
  if result_box; then
    [ $results -eq 0 ] && keep 28-battle-result
    results=1
  fi
  notice && continue
  result_box && break
  c=$(crop "$f")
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
  [ $results -eq 1 ] || fail "no battle was shown on the map round the target"
  echo "the battle's frames came too fast for the screenshots here; its result box followed MAP"
fi
# The boxes that follow a battle or a move, answered as a player reads them, until the frame is
# idle in country 1's hands for a second: notices, level-ups, face messages, talks (each kept
# as $1-...); the result box and the occupation announcement close by themselves.
answer_all() {
  local name="$1" until=$((SECONDS + $2)) k=0
  while [ $SECONDS -le $until ]; do
    kill -0 $pid 2>/dev/null || fail "the program ended"
    snap
    if notice; then
      keep "$name-notice$k"; click $((cx + 100)) $((cy + 45))
    elif level_up; then
      keep "$name-level$k"; click $((cx + 193)) $((cy + 115))
    elif message_box; then
      keep "$name-box$k"; click $ok_x $ok_y
    elif talk; then
      keep "$name-talk$k"; click $next_x $next_y
    elif idle && ! computer_turn; then
      sleep 1
      snap
      idle && ! computer_turn && return 0
      continue
    else
      sleep 0.2
      continue
    fi
    k=$((k + 1))
    sleep 0.4
  done
  fail "$name: the boxes did not end"
}
answer_all 29-after-battle 30
[ $results -eq 1 ] || fail "no result box after the battle"
park
snap
keep 30-after-battle

# --- A capture: the troop that can capture led to the nearest neutral city, a move a turn, and
# its taking announced. -------------------------------------------------------------------
captured=0
# One turn's move of the capturer, from the automatic save of the turn's start: answers 1 when
# no capturer or city is left.
capture_turn() {
  step="capture-$turn"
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
  click $sx $sy
  await 20 '[ "$(area $gx $gy)" != "$before" ]' || fail "the capturer at $from_x,$from_y was not selected"
  sleep 0.3
  park
  snap
  keep "t$turn-capturer-selected"
  local marked
  marked=$(area $gx $gy)
  click $gx $gy
  await 20 '[ "$(area $gx $gy)" != "$marked" ]' || fail "the capturer did not reach $to_x,$to_y"
  sleep 1
  park
  snap
  keep "t$turn-capturer-moved"
  if [ "$reached" = 1 ]; then
    # Confirmed on the city: it is taken, and the taking announced.
    click $gx $gy
    await 20 modal || fail "no occupation announcement at $to_x,$to_y"
    sleep 0.5
    snap
    keep 31-occupation
    captured=1
    answer_all 32-after-capture 60
    park
    snap
    keep 33-city-taken
    return 1
  fi
  click $gx $gy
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
  step="end-turn-$turn"
  end_turn "t$turn"
  # The last face message box before the title tells the end.
  if ! pass_turn "t$turn-computer-turn" title_picture; then
    [ $box_answered -eq 1 ] || fail "the title came back without the operation's end told"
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
[ $ended -eq 1 ] || fail "the operation did not end"
[ -n "${TZ2_SHOT_DIR:-}" ] && cp "$work/last-box.png" "$TZ2_SHOT_DIR/39-end-of-the-operation.png"
echo "the exercise ended in turn $turn, the title shown after $((SECONDS - start)) s"
# The title's menu opens at a click, as a player goes on from there.
await 20 'title_menu || { click $cx 200; sleep 0.5; false; }' || fail "the title's menu did not open"
keep 41-title-menu
[ $captured -eq 1 ] || echo "no city was taken: the capturer was lost before it reached one"
