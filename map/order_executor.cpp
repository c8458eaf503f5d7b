// The order executor: every click of the player and every order of the computer player goes
// through ExecuteOrder, which selects a troop, takes a target, starts a move or carries out the
// attack, boarding, capture or confirmation the target stands for.
#include <cstdio>

#include "core/window_registry.h"
#include "info/event_notice.h"
#include "map/hex_marks.h"
#include "map/map_menus.h"
#include "map/move_animation.h"
#include "map/order_completion.h"
#include "map/order_context.h"
#include "map/order_internal.h"
#include "map/order_marks.h"
#include "map/order_selection.h"
#include "media/sound_effects.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "rules/attack.h"
#include "rules/combat_resolution.h"
#include "rules/hex_info.h"
#include "rules/hex_neighbour.h"
#include "rules/loading.h"
#include "rules/movement.h"
#include "rules/capture.h"
#include "rules/sight.h"
#include "rules/special_skills.h"
#include "rules/transport.h"
#include "rules/troop_queries.h"
#include "ui/confirmation_box.h"

namespace {

constexpr int kSoundTarget = 1;
constexpr int kSoundCancel = 9;
constexpr int kSoundMove = 36;
// GetSelectedSkill answers this while no special ability is being set up.
constexpr int kNoSkill = 255;

OrderContext& Ctx() { return *GetOrderContext(); }
uint16_t Selected() { return static_cast<uint16_t>(Ctx().troop); }
bool IsAt(const OrderPlace& p, uint16_t place) { return p.Packed() == place; }
// A troop whose current place equals its start place counts as not moved, however it came to be
// there.
bool Moved() { return !(Ctx().currentPlace == Ctx().startPlace); }

// The program's route request and grid are the ones every order works on.
void UseProgramRoute() { SetCurrentRouteRequest(GetRouteRequest()); }

int ShowMarks() { return order::ComputerPlays() ? 0 : 1; }

// The targets are computed from the current place, not the start place, because the troop may
// already have moved when they are needed again.
void MarkTargetsAgain() {
  ClearHexMarks(1);
  ComputeTargetMarks(Selected(), Ctx().currentPlace.x, Ctx().currentPlace.y, ShowMarks());
}

int Ask(const char* line0, const char* line1, const char* line2) {
  return AskConfirmation(PeekFrameWindow(), line0, line1, line2);
}

int AskMultiAttack() {
  char line0[32];
  std::snprintf(line0, sizeof line0, "この%d部隊にたいしてマルチ", CountMultiAttackTargets());
  return Ask(line0, "アタックをかけます。よろし", "いですか？");
}

// The multi-attack is given up: no target, the marks of the troop from where it stands.
void DropMultiAttack() {
  // ForecastAttack takes the pending slot and the first target from these lists, so they are
  // emptied before the marks are computed again.
  EmptyMultiAttack();
  MarkTargetsAgain();
}

void SetMultiMark(uint16_t place, bool on) {
  MapHex hex;
  if (!hex.AttachPos(place)) return;
  if (on)
    hex.SetMultiTargetMark();
  else
    hex.ClearMultiTargetMark();
}

// After an executed attack: the map and the HQ window see its result, and the order completes.
void FinishAttack() {
  // Sight is updated before the redraw so that the view is drawn with what is visible after the
  // attack.
  ClearHexMarks(0);
  UpdateSightMap();
  order::RedrawView(0);
  order::UpdateHqMap();
  CompleteOrder();
}

// The attack goes out from targetPlace, the hex the troop moved to or started on; attackPlace is
// the hex being attacked. False means that nothing was fired: a multi-attack is still being put
// together or was declined, or the weapon choice was cancelled.
bool ExecuteAttackOrder(uint16_t place, uint16_t troop) {
  OrderContext& c = Ctx();
  c.targetTroop = troop;
  c.attackPlace = PlaceOf(place);
  const uint16_t attacker = Selected();
  Troop a;
  const bool multi = a.Attach(attacker) && a.GetMultiAttack() != 0;
  int done = 0;
  if (multi) {
    // The click may only have changed the list of targets. The state stays ORDER_TARGETED, so the
    // next click comes back here.
    if (ConfirmMultiAttack(attacker, troop, place) == 0) return false;
    MultiAttackState* m = GetMultiAttackState();
    done = ExecuteAttack(c.targetPlace.Packed(), attacker, m->hexes, m->troops, ORDER_MULTI_ATTACK);
  } else {
    PlaySoundEffect(kSoundTarget);
    const uint16_t hexes[1] = {c.attackPlace.Packed()};
    const uint16_t troops[1] = {static_cast<uint16_t>(c.targetTroop)};
    done = ExecuteAttack(c.targetPlace.Packed(), attacker, hexes, troops, ORDER_ATTACK);
  }
  if (done) {
    FinishAttack();
    return true;
  }
  // The weapon choice was cancelled: the troop stays where it stands with its targets.
  const bool choosing = GetMultiAttackState()->selecting != 0;
  // ORDER_MULTI_ATTACK would be kept by ExecuteTargetOrder, whereas ORDER_MOVE makes the next
  // click of a human player be classified afresh.
  c.orderCode = ORDER_MOVE;
  c.orderState = ORDER_TARGETED;
  if (choosing) DropMultiAttack();
  if (!Moved()) CancelTroopOrder();
  return false;
}

// Uses nothing of the click: targetTroop and attackPlace must already name the ambusher and its
// hex. The selected troop is the attacker, and the order always completes.
bool ExecuteAmbushFire() {
  OrderContext& c = Ctx();
  const uint16_t ambusher = static_cast<uint16_t>(c.targetTroop);
  const win::Hwnd view = GetMapViewWindow();
  if (!order::IsHumanCountry(CountryOfTroop(ambusher))) {
    ShowSmallEventNotice(view, Selected(), NOTICE_AMBUSHED);
    MapHex hex;
    const int current = order::CurrentCountry();
    // Country n owns sight bit n - 1, so country 3 adds 1 << 2 = 4. The bit is added before the
    // redraw so that the current country sees who fired.
    if (hex.AttachPos(c.attackPlace.Packed()) && current >= 1 && current <= 5)
      hex.AddSightBits(1 << (current - 1));
    order::RedrawView(0);
  } else {
    ShowSmallEventNotice(view, ambusher, NOTICE_SURPRISE_ATTACK);
  }
  const uint16_t hexes[1] = {c.attackPlace.Packed()};
  const uint16_t troops[1] = {ambusher};
  ExecuteAttack(c.targetPlace.Packed(), Selected(), hexes, troops, ORDER_FIRE);
  FinishAttack();
  return true;
}

bool ExecuteBoarding(uint16_t place) {
  OrderContext& c = Ctx();
  // For the computer player the move must have ended on the carrier's hex. Otherwise nothing is
  // loaded, yet the order is reported as handled.
  if (order::ComputerPlays() && !(IsAt(c.currentPlace, place) && IsAt(c.targetPlace, place)))
    return true;
  c.attackPlace = PlaceOf(place);
  const uint16_t troop = Selected();
  // A troop that was carried and has moved must leave its old carrier before it is loaded into the
  // new one.
  if (IsTroopAboard(troop) && !(c.targetPlace == c.startPlace)) UnloadFromCarrier(troop);
  LoadUnitIntoCarrier(troop, static_cast<uint16_t>(c.targetTroop));
  HexInfo carrier;
  GetCurrentHexInfo(0, &carrier);
  PutTroopOnHexAndRedraw(c.targetPlace.Packed(), carrier, 1);
  CompleteOrder();
  return true;
}

}  // namespace

