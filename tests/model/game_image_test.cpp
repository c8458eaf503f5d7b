/*
 * Checks that a whole game can be packed into one image, written as a map or a saved game, and
 * read back completely or in part. Most tests follow one path: FillGame puts known bytes into the
 * blocks, Save writes them, another FillGame covers them, and a reader brings the file back.
 * Snapshots taken around the read show what it replaced and what it left alone. Path and kind pass
 * through the shared chosen-file state, which the partial readers use too. The remaining tests
 * cover interrupted writes, the autosave and the fields that live directly in the image.
 */
#include "model/game_image.h"
#include "campaign/system/file_preview_panel.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/chosen_file.h"
#include "core/data_file_kind.h"
#include "core/field.h"
#include "core/settings.h"
#include "model/data_file.h"
#include "model/data_file_io.h"
#include "platform/win/message_box_log_probe.h"
#include "tests/model/data_file_fixture.h"

namespace game_image_test_cases {

using L = GameImageLayout;

// The order is part of the tests: they pick blocks out of a snapshot by position, such as 0 for
// the carry-over, 3 for countries, 6 for turn statistics and 8 for campaign events. A new entry
// anywhere but at the end shifts those numbers.
constexpr GameBlockId kImageBlocks[] = {
    BLOCK_CAMPAIGN_CARRY_OVER,
    BLOCK_SCENARIO,
    BLOCK_BUILDING,
    BLOCK_COUNTRY,
    BLOCK_MAP_HEX,
    BLOCK_TROOP,
    BLOCK_TURN_STATS,
    BLOCK_MODIFIED_WEAPON,
    BLOCK_CAMPAIGN_EVENT,
    BLOCK_CORPS,
    BLOCK_CAMPAIGN_PROGRESS,
};

// Holds copies of the bytes, so a snapshot stays valid while the live blocks are filled and read
// again. The blocks are in the order of kImageBlocks; the image is kept apart because that list
// does not include it.
struct GameSnapshot {
  std::vector<std::vector<uint8_t>> blocks;
  std::vector<uint8_t> image;
  bool operator==(const GameSnapshot&) const = default;
};

class GameImageTest : public DataFileFixture {
 protected:
  // Every block of the image, the corps table, the campaign progress and the image's own bytes
  // (text slots, reserved ranges and direct fields) get bytes of their own.
  static void FillGame(uint32_t seed) {
    for (GameBlockId id : kImageBlocks) FillBlock(id, seed);
    FillBlock(BLOCK_GAME_IMAGE, seed + 1000);
  }
  static GameSnapshot Snapshot() {
    GameSnapshot s;
    for (GameBlockId id : kImageBlocks) s.blocks.push_back(BlockBytes(id));
    s.image = BlockBytes(BLOCK_GAME_IMAGE);
    return s;
  }
  // Writes the game as a saved game (kind 6) or a map (kind 1) to `name`.
  int Save(const std::string& name, int kind = DATA_KIND_SAVE) {
    SetChosenFile(Path(name).c_str());
    SetDataFileKind(static_cast<uint8_t>(kind));
    // Writing also packs the blocks into the image, so a test does not need to call Pack before
    // saving.
    return WriteCurrentDataFile();
  }
  int Load(const std::string& name, int kind = DATA_KIND_SAVE) {
    SetChosenFile(Path(name).c_str());
    SetDataFileKind(static_cast<uint8_t>(kind));
    return ReadCurrentDataFile();
  }
  // The end is exclusive, so a range from kReserved to kReserved + kReservedSize covers just the
  // reserved bytes.
  static std::vector<uint8_t> ImageRange(size_t from, size_t to) {
    const uint8_t* image = GetGameImageBlock();
    return {image + from, image + to};
  }
};

TEST_F(GameImageTest, WriteThenReadGivesBackEveryBlockTheDirectFieldsAndTheReservedBytes) {
  FillGame(1);
  // Packing before the snapshot puts the blocks' bytes into the image, so the snapshot describes
  // the same state as the file written next.
  GameImage().Pack();
  GameSnapshot written = Snapshot();
  ASSERT_EQ(Save("game.vkg"), 1);
  std::vector<uint8_t> file = ReadBytes(Path("game.vkg"));
  ASSERT_EQ(file.size(), L::kSize);
  EXPECT_EQ(std::memcmp(file.data(), "GAMEFILE", 8), 0);
  // A saved game is kind 6 but carries type 1 in its header, and a map is kind 1 with type 0, so
  // kind and type must not be mixed up.
  EXPECT_EQ(file[8], 1);
  EXPECT_EQ(file[9], 1);

  // Other bytes cover everything in memory, so a block that the load forgot would keep seed 2 and
  // fail below.
  FillGame(2);
  ASSERT_EQ(Load("game.vkg"), 1);
  GameSnapshot read = Snapshot();
  for (size_t i = 0; i < std::size(kImageBlocks); ++i) {
    EXPECT_EQ(read.blocks[i], written.blocks[i]) << "block " << kImageBlocks[i];
  }
  // After a full read the image equals the file byte for byte, header included.
  EXPECT_EQ(read.image, file);
  EXPECT_EQ(ImageRange(L::kReserved, L::kReserved + L::kReservedSize),
            std::vector<uint8_t>(written.image.begin() + L::kReserved,
                                 written.image.begin() + L::kReserved + L::kReservedSize));
  // The fields from kAppointedStages to the end have no block of their own, so only the image can
  // carry them through a save.
  EXPECT_EQ(ImageRange(L::kAppointedStages, L::kSize),
            std::vector<uint8_t>(written.image.begin() + L::kAppointedStages, written.image.end()));
  EXPECT_EQ(BoxCount(), 0u);
}

TEST_F(GameImageTest, LoadSaveLoadSaveGivesIdenticalBytes) {
  for (int kind : {DATA_KIND_MAP, DATA_KIND_SAVE}) {
    // A new seed before each load makes any byte that came from memory instead of the file show up
    // as a difference between two saves.
    FillGame(3);
    ASSERT_EQ(Save("first.bin", kind), 1);
    FillGame(4);
    ASSERT_EQ(Load("first.bin", kind), 1);
    ASSERT_EQ(Save("second.bin", kind), 1);
    FillGame(5);
    ASSERT_EQ(Load("second.bin", kind), 1);
    ASSERT_EQ(Save("third.bin", kind), 1);
    EXPECT_EQ(ReadBytes(Path("first.bin")), ReadBytes(Path("second.bin"))) << kind;
    EXPECT_EQ(ReadBytes(Path("second.bin")), ReadBytes(Path("third.bin"))) << kind;
  }
}

TEST_F(GameImageTest, MapFileCarriesTheMapTag) {
  FillGame(6);
  ASSERT_EQ(Save("map101.map", DATA_KIND_MAP), 1);
  std::vector<uint8_t> file = ReadBytes(Path("map101.map"));
  EXPECT_EQ(std::memcmp(file.data(), "MAP_FILE", 8), 0);
  EXPECT_EQ(file[8], 0);
}

TEST_F(GameImageTest, SavedGameAndSelfConsistentHeadersOfOtherKindsAreAcceptedAsMaps) {
  FillGame(7);
  ASSERT_EQ(Save("game.vkg"), 1);
  FillGame(8);
  // The map reader also takes a saved game, since the header only has to agree with itself. The
  // image then keeps the GAMEFILE tag rather than being stamped as a map.
  EXPECT_EQ(ReadDataFile(DATA_KIND_MAP, Path("game.vkg").c_str()), 1);
  EXPECT_EQ(BlockBytes(BLOCK_GAME_IMAGE), ReadBytes(Path("game.vkg")));

  std::vector<uint8_t> other = ReadBytes(Path("game.vkg"));
  // The tag and the type are changed together, because FORCFILE goes with type 2; changing only
  // one of them would make the file refused.
  std::memcpy(other.data(), "FORCFILE", 8);
  other[8] = 2;
  WriteBytes(Path("other.map"), other);
  EXPECT_EQ(ReadDataFile(DATA_KIND_MAP, Path("other.map").c_str()), 1);
  EXPECT_EQ(BoxCount(), 0u);
}

TEST_F(GameImageTest, BadFilesAreRefusedWithAMessageAndChangeNothing) {
  FillGame(9);
  ASSERT_EQ(Save("good.vkg"), 1);
  std::vector<uint8_t> good = ReadBytes(Path("good.vkg"));
  // Works on a copy of the good file and applies one change, so no case inherits the damage of
  // another.
  auto with = [&](auto change) {
    std::vector<uint8_t> bytes = good;
    change(bytes);
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"wrong tag", with([](auto& b) { std::memcpy(b.data(), "GAMEFILX", 8); })},
      {"version 2", with([](auto& b) { b[9] = 2; })},
      {"type 8", with([](auto& b) { b[8] = 8; })},
      {"truncated", with([](auto& b) { b.resize(L::kSize - 1); })},
      {"trailing garbage", with([](auto& b) { b.push_back(0); })},
      {"empty", {}},
  };
  // The game in progress comes from seed 10 and the files from seed 9, so a single byte that
  // leaked from a refused file would be seen.
  FillGame(10);
  GameSnapshot before = Snapshot();
  for (const Case& c : cases) {
    WriteBytes(Path("bad.vkg"), c.bytes);
    win::ClearMessageBoxLog();
    EXPECT_EQ(Load("bad.vkg"), 0) << c.what;
    EXPECT_EQ(BoxCount(), 1u) << c.what;
    EXPECT_TRUE(Snapshot() == before) << c.what << ": the game in progress changed";
    EXPECT_EQ(ReadBytes(Path("bad.vkg")), c.bytes) << c.what;
    // Both partial readers take the path that Load has just chosen. They too must check the file
    // before they copy any block, or a bad file would leave a mixture of two games.
    for (int (*partial)(win::Hwnd) : {&ReadOperationMap, &ReadMapOverview}) {
      EXPECT_EQ(partial(nullptr), 0) << c.what;
      EXPECT_TRUE(Snapshot() == before) << c.what;
    }
    // Cleared again because the two readers above may have logged boxes, and the preview must add
    // none.
    win::ClearMessageBoxLog();
    EXPECT_EQ(ReadMapPreview(Path("bad.vkg").c_str()), 0) << c.what;
    EXPECT_EQ(BoxCount(), 0u) << "the preview is silent: " << c.what;
    EXPECT_TRUE(Snapshot() == before) << c.what;
  }
}

