// The game image: a map file and a saved game are the same 626,836 bytes on disk, written and
// read whole. The image is block 17, with block 20 as its backup. Packing copies the game blocks
// into the image at fixed offsets and unpacking copies them back; a few values live only in the
// image (the army name, the reward money, the kill counters of the map ...) and are read and
// written there directly.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game_blocks.h"
#include "platform/win/win_types.h"

// Byte layout of the image; it is the file format of maps and saved games.
struct GameImageLayout {
  static constexpr size_t kTag = 0;
  static constexpr size_t kTypeRecord = 8;
  static constexpr size_t kTextSlots = 16;  // 6 slots of 512 bytes
  static constexpr size_t kTextSlotSize = 512;
  static constexpr int kTextSlotCount = 6;
  static constexpr size_t kHeaderSize = 3088;  // tag, type record and the text slots
  static constexpr size_t kCarryOver = 3088;
  static constexpr size_t kScenario = 84535;
  static constexpr size_t kBuildings = 141999;
  static constexpr size_t kCountries = 151599;
  static constexpr size_t kMapHexes = 152325;
  static constexpr size_t kTroops = 189189;
  static constexpr size_t kTurnStats = 263589;
  static constexpr size_t kModifiedWeapons = 291589;
  static constexpr size_t kReserved = 296389;  // 30,720 bytes carried unchanged
  static constexpr size_t kReservedSize = 30720;
  static constexpr size_t kAdvisorCorps = 327109;
  static constexpr size_t kCampaignEvents = 327114;
  static constexpr size_t kAppointedStages = 614114;  // 9 words, corps 0 to 8
  static constexpr size_t kRewardMoney = 614132;
  static constexpr size_t kArmyName = 614136;
  static constexpr size_t kArmyNameLen = 16;
  static constexpr size_t kMapKills = 614352;       // words [corps 0..8][category 0..4]
  static constexpr size_t kMapLosses = 614442;      // words, same order
  static constexpr size_t kTalkShown = 614532;      // 300 bytes
  static constexpr size_t kSkillUseTurns = 614832;  // bytes [corps 0..59][skill 0..199]
  static constexpr size_t kIncomePerCity = 626832;
  static constexpr size_t kSize = 626836;

  static constexpr int kMapCorps = 9;  // the corps the per-map counters and stages cover
  static constexpr int kCategories = 5;
  static constexpr int kTalkRows = 300;
  static constexpr int kCorps = 60;
  static constexpr int kSkills = 200;
};
static_assert(GameImageLayout::kSize == kGameBlockSize[BLOCK_GAME_IMAGE]);
static_assert(GameImageLayout::kScenario ==
              GameImageLayout::kCarryOver + kGameBlockSize[BLOCK_CAMPAIGN_CARRY_OVER]);
static_assert(GameImageLayout::kReserved ==
              GameImageLayout::kModifiedWeapons + kGameBlockSize[BLOCK_MODIFIED_WEAPON]);
static_assert(GameImageLayout::kAppointedStages ==
              GameImageLayout::kCampaignEvents + kGameBlockSize[BLOCK_CAMPAIGN_EVENT]);
static_assert(GameImageLayout::kIncomePerCity + 4 == GameImageLayout::kSize);

class GameImage {
 public:
  GameImage();

  // Copies the corps table and the campaign progress into the carry-over block, then blocks 15,
  // 10, 1, 8, 2, 7, 9, 5 and 11 into the image. 1.
  int Pack();
  // Copies block 15 out of the image, restores the campaign progress and the corps table from it,
  // then copies blocks 10, 1, 8, 2, 7, 9, 5 and 11 out of the image. 1.
  int Unpack();
  // Pack, then the whole image into the backup image. 1.
  int SaveBackup();
  // The whole backup image over the image, then Unpack. 1.
  int RestoreBackup();
  // The troop table to or from its place in the image (the strengthening screens' undo copy). 1.
  int StoreTroops();
  int RestoreTroops();
  // The campaign events into the image (a new campaign). 1.
  int StoreCampaignEvents();

