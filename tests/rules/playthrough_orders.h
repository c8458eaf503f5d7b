// The orders a scripted side gives on the map, done the way the order executor completes them
// but through the rules alone: a waiting troop deployed next to its HQ, a move checked against
// the troop's movement range and route, and an attack through the weapon choice and ExecuteAttack.
// A scripted turn picks its orders greedily: capture what the victory condition asks for, fire
// at what is in range, else close in on the target.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ai/computer_player.h"
#include "core/options.h"
#include "map/battle_weapon_dialog.h"
#include "map/order_code.h"
#include "map/order_code_probe.h"
#include "map/order_selection.h"
#include "model/building.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/attack.h"
#include "rules/attack_choice.h"
#include "rules/capture.h"
#include "rules/combat.h"
#include "rules/combat_resolution.h"
#include "rules/fuel.h"
#include "rules/hex_distance.h"
#include "rules/hex_info.h"
#include "rules/movement.h"
#include "rules/sight.h"
#include "rules/loading.h"
#include "rules/victory.h"

namespace playthrough {

inline uint16_t Pos(int x, int y) { return static_cast<uint16_t>(x | (y << 8)); }
inline int X(uint16_t pos) { return pos & 0xFF; }
inline int Y(uint16_t pos) { return pos >> 8; }

inline Troop TroopRow(uint16_t troop) {
  Troop t;
  t.Attach(troop);
  return t;
}

inline bool OnMap(const Troop& t) {
  return t.GetWeaponId() != TROOP_NONE && !(t.GetStatus() & (TROOP_UNDEPLOYED | TROOP_ABOARD));
}

inline bool MapEnded() { return GetOrderCode() == ORDER_MAP_ENDED; }

// The operation is over: the map was ended by an elimination, or the turn's end found a winner,
// or fewer than two countries are left in play.
inline bool OperationOver() {
  if (MapEnded()) return true;
  Country c;
  int in_play = 0;
  for (int country = 1; country <= kCountryCount; ++country) {
    if (!c.Attach(country) || c.GetControl() < CONTROL_HUMAN) continue;
    if (c.GetState() == COUNTRY_WON) return true;
    in_play += c.GetState() == COUNTRY_IN_PLAY;
  }
  return in_play < 2;
}

inline void EmptyHex(uint16_t pos) {
  MapHex hex;
  if (!hex.AttachPos(pos)) return;
  hex.SetTroop(TROOP_NONE);
  hex.SetTroopWeapon(0xFFFF);
  hex.ClearTroopStatus();
  hex.SetTroopCountry(COUNTRY_NONE);
  hex.SetTroopStrength(0);
}

inline void PutTroopOnHex(uint16_t troop, uint16_t pos) {
  Troop t = TroopRow(troop);
  MapHex hex;
  if (!hex.AttachPos(pos)) return;
  t.SetPosition(pos);
  hex.SetTroop(troop);
  hex.SetTroopWeapon(t.GetWeaponId());
  hex.AddTroopStatus(t.GetStatus() & 0xFF);
  hex.SetTroopCountry(t.GetCountry());
  hex.SetTroopStrength(t.GetStrength());
}

// The HQs of the country whose commander slots hold the corps.
inline bool CommandsFrom(int country, int corps, uint16_t hq_pos) {
  MapHex hex;
  Building b;
  if (!hex.AttachPos(hq_pos) || hex.GetBuildingIndex() == 255 || !b.Attach(hex.GetBuildingIndex()))
    return false;
  if (b.GetKind() != BUILDING_HEADQUARTERS || b.GetOwner() != country) return false;
  for (int s = 0; s < 3; ++s) {
    if (b.GetCommanderSlot(s) == corps) return true;
  }
  return false;
}

// Deploys a waiting troop of the current country on a free hex at or next to an HQ of its corps:
// its deployment cost is paid (funds may run 10,000 into debt) and it has acted this turn.
inline bool Deploy(uint16_t troop, uint16_t pos) {
  Troop t = TroopRow(troop);
  if (t.GetWeaponId() == TROOP_NONE || !(t.GetStatus() & TROOP_UNDEPLOYED)) return false;
  HexInfo info;
  GetHexInfo(X(pos), Y(pos), &info);
  if (info.x == 255 || info.troop != TROOP_NONE) return false;
  Weapon w;
  if (!w.Attach(t.GetWeaponId()) || w.GetMoveCost(info.terrain_class) == 0) return false;
  bool near_hq = CommandsFrom(t.GetCountry(), t.GetCorps(), pos);
  HexInfo around[6];
  GetHexNeighbours(X(pos), Y(pos), around);
  for (const HexInfo& n : around)
    near_hq = near_hq || (n.x != 255 && CommandsFrom(t.GetCountry(), t.GetCorps(), Pos(n.x, n.y)));
  if (!near_hq) return false;
  Country country;
  country.Attach(t.GetCountry());
  if (country.GetFunds() + 10000 < static_cast<int32_t>(t.GetDeployCost())) return false;
  country.SetFunds(country.GetFunds() - t.GetDeployCost());
  t.RemoveStatus(TROOP_UNDEPLOYED);
  PutTroopOnHex(troop, pos);
  t.AddStatus(TROOP_DONE);
  UpdateSightMap();
  return true;
}

// Deploys the country's waiting troops around its HQs while hexes and funds allow.
inline int DeployAll(int country) {
  int deployed = 0;
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() != BUILDING_HEADQUARTERS || b.GetOwner() != country) continue;
    const uint16_t hq = b.GetPosition();
    HexInfo around[6];
    GetHexNeighbours(X(hq), Y(hq), around);
    for (int t = 0; t < kTroopCount; ++t) {
      Troop row = TroopRow(static_cast<uint16_t>(t));
      if (row.GetWeaponId() == TROOP_NONE || row.GetCountry() != country ||
          !(row.GetStatus() & TROOP_UNDEPLOYED))
        continue;
      for (const HexInfo& n : around) {
        if (n.x != 255 && Deploy(static_cast<uint16_t>(t), Pos(n.x, n.y))) {
          ++deployed;
          break;
        }
      }
    }
  }
  return deployed;
}