TEST_F(GameImageTest, OperationMapTakesItsBlocksButLeavesStatisticsEventsAndDirectFields) {
  FillGame(11);
  ASSERT_EQ(Save("map102.map", DATA_KIND_MAP), 1);
  std::vector<uint8_t> file = ReadBytes(Path("map102.map"));
  FillGame(12);
  GameSnapshot before = Snapshot();
  SetChosenFile(Path("map102.map").c_str());
  ASSERT_EQ(ReadOperationMap(), 1);
  // Pairs a block with its place in the image. The file is the image written out, so the same
  // offset serves for both.
  struct Place {
    GameBlockId id;
    size_t offset;
  } taken[] = {{BLOCK_BUILDING, L::kBuildings},
               {BLOCK_COUNTRY, L::kCountries},
               {BLOCK_MAP_HEX, L::kMapHexes},
               {BLOCK_TROOP, L::kTroops},
               {BLOCK_MODIFIED_WEAPON, L::kModifiedWeapons}};
  for (const Place& p : taken) {
    EXPECT_EQ(BlockBytes(p.id),
              std::vector<uint8_t>(file.begin() + p.offset,
                                   file.begin() + p.offset + GetGameBlockSize(p.id)))
        << "block " << p.id;
  }
  // Positions 6, 8 and 0 in the snapshot are the statistics, the events and the carry-over, which
  // this read has to leave as they were.
  EXPECT_EQ(BlockBytes(BLOCK_TURN_STATS), before.blocks[6]);
  EXPECT_EQ(BlockBytes(BLOCK_CAMPAIGN_EVENT), before.blocks[8]);
  EXPECT_EQ(BlockBytes(BLOCK_CAMPAIGN_CARRY_OVER), before.blocks[0]);
  EXPECT_EQ(ImageRange(0, L::kHeaderSize),
            std::vector<uint8_t>(file.begin(), file.begin() + L::kHeaderSize));
  EXPECT_EQ(ImageRange(L::kHeaderSize, L::kSize),
            std::vector<uint8_t>(before.image.begin() + L::kHeaderSize, before.image.end()))
      << "a partial read changes only the image's header";
  // The scenario keeps the map file's name without folder and extension.
  const uint8_t* scenario = GetScenarioBlock();
  EXPECT_EQ(model::GetText(scenario, 24, 260), "map102");
  // The name field is 260 bytes long from offset 24, so the comparison resumes at 284, right
  // behind it, and runs to 464, where the part before the scenario's 100 rows ends.
  EXPECT_EQ(
      std::vector<uint8_t>(scenario + 284, scenario + 464),
      std::vector<uint8_t>(file.begin() + L::kScenario + 284, file.begin() + L::kScenario + 464));
}

