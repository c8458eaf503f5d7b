/*
 * Copies the corps table, campaign progress, a corps's troops and a country's modified weapons
 * between the live blocks and the carry-over block. Stored troops name modified weapons by their
 * place in the store, which fixes the order of calls. When storing, StoreModifiedWeapons must come
 * before StoreCorpsTroops, because it renumbers live troops only. When restoring,
 * RestoreModifiedWeapons must come before RestoreCorpsTroops, or troops just brought back could be
 * renumbered along with a weapon of the map. Stored rows carry COUNTRY_STORED_ARMY, and the
 * restoring call supplies the real country.
 */
#include "model/carry_over.h"

#include <cstring>

#include "core/field.h"
#include "model/corps.h"
#include "model/map_hex.h"
#include "model/modified_weapon.h"
#include "model/troop.h"
#include "model/weapon.h"

namespace {

using R = CampaignCarryOverRecord;
using T = TroopRecord;
using M = ModifiedWeaponRecord;

constexpr int kModifiedRows = static_cast<int>(M::kRows);

// Does not check the place; callers keep it from 0 to kModifiedRows - 1.
uint8_t* LiveModifiedRow(int place) {
  uint8_t* block = GetModifiedWeaponBlock();
  return block ? block + M::kSize * static_cast<size_t>(place) : nullptr;
}

// The base word alone decides whether a row is in use; name and owner are not looked at.
bool ModifiedRowInUse(const uint8_t* row) { return model::GetU16(row, M::kBase) != 0xFFFF; }

// The weapon type a weapon id stands on: itself, or the base type of a modified weapon.
int BaseWeaponId(int weapon) {
  if (weapon < kFirstModifiedWeapon) return weapon;
  Weapon handle;
  handle.Attach(weapon);
  uint16_t base = handle.GetModifiedBase();
  // A modified id whose row has no base stands for itself, so the caller still gets an id to
  // attach.
  return base == 0xFFFF ? weapon : base;
}

// Copies name, base and the six technologies of one modified-weapon row to another.
void CopyModifiedFields(uint8_t* to, const uint8_t* from) {
  // The owner is left out on purpose of the copy: each caller sets it afterwards, as it differs
  // between store and live table.
  std::memcpy(to + M::kName, from + M::kName, M::kNameLen);
  std::memcpy(to + M::kBase, from + M::kBase, 2);
  std::memcpy(to + M::kTechs, from + M::kTechs, 2 * M::kTechPlaces);
}

void EmptyModifiedRow(uint8_t* row) {
  std::memset(row + M::kName, 0, M::kNameLen);
  model::SetU16(row, M::kBase, 0xFFFF);
  for (int i = 0; i < M::kTechPlaces; ++i) model::SetU16(row, M::kTechs + 2 * i, 0xFFFF);
  model::SetU8(row, M::kOwner, 6);
}

// Every troop and every hex that names weapon `from` names `to` afterwards (a map's modified
// weapon moving to another row).
void MoveWeaponId(uint16_t from, uint16_t to) {
  Troop troop;
  for (int i = 0; i < kTroopCount; ++i) {
    if (troop.Attach(i) && troop.GetWeaponId() == from) troop.SetWeaponId(to);
  }
  // Hexes hold a weapon id of their own, so changing the troops alone would leave the two
  // disagreeing.
  MapHex hex;
  for (int i = 0; i < 48 * 48; ++i) {
    if (hex.Attach(i) && hex.GetTroopWeapon() == from) hex.SetTroopWeapon(to);
  }
}

}  // namespace

CampaignCarryOver::CampaignCarryOver() : block_(GetCampaignCarryOverBlock()) {}

// Copies the whole block over the earlier stored table. The answer is 1 even when a block is
// missing and nothing was copied.
int CampaignCarryOver::StoreCorpsTable() {
  const uint8_t* corps = GetCorpsBlock();
  if (block_ && corps) std::memcpy(block_ + R::kCorpsTable, corps, kGameBlockSize[BLOCK_CORPS]);
  return 1;
}

