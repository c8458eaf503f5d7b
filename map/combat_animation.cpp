/*
 * Plays a resolved combat by writing effect numbers, frame numbers and damage marks into the map's
 * hexes and redrawing the view after each step. PlayMapCombatAnimation loads the sounds, gathers
 * what the phases need into a Battle and runs the hit phase, the wipe-out phase or both on one
 * shared clock. Both phases clear their marks from the hexes before they end. Losses come from the
 * combat record and are compared with the troops' present strength, so the animation has to run
 * before those losses are taken off the troops.
 */
#include "map/combat_animation.h"

#include "core/messages.h"
#include "core/options.h"
#include "core/state_resets.h"
#include "map/order_context.h"
#include "map/view_commands.h"
#include "media/sound_effects.h"
#include "media/wave_player.h"
#include "model/corps.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/os/clock.h"
#include "platform/win/win.h"
#include "realfight/battle_side.h"
#include "realfight/battle_sounds.h"
#include "rules/attack.h"
#include "rules/combat_record.h"
#include "rules/hex_distance.h"
#include "rules/hex_info.h"
#include "rules/troop_queries.h"

namespace {

constexpr int kFrameMs = 20;  // one tick of the map's animation clock
constexpr int kSoundFlash = 45;
constexpr int kDefenders = 6;       // the defender slots that fire and are wiped out
constexpr int kExplodingSlots = 7;  // the defender slots whose hexes show the hit explosion
constexpr int kWipedOutMark = 3;

BattleSide g_sides[2];

// Arm types of effect group A: automatic cannons, machine guns, beams, supply, special.
bool InGroupA(int arm_type) {
  switch (arm_type) {
    case 5:
    case 7:
    case 8:
    case 14:
    case 19:
    case 28:
    case 30:
    case 31:
    case 33:
    case 34:
      return true;
    default:
      return arm_type < 1 || arm_type > 34;
  }
}

// The damage mark of a hit on a troop of the category.
int HitMark(int category) {
  if (category >= 0 && category <= 2) return 1;
  if (category == 3 || category == 4) return 2;
  return 0;
}

// Gives a handle whose setters write to the map, which is why callers may use it as a temporary.
// It does not tell whether the place is on the grid; OnGrid does.
MapHex HexAt(uint16_t place) {
  MapHex hex;
  hex.AttachPos(place);
  return hex;
}
bool OnGrid(uint16_t place) {
  MapHex hex;
  return hex.AttachPos(place) != 0;
}

int StrengthOf(uint16_t troop) {
  Troop t;
  return t.Attach(troop) && t.GetWeaponId() != TROOP_NONE ? t.GetStrength() : 0;
}

// Packed places carry one coordinate in the low byte and the other in the high byte: 0x0503 is 3
// and 5. Class 0 is a distance of up to 1, class 1 is farther, and an area hit gives 2 at any
// distance.
int RangeClass(bool area, uint16_t a, uint16_t b) {
  if (area) return 2;
  return HexDistance(a & 0xFF, a >> 8, b & 0xFF, b >> 8) > 1 ? 1 : 0;
}

int TerrainOf(uint16_t place) {
  HexInfo h;
  GetHexInfo(place & 0xFF, place >> 8, &h);
  return h.terrain_class;
}

// One frame: the view renders at once, then the animation waits for the next tick of the
// clock, handling the messages that come meanwhile (the order state keeps them from starting
// anything).
void ShowFrame(win::Hwnd view, uint64_t* next) {
  if (view != nullptr) win::SendMessage(view, UM_VIEW_COMMAND, VIEWCMD_REDRAW, 0);
  *next += kFrameMs;
  // The deadline moves on from the last deadline, not from now, so a slow redraw is made up for:
  // from 1000 the frames are due at 1020 and 1040, and a redraw that ends at 1025 returns at once
  // with 1040 still next.
  while (os::NowMilliseconds() < *next) {
    win::Message m;
    if (win::PeekMessage(&m, nullptr, 0, 0, win::PM_REMOVE)) {
      // The message has been taken from the queue, so it is posted again for the outer loop to
      // see.
      if (m.message == win::WM_QUIT) {
        win::PostQuitMessage(static_cast<int>(m.wParam));
        return;
      }
      win::TranslateMessage(&m);
      win::DispatchMessage(&m);
      continue;
    }
    if (!win::WaitMessage()) return;
  }
}

// What the animation works on: the attacker, the defenders that fire, the hexes an area weapon
// hit.
struct Battle {
  CombatRecord* r;
  uint16_t attacker;
  uint16_t attacker_hex;
  bool fired[kDefenders] = {};
  bool any_fired = false;
  uint16_t area_hexes[kCombatAreaHits];
  uint16_t area_troops[kCombatAreaHits];
  int area_damage[kCombatAreaHits];
  int area_count = 0;
  int area_entry[kCombatAreaHits];  // the entry of each area hex in the record

