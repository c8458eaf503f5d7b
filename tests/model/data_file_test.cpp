/*
 * Checks the tagged data files, from single header bytes up to the loading of a whole scenario
 * set. The first tests work on plain arrays: header writing and checking, then the swapping of
 * media file extensions. The later ones write files into the fixture's temporary folder and read
 * them into game blocks. WriteCurrentDataFile and ReadCurrentDataFile take their path and kind
 * from shared state, so SetChosenFile and SetDataFileKind have to be called before them. A refusal
 * is judged by the returned 0, by the block keeping its bytes and by the number of message boxes
 * shown.
 */
#include "model/data_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/chosen_file.h"
#include "core/data_file_kind.h"
#include "platform/win/message_box_log_probe.h"
#include "tests/model/data_file_fixture.h"

namespace data_file_test_cases {

// Builds a header by hand instead of through WriteSectionTag, so tests can make headers whose tag,
// type and version disagree. The tag must have at least kFileTagSize characters; its terminator is
// not copied, and the bytes after the version stay 0.
std::vector<uint8_t> Header(const char* tag, uint8_t type, uint8_t version) {
  std::vector<uint8_t> bytes(kDataFileHeaderSize, 0);
  std::memcpy(bytes.data(), tag, kFileTagSize);
  bytes[8] = type;
  bytes[9] = version;
  return bytes;
}

std::vector<uint8_t> TaggedFile(const char* tag, uint8_t type, uint8_t version, size_t size,
                                uint8_t fill) {
  std::vector<uint8_t> bytes = Header(tag, type, version);
  // The size counts the body only. Growing the vector gives the fill value to the added bytes
  // alone, so the header stays as built.
  bytes.resize(kDataFileHeaderSize + size, fill);
  return bytes;
}

TEST(SectionTagTest, EveryTypeWritesItsTagAndPassesTheCheck) {
  const char* tags[] = {"MAP_FILE", "GAMEFILE", "FORCFILE", "PARTFILE",
                        "CAMPFILE", "UNITFILE", "FCPTFILE", "SPCIFILE"};
  for (int type = 0; type < 8; ++type) {
    uint8_t tag[8] = {};
    // The nines stand where the reserved bytes are, so a function that cleared the whole record
    // would be noticed.
    uint8_t record[8] = {0, 0, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(WriteSectionTag(tag, record, type), 1);
    EXPECT_EQ(std::memcmp(tag, tags[type], 8), 0);
    EXPECT_EQ(record[0], type);
    EXPECT_EQ(record[1], 1);
    EXPECT_EQ(record[2], 9) << "the reserved bytes are the caller's";
    EXPECT_TRUE(CheckSectionTag(tag, record));
  }
}

TEST(SectionTagTest, TypeAboveSevenSetsTheRecordButNotTheTag) {
  uint8_t tag[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
  uint8_t record[8] = {};
  // The result is 0 although the type and version have already been stored, so a changed record
  // does not mean that the header is usable.
  EXPECT_EQ(WriteSectionTag(tag, record, 8), 0);
  EXPECT_EQ(record[0], 8);
  EXPECT_EQ(record[1], 1);
  EXPECT_EQ(tag[0], 'x');
}

TEST(SectionTagTest, CheckRefusesWhatDoesNotAgreeWithItself) {
  struct Case {
    const char* tag;
    uint8_t type;
    uint8_t version;
    bool accepted;
  } cases[] = {
      {"FORCFILE", 2, 1, true},
      {"PARTFILE", 3, 1, true},   // another kind's header agrees with itself
      {"FORCFILE", 2, 2, false},  // version 2
      {"FORCFILE", 2, 0, false},
      {"FORCFILE", 3, 1, false},  // tag and type disagree
      {"FORCFILE", 8, 1, false},  // type 8, any tag
      {"forcfile", 2, 1, false},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> header = Header(c.tag, c.type, c.version);
    // In a file the record follows the eight tag bytes directly, hence the + 8. The check compares
    // tag, type and version with each other and knows nothing of the kind that a caller wants.
    EXPECT_EQ(CheckSectionTag(header.data(), header.data() + 8), c.accepted)
        << c.tag << " type " << int(c.type) << " version " << int(c.version);
  }
}

struct SwapCase {
  // Chooses the pair of extensions: 0 for .bmp and .mbm, 1 for .wav and .mwv.
  int sound;
  const char* before;
  const char* after;  // null: refused, unchanged
};

class SwapMediaExtensionTest : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SwapMediaExtensionTest, GivesTheOtherName) {
  const SwapCase& c = GetParam();
  // The swap works in place and may lengthen the name, as when "a.b" becomes "a.wav", so the
  // buffer is larger than any name in the table.
  char path[64];
  std::strcpy(path, c.before);
  char* result = SwapMediaExtension(c.sound, path);
  if (c.after) {
    EXPECT_EQ(result, path);
    EXPECT_STREQ(path, c.after);
  } else {
    EXPECT_EQ(result, nullptr);
    EXPECT_STREQ(path, c.before);
  }
}

// The first extension of a pair turns into the second, whatever its case; any other extension
// turns into the first, so both .mbm and an unrelated one lead back to .bmp, and .ogg leads to
// .wav. A name is refused when it is empty, has no extension or has nothing before the dot.
INSTANTIATE_TEST_SUITE_P(
    Names, SwapMediaExtensionTest,
    ::testing::Values(SwapCase{0, "pic\\title.BMP", "pic\\title.mbm"},
                      SwapCase{0, "title.bmp", "title.mbm"}, SwapCase{1, "voice.wav", "voice.mwv"},
                      SwapCase{1, "voice.WAV", "voice.mwv"}, SwapCase{0, "title.mbm", "title.bmp"},
                      SwapCase{1, "voice.ogg", "voice.wav"},
                      SwapCase{0, "title.bmpx", "title.mbm"},  // cut after the old four
                      SwapCase{0, "", nullptr}, SwapCase{0, "noext", nullptr},
                      SwapCase{0, ".bmp", nullptr}, SwapCase{1, "a.b", "a.wav"}));

TEST(SwapMediaExtensionBufferTest, ShortExtensionInExactBufferIsRefusedNotOverrun) {
  // "a.b" fills its buffer exactly; ".wav" and its terminator need two bytes more.
  char buffer[6] = {'a', '.', 'b', '\0', '#', '#'};
  EXPECT_EQ(SwapMediaExtension(1, buffer, 4), nullptr);
  EXPECT_STREQ(buffer, "a.b");
  EXPECT_EQ(buffer[4], '#');
  EXPECT_EQ(SwapMediaExtension(1, buffer, 6), buffer);
  EXPECT_STREQ(buffer, "a.wav");
  // No terminator within the buffer: nothing is read past it.
  char full[4] = {'a', '.', 'b', 'm'};
  EXPECT_EQ(SwapMediaExtension(0, full, 4), nullptr);
}

class TaggedFileTest : public DataFileFixture {};

TEST_F(TaggedFileTest, WrittenFileReadsBackIntoItsBlock) {
  struct Case {
    int kind;
    GameBlockId block;
    const char* tag;
  } cases[] = {{DATA_KIND_FORCES, BLOCK_COMMANDER, "FORCFILE"},
               {DATA_KIND_TECHNOLOGIES, BLOCK_TECHNOLOGY, "PARTFILE"},
               {DATA_KIND_CAMPAIGN_EVENTS, BLOCK_CAMPAIGN_EVENT, "CAMPFILE"}};
  for (const Case& c : cases) {
    // Seed 7 makes the bytes that are saved and seed 8 later covers them, so the final comparison
    // can only succeed if the read really brought them back.
    FillBlock(c.block, 7);
    std::vector<uint8_t> written = BlockBytes(c.block);
    std::string path = Path("data.bin");
    SetChosenFile(path.c_str());
    SetDataFileKind(static_cast<uint8_t>(c.kind));
    ASSERT_EQ(WriteCurrentDataFile(), 1);
    std::vector<uint8_t> file = ReadBytes(path);
    ASSERT_EQ(file.size(), kDataFileHeaderSize + written.size());
    EXPECT_EQ(std::memcmp(file.data(), c.tag, 8), 0);
    // For these three kinds the type byte in the file equals the kind number. That does not hold
    // for all kinds: maps and saved games are stamped with a type one or more below theirs.
    EXPECT_EQ(file[8], c.kind);
    EXPECT_EQ(file[9], 1);
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 10, file.begin() + 16),
              std::vector<uint8_t>(6, 0));
    FillBlock(c.block, 8);
    EXPECT_EQ(ReadCurrentDataFile(), 1);
    EXPECT_EQ(BlockBytes(c.block), written);
  }
  EXPECT_EQ(BoxCount(), 0u);
}

