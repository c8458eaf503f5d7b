/*
 * Keeps a whole game as one flat image that can be written, read and backed up in one piece. Pack
 * gathers the live blocks into the image and Unpack spreads them out again, both led by one table
 * of places. File reads go through a checked staging copy, so a refused file changes neither image
 * nor blocks. Partial reads bring just some blocks to life and copy only the header into the
 * image. The accessors work on bytes of the image itself, not on a live block.
 */
#include "model/game_image.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/chosen_file.h"
#include "core/data_file_kind.h"
#include "core/disk_file.h"
#include "core/field.h"
#include "core/wait_cursor.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/data_file.h"
#include "model/data_file_io.h"
#include "model/scenario.h"
#include "platform/cp932.h"
#include "platform/os/path.h"

namespace {

using L = GameImageLayout;

// Where each packed block lies in the image.
struct ImagePlace {
  GameBlockId block;
  // Counted from the start of the image. No length is stored beside it, as both copy directions
  // take it from GetGameBlockSize.
  size_t offset;
};
// In image order; the carry-over block comes first.
constexpr ImagePlace kPackedBlocks[] = {
    {BLOCK_CAMPAIGN_CARRY_OVER, L::kCarryOver},
    {BLOCK_SCENARIO, L::kScenario},
    {BLOCK_BUILDING, L::kBuildings},
    {BLOCK_COUNTRY, L::kCountries},
    {BLOCK_MAP_HEX, L::kMapHexes},
    {BLOCK_TROOP, L::kTroops},
    {BLOCK_TURN_STATS, L::kTurnStats},
    {BLOCK_MODIFIED_WEAPON, L::kModifiedWeapons},
    {BLOCK_CAMPAIGN_EVENT, L::kCampaignEvents},
};

// A null image or block skips the copy silently, and the callers still answer 1.
void CopyBlockToImage(uint8_t* image, const ImagePlace& place) {
  const uint8_t* block = GetGameBlock(place.block);
  if (image && block) std::memcpy(image + place.offset, block, GetGameBlockSize(place.block));
}

void CopyBlockFromImage(const uint8_t* image, const ImagePlace& place) {
  uint8_t* block = GetGameBlock(place.block);
  if (image && block) std::memcpy(block, image + place.offset, GetGameBlockSize(place.block));
}

// A block missing from the table yields the carry-over place, so callers must name packed blocks
// only.
ImagePlace PlaceOf(GameBlockId block) {
  for (const ImagePlace& place : kPackedBlocks) {
    if (place.block == block) return place;
  }
  return kPackedBlocks[0];
}

bool IsMapCorps(int corps, int category) {
  return corps >= 0 && corps < L::kMapCorps && category >= 0 && category < L::kCategories;
}

// Counters lie corps by corps, two bytes per category. It checks nothing itself, so IsMapCorps has
// to pass first.
size_t CounterOffset(size_t base, int corps, int category) {
  return base + static_cast<size_t>(corps * L::kCategories + category) * 2;
}

// Reads the file whole into a staging copy and checks it: one image, exactly, with a header that
// agrees with itself. A file that is not is refused (with a message unless `quiet`), and nothing
// of the game changes.
bool ReadCheckedImage(const char* path, win::Hwnd owner, bool quiet, std::vector<uint8_t>* out) {
  // A null or empty path fails without a message, even when `quiet` is false.
  if (!path || !path[0]) return false;
  out->assign(L::kSize, 0);
  if (!ReadExactFile(owner, path, out->data(), L::kSize, quiet)) return false;
  if (!CheckSectionTag(out->data() + L::kTag, out->data() + L::kTypeRecord)) {
    if (!quiet) ReportBadDataFile(owner, path);
    return false;
  }
  return true;
}

// A partial read: the header into the image, the wanted blocks into the live blocks.
int ReadPartial(const char* path, win::Hwnd owner, bool quiet,
                std::initializer_list<GameBlockId> blocks) {
  uint8_t* image = GetGameImageBlock();
  if (!image) return 0;
  std::vector<uint8_t> staging;
  if (!ReadCheckedImage(path, owner, quiet, &staging)) return 0;
  // The rest of the image keeps its earlier contents, so an Unpack after a partial read would put
  // that older data over the blocks just read.
  std::memcpy(image, staging.data(), L::kHeaderSize);
  for (GameBlockId block : blocks) CopyBlockFromImage(staging.data(), PlaceOf(block));
  return 1;
}

}  // namespace