TEST_F(GameImageTest, OverviewTakesOnlyScenarioBuildingsAndCountries) {
  FillGame(13);
  ASSERT_EQ(Save("map103.map", DATA_KIND_MAP), 1);
  FillGame(14);
  GameSnapshot before = Snapshot();
  SetChosenFile(Path("map103.map").c_str());
  ASSERT_EQ(ReadMapOverview(), 1);
  // Seeds 13 and 14 give different bytes, so a changed country block shows that the file's data
  // arrived; the four checks after it show what must stay.
  EXPECT_NE(BlockBytes(BLOCK_COUNTRY), before.blocks[3]);
  EXPECT_EQ(BlockBytes(BLOCK_MAP_HEX), before.blocks[4]);
  EXPECT_EQ(BlockBytes(BLOCK_TROOP), before.blocks[5]);
  EXPECT_EQ(BlockBytes(BLOCK_TURN_STATS), before.blocks[6]);
  EXPECT_EQ(BlockBytes(BLOCK_CAMPAIGN_EVENT), before.blocks[8]);
}

TEST_F(GameImageTest, PreviewRestoresTheCorpsTableAndProgressOfTheFile) {
  FillGame(15);
  // The corps and progress bytes are copied after packing, so they are the ones that the file will
  // hold.
  GameImage().Pack();
  std::vector<uint8_t> corps = BlockBytes(BLOCK_CORPS);
  std::vector<uint8_t> progress = BlockBytes(BLOCK_CAMPAIGN_PROGRESS);
  ASSERT_EQ(Save("game.vkg"), 1);
  FillGame(16);
  GameSnapshot before = Snapshot();
  // The folder is passed without a slash at its end, so the call has to join the two parts itself.
  // An empty or missing name gives 0 without a box, which lets a file list ask freely.
  EXPECT_EQ(ReadMapPreviewAt(folder_.string().c_str(), "game.vkg"), 1);
  EXPECT_EQ(BlockBytes(BLOCK_CORPS), corps);
  EXPECT_EQ(BlockBytes(BLOCK_CAMPAIGN_PROGRESS), progress);
  EXPECT_EQ(BlockBytes(BLOCK_TURN_STATS), before.blocks[6]);
  EXPECT_EQ(BlockBytes(BLOCK_CAMPAIGN_EVENT), before.blocks[8]);
  EXPECT_EQ(ReadMapPreviewAt(folder_.string().c_str(), ""), 0);
  EXPECT_EQ(ReadMapPreviewAt(folder_.string().c_str(), "missing.vkg"), 0);
  EXPECT_EQ(BoxCount(), 0u);
}