  explicit Battle(CombatRecord* record)
      : r(record), attacker(record->GetAttacker()), attacker_hex(record->AttackerHex()) {
    for (int d = 0; d < kDefenders; ++d) {
      // A defender fires when its slot is filled and it has an arm to answer with; 0xFF is none.
      fired[d] = HasDefender(d) && r->GetDefenderSlot(d) != 0xFF;
      any_fired = any_fired || fired[d];
    }
    if (r->GetAreaHitCount() == 0) return;
    Troop a;
    const int entries = a.Attach(attacker) && a.HasSpecialAttack() ? kCombatAreaHits : 6;
    for (int j = 0; j < entries; ++j) {
      uint16_t hex = 0xFFFF;
      r->GetAreaHex(j, &hex);
      // Places off the grid are skipped, so the index here and in the record can differ: with
      // entry 1 off the grid, entries 0, 2 and 3 become 0, 1 and 2, and area_entry keeps the old
      // numbers.
      if (!OnGrid(hex)) continue;
      area_hexes[area_count] = hex;
      area_troops[area_count] = r->GetAreaTroop(j);
      area_damage[area_count] = r->GetAreaDamage(j);
      area_entry[area_count] = j;
      ++area_count;
    }
  }
  bool HasDefender(int d) const { return r->GetDefender(d) != 0xFFFF; }
  uint16_t DefenderHex(int d) const { return r->DefenderHex(d); }
};

// Damage marks and explosion frames of every hex of the battle cleared.
void ClearDamage(Battle& b) {
  auto clear = [](uint16_t place) {
    MapHex hex = HexAt(place);
    hex.SetDamageMark(0);
    hex.SetDestroyedMark(0);
  };
  clear(b.attacker_hex);
  for (int k = 0; k < b.area_count; ++k) clear(b.area_hexes[k]);
  // Seven slots, since HitPhase also sets explosion frames for the seventh.
  for (int d = 0; d < kExplodingSlots; ++d)
    if (b.HasDefender(d)) clear(b.DefenderHex(d));
}

// Four firing frames, ten explosion frames and one cleared frame: 15 in all, 300 ms at one per
// tick. It changes marks and effects on the hexes but leaves the troops on them in place.
void HitPhase(win::Hwnd view, Battle& b, uint64_t* clock) {
  CombatRecord* r = b.r;
  const int slot = r->GetAttackerSlot();
  if (slot != 0xFF) HexAt(b.attacker_hex).SetEffect(SelectCombatEffect(b.attacker, slot));
  for (int d = 0; d < kDefenders; ++d) {
    if (b.fired[d])
      HexAt(b.DefenderHex(d))
          .SetEffect(SelectCombatEffect(r->GetDefender(d), r->GetDefenderSlot(d)));
  }
  for (int f = 1; f <= 4; ++f) {
    HexAt(b.attacker_hex).SetEffectFrame(f);
    for (int d = 0; d < kDefenders; ++d)
      if (b.fired[d]) HexAt(b.DefenderHex(d)).SetEffectFrame(f);
    PlayMapBattleFireSound(0, f - 1);
    if (b.any_fired) PlayMapBattleFireSound(1, f - 1);
    ShowFrame(view, clock);
  }
  HexAt(b.attacker_hex).SetEffect(0);
  HexAt(b.attacker_hex).SetEffectFrame(0);
  for (int d = 0; d < kDefenders; ++d) {
    if (!b.fired[d]) continue;
    HexAt(b.DefenderHex(d)).SetEffect(0);
    HexAt(b.DefenderHex(d)).SetEffectFrame(0);
  }

  bool attacker_hit = false;
  for (int d = 0; d < kDefenders; ++d)
    attacker_hit = attacker_hit || (b.fired[d] && r->GetDefenderKills(d) > 0);
  if (attacker_hit) HexAt(b.attacker_hex).SetDamageMark(HitMark(GetTroopCategory(b.attacker)));
  // The area hexes get the mark of the first defender's category. The defenders are marked
  // afterwards, so where one with losses stands on an area hex, its own category wins.
  const int d0_mark = HitMark(GetTroopCategory(r->GetDefender(0)));
  for (int k = 0; k < b.area_count; ++k) HexAt(b.area_hexes[k]).SetDamageMark(d0_mark);
  bool defender_hit = false;
  for (int d = 0; d < kDefenders; ++d) {
    if (!b.HasDefender(d) || r->GetDefenderLosses(d) <= 0) continue;
    HexAt(b.DefenderHex(d)).SetDamageMark(HitMark(GetTroopCategory(r->GetDefender(d))));
    defender_hit = true;
  }
  for (int f = 1; f <= 10; ++f) {
    HexAt(b.attacker_hex).SetDestroyedMark(f);
    for (int d = 0; d < kExplodingSlots; ++d)
      if (b.HasDefender(d)) HexAt(b.DefenderHex(d)).SetDestroyedMark(f);
    for (int k = 0; k < b.area_count; ++k) {
      // Area hexes lag behind the attacker's: the first six entries by one frame, the rest by two.
      // At f = 5 the attacker's hex shows 5 and these show 4 and 3; at f = 1 both groups show 0.
      const int frame = b.area_entry[k] < 6 ? f - 1 : (f >= 2 ? f - 2 : 0);
      HexAt(b.area_hexes[k]).SetDestroyedMark(frame);
    }
    if (attacker_hit) PlayMapBattleExplosionSound(0, f - 1);
    if (defender_hit) PlayMapBattleExplosionSound(1, f - 1);
    ShowFrame(view, clock);
  }
  ClearDamage(b);
  ShowFrame(view, clock);
}

// Empties the hex on the map but leaves the troop's own data alone. The mark stays until
// ClearDamage at the end of the phase.
void WipeOut(uint16_t place) {
  MapHex hex = HexAt(place);
  hex.SetTroop(0xFFFF);
  hex.SetTroopWeapon(0xFFFF);
  hex.ClearTroopStatus();
  hex.SetTroopCountry(6);
  hex.SetTroopStrength(0);
  hex.SetDamageMark(kWipedOutMark);
  hex.AddCombatMarks(0x01);
}

void WipeOutPhase(win::Hwnd view, Battle& b, uint64_t* clock) {
  CombatRecord* r = b.r;
  const int attacker_strength = StrengthOf(b.attacker);
  bool attacker_out = false;
  // Kills are compared slot by slot and not added up: against strength 10, one slot with 10
  // passes, two with 5 each do not.
  for (int d = 0; d < kDefenders && !attacker_out; ++d)
    attacker_out = b.fired[d] && r->GetDefenderKills(d) >= attacker_strength;
  bool target_out = false;
  int last_defender = -1;
  for (int d = 0; d < kDefenders; ++d) {
    if (!b.HasDefender(d)) continue;
    last_defender = d;
    if (r->GetDefenderLosses(d) < StrengthOf(r->GetDefender(d))) continue;
    WipeOut(b.DefenderHex(d));
    target_out = true;
  }
  for (int k = 0; k < b.area_count; ++k) {
    const uint16_t troop = b.area_troops[k];
    if (troop == 0xFFFF || b.area_damage[k] < StrengthOf(troop)) continue;
    WipeOut(b.area_hexes[k]);
    target_out = true;
  }
  if (attacker_out) WipeOut(b.attacker_hex);
  for (int f = 1; f <= 8; ++f) {
    HexAt(b.attacker_hex).SetDestroyedMark(f);
    for (int d = 0; d < kDefenders; ++d)
      if (b.HasDefender(d)) HexAt(b.DefenderHex(d)).SetDestroyedMark(f);
    for (int k = 0; k < b.area_count; ++k) HexAt(b.area_hexes[k]).SetDestroyedMark(f);
    if (attacker_out) PlayMapBattleExplosionSound(0, f - 1);
    if (target_out) PlayMapBattleExplosionSound(1, f - 1);
    ShowFrame(view, clock);
  }
  ClearDamage(b);
  ShowFrame(view, clock);
  if (!target_out || last_defender < 0) return;
  // The flash and the corps' extra action follow only a wipe-out the player could see.
  const int sight = HexAt(b.DefenderHex(last_defender)).GetSightBits();
  if (!(sight & 0x01) || (sight & (SIGHT_STEALTH | SIGHT_SUBMERGED))) return;
  MapHex flash = HexAt(b.attacker_hex);
  flash.SetFlashKind(1);
  flash.SetFlashFrame(0);
  PlaySoundEffect(kSoundFlash);
  // Each of the four flash frames is set before its redraw: redrawing first would show frame 0
  // twice, 3 never.
  for (int k = 0; k <= 3; ++k) {
    flash.SetFlashFrame(k);
    ShowFrame(view, clock);
  }
  flash.SetFlashKind(0);
  flash.SetFlashFrame(0);
  Troop a;
  if (!a.Attach(b.attacker)) return;
  Corps corps;
  if (corps.Attach(a.GetCorps())) corps.SetTurnCounter(corps.GetTurnCounter() + 1);
  if (a.GetCountry() == 1) AnnounceReaction(a.GetCorps());
}

}  // namespace

