/*
 * Carries out one attack order and keeps the books on it. ExecuteAttack fills a combat record,
 * settles which arm slot fires, has the battle resolved and shown, and only then writes the
 * recorded losses into the troops, the corps, the map's record and the turn statistics.
 * CurrentCombat points at the record meanwhile, so EndAttack has to run before either way out. The
 * sides are copied before the battle because the counting, the event trigger and the talk still
 * need the country, corps and category of troops that may be gone by then.
 */
#include "rules/attack.h"

#include <algorithm>
#include <memory>

#include "core/options.h"
#include "core/window_registry.h"
#include "media/game_music.h"
#include "model/campaign_progress.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/troop_values.h"
#include "model/turn_stats.h"
#include "rules/attack_choice.h"
#include "rules/campaign_queries.h"
#include "rules/combat_record.h"
#include "rules/combat_resolution.h"
#include "rules/computer_turn.h"
#include "rules/event_triggers.h"
#include "rules/experience.h"
#include "rules/facing.h"
#include "rules/fuel.h"
#include "rules/hex_distance.h"
#include "rules/presentation.h"
#include "rules/reaction_notice.h"
#include "rules/troop_queries.h"
#include "rules/upper_calls.h"
#include "rules/victory_texts.h"

namespace {

constexpr int kModifierAmmoUse = 18;
constexpr int kPlayerCountry = 1;

struct Side {
  int country;
  int corps;
  int category;
};

// A troop that cannot be attached gives no country, no corps and category 0. The result is a copy
// and stays valid after the troop is removed.
Side SideOf(uint16_t troop) {
  Troop t;
  if (!t.Attach(troop)) return {COUNTRY_NONE, Corps::kNone, 0};
  return {t.GetCountry(), t.GetCorps(), GetTroopCategory(troop)};
}

// The amount comes from the troop's own modifier. The stock stops at zero: 3 left with a use of 5
// becomes 0.
void SpendAmmo(Troop& t, int slot) {
  const int use = t.GetModifier(kModifierAmmoUse);
  t.SetAmmo(slot, std::max(0, t.GetAmmo(slot) - use));
}

// One whole troop destroyed, for the player's corps and this map's record of it.
void CountCorpsKill(int corps, int category) {
  Corps c;
  if (c.Attach(corps)) c.SetKills(category, c.GetKills(category) + 1);
  GameImage image;
  // The map's record is kept even when the corps itself cannot be attached.
  image.SetMapKills(corps, category, image.GetMapKills(corps, category) + 1);
}
void CountCorpsLoss(int corps, int category) {
  Corps c;
  if (c.Attach(corps)) c.SetLosses(category, c.GetLosses(category) + 1);
  GameImage image;
  image.SetMapLosses(corps, category, image.GetMapLosses(corps, category) + 1);
}

// The turn statistics of one side of an exchange, all under that side's own category.
void CountExchange(const Side& side, int lost, bool side_destroyed, int destroyed,
                   bool other_destroyed) {
  TurnStats stats;
  if (!stats.Attach(Scenario().GetTurn(), side.country)) return;
  stats.AddMachinesLost(side.category, lost);
  if (side_destroyed) stats.AddTroopsLost(side.category, 1);
  stats.AddMachinesDestroyed(side.category, destroyed);
  if (other_destroyed) stats.AddTroopsDestroyed(side.category, 1);
}

// Corps and map records of the player's country for whole troops destroyed in an exchange.
void CountPlayerRecords(const Side& winner, const Side& loser) {
  // The winner is tested first, so if both sides were the player's only the kill would count.
  // Battles between other countries leave no record here.
  if (winner.country == kPlayerCountry) {
    CountCorpsKill(winner.corps, loser.category);
  } else if (loser.country == kPlayerCountry) {
    CountCorpsLoss(loser.corps, loser.category);
  }
}

// Hexes are packed with x in the low byte and y in the high one: 0x0503 is x 3, y 5. Neighbours
// and equal hexes use a different facing rule from distant ones. A hex that cannot be attached is
// left as it is.
void SetFacing(uint16_t hex, uint16_t from, uint16_t towards) {
  MapHex h;
  if (!h.AttachPos(hex)) return;
  const int x1 = from & 0xFF, y1 = from >> 8, x2 = towards & 0xFF, y2 = towards >> 8;
  const int code = HexDistance(x1, y1, x2, y2) <= 1 ? NeighbourFacing(x1, y1, x2, y2)
                                                    : FacingTowards(x1, y1, x2, y2);
  h.SetTroopFacing(code);
}

// ExecuteAttack calls this before it writes the losses into the troops, so the outcome has to be
// taken from the record. The viewer and the map mode both show the result and refresh the windows
// before the closing animation; any other mode plays a single animation.
void Present(CombatRecord* r, int mode, int kind) {
  const RulesPresentation& shown = Presentation();
  if (mode == BATTLE_SHOW_VIEWER) {
    StopMusic();
    shown.ShowBattleScene(r, kind);
    shown.ShowCombatResult(r);
    RefreshInfoWindows();
    shown.PlayCombatAnimation(r, 0);
    const int current = Scenario().GetCurrentCountry();
    // The scene stopped the music, so the current country's track is opened afresh. With a number
    // outside this range it stays stopped.
    if (current >= 1 && current <= kCountryCount) {
      const win::Hwnd frame = PeekFrameWindow();
      Country c;
      c.Attach(current);
      OpenMusicTrack(frame, c.GetMusicTrack());
      PlayMusic(frame);
    }
  } else if (mode == BATTLE_SHOW_MAP) {
    shown.PlayCombatAnimation(r, 2);
    shown.ShowCombatResult(r);
    RefreshInfoWindows();
    shown.PlayCombatAnimation(r, 0);
  } else {
    shown.PlayCombatAnimation(r, 1);
  }
}

// Area hits of the attack, applied once: whole troops lost count for both sides like the
// exchanges with the defenders (a troop hit by its own side counts only as a loss).
void ApplyAreaHits(const CombatRecord& r, Troop& attacker, const Side& a_side) {
  const int entries = attacker.HasSpecialAttack() ? kCombatAreaHits : 6;
  for (int j = 0; j < entries; ++j) {
    const uint16_t u = r.GetAreaTroop(j);
    Troop ut;
    // A troop already removed by this attack is passed over.
    if (u == TROOP_NONE || !ut.Attach(u) || ut.GetWeaponId() == WEAPON_NONE) continue;
    const int damage = r.GetAreaDamage(j);
    const Side u_side = SideOf(u);
    const int strength = ut.GetStrength();
    const bool destroyed = strength <= damage;
    // Losses are capped at what the troop had: strength 3 with damage 5 loses 3 and ends at 0, and
    // the statistics count 3.
    const int lost = destroyed ? strength : damage;
    ut.SetStrength(strength - lost);
    const bool enemy = u_side.country != a_side.country;
    // A troop hit by the area effect does not strike back, so its own kills are zero. The
    // attacker's half is booked only against an enemy.
    CountExchange(u_side, lost, destroyed, 0, false);
    if (enemy) CountExchange(a_side, 0, false, lost, destroyed);
    if (destroyed) {
      if (enemy) {
        CountPlayerRecords(a_side, u_side);
      } else if (u_side.country == kPlayerCountry) {
        CountCorpsLoss(u_side.corps, u_side.category);
      }
      uint16_t hex = 0;
      r.GetAreaHex(j, &hex);
      DestroyTroop(u, hex);
    }
  }
}

// Must run before ExecuteAttack returns: otherwise CurrentCombat would point at a freed record and
// critical hits would stay allowed for later calculations.
void EndAttack(std::unique_ptr<CombatRecord>& record) {
  record.reset();
  CurrentCombat = nullptr;
  AllowCriticalHits(0);
}

// The attack trigger by the first target's category; a submarine is attacked as a ship (its
// category would otherwise name the trigger of an HQ capture).
int AttackTrigger(int category) {
  switch (category) {
    case CATEGORY_AIRCRAFT:
      return TRIGGER_ANTI_AIR_ATTACK;
    case CATEGORY_HELICOPTER:
      return TRIGGER_ANTI_HELI_ATTACK;
    case CATEGORY_GROUND:
      return TRIGGER_GROUND_ATTACK;
    default:
      return TRIGGER_NAVAL_ATTACK;
  }
}

}  // namespace