// Every GameImage works on the same two shared buffers; an object holds only pointers, so
// temporaries such as GameImage().Unpack() act on the real image.
GameImage::GameImage() : image_(GetGameImageBlock()), backup_(GetBackupImageBlock()) {}

// The carry-over block is filled from the corps table and the progress before the loop copies it;
// the other way round, the image would take its old contents.
int GameImage::Pack() {
  CampaignCarryOver carry_over;
  carry_over.StoreCorpsTable();
  carry_over.StoreProgress();
  for (const ImagePlace& place : kPackedBlocks) CopyBlockToImage(image_, place);
  return 1;
}

// Mirrors Pack: the carry-over block leaves the image first, because progress and corps table are
// restored from it. The loop then starts at 1, which relies on that block being entry 0 of the
// table.
int GameImage::Unpack() {
  CopyBlockFromImage(image_, kPackedBlocks[0]);
  CampaignCarryOver carry_over;
  carry_over.RestoreProgress();
  carry_over.RestoreCorpsTable();
  for (size_t i = 1; i < std::size(kPackedBlocks); ++i)
    CopyBlockFromImage(image_, kPackedBlocks[i]);
  return 1;
}

// Packs first so that the backup shows the live game as it is now; the image is overwritten on the
// way.
int GameImage::SaveBackup() {
  Pack();
  if (image_ && backup_) std::memcpy(backup_, image_, L::kSize);
  return 1;
}

// Changes made in the image or the live blocks since SaveBackup are lost, accessor fields such as
// reward money included.
int GameImage::RestoreBackup() {
  if (image_ && backup_) std::memcpy(image_, backup_, L::kSize);
  Unpack();
  return 1;
}

// Refreshes only the troop part of the image, so RestoreTroops can bring the troops back while
// other blocks keep their changes.
int GameImage::StoreTroops() {
  CopyBlockToImage(image_, PlaceOf(BLOCK_TROOP));
  return 1;
}

int GameImage::RestoreTroops() {
  CopyBlockFromImage(image_, PlaceOf(BLOCK_TROOP));
  return 1;
}

int GameImage::StoreCampaignEvents() {
  CopyBlockToImage(image_, PlaceOf(BLOCK_CAMPAIGN_EVENT));
  return 1;
}

// The pointer leads into the image itself: writing through it changes the image, and reading
// another file changes the text behind it.
char* GameImage::GetTextSlot(int slot) {
  if (!image_ || slot < 0 || slot >= L::kTextSlotCount) return nullptr;
  return reinterpret_cast<char*>(image_ + L::kTextSlots + L::kTextSlotSize * slot);
}

uint8_t GameImage::GetAdvisorCorps() const { return image_ ? image_[L::kAdvisorCorps] : 0; }

uint8_t GameImage::UpdateAdvisorCorps(int) {
  if (!image_) return 0;
  CampaignProgress progress;
  int chapter = progress.GetChapter();
  // Outside mode 2 the chapter alone decides: 0 below chapter 1, 17 for chapters 1 and 2, 19 from
  // chapter 3.
  uint8_t advisor = chapter > 2 ? 19 : (chapter >= 1 ? 17 : 0);
  // In mode 2 the stage code overrides the chapter: chapter 5 at stage 502 gives 18, not 19. Only
  // unlisted stages fall back to the chapter, and there chapter 0 gives 17 instead of 0.
  if (progress.GetMode() == 2) {
    switch (Scenario().GetStageCode()) {
      case 0:
        advisor = 0;
        break;
      case 501:
        advisor = 19;
        break;
      case 502:
        advisor = 18;
        break;
      case 503:
        advisor = 17;
        break;
      default:
        advisor = chapter > 2 ? 19 : 17;
        break;
    }
  }
  image_[L::kAdvisorCorps] = advisor;
  return advisor;
}

int GameImage::GetAppointedStage(int corps) const {
  if (!image_ || corps < 0 || corps >= L::kMapCorps) return 0;
  return model::GetU16(image_, L::kAppointedStages + 2 * static_cast<size_t>(corps));
}

