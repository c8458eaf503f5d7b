// The campaign carry-over store (block 15): the player's army between operations. It holds a
// copy of the corps table and of the campaign progress, the technologies the player owns, the
// state of every weapon id, up to 1200 stored troops and up to 20 stored modified weapons.
// Stored troops and stored modified weapons carry the country 7. The block is the first block of
// the game image, so the army is saved with every game.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game_blocks.h"

// Byte layout of the store; it is part of the file format of maps and saved games.
struct CampaignCarryOverRecord {
  static constexpr size_t kCorpsTable = 0;  // 60 corps rows
  static constexpr size_t kProgress = 3720;
  static constexpr size_t kTechsAcquired = 4463;    // 1024 bytes, non-zero = owned
  static constexpr size_t kWeaponStates = 5487;     // 600 bytes
  static constexpr size_t kStoredTroops = 6087;     // 1200 troop rows; weapon 0xFFFF = free
  static constexpr size_t kStoredModified = 80487;  // 20 modified-weapon rows; base 0xFFFF = free
  static constexpr size_t kSize = 81447;

  static constexpr int kTechCount = 1024;
  static constexpr int kWeaponCount = 600;
  static constexpr int kStoredTroopRows = 1200;
  static constexpr int kStoredModifiedRows = 20;
};
static_assert(CampaignCarryOverRecord::kProgress ==
              CampaignCarryOverRecord::kCorpsTable + kGameBlockSize[BLOCK_CORPS]);
static_assert(CampaignCarryOverRecord::kTechsAcquired ==
              CampaignCarryOverRecord::kProgress + kGameBlockSize[BLOCK_CAMPAIGN_PROGRESS]);
static_assert(CampaignCarryOverRecord::kStoredModified ==
              CampaignCarryOverRecord::kStoredTroops + 1200 * 62);
static_assert(CampaignCarryOverRecord::kStoredModified + 20 * 48 == CampaignCarryOverRecord::kSize);
static_assert(CampaignCarryOverRecord::kSize == kGameBlockSize[BLOCK_CAMPAIGN_CARRY_OVER]);

// The country value of the rows of the stored army.
constexpr int COUNTRY_STORED_ARMY = 7;

// Weapon states.
constexpr uint8_t WEAPON_NOT_AVAILABLE = 0;
constexpr uint8_t WEAPON_AVAILABLE = 1;
constexpr uint8_t WEAPON_NEWLY_DEVELOPED = 2;

class CampaignCarryOver {
 public:
  CampaignCarryOver();

  // The corps table and the campaign progress into the store and back. 1.
  int StoreCorpsTable();
  int RestoreCorpsTable();
  int StoreProgress();
  int RestoreProgress();

  // Technology 0 to 1023 owned by the player; other ids read 0 and are not written.
  int IsTechAcquired(int technology) const;
  void SetTechAcquired(int technology, int value);
  // State of weapon id 0 to 599; other ids read 0 and are not written.
  int GetWeaponState(int weapon) const;
  void SetWeaponState(int weapon, int value);

  // Corps of the stored corps table that have a commander and belong to the player.
  int CountStoredCorps() const;

  // Stores the live troops of one corps of a country into free stored rows (the first troops in
  // table order when the free rows run out). 1.
  int StoreCorpsTroops(int country, int corps);
  // Re-creates the stored troops of one corps in free live rows under `country`. 1.
  int RestoreCorpsTroops(int country, int corps);
  // Empties the stored troops of one corps. 1.
  int ClearStoredCorps(int corps);
  // Replaces the stored modified weapons with the owner's live ones (at most 20), renumbering the
  // troops that use them to the store place. 1.
  int StoreModifiedWeapons(int owner);
  // Puts stored row k back into live row k (weapon id 500 + k), the id the stored troops use. A
  // live weapon of the map in that row is moved to a free row first and its troops follow it. 1.
  int RestoreModifiedWeapons(int owner);

  // Stored troop row 0 to 1199 and stored modified-weapon row 0 to 19, for the record handles.
  uint8_t* StoredTroopRow(int row) const;
  uint8_t* StoredModifiedRow(int row) const;

 private:
  uint8_t* block_ = nullptr;
};

// Gives the troops of country 1 and 7 that use the modified weapon of live place j (id j + 500)
// the id of store place k (k + 500); the weapon state moves with it.
void RenumberStoredWeapon(int live_place, int store_place);