// Returns 0 only when the player cancels the weapon choice, before ammo, facing or strength has
// changed, and 1 otherwise, even if no slot could fire. For ORDER_MULTI_ATTACK both arrays must
// hold six entries; other orders read just the first.
int ExecuteAttack(uint16_t attacker_hex, uint16_t attacker, const uint16_t* target_hexes,
                  const uint16_t* target_troops, int kind) {
  auto record = std::make_unique<CombatRecord>();
  CombatRecord* r = record.get();
  CurrentCombat = r;
  SetCombatAttackKind(kind);
  r->Begin(attacker, attacker_hex);
  const int targets = kind == ORDER_MULTI_ATTACK ? 6 : 1;
  for (int i = 0; i < targets; ++i) {
    r->SetDefender(i, target_troops[i]);
    r->SetDefenderHex(i, target_hexes[i]);
  }
  const uint16_t t0 = target_troops[0];
  const uint16_t t0_hex = target_hexes[0];
  // Both sides as they were before the battle: the trigger and the remarks name them even when
  // the battle removed them.
  const Side a_side = SideOf(attacker);
  const Side t0_side = SideOf(t0);

  Options options;
  if (options.GetThink()) Presentation().CenterHex(attacker_hex & 0xFF, attacker_hex >> 8);
  // The order in hand as the map has it: a troop that cannot fire after moving chooses so.
  const OrderedTroop ordered = GetUpperCalls().GetOrderedTroop();
  const int best = ChooseBestWeapon(attacker, attacker_hex, t0, t0_hex, ordered);

  int mode = options.GetEnemy();
  int slot = COMBAT_SLOT_NONE;
  // ORDER_FIRE skips the choice and goes into battle with COMBAT_SLOT_NONE, so the attacker spends
  // no ammo and is recorded as not having fired.
  if (kind != ORDER_FIRE) {
    if (options.GetSelWeapon() && HumanCountryOrZero(Scenario().GetCurrentCountry())) {
      const BattleChoice choice = Presentation().ChooseBattleWeapon(r, {best, mode});
      slot = choice.slot;
      mode = choice.show;
      if (mode == BATTLE_SHOW_CANCEL) {
        EndAttack(record);
        return 0;
      }
    } else if (IsComputerTurn()) {
      slot = GetComputerAttackChoice(nullptr);
    } else {
      slot = ChooseBestWeapon(attacker, attacker_hex, t0, t0_hex, ordered);
    }
    // Only arm slots 0 to 3 fire.
    if (slot < 0 || slot > 3) slot = COMBAT_SLOT_NONE;
  }

  bool a_destroyed = false;
  bool d_destroyed = false;
  // Without a usable slot the other orders skip the battle, yet still reach the event trigger
  // below.
  if (kind == ORDER_FIRE || slot != COMBAT_SLOT_NONE) {
    SetFacing(attacker_hex, t0_hex, attacker_hex);
    SetFacing(t0_hex, attacker_hex, t0_hex);
    AllowCriticalHits(1);
    SetUsableWeaponSlots(0);
    ResolveCombat(r, slot);
    Present(r, mode, kind);

    Troop at;
    at.Attach(attacker);
    if (slot != COMBAT_SLOT_NONE) {
      SpendAmmo(at, slot);
      r->SetAttackerFired(1);
    } else {
      r->SetAttackerFired(0);
    }
    // Defenders are settled one after another against the strength the attacker has left: from 10,
    // kills of 4 and then 3 leave 6 and then 3. Empty entries and troops without a weapon are
    // passed over.
    for (int d = 0; d < 6; ++d) {
      const uint16_t def = r->GetDefender(d);
      Troop dt;
      if (def == TROOP_NONE || !dt.Attach(def) || dt.GetWeaponId() == WEAPON_NONE) continue;
      const Side d_side = SideOf(def);
      const int losses = r->GetDefenderLosses(d);
      const int kills = r->GetDefenderKills(d);
      d_destroyed = losses >= dt.GetStrength();
      dt.SetStrength(std::max(0, dt.GetStrength() - losses));
      if (d_destroyed) at.SetKills(static_cast<uint16_t>(at.GetKills() + 1));
      a_destroyed = kills >= at.GetStrength();
      at.SetStrength(std::max(0, at.GetStrength() - kills));
      // Only survivors gain experience. The bit 0x100 says that the opponent was destroyed: 5
      // losses that finish it are passed as 0x105.
      if (!a_destroyed && at.GetStrength() > 0) {
        GrantExperience(attacker, kind, def, losses | (d_destroyed ? 0x100 : 0));
      }
      if (!d_destroyed && dt.GetStrength() > 0) {
        GrantExperience(def, kind, attacker, kills | (a_destroyed ? 0x100 : 0));
      }
      const int answer = r->GetDefenderSlot(d);
      if (answer != COMBAT_SLOT_NONE) {
        SpendAmmo(dt, answer);
        r->SetDefenderFired(d, 1);
      } else {
        r->SetDefenderFired(d, 0);
      }
      if (d_destroyed) CountPlayerRecords(a_side, d_side);
      if (a_destroyed) CountPlayerRecords(d_side, a_side);
      // One exchange is booked twice, once for each side, with losses and kills changing places.
      CountExchange(d_side, losses, d_destroyed, kills, a_destroyed);
      CountExchange(a_side, kills, a_destroyed, losses, d_destroyed);
      // Removal comes last, after experience, ammo and statistics have made use of the troop.
      if (d_destroyed) DestroyTroop(def, r->DefenderHex(d));
    }
    // Area hits follow the direct exchanges and so work on strengths already reduced by them.
    if (r->GetAreaHitCount()) ApplyAreaHits(*r, at, a_side);
  }
  EndAttack(record);

  // The first target alone names the trigger, even when six were attacked. If the trigger reports
  // true, the talk about the outcome is left out.
  if (FireEventTrigger(a_side.country, a_side.corps, t0_side.country, t0_side.corps, 0xFFFF,
                       AttackTrigger(t0_side.category))) {
    return 1;
  }
  ResetSituationTalk();
  int queued = 0;
  if (d_destroyed && a_destroyed) {
    queued = QueueSituationTalk(a_side.corps, TALK_BATTLE_LOST);
    queued = QueueSituationTalk(t0_side.corps, TALK_BATTLE_LOST);
  } else if (d_destroyed) {
    queued = QueueSituationTalk(a_side.corps, TALK_BATTLE_WON);
    queued = QueueSituationTalk(t0_side.corps, TALK_BATTLE_LOST);
  } else if (a_destroyed) {
    queued = QueueSituationTalk(t0_side.corps, TALK_BATTLE_WON);
    queued = QueueSituationTalk(a_side.corps, TALK_BATTLE_LOST);
  }
  if (queued > 0) ShowSituationTalk();
  return 1;
}

// The pending flag is cleared only once the message has been shown. A call during a computer turn
// or outside chapter 0 returns early and leaves it set.
void AnnounceReaction(int /*corps*/) {
  if (GetReactionNoticePending() == 0 || IsComputerTurn()) return;
  if (CampaignProgress().GetChapter() != 0) return;
  Presentation().ShowMessage(PeekFrameWindow(), -1, "敵部隊を全滅させました  再行動を行います");
  SetReactionNoticeFlag(0);
}