// The movement range of the troop from where it stands; the program's route request is used.
inline void RangeOf(uint16_t troop) {
  SetCurrentRouteRequest(nullptr);
  const uint16_t from = TroopRow(troop).GetPosition();
  ComputeMoveRange(troop, X(from), Y(from), 1);
}

inline bool Reachable(int x, int y) {
  const RouteCell& c = *RouteCellAt(GetRouteGrid(), x, y);
  return c.cost != ROUTE_COST_UNREACHED && (c.mark == ROUTE_MARK_REACH || c.mark == ROUTE_MARK_ZOC);
}

// Moves the troop to a free hex of its range (computed by RangeOf just before): the route is
// traced, the troop leaves its hex and enters the new one, pays the fuel of the movement spent and
// captures the building it stops on when it can. The troop has not acted yet: Finish does that.
inline bool MoveTroop(uint16_t troop, uint16_t to) {
  Troop t = TroopRow(troop);
  const uint16_t from = t.GetPosition();
  if (to == from || !Reachable(X(to), Y(to))) return false;
  MapHex target;
  if (!target.AttachPos(to) || target.GetTroop() != TROOP_NONE) return false;
  static RouteStep steps[MAX_ROUTE_STEPS + 1];
  if (TraceRoute(steps, X(to), Y(to)) == 0) return false;
  const int spent = RouteCellAt(GetRouteGrid(), X(to), Y(to))->cost;
  EmptyHex(from);
  PutTroopOnHex(troop, to);
  if (t.GetStatus() & (TROOP_TRANSPORTING | TROOP_CARRYING)) MoveCargoWithCarrier(troop, to);
  if (t.GetStrength() != 0 && CanCaptureBuilding(to, troop)) CaptureBuilding(troop, to);
  if (MapEnded()) return true;
  ConsumeFuel(to, troop, spent & 0xFF, 0);
  AddCountrySight(t.GetCountry());
  UpdateSightMap();
  return true;
}

inline void Finish(uint16_t troop) {
  Troop t = TroopRow(troop);
  if (t.GetWeaponId() != TROOP_NONE) t.AddStatus(TROOP_DONE);
}

// The attacks the player's script carried out.
inline int& PlayerAttackCount() {
  static int count = 0;
  return count;
}
// The attacks the scripted computer side made.
inline int& ComputerAttacks() {
  static int count = 0;
  return count;
}