int CampaignCarryOver::RestoreCorpsTable() {
  uint8_t* corps = GetCorpsBlock();
  if (block_ && corps) std::memcpy(corps, block_ + R::kCorpsTable, kGameBlockSize[BLOCK_CORPS]);
  return 1;
}

int CampaignCarryOver::StoreProgress() {
  const uint8_t* progress = GetCampaignProgressBlock();
  if (block_ && progress) {
    std::memcpy(block_ + R::kProgress, progress, kGameBlockSize[BLOCK_CAMPAIGN_PROGRESS]);
  }
  return 1;
}

// Replaces the whole live record, so money, stage results and flags changed since StoreProgress
// are lost.
int CampaignCarryOver::RestoreProgress() {
  uint8_t* progress = GetCampaignProgressBlock();
  if (block_ && progress) {
    std::memcpy(progress, block_ + R::kProgress, kGameBlockSize[BLOCK_CAMPAIGN_PROGRESS]);
  }
  return 1;
}

// Numbers outside the table read 0, the same as a technology not acquired.
int CampaignCarryOver::IsTechAcquired(int technology) const {
  if (!block_ || technology < 0 || technology >= R::kTechCount) return 0;
  return block_[R::kTechsAcquired + static_cast<size_t>(technology)];
}

void CampaignCarryOver::SetTechAcquired(int technology, int value) {
  if (!block_ || technology < 0 || technology >= R::kTechCount) return;
  block_[R::kTechsAcquired + static_cast<size_t>(technology)] = static_cast<uint8_t>(value);
}

int CampaignCarryOver::GetWeaponState(int weapon) const {
  if (!block_ || weapon < 0 || weapon >= R::kWeaponCount) return 0;
  return block_[R::kWeaponStates + static_cast<size_t>(weapon)];
}

void CampaignCarryOver::SetWeaponState(int weapon, int value) {
  if (!block_ || weapon < 0 || weapon >= R::kWeaponCount) return;
  block_[R::kWeaponStates + static_cast<size_t>(weapon)] = static_cast<uint8_t>(value);
}

// Counts in the stored table, not the live one, so the answer is as old as the last
// StoreCorpsTable. A row counts only when it has a commander and its state is CORPS_USER.
int CampaignCarryOver::CountStoredCorps() const {
  if (!block_) return 0;
  int count = 0;
  for (size_t i = 0; i < CorpsRecord::kRows; ++i) {
    const uint8_t* row = block_ + R::kCorpsTable + CorpsRecord::kSize * i;
    if (model::GetU16(row, CorpsRecord::kCommander) != 255 &&
        model::GetU8(row, CorpsRecord::kState) == CORPS_USER) {
      ++count;
    }
  }
  return count;
}

// Gives null for a missing block or a row out of range; the loops below check both first and use
// the result directly.
uint8_t* CampaignCarryOver::StoredTroopRow(int row) const {
  if (!block_ || row < 0 || row >= R::kStoredTroopRows) return nullptr;
  return block_ + R::kStoredTroops + T::kSize * static_cast<size_t>(row);
}

uint8_t* CampaignCarryOver::StoredModifiedRow(int row) const {
  if (!block_ || row < 0 || row >= R::kStoredModifiedRows) return nullptr;
  return block_ + R::kStoredModified + M::kSize * static_cast<size_t>(row);
}