TEST_F(GameImageTest, BackupBracketsAPreview) {
  FillGame(17);
  GameImage().SaveBackup();
  GameSnapshot game = Snapshot();
  FillGame(18);
  ASSERT_EQ(Save("other.vkg"), 1);
  FillGame(19);
  // A second backup takes the place of the first, so the restore must give back seed 19 and not
  // seed 17.
  GameImage().SaveBackup();
  game = Snapshot();
  // The preview overwrites live blocks, so the game in progress survives it only between
  // SaveBackup and RestoreBackup.
  ASSERT_EQ(ReadMapPreview(Path("other.vkg").c_str()), 1);
  GameImage().RestoreBackup();
  GameSnapshot after = Snapshot();
  for (size_t i = 0; i < std::size(kImageBlocks); ++i) {
    EXPECT_EQ(after.blocks[i], game.blocks[i]) << "block " << kImageBlocks[i];
  }
}

TEST_F(GameImageTest, TextSlotOfAFile) {
  FillGame(20);
  // The pointer leads into the image itself, so the text copied through it is saved without a
  // further call.
  char* slot1 = GameImage().GetTextSlot(1);
  std::strcpy(slot1, "作戦の概要");
  ASSERT_EQ(Save("map104.map", DATA_KIND_MAP), 1);
  FillGame(21);
  char text[512];
  SetChosenFile(Path("map104.map").c_str());
  // Memory now holds seed 21, so the text can only have come from the file. Slot 6 is outside the
  // table and gives null from the image and 0 from the file.
  ASSERT_EQ(ReadFileTextSlot(1, text), 1);
  EXPECT_STREQ(text, "作戦の概要");
  EXPECT_EQ(GameImage().GetTextSlot(6), nullptr);
  EXPECT_EQ(ReadFileTextSlot(6, text), 0);
}

