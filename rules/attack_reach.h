// How far each troop can attack a target of each category: the longest reach of the arms that can
// hit the category (ammunition left, an attack of the weapon and of the troop against it), so that
// CanTroopAttack(troop, target at distance d) holds exactly when the reach for the target's
// category is at least d. The movement range asks it of every enemy for the zones of control and
// of the mover for its targets, many times between two changes of a troop: each troop's reach is
// worked out once and kept while what it came from stays as it was.
//
// What it comes from, compared on every use: the troop's weapon, armament set, ammunition, corps,
// level, mode and the skills in force on it; its corps' commander and level and the size band of
// the corps' deployed troops (which scales the commander's abilities); the weapon's category and
// the attacks and ranges of the set's arms; for a modified weapon its base and technologies. The
// commanders' level rows, the skills and the technologies are the program's own data files, read
// at the start and never written in play: a new set of them (the tests' fixtures) comes with
// ResetAttackReach.
#pragma once

#include <cstdint>

#include "model/troop.h"

constexpr int kReachCategories = 5;
constexpr int16_t REACH_NONE = -1;  // no arm can hit the category at any distance

struct AttackReach {
  int16_t by_category[kReachCategories];
  // Whether the troop can attack a target of the category at the distance.
  bool Reaches(int category, int distance) const {
    return category >= 0 && category < kReachCategories && by_category[category] >= distance;
  }
};

// The number of deployed troops (a used row, not waiting off the map) of every corps row, as the
// corps' size band reads them; counted once per computation from the troop table.
struct CorpsSizes {
  int deployed[256] = {};  // by the corps byte of the troop rows
};

// The troop's reach, kept or worked out again; `sizes` holds the deployed troops of its corps.
// The row must be used (a weapon id other than WEAPON_NONE).
const AttackReach& TroopAttackReach(uint16_t troop, const CorpsSizes& sizes);

// The reaches of many troops in one computation, as TroopAttackReach answers them: what a key
// takes from a corps, or from a weapon and armament set, is read once for all their troops.
class AttackReaches {
 public:
  explicit AttackReaches(const CorpsSizes& sizes) : sizes_(sizes) {}
  const AttackReach& Of(uint16_t troop);

 private:
  // Within one computation a troop's key is made of its row's values and what they point at
  // (its corps, its weapon and set), so troops whose row values are the same have the same
  // reach: each such set of row values is looked up once, in a small table by a hash of them.
  // The row values are held as three words, read straight from the row.
  static constexpr int kSameRowSlots = 64;  // a power of two
  static constexpr int kSameRowProbes = 8;  // past this many slots a troop is looked up alone
  struct SameRow {
    uint32_t words[3];
    AttackReach reach;
  };
  const AttackReach& OfRow(uint16_t troop, const uint8_t* row);

  static constexpr int kMostWeapons = 32;  // past this many weapons and sets each is read again
  struct WeaponPart {
    uint16_t weapon;
    uint8_t set;
    uint8_t part[45];
  };
  const CorpsSizes& sizes_;
  // The row values and reach of the troop asked last: troops of one kind often stand in rows
  // one after another.
  uint32_t last_words_[3] = {};
  const AttackReach* last_ = nullptr;
  bool same_row_used_[kSameRowSlots] = {};
  SameRow same_rows_[kSameRowSlots];
  bool corps_known_[64] = {};
  uint8_t corps_parts_[64][5];
  WeaponPart weapons_[kMostWeapons];
  int weapon_count_ = 0;
};
// Forgets every kept reach.
void ResetAttackReach();