// The weapon's unit class picks the effect, and for many classes the arm group then picks one of
// two: for class 1, arm type 7 gives 3 and arm type 6 gives 4. 0 means no effect, as for a troop
// or weapon that cannot be attached and for unit classes not listed.
int SelectCombatEffect(uint16_t troop, int slot) {
  Troop t;
  if (troop == 0xFFFF || !t.Attach(troop) || t.GetWeaponId() == TROOP_NONE) return 0;
  const uint16_t id = t.GetWeaponId();
  Weapon w;
  if (!w.Attach(id)) return 0;
  const bool a = InGroupA(t.GetArmType(t.GetArmamentSet(), slot));
  switch (w.GetUnitClass()) {
    case 0:
      return a ? 1 : 2;
    case 1:
      return a ? 3 : 4;
    case 3:
      return a ? 5 : 6;
    case 4:
      return 7;
    case 5:
      return a ? 8 : 9;
    case 6:
      return a ? 12 : 13;
    case 7:
      return a ? 10 : (w.HasAreaArm() ? 24 : 11);
    case 8:
      return 16;
    case 9:
      return id == 92 ? 16 : (a ? 14 : 15);
    case 10:
      return 17;
    case 11:
      return a ? 18 : 19;
    case 12:
      return 20;
    case 13:
      return 21;
    case 15:
      return 22;
    case 16:
      return 23;
    default:
      return 0;
  }
}