TEST_F(GameImageTest, ASaveThatFailsHalfWayLeavesThePreviousSave) {
  FillGame(22);
  ASSERT_EQ(Save("game.vkg"), 1);
  std::vector<uint8_t> previous = ReadBytes(Path("game.vkg"));
  FillGame(23);
  // A full disk: writes past 100,000 bytes fail.
  struct rlimit old_limit;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // By default this signal ends the process when a file passes the limit; once ignored, the write
  // fails with an error that the save can handle.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  // Only the soft limit is lowered, because a process may raise that again up to the unchanged
  // hard limit.
  small.rlim_cur = 100000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int written = Save("game.vkg");
  // The limit is lifted and the handler put back before the result is checked, so a failed
  // assertion cannot leave them behind for later tests.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(written, 0);
  ASSERT_GE(BoxCount(), 1u);
  EXPECT_EQ(win::MessageBoxLog()[0].type & win::MB_TYPEMASK, win::MB_ABORTRETRYIGNORE);
  // The new data goes to game.vkg.tmp and replaces the old save only once it is complete, so a
  // failed write costs no more than the temporary file, which is removed.
  EXPECT_EQ(ReadBytes(Path("game.vkg")), previous);
  EXPECT_FALSE(std::filesystem::exists(Path("game.vkg.tmp")));
}

// The disk full part-way through the save (a file-size limit of 100,000 bytes makes the write
// stop there, as a full disk does), then room again while the disk-error box is up: Retry
// writes the save again from the start of the piece that failed, and the file that replaces the
// old save is the new save, byte for byte, with no temporary file left.
TEST_F(GameImageTest, RetryAfterAFullDiskWritesTheWholeSaveOverTheOldOne) {
  // Seed 25 is used twice: once for an undisturbed save that serves as the model, and again for
  // the save that is interrupted. Seed 26 gives game.vkg other contents in between, so an old file
  // left in place would not match.
  FillGame(25);
  ASSERT_EQ(Save("expected.vkg"), 1);
  const std::vector<uint8_t> expected = ReadBytes(Path("expected.vkg"));
  FillGame(26);
  ASSERT_EQ(Save("game.vkg"), 1);
  FillGame(25);
  struct rlimit old_limit;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  small.rlim_cur = 100000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // Replaces the fixture's Abort answer. The limit has to be lifted before Retry is returned,
  // since the write is tried again right after the box closes and would otherwise fail once more.
  win::SetMessageBoxPolicy([&](const win::MessageBoxCall&) {
    setrlimit(RLIMIT_FSIZE, &old_limit);  // the player made room on the disk
    return win::IDRETRY;
  });
  const int written = Save("game.vkg");
  // Needed even though the policy has lifted the limit: if no box appeared, the small limit would
  // still be in force.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(written, 1);
  ASSERT_EQ(BoxCount(), 1u);
  EXPECT_EQ(win::MessageBoxLog()[0].text, "書き込みエラー\nファイルがこれ以上大きくなれません。");
  EXPECT_EQ(ReadBytes(Path("game.vkg")), expected);
  EXPECT_FALSE(std::filesystem::exists(Path("game.vkg.tmp")));
}

// Temporary files of saves that a write killed part-way left behind go; every other file stays.
TEST_F(GameImageTest, StaleTemporaryFilesOfSavesAreRemoved) {
  std::filesystem::create_directories(Path("GData"));
  // Only names that end in .vkg.tmp, in either case, and have something before that ending are
  // removed. That is why ".vkg.tmp" alone stays, as does "keep.tmp", and the count is 2.
  for (const char* name : {"a.vkg.tmp", "B.VKG.TMP", "keep.tmp", "x.vkg", "tmp", ".vkg.tmp"})
    std::ofstream(Path(std::string("GData/") + name)) << "x";
  EXPECT_EQ(RemoveStaleTemporaryFiles((folder_.string() + "/GData/").c_str()), 2);
  for (const char* name : {"keep.tmp", "x.vkg", "tmp", ".vkg.tmp"})
    EXPECT_TRUE(std::filesystem::exists(Path(std::string("GData/") + name))) << name;
  EXPECT_FALSE(std::filesystem::exists(Path("GData/a.vkg.tmp")));
  EXPECT_FALSE(std::filesystem::exists(Path("GData/B.VKG.TMP")));
}