TEST_F(TaggedFileTest, HeaderOfAnotherKindFillsTheBlockAskedFor) {
  std::string path = Path("forces.frc");
  // Tag PARTFILE and type 3 belong together, so the header passes. The kind asked for decides
  // which block is filled, and the body length must be that block's size.
  WriteBytes(path, TaggedFile("PARTFILE", 3, 1, kGameBlockSize[BLOCK_COMMANDER], 0x5A));
  EXPECT_EQ(ReadDataFile(DATA_KIND_FORCES, path.c_str()), 1);
  EXPECT_EQ(BlockBytes(BLOCK_COMMANDER),
            std::vector<uint8_t>(kGameBlockSize[BLOCK_COMMANDER], 0x5A));
}

TEST_F(TaggedFileTest, WeaponTableIsReadWhateverItsHeaderHolds) {
  // Type 200 and version 77 would fail the header check, so this read succeeds only because weapon
  // files skip it.
  std::vector<uint8_t> file = TaggedFile("garbage!", 200, 77, kGameBlockSize[BLOCK_WEAPON], 0x33);
  std::string path = Path("unit.prm");
  WriteBytes(path, file);
  EXPECT_EQ(ReadDataFile(DATA_KIND_WEAPONS, path.c_str()), 1);
  EXPECT_EQ(BlockBytes(BLOCK_WEAPON), std::vector<uint8_t>(kGameBlockSize[BLOCK_WEAPON], 0x33));
  // The chosen-file reader refuses the weapon kind without reading.
  FillBlock(BLOCK_WEAPON, 1);
  std::vector<uint8_t> before = BlockBytes(BLOCK_WEAPON);
  SetChosenFile(path.c_str());
  SetDataFileKind(DATA_KIND_WEAPONS);
  EXPECT_EQ(ReadCurrentDataFile(), 0);
  EXPECT_EQ(BlockBytes(BLOCK_WEAPON), before);
}