// Each check comes before the first change to the order context, so a refused selection leaves the
// context as it was. A carried troop is accepted only where it can be unloaded.
int SelectTroopForOrder(uint16_t place, uint16_t troop) {
  UseProgramRoute();
  OrderContext& c = Ctx();
  if (c.orderState != ORDER_IDLE) return 0;
  Troop t;
  if (troop == 0xFFFF || !t.Attach(troop) || t.GetWeaponId() == TROOP_NONE) return 0;
  if (t.GetCountry() != order::CurrentCountry() || (t.GetStatus() & TROOP_DONE)) return 0;
  const bool carried = (t.GetStatus() & TROOP_ABOARD) != 0;
  if (carried && !CanUnloadAt(place, troop, 1)) return 0;
  MapHex hex;
  if (!hex.AttachPos(place)) return 0;
  EmptyMultiAttack();
  c.troop = troop;
  c.troopCountry = static_cast<uint8_t>(t.GetCountry());
  c.startPlace = c.currentPlace = PlaceOf(place);
  // A troop attacks from where it stands until it moves.
  c.targetPlace = c.startPlace;
  c.orderState = ORDER_SELECTED;
  HexInfo saved;
  GetStartHexInfo(1, &saved);
  GetCurrentHexInfo(1, &saved);
  if (carried) {
    // The troop is taken out of its carrier's picture while it is ordered.
    hex.SetTroop(troop);
    hex.SetTroopWeapon(t.GetWeaponId());
    if (order::MayShowHex(hex)) order::RedrawHex(place, 0);
  }
  ComputeMoveRange(troop, place & 0xFF, place >> 8, order::ComputerPlays() ? 1 : 0);
  order::RedrawView(1);
  // ClassifyTarget judges by the marks on the hex, so it has to follow ComputeMoveRange. It gives
  // the order a first code for the troop's own hex.
  ClassifyTarget(place);
  // CancelOrder refuses to cancel an order while this flag is 0.
  SetOrderPending(1);
  return 1;
}