TEST_F(GameImageTest, AutoSaveWritesTheSavedGameAndReportsAFailure) {
  std::filesystem::create_directories(Path("GData"));
  SetCGameFolder((folder_.string() + "/GData/").c_str());
  FillGame(24);
  EXPECT_EQ(AutoSave(), 1);
  // AutoSave sets the shared kind itself and leaves it set, so later code that relies on the
  // current kind finds a saved game there.
  EXPECT_EQ(GetDataFileKind(), DATA_KIND_SAVE);
  std::vector<uint8_t> file = ReadBytes(Path("GData/AUTOSAVE.VKG"));
  ASSERT_EQ(file.size(), L::kSize);
  EXPECT_EQ(std::memcmp(file.data(), "GAMEFILE", 8), 0);
  // A folder that does not exist: the disk-error box, and a failure reported as one. The box
  // names the autosave, not the temporary file it is written to first.
  SetCGameFolder((folder_.string() + "/NoSuchFolder/").c_str());
  EXPECT_EQ(AutoSave(), 0);
  ASSERT_EQ(BoxCount(), 1u);
  EXPECT_EQ(win::MessageBoxLog()[0].text,
            folder_.string() + "/NoSuchFolder/AUTOSAVE.VKG\nフォルダがありません。");
}

class GameImageFieldsTest : public DataFileFixture {};

TEST_F(GameImageFieldsTest, CountersOfCorpsOutsideTheImageAreNotWritten) {
  GameImage image;
  // These values sit at corners of the valid ranges, corps 0 to 8 and categories 0 to 4, and must
  // survive the refused writes that follow.
  image.SetMapKills(8, 4, 11);
  image.SetMapLosses(0, 0, 22);
  image.SetTalkShown(0, 1);
  image.SetSkillUseTurn(0, 0, 3);
  // Comparing the whole image, not only the fields concerned, also catches a refused write that
  // landed in a neighbouring table.
  std::vector<uint8_t> before = BlockBytes(BLOCK_GAME_IMAGE);
  for (int category = 0; category < 5; ++category) {
    image.SetMapKills(9, category, 7);
    image.SetMapLosses(9, category, 7);
    image.SetMapKills(-1, category, 7);
  }
  image.SetMapKills(0, 5, 7);
  image.SetTalkShown(300, 1);
  image.SetSkillUseTurn(0, 200, 5);
  image.SetSkillUseTurn(60, 0, 5);
  image.SetAppointedStage(9, 3);
  EXPECT_EQ(BlockBytes(BLOCK_GAME_IMAGE), before);
  EXPECT_EQ(image.GetMapKills(8, 4), 11);
  EXPECT_EQ(image.GetMapLosses(0, 0), 22);
  EXPECT_EQ(image.GetMapKills(9, 0), 0);
  EXPECT_EQ(image.GetMapLosses(9, 0), 0);
  EXPECT_EQ(image.IsTalkShown(300), 0);
  // Outside its table the skill turn reads as 1, while kills, losses, talk flags and stages read
  // as 0, so 1 is not proof of a stored value.
  EXPECT_EQ(image.GetSkillUseTurn(60, 0), 1);
  EXPECT_EQ(image.GetSkillUseTurn(0, 200), 1);
  EXPECT_EQ(image.GetSkillUseTurn(0, 0), 3);
  EXPECT_EQ(image.GetAppointedStage(9), 0);
}

