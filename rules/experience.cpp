/*
 * Turns attacks and captures into experience points, and experience into levels. GrantExperience
 * prices one action and hands the points to AddTroopExperience, which books them in the country's
 * turn statistics, adds them to the troop and announces a new level. AddCorpsExperience does the
 * same sum for corps, without statistics or announcement. Both only ever raise the stored level.
 */
#include "rules/experience.h"

#include <algorithm>

#include "model/corps.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/troop_values.h"
#include "model/turn_stats.h"
#include "rules/capture.h"
#include "rules/computer_turn.h"
#include "rules/presentation.h"

const uint16_t LEVEL_THRESHOLDS[kLevelCount] = {0,    100,  200,  400,   800,
                                                1600, 3200, 6400, 12800, 25600};

namespace {

constexpr int kAttackActionFirst = 4;  // attack, ambush fire, multi-attack
constexpr int kAttackActionLast = 6;
constexpr int kCapturePoints = 50;
constexpr int kLevelUpSound = 10;

// Experience is a 16-bit field: a gain past its top keeps the top instead of wrapping to a
// beginner's count.
uint16_t AddExperience(uint32_t experience, int points) {
  // The sum is taken in 32 bits before the cap: 65500 + 100 gives 65600, stored as 65535.
  return static_cast<uint16_t>(
      std::min<uint32_t>(experience + static_cast<uint32_t>(points), 0xFFFF));
}

}  // namespace

// Keeps the last threshold met, which is the highest because the table ascends: 250 passes 0, 100
// and 200 and gives level 3.
int LevelForExperience(uint32_t experience) {
  int level = 1;
  for (int l = 1; l <= kLevelCount; ++l) {
    if (LEVEL_THRESHOLDS[l - 1] <= experience) level = l;
  }
  return level;
}

int GetNextLevelThreshold(int level) {
  if (level < 1 || level >= kLevelCount) return 0;
  // Level n has its own threshold at index n - 1, so index n is already the next level's: level 1
  // reads 100.
  return LEVEL_THRESHOLDS[level];
}

void GrantExperience(uint16_t troop, int action, uint16_t opponent, int result) {
  int points = 0;
  if (action >= kAttackActionFirst && action <= kAttackActionLast) {
    Troop o;
    uint32_t price = 0;
    // DestroyTroop clears the weapon id, so an opponent already removed counts as price 0 and
    // yields just the flat 10 points.
    if (o.Attach(opponent) && o.GetWeaponId() != WEAPON_NONE && o.Weapon::Attach(o.GetWeaponId())) {
      price = o.Weapon::GetPrice();
    }
    // The value of a machine in 32 bits: an expensive weapon is worth more, never less.
    const uint32_t value = 10 * price;
    const uint32_t lost = static_cast<uint32_t>(result) & 0xFF;
    // Price 50 makes value 500; 4 machines lost give 500 * 4 / 100 + 10 = 30, and a wipe-out adds
    // 500 / 20 = 25.
    uint32_t gained = value * lost / 100 + 10;
    if ((result >> 8 & 0xFF) != 0) gained += value / 20;
    points = static_cast<int>(std::min<uint32_t>(gained, 0xFFFF));
  } else if (action == ACTION_CAPTURE) {
    points = kCapturePoints;
  } else {
    return;
  }
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == WEAPON_NONE) return;
  const int modifier = t.GetModifier(MODIFIER_EXPERIENCE);
  // The modifier is a percentage on top: 55 points at 20 become 66.
  points = points + points * modifier / 100;
  if (points > 0) AddTroopExperience(troop, points);
}

void AddTroopExperience(uint16_t troop, int points) {
  Troop t;
  if (!t.Attach(troop)) return;
  TurnStats stats;
  if (stats.Attach(Scenario().GetTurn(), t.GetCountry())) {
    stats.SetExperience(stats.GetExperience() + points);
  }
  NotifySituationWindow();
  t.SetExperience(AddExperience(t.GetExperience(), points));
  const int level = LevelForExperience(t.GetExperience());
  if (level <= t.GetLevel()) return;
  t.SetLevel(level);
  // The level is already stored here; a computer turn skips just the sounds and the display.
  if (IsComputerTurn()) return;
  Presentation().PlaySound(0);
  Presentation().PlaySound(kLevelUpSound);
  Presentation().ShowLevelUp(troop);
}

int AddCorpsExperience(int corps, int points) {
  Corps c;
  if (corps < 0 || !c.Attach(corps)) return 0;
  // The mask keeps the count to 16 bits; a negative reading would otherwise become a huge unsigned
  // number and hit the cap at once.
  c.SetExperience(AddExperience(static_cast<uint32_t>(c.GetExperience()) & 0xFFFF, points));
  const int level = LevelForExperience(static_cast<uint32_t>(c.GetExperience()) & 0xFFFF);
  if (level <= c.GetLevel()) return 0;
  c.SetLevel(level);
  return 1;
}