TEST_F(TaggedFileTest, BadFilesAreRefusedWithAMessageAndLeaveTheBlock) {
  const size_t size = kGameBlockSize[BLOCK_COMMANDER];
  // Each header case departs from a good forces file (FORCFILE, type 2, version 1) in one respect,
  // and the two length cases keep a good header, so a failure points at a single rule.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"wrong tag", TaggedFile("PARTFILE", 2, 1, size, 1)},
      {"version 2", TaggedFile("FORCFILE", 2, 2, size, 1)},
      {"type 8", TaggedFile("FORCFILE", 8, 1, size, 1)},
      {"ends early", TaggedFile("FORCFILE", 2, 1, 1000 - kDataFileHeaderSize, 1)},
      {"trailing bytes", TaggedFile("FORCFILE", 2, 1, size + 1, 1)},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    // Seeded bytes differ from the fill value 1 in the files, so even a partly copied body would
    // show.
    FillBlock(BLOCK_COMMANDER, 3);
    std::vector<uint8_t> before = BlockBytes(BLOCK_COMMANDER);
    std::string path = Path("forces.frc");
    WriteBytes(path, c.bytes);
    // The log is emptied in each round so that the count below belongs to this file alone.
    win::ClearMessageBoxLog();
    EXPECT_EQ(ReadDataFile(DATA_KIND_FORCES, path.c_str()), 0) << c.what;
    EXPECT_EQ(BlockBytes(BLOCK_COMMANDER), before) << c.what;
    EXPECT_EQ(BoxCount(), 1u) << c.what;
    EXPECT_EQ(ReadBytes(path), c.bytes) << c.what;
  }
}