// The last corps and skill of each table are kept; one past either end, below 0 or above the
// last, is neither written nor read, whatever the bytes around the table hold.
TEST_F(GameImageFieldsTest, TheLastRowsAreKeptAndNoneBeyondEitherEnd) {
  GameImage image;
  uint8_t* block = GetGameImageBlock();
  // Marks the bytes just before both tables. An unchecked index of -1 would read these marks
  // instead of the agreed 0 or 1.
  block[L::kAppointedStages - 2] = 0x55;
  block[L::kAppointedStages - 1] = 0x55;
  // One row of kSkills bytes before the table is where corps -1, skill 0 would fall; the byte
  // directly before the table is where corps 0, skill -1 would fall.
  block[L::kSkillUseTurns - L::kSkills] = 9;
  block[L::kSkillUseTurns - 1] = 9;
  image.SetAppointedStage(8, 4);
  image.SetSkillUseTurn(59, 199, 7);
  std::vector<uint8_t> before = BlockBytes(BLOCK_GAME_IMAGE);
  image.SetAppointedStage(-1, 3);
  image.SetSkillUseTurn(-1, 0, 5);
  image.SetSkillUseTurn(0, -1, 5);
  image.SetSkillUseTurn(-1, -1, 5);
  EXPECT_EQ(BlockBytes(BLOCK_GAME_IMAGE), before);
  EXPECT_EQ(image.GetAppointedStage(8), 4);
  EXPECT_EQ(image.GetAppointedStage(-1), 0);
  EXPECT_EQ(image.GetSkillUseTurn(59, 199), 7);
  EXPECT_EQ(image.GetSkillUseTurn(-1, 0), 1);
  EXPECT_EQ(image.GetSkillUseTurn(0, -1), 1);
  EXPECT_EQ(image.GetSkillUseTurn(59, 200), 1);
}

TEST_F(GameImageFieldsTest, ArmyNameIsPaddedWithBlanksAndReturnedWithoutThem) {
  GameImage image;
  // The field is 16 bytes wide and filled up with blanks, so four letters are followed by twelve
  // of them. The getter removes the blanks, and a name of 20 letters is cut to 16.
  image.SetArmyName("ABCD");
  EXPECT_EQ(model::GetText(GetGameImageBlock(), L::kArmyName, 16), "ABCD            ");
  EXPECT_STREQ(image.GetArmyName(), "ABCD");
  image.SetArmyName("ABCDEFGHIJKLMNOPQRST");
  EXPECT_STREQ(image.GetArmyName(), "ABCDEFGHIJKLMNOP");
  // These characters take two bytes each, so 16 bytes hold exactly eight of them and the cut never
  // splits one.
  image.SetArmyName("あいうえおかきくけ");  // 18 bytes: cut after the eighth character
  EXPECT_STREQ(image.GetArmyName(), "あいうえおかきく");
}

TEST_F(GameImageFieldsTest, RewardMoneyAndIncome) {
  GameImage image;
  image.SetRewardMoney(-1234);
  EXPECT_EQ(image.GetRewardMoney(), -1234);
  // Written straight into the image as a signed 32-bit value, so only the getter is under test.
  model::SetS32(GetGameImageBlock(), L::kIncomePerCity, 150);
  EXPECT_EQ(image.GetIncomePerCity(), 150);
}

TEST_F(GameImageFieldsTest, AdvisorFollowsChapterModeAndStage) {
  // In the rows with mode 1 the chapter decides: 0 gives 0, 1 and 2 give 17, 3 and 5 give 19. In
  // those with mode 2 the stage decides, so within chapter 4 stages 501, 502 and 503 give 19, 18
  // and 17, and stage 0 gives 0.
  struct Case {
    int chapter, mode, stage, advisor;
  } cases[] = {
      {0, 1, 0, 0},    {1, 1, 0, 17}, {2, 1, 0, 17},   {3, 1, 0, 19},
      {5, 1, 502, 19}, {2, 2, 0, 0},  {4, 2, 501, 19}, {4, 2, 502, 18},
      {4, 2, 503, 17}, {0, 2, 7, 17}, {3, 2, 301, 19}, {2, 2, 201, 17},
  };
  GameImage image;
  for (const Case& c : cases) {
    // The inputs lie in two blocks: chapter and mode are bytes 0 and 3 of the campaign progress,
    // and the stage is a 16-bit value at offset 300 of the scenario.
    GetCampaignProgressBlock()[0] = static_cast<uint8_t>(c.chapter);
    GetCampaignProgressBlock()[3] = static_cast<uint8_t>(c.mode);
    model::SetU16(GetScenarioBlock(), 300, static_cast<uint16_t>(c.stage));
    // The update both returns the advisor and stores it, so the getter only repeats the last
    // result; after a change of chapter, mode or stage the update has to run first.
    EXPECT_EQ(image.UpdateAdvisorCorps(0), c.advisor)
        << c.chapter << " " << c.mode << " " << c.stage;
    EXPECT_EQ(image.GetAdvisorCorps(), c.advisor);
  }
}

}  // namespace game_image_test_cases