void GameImage::SetAppointedStage(int corps, int stage) {
  if (!image_ || corps < 0 || corps >= L::kMapCorps) return;
  model::SetU16(image_, L::kAppointedStages + 2 * static_cast<size_t>(corps),
                static_cast<uint16_t>(stage));
}

int32_t GameImage::GetRewardMoney() const {
  return image_ ? model::GetS32(image_, L::kRewardMoney) : 0;
}

void GameImage::SetRewardMoney(int32_t amount) {
  if (image_) model::SetS32(image_, L::kRewardMoney, amount);
}

// The field is filled up with spaces and has no terminator, so GetArmyName must add one. A null
// name counts as empty.
void GameImage::SetArmyName(const char* name) {
  if (!image_) return;
  std::string_view text = name ? std::string_view(name) : std::string_view();
  size_t n = plat::Cp932CutLength(text, L::kArmyNameLen);
  std::memset(image_ + L::kArmyName, ' ', L::kArmyNameLen);
  std::memcpy(image_ + L::kArmyName, text.data(), n);
}

const char* GameImage::GetArmyName() const {
  // No reset (scratch): the name handed out, written by every call before it is read.
  static char name[L::kArmyNameLen + 1];
  name[0] = '\0';
  if (!image_) return name;
  std::memcpy(name, image_ + L::kArmyName, L::kArmyNameLen);
  name[L::kArmyNameLen] = '\0';
  // Trailing spaces are taken as padding, so a name that ends in spaces comes back without them.
  // The result sits in a shared buffer; copy it before the next call.
  size_t n = std::strlen(name);
  while (n > 0 && name[n - 1] == ' ') name[--n] = '\0';
  return name;
}

int GameImage::GetMapKills(int corps, int category) const {
  if (!image_ || !IsMapCorps(corps, category)) return 0;
  return model::GetU16(image_, CounterOffset(L::kMapKills, corps, category));
}

// Stored as an unsigned 16-bit word without clamping: 65536 would read back as 0.
void GameImage::SetMapKills(int corps, int category, int value) {
  if (!image_ || !IsMapCorps(corps, category)) return;
  model::SetU16(image_, CounterOffset(L::kMapKills, corps, category), static_cast<uint16_t>(value));
}

int GameImage::GetMapLosses(int corps, int category) const {
  if (!image_ || !IsMapCorps(corps, category)) return 0;
  return model::GetU16(image_, CounterOffset(L::kMapLosses, corps, category));
}

void GameImage::SetMapLosses(int corps, int category, int value) {
  if (!image_ || !IsMapCorps(corps, category)) return;
  model::SetU16(image_, CounterOffset(L::kMapLosses, corps, category),
                static_cast<uint16_t>(value));
}

// Answers the stored byte as it is, so test it for nonzero and not for 1.
int GameImage::IsTalkShown(int row) const {
  if (!image_ || row < 0 || row >= L::kTalkRows) return 0;
  return image_[L::kTalkShown + static_cast<size_t>(row)];
}

void GameImage::SetTalkShown(int row, int value) {
  if (!image_ || row < 0 || row >= L::kTalkRows) return;
  image_[L::kTalkShown + static_cast<size_t>(row)] = static_cast<uint8_t>(value);
}

// A missing image or a number out of range answers 1, not 0, so such a skill never looks like one
// with a stored turn of 0.
int GameImage::GetSkillUseTurn(int corps, int skill) const {
  if (!image_ || corps < 0 || corps >= L::kCorps || skill < 0 || skill >= L::kSkills) return 1;
  return image_[L::kSkillUseTurns + static_cast<size_t>(corps * L::kSkills + skill)];
}

void GameImage::SetSkillUseTurn(int corps, int skill, int turn) {
  if (!image_ || corps < 0 || corps >= L::kCorps || skill < 0 || skill >= L::kSkills) return;
  // The turn is kept in one byte, so 256 would read back as 0.
  image_[L::kSkillUseTurns + static_cast<size_t>(corps * L::kSkills + skill)] =
      static_cast<uint8_t>(turn);
}

int32_t GameImage::GetIncomePerCity() const {
  return image_ ? model::GetS32(image_, L::kIncomePerCity) : 0;
}