// An attack of the troop on the target with the best weapon slot, shown quickly; 0 when the
// target is out of reach of every arm. During the computer's turn the slot is handed over the
// way the computer player's driver hands it: as its attack choice.
inline int Attack(uint16_t attacker, uint16_t target) {
  Troop a = TroopRow(attacker);
  Troop d = TroopRow(target);
  if (!OnMap(a) || !OnMap(d)) return 0;
  if (!CanAttackUnit(attacker, 255, 0, target, 255, 0, 0)) return 0;
  const uint8_t slot =
      ChooseBestWeapon(attacker, a.GetPosition(), target, d.GetPosition(), GetOrderedTroop());
  if (slot == 0xFF) return 0;
  // The weapon choice is left to the rules (the option off) and the battle shown quickly; in the
  // computer's turn its weapon is handed over as the turn driver does.
  Options options;
  const int selection = options.GetSelWeapon(), shown = options.GetEnemy();
  options.SetSelWeapon(0);
  options.SetEnemy(BATTLE_SHOW_QUICK);
  const bool computer = IsComputerTurn();
  if (computer) SetAttackChoice(slot, X(d.GetPosition()), Y(d.GetPosition()));
  uint16_t hexes[6] = {d.GetPosition(), 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  uint16_t troops[6] = {target, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  const int done = ExecuteAttack(a.GetPosition(), attacker, hexes, troops, ORDER_ATTACK);
  options.SetSelWeapon(selection);
  options.SetEnemy(shown);
  if (computer) {
    ClearAttackChoice();
    if (done) ++ComputerAttacks();
  } else if (done) {
    ++PlayerAttackCount();
  }
  UpdateSightMap();
  return done;
}

// The enemy troop on the map that the troop can hit from where it stands, the weakest first.
inline uint16_t WeakestTarget(uint16_t troop) {
  Troop t = TroopRow(troop);
  uint16_t best = TROOP_NONE;
  int best_strength = 1 << 20;
  for (int i = 0; i < kTroopCount; ++i) {
    Troop e = TroopRow(static_cast<uint16_t>(i));
    if (!OnMap(e) || e.GetCountry() == t.GetCountry() || AreAllied(e.GetCountry(), t.GetCountry()))
      continue;
    if (!CanAttackUnit(troop, 255, 0, static_cast<uint16_t>(i), 255, 0, 0)) continue;
    if (e.GetStrength() < best_strength) {
      best = static_cast<uint16_t>(i);
      best_strength = e.GetStrength();
    }
  }
  return best;
}

// The buildings the country must take: HQs of every enemy that takes part.
inline std::vector<uint16_t> EnemyHqs(int country) {
  std::vector<uint16_t> hqs;
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    const int owner = b.GetOwner();
    if (b.GetKind() != BUILDING_HEADQUARTERS || owner < 1 || owner > kCountryCount ||
        owner == country || AreAllied(owner, country))
      continue;
    Country c;
    c.Attach(owner);
    if (c.GetStateTurn() == 0) hqs.push_back(b.GetPosition());
  }
  return hqs;
}

inline int DistanceTo(const std::vector<uint16_t>& goals, int x, int y) {
  int best = 0xFFFF;
  for (uint16_t g : goals) {
    const int d = HexDistance(x, y, X(g), Y(g));
    if (d < best) best = d;
  }
  return best;
}

// One order of an attacking troop: a capturing troop that reaches an objective takes it; any
// other troop closes in on the objectives and fires at the weakest enemy it can hit.
inline void AdvanceAndFire(uint16_t troop, const std::vector<uint16_t>& goals) {
  Troop t = TroopRow(troop);
  Weapon w;
  w.Attach(t.GetWeaponId());
  RangeOf(troop);
  if (w.CanCapture()) {
    for (uint16_t g : goals) {
      if (MoveTroop(troop, g)) {
        Finish(troop);
        return;
      }
    }
  }
  if (WeakestTarget(troop) == TROOP_NONE) {
    const uint16_t from = t.GetPosition();
    int best = DistanceTo(goals, X(from), Y(from));
    uint16_t best_pos = from;
    for (int y = 0; y < GetMapSize(); ++y) {
      for (int x = 0; x < GetMapSize(); ++x) {
        if (!Reachable(x, y)) continue;
        MapHex hex;
        hex.AttachPos(Pos(x, y));
        if (hex.GetTroop() != TROOP_NONE) continue;
        // A troop without the capture ability leaves the objectives free for those who have it.
        const int d = DistanceTo(goals, x, y);
        if (d < best && (d > 0 || w.CanCapture())) {
          best = d;
          best_pos = Pos(x, y);
        }
      }
    }
    if (best_pos != from) MoveTroop(troop, best_pos);
    if (MapEnded()) return;
  }
  const uint16_t target = WeakestTarget(troop);
  if (target != TROOP_NONE) Attack(troop, target);
  Finish(troop);
}

// One order of a defending troop: it fires at the weakest enemy in reach and holds its ground.
inline void HoldAndFire(uint16_t troop) {
  const uint16_t target = WeakestTarget(troop);
  if (target != TROOP_NONE) Attack(troop, target);
  Finish(troop);
}

}  // namespace playthrough