void PrepareRealFight(win::Hwnd /*window*/, CombatRecord* r) {
  const uint16_t attacker = r->GetAttacker();
  const uint16_t defender = r->GetDefender(0);
  const uint16_t a_hex = r->AttackerHex(), d_hex = r->DefenderHex(0);
  BattleSide& a = g_sides[0];
  BattleSide& d = g_sides[1];
  a = BattleSide{};
  d = BattleSide{};
  a.projectile_type = r->GetAttackerSlot();
  // Losses are crossed over: each side's destroyed count is what the other side killed.
  a.destroyed = r->GetDefenderKills(0);
  a.terrain = TerrainOf(a_hex);
  a.range_class = RangeClass(r->GetAreaHitCount() != 0, a_hex, d_hex);
  d.projectile_type = r->GetDefenderSlot(0);
  d.destroyed = r->GetAttackerKills();
  d.terrain = TerrainOf(d_hex);
  d.range_class = RangeClass(r->GetDefenderAreaHitCount(0) != 0, a_hex, d_hex);
  // When either troop cannot be filled in, no sounds are loaded, but the caller still goes on to
  // the phases.
  if (!FillBattleSideFromTroop(attacker, &a) || !FillBattleSideFromTroop(defender, &d)) return;
  PrepareMapBattleSounds(0, &a, &d);
}

void PlayMapCombatAnimation(win::Hwnd view, CombatRecord* record, int mode) {
  if (record == nullptr) return;
  PrepareRealFight(view, record);
  // Set before the first frame, because ShowFrame dispatches messages that could otherwise start
  // another order.
  GetOrderContext()->orderState = ORDER_COMBAT;
  Battle battle(record);
  // Read after the sounds are loaded, so that loading does not use up the first frames' time.
  uint64_t clock = os::NowMilliseconds();
  if ((mode == 1 || mode == 2) && Options().GetBattleEf()) HitPhase(view, battle, &clock);
  if (mode == 0 || mode == 1) WipeOutPhase(view, battle, &clock);
  ReleaseMapBattleSounds();
}

namespace {
const StateReset kMapCombatAnimationReset(ResetStage::kAreas, [] {
  g_sides[0] = BattleSide{};
  g_sides[1] = BattleSide{};
});
}  // namespace