// A bad file in a folder the player named in Japanese (UTF-8 on disk): the box names the folder
// as the file manager shows it, in the CP932 of the game's texts, not as raw UTF-8 bytes.
TEST_F(TaggedFileTest, TheBadFileBoxShowsAJapaneseFolderAsThePlayerReadsIt) {
  // The folder name is spelled as byte escapes to keep it UTF-8 on disk, while the plain literals
  // of the expected text are in the CP932 of the message.
  const std::string folder =
      Path("\xE4\xBD\x9C\xE6\x88\xA6\xE8\xA8\x98\xE9\x8C\xB2");  // 作戦記録 in UTF-8
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/forces.frc";
  WriteBytes(path, TaggedFile("PARTFILE", 2, 1, kGameBlockSize[BLOCK_COMMANDER], 1));
  win::ClearMessageBoxLog();
  EXPECT_EQ(ReadDataFile(DATA_KIND_FORCES, path.c_str()), 0);
  ASSERT_EQ(BoxCount(), 1u);
  // Only the temporary folder's part goes through PathForDisplay here. The Japanese part is
  // written out, so the conversion is compared with a fixed text and not merely with itself.
  EXPECT_EQ(win::MessageBoxLog()[0].text, "ファイルの内容が正しくないため読み込めません。\n" +
                                              os::PathForDisplay(Path("")) + "作戦記録/forces.frc");
}

TEST_F(TaggedFileTest, MissingFileShowsTheDiskErrorBoxAndFails) {
  // The file was never created. The box offers Abort, Retry and Ignore, and the fixture's policy
  // answers Abort, which ends the read with 0.
  EXPECT_EQ(ReadDataFile(DATA_KIND_SKILLS, Path("FSPCLSKL.PRM").c_str()), 0);
  ASSERT_EQ(BoxCount(), 1u);
  EXPECT_EQ(win::MessageBoxLog()[0].type & win::MB_TYPEMASK, win::MB_ABORTRETRYIGNORE);
}

TEST_F(TaggedFileTest, UnknownKindsReadAndWriteNothing) {
  std::string path = Path("x.bin");
  WriteBytes(path, {1, 2, 3});
  for (int kind : {0, 9, 200}) EXPECT_EQ(ReadDataFile(kind, path.c_str()), 0);
  SetChosenFile(path.c_str());
  // The kind has to be refused before the file is opened for writing, since opening it would
  // already have cost the three bytes compared below. No box appears for an unknown kind, unlike
  // for a bad file.
  for (int kind : {0, 5, 7, 8, 9}) {
    SetDataFileKind(static_cast<uint8_t>(kind));
    EXPECT_EQ(WriteCurrentDataFile(), 0) << kind;
    EXPECT_EQ(ReadBytes(path), (std::vector<uint8_t>{1, 2, 3}));
  }
  EXPECT_EQ(BoxCount(), 0u);
}