// The stages are tried in turn, and one click can pass through two of them: TryStartMove answers
// false for an attack but leaves ORDER_TARGETED behind, so ExecuteTargetOrder carries it out at
// once. While the troop is moving, clicks are swallowed and only a cancel has an effect.
int ExecuteOrder(uint16_t place, uint16_t troop) {
  UseProgramRoute();
  if (TrySpecialAbility(place, troop)) return 1;
  if (TryStartMove(place, troop)) return 1;
  OrderContext& c = Ctx();
  if (c.orderState == ORDER_MOVING) {
    if (c.orderCode == ORDER_CANCEL) CancelTroopOrder();
    return 1;
  }
  return ExecuteTargetOrder(place, troop) ? 1 : 0;
}

bool TryStartMove(uint16_t place, uint16_t troop) {
  UseProgramRoute();
  OrderContext& c = Ctx();
  if (c.orderState != ORDER_SELECTED) return false;
  // The computer player sets orderCode itself beforehand; a human's click gets its code from the
  // marks.
  if (!order::ComputerPlays() && !ClassifyTarget(place)) return false;
  c.orderState = ORDER_TARGETED;
  switch (c.orderCode) {
    case ORDER_ATTACK:
      return false;  // carried out by the target stage
    case ORDER_CANCEL:
      c.orderState = ORDER_SELECTED;
      CancelTroopOrder();
      return true;
    case ORDER_BOARD:
      // ExecuteBoarding reads the carrier from here once the move is over, as the later click need
      // not name it.
      c.targetTroop = troop;
      [[fallthrough]];
    default:
      PlaySoundEffect(kSoundMove);
      c.targetPlace = PlaceOf(place);
      // With the start place as target there is nothing to animate, and the state stays
      // ORDER_TARGETED. If the animation does not start, the move is finished at once.
      if (!(c.targetPlace == c.startPlace)) {
        c.orderState = ORDER_MOVING;
        if (!StartMoveAnimation()) FinishMove();
      }
      return true;
  }
}