  // Text slot 0 to 5 (512 bytes each); null for any other slot.
  char* GetTextSlot(int slot);

  uint8_t GetAdvisorCorps() const;
  // Recomputes the advisor corps from the campaign chapter, the campaign mode and, inside an
  // operation, the stage code; the argument is not used.
  uint8_t UpdateAdvisorCorps(int unused = 0);

  // The stage a corps 0 to 8 is appointed to for the final operations, 0 for none. Other corps
  // read 0 and are not written: the image keeps nine.
  int GetAppointedStage(int corps) const;
  void SetAppointedStage(int corps, int stage);

  int32_t GetRewardMoney() const;
  void SetRewardMoney(int32_t amount);

  // Stores the first 16 bytes of the text (cut at a character boundary), padded with blanks.
  void SetArmyName(const char* name);
  // The army name without its trailing blanks, in a buffer valid until the next call.
  const char* GetArmyName() const;

  // Per-map kills and losses of corps 0 to 8 by category 0 to 4. Other corps and categories read
  // 0 and are not written: the image keeps only these nine corps.
  int GetMapKills(int corps, int category) const;
  void SetMapKills(int corps, int category, int value);
  int GetMapLosses(int corps, int category) const;
  void SetMapLosses(int corps, int category, int value);

  // Situation-talk row 0 to 299 shown in this map; other rows read 0 and are not written.
  int IsTalkShown(int row) const;
  void SetTalkShown(int row, int value);

  // The turn in which a corps 0 to 59 last used skill 0 to 199. Out of range: 1, not written.
  int GetSkillUseTurn(int corps, int skill) const;
  void SetSkillUseTurn(int corps, int skill, int turn);

  int32_t GetIncomePerCity() const;

  uint8_t* GetImage() const { return image_; }

 private:
  uint8_t* image_ = nullptr;
  uint8_t* backup_ = nullptr;
};

// True when a game image carries the block: packing copies it in, unpacking copies it out.
bool IsPackedInGameImage(GameBlockId block);

// Reads the file at `path` whole as the game image and unpacks it. The file must be exactly one
// image with a valid header; otherwise nothing changes (a message names the file). 1 on success.
int ReadGameImageFile(const char* path, win::Hwnd owner = nullptr);
// Reads the file at `path` whole and checks it as ReadGameImageFile does, changing nothing of the
// game: 1 when it would be taken, else 0 after the message that names the file.
int CheckGameImageFile(const char* path, win::Hwnd owner = nullptr);
// Packs the game and writes it whole to `path` with the section type 0 (map) or 1 (saved game),
// through a temporary file renamed into place. 1 when the file was written whole.
int WriteGameImageFile(const char* path, int section_type, win::Hwnd owner = nullptr);

// Partial readers of the chosen file. Each takes the file only when it is one whole image with a
// valid header; then the header goes into the image and the wanted blocks into the live blocks.
// The turn statistics and the campaign events are never taken. 1 on success, else 0 with
// everything as it was.
// The header and blocks 10, 1 and 8 (the stage preview of the campaign).
int ReadMapOverview(win::Hwnd owner = nullptr);
// The header and blocks 10, 1, 8, 2, 7 and 5 (the start of an operation); the map file's name
// without folder and extension becomes the scenario's file base name.
int ReadOperationMap(win::Hwnd owner = nullptr);
// The header and blocks 15, 10, 1, 8, 2, 7 and 5, then the campaign progress and the corps table
// from the carry-over block just read (the preview of a saved game or stage map). Silent about a
// file it cannot preview.
int ReadMapPreview(const char* path = nullptr);
// The header of the chosen file into the image and, when it passes, the 512 bytes of text slot
// 0 to 5 into `destination`.
int ReadFileTextSlot(int slot, char* destination, win::Hwnd owner = nullptr);

// Writes the game to "AUTOSAVE.VKG" in the CGame folder as a saved game; the chosen file and the
// data-file kind 6 stay set afterwards. 1 when the file was written whole.
int AutoSave();