// Adds the corps's troops to whatever the store already holds. Storing the same corps again
// without ClearStoredCorps in between leaves it there twice.
int CampaignCarryOver::StoreCorpsTroops(int country, int corps) {
  if (!block_) return 1;
  Troop troop;
  int free_row = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    if (!troop.Attach(i) || troop.GetWeaponId() == TROOP_NONE) continue;
    if (troop.GetCountry() != country || troop.GetCorps() != corps) continue;
    // The search goes on from the last place instead of starting over. With rows 0 to 2 taken, the
    // first troop goes to row 3; the next search finds row 3 filled and stops at 4.
    while (free_row < R::kStoredTroopRows &&
           model::GetU16(StoredTroopRow(free_row), T::kWeaponId) != TROOP_NONE) {
      ++free_row;
    }
    if (free_row >= R::kStoredTroopRows) break;  // the store is full: the rest is not stored
    uint8_t* row = StoredTroopRow(free_row);
    uint16_t weapon = troop.GetWeaponId();
    model::SetText(row, T::kName, T::kNameLen, troop.GetName());
    model::SetU16(row, T::kWeaponId, weapon);
    // A full tank.
    model::SetU16(row, T::kFuel, troop.GetMaxFuel());
    // Place and losses are not carried over: the troop is stored undeployed, without a position
    // and at strength 10. Experience, level and armament set are kept.
    model::SetU16(row, T::kPosition, POSITION_NONE);
    model::SetU8(row, T::kCorps, static_cast<uint8_t>(corps));
    model::SetU8(row, T::kCountry, COUNTRY_STORED_ARMY);
    model::SetU8(row, T::kStrength, 10);
    model::SetU8(row, T::kStatus, TROOP_UNDEPLOYED);
    model::SetU16(row, T::kExperience, troop.GetExperience());
    model::SetU8(row, T::kLevel, static_cast<uint8_t>(troop.GetLevel()));
    int set = troop.GetArmamentSet();
    model::SetU8(row, T::kArmamentSet, static_cast<uint8_t>(set));
    model::SetU8(row, T::kCarriedCount, 0);
    model::SetU8(row, T::kSkillEffect0, SKILL_NONE);
    // Ammunition is filled to the maximum of the base weapon type for the troop's armament set,
    // whatever the live troop had left.
    Weapon base;
    base.Attach(BaseWeaponId(weapon));
    for (int slot = 0; slot < T::kAmmoSlots; ++slot) {
      model::SetU8(row, T::kAmmo + slot, base.GetMaxAmmo(set, slot));
    }
    for (int p = 0; p < T::kCarriedPlaces; ++p) model::SetU16(row, T::kCarried + 2 * p, TROOP_NONE);
    model::SetU16(row, T::kKills, 0xFFFF);
    model::SetU16(row, T::kSpareWord, 0xFFFF);
    model::SetU8(row, T::kExtraMoveUsed, 0);
    model::SetU8(row, T::kMode, MODE_MANOEUVRE);
  }
  return 1;
}