class ScenarioDataFilesTest : public DataFileFixture {
 protected:
  // Each body has a fill value of its own, so the value found in a block tells which file it came
  // from. The two campaign files go to the same block and need 4 and 9 to be told apart. The two
  // SPCIFILE files have identical headers, so only their names lead them to different blocks.
  void WriteBaseSet() {
    WriteBytes(Path("forces.frc"),
               TaggedFile("FORCFILE", 2, 1, kGameBlockSize[BLOCK_COMMANDER], 2));
    WriteBytes(Path("getpart.prt"),
               TaggedFile("PARTFILE", 3, 1, kGameBlockSize[BLOCK_TECHNOLOGY], 3));
    WriteBytes(Path("unit.prm"), TaggedFile("UNITFILE", 5, 1, kGameBlockSize[BLOCK_WEAPON], 5));
    WriteBytes(Path("camp.civ"),
               TaggedFile("CAMPFILE", 4, 1, kGameBlockSize[BLOCK_CAMPAIGN_EVENT], 4));
    WriteBytes(Path("end.civ"),
               TaggedFile("CAMPFILE", 4, 1, kGameBlockSize[BLOCK_CAMPAIGN_EVENT], 9));
    WriteBytes(Path("FSPCLSKL.PRM"), TaggedFile("SPCIFILE", 7, 1, kGameBlockSize[BLOCK_SKILL], 7));
    WriteBytes(Path("SPCIVT.PRM"),
               TaggedFile("SPCIFILE", 7, 1, kGameBlockSize[BLOCK_SITUATION_TALK], 8));
  }
  // True only if every byte of the block has the value, so a body that was copied in part does not
  // pass.
  static bool BlockIs(GameBlockId id, uint8_t value) {
    return BlockBytes(id) == std::vector<uint8_t>(GetGameBlockSize(id), value);
  }
};

TEST_F(ScenarioDataFilesTest, ReadsTheWholeBaseSet) {
  WriteBaseSet();
  EXPECT_EQ(LoadScenarioDataFiles(), 1);
  EXPECT_TRUE(BlockIs(BLOCK_COMMANDER, 2));
  EXPECT_TRUE(BlockIs(BLOCK_TECHNOLOGY, 3));
  EXPECT_TRUE(BlockIs(BLOCK_WEAPON, 5));
  EXPECT_TRUE(BlockIs(BLOCK_CAMPAIGN_EVENT, 4));
  EXPECT_TRUE(BlockIs(BLOCK_SKILL, 7));
  EXPECT_TRUE(BlockIs(BLOCK_SITUATION_TALK, 8));
  EXPECT_EQ(BoxCount(), 0u);
  // The ending events go into the block that camp.civ has just filled, so they replace the
  // campaign's events: 4 becomes 9.
  EXPECT_EQ(LoadEndingEvents(), 1);
  EXPECT_TRUE(BlockIs(BLOCK_CAMPAIGN_EVENT, 9));
}

TEST_F(ScenarioDataFilesTest, AFailedFileIsReportedButTheOthersAreStillRead) {
  WriteBaseSet();
  WriteBytes(Path("getpart.prt"), TaggedFile("PARTFILE", 3, 1, 100, 3));  // ends early
  std::filesystem::remove(Path("camp.civ"));
  // The result only tells that something failed. The weapon, skill and talk blocks are still
  // loaded, so one bad file does not end the run.
  EXPECT_EQ(LoadScenarioDataFiles(), 0);
  EXPECT_TRUE(BlockIs(BLOCK_COMMANDER, 2));
  EXPECT_TRUE(BlockIs(BLOCK_TECHNOLOGY, 0)) << "a refused file leaves its block as it was";
  EXPECT_TRUE(BlockIs(BLOCK_WEAPON, 5));
  // Nothing was read for this block, and it still has the zeros that new game blocks start with.
  EXPECT_TRUE(BlockIs(BLOCK_CAMPAIGN_EVENT, 0));
  EXPECT_TRUE(BlockIs(BLOCK_SKILL, 7));
  EXPECT_TRUE(BlockIs(BLOCK_SITUATION_TALK, 8));
  // One box is for the short file and one for the missing file.
  EXPECT_EQ(BoxCount(), 2u);
}

}  // namespace data_file_test_cases