bool ExecuteTargetOrder(uint16_t place, uint16_t troop) {
  UseProgramRoute();
  OrderContext& c = Ctx();
  if (c.orderState != ORDER_TARGETED) return false;
  const int stored = c.orderCode;
  // These codes were settled before the click and must not be overwritten by classifying the hex
  // again. Other codes of a human player are replaced by what the click stands for now.
  const bool keeps_code = stored == ORDER_MULTI_ATTACK || stored == ORDER_FIRE ||
                          stored == ORDER_AMBUSHED || stored == ORDER_BOARD ||
                          order::ComputerPlays();
  if (!keeps_code) {
    if (!ClassifyTarget(place)) return false;
    const int code = c.orderCode;
    // Apart from attacks and cancelling, an order is confirmed only by a click on the target
    // place. After a move to 0x070A (x 10, y 7), a click on 0x080A is refused and the order keeps
    // waiting.
    if (code != ORDER_ATTACK && code != ORDER_FIRE && code != ORDER_CANCEL &&
        !IsAt(c.targetPlace, place))
      return false;
  }
  switch (c.orderCode) {
    case ORDER_MOVE:
      if (!IsAt(c.currentPlace, place) || !IsAt(c.targetPlace, place)) return false;
      // A human cannot end a troop's order by clicking it where it started; the computer player
      // can, to let a troop stay.
      if (!order::ComputerPlays() && !Moved()) return false;
      CompleteOrder();
      return true;
    case ORDER_BOARD:
      return ExecuteBoarding(place);
    case ORDER_ATTACK:
    case ORDER_MULTI_ATTACK:
      return ExecuteAttackOrder(place, troop);
    case ORDER_FIRE:
      return ExecuteAmbushFire();
    case ORDER_CAPTURE:
      CaptureBuilding(Selected(), c.targetPlace.Packed());
      CompleteOrder();
      return true;
    case ORDER_CANCEL:
      c.orderState = ORDER_TARGETED;
      CancelTroopOrder();
      return true;
    case ORDER_AMBUSHED:
      // An ambush can stop the troop short of its target, so the order completes for the hex it
      // actually reached.
      c.targetPlace = c.currentPlace;
      CompleteOrder();
      return true;
    default:
      CompleteOrder();
      return true;
  }
}

// Answers 1 only when the attack is to be carried out now; 0 means that the click changed the
// list, was ignored, or the player declined.
int ConfirmMultiAttack(uint16_t attacker, uint16_t target, uint16_t target_place) {
  MultiAttackState* m = GetMultiAttackState();
  // CancelOrder passes the attacker itself after the player has already agreed, so the question is
  // not asked a second time.
  if (target == attacker) return m->selecting ? 1 : 0;
  if (target != 0xFFFF && CountryOfTroop(target) == order::CurrentCountry()) return 0;
  if (target != 0xFFFF) PlaySoundEffect(kSoundTarget);
  // A click on a chosen target takes it back. Entry 1 moves down so that entry 0 is filled first:
  // from {12, 30}, removing 12 leaves {30, empty}.
  for (int i = 0; i < 2; ++i) {
    if (target == 0xFFFF || m->troops[i] != target) continue;
    SetMultiMark(m->hexes[i], false);
    if (i == 0) {
      m->troops[0] = m->troops[1];
      m->hexes[0] = m->hexes[1];
    }
    m->troops[1] = 0xFFFF;
    m->hexes[1] = 0xFFFF;
    if (m->troops[0] == 0xFFFF) {
      m->pendingSlot = 0xFF;
      MarkTargetsAgain();
      m->selecting = 0;
    }
    return 0;
  }
  // When both entries hold other troops, entry stays -1: the new target is not added and the
  // question is asked for the two already chosen.
  int entry = -1;
  for (int i = 0; i < 2 && entry < 0; ++i) {
    if (m->troops[i] == 0xFFFF) entry = i;
  }
  if (entry >= 0) {
    m->troops[entry] = target;
    m->hexes[entry] = target_place;
    SetMultiMark(target_place, true);
    m->selecting = 1;
  }
  // The first target decides the weapon for the whole multi-attack. The marks are then computed
  // with that slot pending, and the target's own mark is set again afterwards.
  if (entry >= 0 && CountMultiAttackTargets() == 1) {
    const OrderPlace at = Ctx().currentPlace;
    m->pendingSlot =
        ChooseBestWeapon(attacker, at.Packed(), target, target_place, GetOrderedTroop());
    MarkTargetsAgain();
    SetMultiMark(m->hexes[0], true);
  }
  if (entry == 0) {
    // With more than one enemy around the player may choose a second target.
    int marked = 0;
    const OrderPlace at = Ctx().currentPlace;
    for (int d = 0; d < 6; ++d) {
      int nx = 0, ny = 0;
      HexNeighbour(at.x, at.y, d, &nx, &ny);
      MapHex hex;
      if (IsGridCell(nx, ny) && hex.AttachPos(order::Pack(nx, ny)) && hex.HasAttackMark()) ++marked;
    }
    // The count includes the target just chosen, so 1 means that there is no second one to wait
    // for and the question follows at once.
    if (marked > 1) return 0;
  }
  order::RedrawView(0);
  if (AskMultiAttack()) return 1;
  DropMultiAttack();
  return 0;
}