// Chooses stored rows by corps alone and gives the troops the country passed in. The stored rows
// stay filled, so a second call would add the troops again unless ClearStoredCorps has run.
int CampaignCarryOver::RestoreCorpsTroops(int country, int corps) {
  if (!block_) return 1;
  Troop troop;
  int free_live = 0;
  for (int s = 0; s < R::kStoredTroopRows; ++s) {
    const uint8_t* row = StoredTroopRow(s);
    if (model::GetU16(row, T::kWeaponId) == TROOP_NONE || model::GetU8(row, T::kCorps) != corps) {
      continue;
    }
    // The test also does the selecting: when the loop stops at an empty row, troop is attached to
    // it, and the setters below write there.
    while (free_live < kTroopCount &&
           (!troop.Attach(free_live) || troop.GetWeaponId() != TROOP_NONE)) {
      ++free_live;
    }
    if (free_live >= kTroopCount) break;  // no empty live row: the rest is not restored
    troop.SetName(model::GetText(row, T::kName, T::kNameLen));
    troop.SetWeaponId(model::GetU16(row, T::kWeaponId));
    troop.SetFuel(model::GetU16(row, T::kFuel));
    troop.SetPosition(model::GetU16(row, T::kPosition));
    troop.SetCorps(model::GetU8(row, T::kCorps));
    troop.SetCountry(country);
    troop.SetStrength(model::GetU8(row, T::kStrength));
    // The status is cleared before the stored bits are added, so nothing left in the reused row
    // mixes with them.
    troop.ClearStatus();
    troop.AddStatus(model::GetU8(row, T::kStatus));
    troop.SetExperience(model::GetU16(row, T::kExperience));
    troop.SetLevel(model::GetU8(row, T::kLevel));
    int set = model::GetU8(row, T::kArmamentSet);
    troop.SelectArmamentSet(set);
    troop.SetCarriedCount(model::GetU8(row, T::kCarriedCount));
    troop.ApplySkillEffect(model::GetU8(row, T::kSkillEffect0));
    // The stored ammunition is not read. The maximum is asked of the live troop, so its weapon id
    // must be set before this point.
    for (int slot = 0; slot < T::kAmmoSlots; ++slot) {
      troop.SetAmmo(slot, troop.GetMaxAmmo(set, slot));
    }
    for (int p = 0; p < T::kCarriedPlaces; ++p) troop.SetCarried(p, TROOP_NONE);
    troop.SetStoredKills(model::GetU16(row, T::kKills));
    troop.SetSpareWord(model::GetU16(row, T::kSpareWord));
    troop.SetExtraMoveUsed(model::GetU8(row, T::kExtraMoveUsed));
    troop.SetMode(model::GetU8(row, T::kMode));
    ++free_live;
  }
  return 1;
}

// Frees the corps's rows for reuse; it is the weapon id TROOP_NONE that makes StoreCorpsTroops
// treat a row as free. Rows of other corps are not touched.
int CampaignCarryOver::ClearStoredCorps(int corps) {
  if (!block_) return 1;
  for (int s = 0; s < R::kStoredTroopRows; ++s) {
    uint8_t* row = StoredTroopRow(s);
    if (model::GetU16(row, T::kWeaponId) == TROOP_NONE || model::GetU8(row, T::kCorps) != corps) {
      continue;
    }
    std::memset(row + T::kName, 0, T::kNameLen);
    model::SetU16(row, T::kWeaponId, TROOP_NONE);
    model::SetU16(row, T::kFuel, 0);
    model::SetU16(row, T::kPosition, POSITION_NONE);
    model::SetU8(row, T::kCorps, 255);
    model::SetU8(row, T::kCountry, 6);
    model::SetU8(row, T::kStrength, 0);
    model::SetU8(row, T::kStatus, 0);
    model::SetU16(row, T::kExperience, 0);
    model::SetU8(row, T::kLevel, 0);
    model::SetU8(row, T::kArmamentSet, 0);
    model::SetU8(row, T::kCarriedCount, 0);
    model::SetU8(row, T::kSkillEffect0, SKILL_NONE);
    std::memset(row + T::kAmmo, 0, T::kAmmoSlots);
    for (int p = 0; p < T::kCarriedPlaces; ++p) model::SetU16(row, T::kCarried + 2 * p, TROOP_NONE);
    model::SetU16(row, T::kKills, 0xFFFF);
    model::SetU16(row, T::kSpareWord, 0xFFFF);
    model::SetU8(row, T::kExtraMoveUsed, 0);
    model::SetU8(row, T::kMode, 0);
    model::SetU8(row, T::kMultiAttack, 0);
  }
  return 1;
}