bool IsPackedInGameImage(GameBlockId block) {
  for (const ImagePlace& place : kPackedBlocks) {
    if (place.block == block) return true;
  }
  return false;
}

int ReadGameImageFile(const char* path, win::Hwnd owner) {
  uint8_t* image = GetGameImageBlock();
  if (!image) return 0;
  std::vector<uint8_t> staging;
  if (!ReadCheckedImage(path, owner, false, &staging)) return 0;
  // The image must be replaced before Unpack, which reads from it and not from the staging copy.
  std::memcpy(image, staging.data(), L::kSize);
  GameImage().Unpack();
  return 1;
}

// Runs the same checks and shows the same messages as a real read, but the staging copy is dropped
// and the game stays as it is.
int CheckGameImageFile(const char* path, win::Hwnd owner) {
  std::vector<uint8_t> staging;
  return ReadCheckedImage(path, owner, false, &staging) ? 1 : 0;
}

int WriteGameImageFile(const char* path, int section_type, win::Hwnd owner) {
  GameImage game_image;
  uint8_t* image = game_image.GetImage();
  if (!image) return 0;
  // Pack and tag change the shared image before the disk is touched, so they stay in effect even
  // when the write fails.
  game_image.Pack();
  WriteSectionTag(image + L::kTag, image + L::kTypeRecord, section_type);
  FilePiece piece = {image, L::kSize};
  return WriteFileReplacing(owner, path, &piece, 1);
}

int ReadMapOverview(win::Hwnd owner) {
  return ReadPartial(GetChosenFilePath(), owner, false,
                     {BLOCK_SCENARIO, BLOCK_BUILDING, BLOCK_COUNTRY});
}

int ReadOperationMap(win::Hwnd owner) {
  const char* path = GetChosenFilePath();
  if (!ReadPartial(path, owner, false,
                   {BLOCK_SCENARIO, BLOCK_BUILDING, BLOCK_COUNTRY, BLOCK_MAP_HEX, BLOCK_TROOP,
                    BLOCK_MODIFIED_WEAPON})) {
    return 0;
  }
  std::string base = os::SplitPath(path).fname;
  // At most 259 characters of the file's base name become the scenario text; this happens only
  // after the read, which replaces the scenario block.
  if (base.size() > 259) base.resize(259);
  Scenario().SetText(base);
  return 1;
}

// Meant to fail silently: there is no owner window and `quiet` is set. A null path means the
// chosen file.
int ReadMapPreview(const char* path) {
  if (!path) path = GetChosenFilePath();
  if (!ReadPartial(path, nullptr, true,
                   {BLOCK_CAMPAIGN_CARRY_OVER, BLOCK_SCENARIO, BLOCK_BUILDING, BLOCK_COUNTRY,
                    BLOCK_MAP_HEX, BLOCK_TROOP, BLOCK_MODIFIED_WEAPON})) {
    return 0;
  }
  // A partial read only fills the carry-over block; as in Unpack, progress and corps table must
  // then be restored from it.
  CampaignCarryOver carry_over;
  carry_over.RestoreProgress();
  carry_over.RestoreCorpsTable();
  return 1;
}

int ReadFileTextSlot(int slot, char* destination, win::Hwnd owner) {
  if (slot < 0 || slot >= L::kTextSlotCount || !destination) return 0;
  // With no blocks listed, only the image header is replaced, and the slot is then read from
  // there. The destination must have room for kTextSlotSize bytes.
  if (!ReadPartial(GetChosenFilePath(), owner, false, {})) return 0;
  std::memcpy(destination, GameImage().GetTextSlot(slot), L::kTextSlotSize);
  return 1;
}

int AutoSave() {
  ShowWaitCursor();
  ClearChosenFile();
  char path[260];
  MakeCGamePath("AUTOSAVE.VKG", path);
  // WriteCurrentDataFile takes both path and kind from this shared state, so they are set before
  // it. They are not put back: afterwards the autosave remains the chosen file and the kind
  // remains a save.
  SetChosenFile(path);
  SetDataFileKind(DATA_KIND_SAVE);
  int written = WriteCurrentDataFile();
  ShowArrowCursor();
  return written;
}