// Cancels the innermost thing under way: first a special ability being set up, then a multi-attack
// being chosen, then the order itself.
int CancelOrder() {
  UseProgramRoute();
  if (GetSelectedSkill() != kNoSkill) {
    if (!Ask("特殊能力設定を中止します。", "よろしいですか？", " ")) return 0;
    MarkSkillTargets(0);
    SetSelectedSkill(kNoSkill);
    SetWeaponExchangeTroop(0xFFFF);
    SetSkillCorps(255);
    return 1;
  }
  OrderContext& c = Ctx();
  if (c.orderState == ORDER_COMBAT || IsOrderPending() == 0) return 0;
  if (GetMultiAttackState()->selecting) {
    if (AskMultiAttack()) {
      c.orderCode = ORDER_MULTI_ATTACK;
      // The troop's own place and number make ConfirmMultiAttack answer 1 for the targets already
      // listed.
      return ExecuteOrder(c.currentPlace.Packed(), Selected());
    }
    DropMultiAttack();
    c.orderCode = ORDER_ATTACK;
    return 0;
  }
  if (c.orderState == ORDER_IDLE) return 0;
  PlaySoundEffect(kSoundCancel);
  c.orderCode = ORDER_CANCEL;
  // Place and troop are placeholders: with ORDER_CANCEL, ClassifyTarget returns before it looks at
  // the hex.
  return ExecuteOrder(0, 0xFFFF);
}

int ShowSelectedRange() {
  UseProgramRoute();
  if (!HasSelectedTroop()) return 0;
  Troop t;
  // Targets listed for another troop must not influence the forecasts of one without a
  // multi-attack.
  if (!t.Attach(Selected()) || t.GetMultiAttack() == 0) EmptyMultiAttack();
  const OrderPlace at = Ctx().currentPlace;
  if (Ctx().orderState == ORDER_SELECTED) {
    ClearHexMarks(0);
    ComputeMoveRange(Selected(), at.x, at.y, order::ComputerPlays() ? 1 : 0);
  } else {
    MarkTargetsAgain();
  }
  return 1;
}

int ShowEnemyRange(uint16_t place) {
  UseProgramRoute();
  HexInfo info;
  GetHexInfo(place & 0xFF, place >> 8, &info);
  if (info.x == 255 || info.troop == 0xFFFF) return 0;
  Troop t;
  if (!t.Attach(info.troop) || t.GetWeaponId() == TROOP_NONE) return 0;
  if (t.GetCountry() == order::CurrentCountry()) return 0;
  if (!(info.sight_bits & 0x01) || (info.sight_bits & (SIGHT_STEALTH | SIGHT_SUBMERGED))) return 0;
  // The flag goes up before the range is computed because MarkAttackTargets reads it to leave out
  // the boarding marks.
  SetEnemyRangeShown(1);
  // As the state is no longer ORDER_IDLE, SelectTroopForOrder refuses troops until EndEnemyRange.
  Ctx().orderState = ORDER_ENEMY_RANGE;
  ComputeMoveRange(info.troop, info.x, info.y, order::ComputerPlays() ? 1 : 0);
  order::RedrawView(1);
  return 1;
}

void EndEnemyRange() {
  SetEnemyRangeShown(0);
  Ctx().orderState = ORDER_IDLE;
  // The old range is wiped before the deployable hexes are marked, or the clearing would take
  // those marks too.
  ClearHexMarks(0);
  MarkDeployableHexes();
  order::RedrawView(0);
}