// The store holds one owner's weapons at a time, since each call empties it first. Weapons are
// packed from place 0: if the owner has live rows 2 and 5, they go to places 0 and 1, and troops
// naming 502 and 505 then name 500 and 501.
int CampaignCarryOver::StoreModifiedWeapons(int owner) {
  if (!block_ || !GetModifiedWeaponBlock()) return 1;
  for (int k = 0; k < R::kStoredModifiedRows; ++k) EmptyModifiedRow(StoredModifiedRow(k));
  int next_free = 0;
  for (int j = 0; j < kModifiedRows; ++j) {
    uint8_t* live = LiveModifiedRow(j);
    if (!ModifiedRowInUse(live) || model::GetU8(live, M::kOwner) != owner) continue;
    if (next_free >= R::kStoredModifiedRows) continue;  // more than 20: not stored
    int k = next_free++;
    // Rows are taken in rising order and k is never above j, so an id given out here is not
    // matched again by a later row and no troop is renumbered twice.
    RenumberStoredWeapon(j, k);
    uint8_t* stored = StoredModifiedRow(k);
    CopyModifiedFields(stored, live);
    model::SetU8(stored, M::kOwner, COUNTRY_STORED_ARMY);
    // The live row changes owner too. A second call for the same country would empty the store and
    // no longer find these weapons.
    model::SetU8(live, M::kOwner, COUNTRY_STORED_ARMY);
  }
  return 1;
}

int CampaignCarryOver::RestoreModifiedWeapons(int owner) {
  if (!block_ || !GetModifiedWeaponBlock()) return 1;
  // The stored troops name store place k as weapon 500 + k, so stored row k goes back into live
  // row k. Live rows that a stored row will take are not used as new places for the map's own
  // weapons.
  bool wanted[kModifiedRows] = {};
  // All needed rows are marked before anything moves; otherwise a weapon of the map could be moved
  // into a row that a later k still has to fill.
  for (int k = 0; k < R::kStoredModifiedRows; ++k) {
    wanted[k] = ModifiedRowInUse(StoredModifiedRow(k));
  }
  for (int k = 0; k < R::kStoredModifiedRows; ++k) {
    if (!wanted[k]) continue;
    uint8_t* live = LiveModifiedRow(k);
    if (ModifiedRowInUse(live)) {
      // A weapon of the map sits in the row: move it, and its troops with it, to a free row.
      int place = -1;
      for (int r = 0; r < kModifiedRows && place < 0; ++r) {
        if (!wanted[r] && !ModifiedRowInUse(LiveModifiedRow(r))) place = r;
      }
      // The map's weapon then keeps its row and its troops, and the loop goes on with the next
      // stored row.
      if (place < 0) continue;  // the table is full: the stored row cannot come back
      // The whole row is copied, owner included, because the map's weapon still belongs to the
      // same country. This has to happen before the stored weapon overwrites the row.
      std::memcpy(LiveModifiedRow(place), live, M::kSize);
      // If stored rows 0 to 2 are in use and live rows 2 and 3 are taken, the weapon in row 2
      // moves to row 4, and troops and hexes naming 502 change to 504.
      MoveWeaponId(static_cast<uint16_t>(kFirstModifiedWeapon + k),
                   static_cast<uint16_t>(kFirstModifiedWeapon + place));
    }
    CopyModifiedFields(live, StoredModifiedRow(k));
    model::SetU8(live, M::kOwner, static_cast<uint8_t>(owner));
  }
  return 1;
}

// Changes live troops only, and of those only country 1 and the stored army. Other countries'
// troops naming the same id keep it.
void RenumberStoredWeapon(int live_place, int store_place) {
  uint16_t old_id = static_cast<uint16_t>(kFirstModifiedWeapon + live_place);
  uint16_t new_id = static_cast<uint16_t>(kFirstModifiedWeapon + store_place);
  Troop troop;
  for (int i = 0; i < kTroopCount; ++i) {
    if (!troop.Attach(i) || troop.GetWeaponId() != old_id) continue;
    int country = troop.GetCountry();
    if (country == 1 || country == COUNTRY_STORED_ARMY) troop.SetWeaponId(new_id);
  }
  CampaignCarryOver carry_over;
  // The old id is switched off before the new one is switched on. When both places are equal the
  // two ids are the same, and the reverse order would leave the weapon unavailable.
  carry_over.SetWeaponState(old_id, WEAPON_NOT_AVAILABLE);
  carry_over.SetWeaponState(new_id, WEAPON_AVAILABLE);
}
