// The weapon explanation files: the container as the game's writer lays it out and its reader
// walks it, the short messages of the detail dialogs, the damaged files the reader refuses
// without reading outside them, and a seeded run of mutations of the sample files.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/data_paths.h"
#include "core/field.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "info/explanation_file.h"
#include "info/explanation_file_probe.h"
#include "info/explanation_format.h"
#include "info/weapon_messages.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "tests/support/os_test_folder.h"
#include "tools/sampledata/data_explanations.h"

namespace explanation_reader_test_cases {

using explanation::BuildFile;
using explanation::Entry;

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A program folder of its own with a marked data folder, where each test puts its "unitmsg.dat".
class ExplanationFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    win::headless::Init();
    folder_.Put("DATA1/Data1.dir", "");
    os::SetProgramFolderOverride(folder_.Path());
    InitProgramFolder(nullptr);
    LoadSettings();
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDIGNORE));
    win::ClearMessageBoxLog();
    ResetWeaponMessages();
  }
  void TearDown() override {
    FreeExplanationFile();
    win::SetMessageBoxPolicy(nullptr);
    os::SetProgramFolderOverride("");
  }
  void PutMessages(const std::vector<uint8_t>& bytes) {
    folder_.Put("DATA1/unitmsg.dat", std::string(bytes.begin(), bytes.end()));
  }
  std::string Path(const std::string& rel) const { return folder_.Path() + rel; }

  GameBlocks blocks_;
  os_test::TempFolder folder_;
};

TEST_F(ExplanationFiles, LinesAreCountedAtEveryCrLf) {
  const struct {
    const char* text;
    int lines;
  } kCases[] = {{"A", 1}, {"A\r\nB", 2},  {"A\r\n", 2},
                {"", 1},  {"A\rB\nC", 1}, {"1\r\n2\r\n3\r\n4", 4}};
  for (const auto& c : kCases) {
    PutMessages(BuildFile({{8, c.text}}));
    EXPECT_EQ(LoadWeaponExplanation(7), c.lines) << c.text;
    FreeExplanationFile();
  }
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_F(ExplanationFiles, TheThreeLinesOfAShortMessage) {
  PutMessages(BuildFile({{1, "first\r\nsecond\r\nthird\r\nfourth"}, {2, "only"}}));
  ASSERT_EQ(LoadWeaponExplanation(0), 4);
  EXPECT_STREQ(WeaponExplanationLine(0), "first");
  EXPECT_STREQ(WeaponExplanationLine(1), "second");
  EXPECT_STREQ(WeaponExplanationLine(2), "third");
  EXPECT_EQ(WeaponExplanationLine(3), nullptr);  // even though the text has a fourth line
  EXPECT_EQ(WeaponExplanationLine(-1), nullptr);
  ASSERT_EQ(LoadWeaponExplanation(1), 1);  // a load over a loaded file frees it first
  EXPECT_STREQ(WeaponExplanationLine(0), "only");
  EXPECT_STREQ(WeaponExplanationLine(1), "  ");
  EXPECT_STREQ(WeaponExplanationLine(2), "  ");
  FreeExplanationFile();
  FreeExplanationFile();  // nothing loaded: safe
  EXPECT_STREQ(WeaponExplanationLine(0), "  ");
  EXPECT_EQ(LoadWeaponExplanation(5), 0);  // no record for the weapon
  EXPECT_STREQ(WeaponExplanationLine(0), "  ");
}

// Records laid out by hand: (kind, length field, key, text offset) each, then the texts. A record
// takes as many bytes as its length says when that is 42 to 100, else 42.
std::vector<uint8_t> HandMade(const std::vector<std::array<uint32_t, 4>>& records,
                              const std::string& texts, int count = -1) {
  auto bytes_of = [](uint32_t length) { return length >= 42 && length <= 100 ? length : 42u; };
  std::vector<uint8_t> file(20, 0);
  std::memcpy(file.data(), explanation::kSignature, 16);
  size_t area = 20;
  for (const auto& r : records) area += bytes_of(r[1]);
  model::SetU16(file.data(), 16,
                static_cast<uint16_t>(count >= 0 ? count : static_cast<int>(records.size())));
  model::SetU16(file.data(), 18, static_cast<uint16_t>(area));
  for (const auto& r : records) {
    std::vector<uint8_t> rec(bytes_of(r[1]), 0);
    model::SetU16(rec.data(), 0, static_cast<uint16_t>(r[0]));
    model::SetU16(rec.data(), 2, static_cast<uint16_t>(r[1]));
    model::SetU16(rec.data(), 4, static_cast<uint16_t>(r[2]));
    model::SetU32(rec.data(), 38, r[3]);
    file.insert(file.end(), rec.begin(), rec.end());
  }
  file.insert(file.end(), texts.begin(), texts.end());
  return file;
}

TEST_F(ExplanationFiles, TheFirstEndRecordStopsTheSearch) {
  PutMessages(HandMade({{1, 42, 5, 0}, {4, 42, 0, 0}, {1, 42, 7, 2}}, std::string("A\0B\0", 4)));
  EXPECT_EQ(LoadWeaponExplanation(4), 1);
  EXPECT_EQ(LoadWeaponExplanation(6), 0);
}

// Damaged records count as missing and nothing outside the file is read (the sanitizer build
// watches); a record longer than the readers need is read through its first 42 bytes.
TEST_F(ExplanationFiles, DamagedRecordsCountAsMissing) {
  const std::string texts("TEXT\0", 5);
  const struct {
    const char* what;
    std::vector<uint8_t> file;
    int lines;
  } kCases[] = {
      {"a whole record", HandMade({{1, 42, 3, 0}}, texts), 1},
      {"a record of 44 bytes", HandMade({{1, 44, 3, 0}}, texts), 1},
      {"a record of 60 bytes", HandMade({{1, 60, 3, 0}}, texts), 1},
      {"a record after one of 60 bytes", HandMade({{1, 60, 9, 0}, {1, 42, 3, 0}}, texts), 1},
      {"length 0 (every record would be the first)", HandMade({{1, 0, 9, 0}, {1, 42, 3, 0}}, texts),
       0},
      {"length 41", HandMade({{1, 41, 3, 0}}, texts), 0},
      {"length past the file", HandMade({{1, 42, 9, 0}, {1, 4000, 3, 0}}, texts), 0},
      {"text offset past the end", HandMade({{1, 42, 3, 99}}, texts), 0},
      {"text without its zero byte", HandMade({{1, 42, 3, 0}}, "TEXT"), 0},
      {"more records counted than there are", HandMade({{1, 42, 9, 0}}, texts, 60000), 0},
  };
  for (const auto& c : kCases) {
    PutMessages(c.file);
    EXPECT_EQ(LoadWeaponExplanation(2), c.lines) << c.what;
    for (int n = 0; n < 3; ++n) EXPECT_NE(WeaponExplanationLine(n), nullptr) << c.what;
    FreeExplanationFile();
  }
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

// A file of another kind is refused with the game's box; the advice window asks again on every
// hover, and the box comes once in a run.
TEST_F(ExplanationFiles, AForeignFileIsReportedOncePerRun) {
  std::vector<uint8_t> file = BuildFile({{1, "A"}});
  file[0] = 'X';
  PutMessages(file);
  EXPECT_EQ(LoadWeaponExplanation(0), 0);
  ASSERT_EQ(win::MessageBoxLog().size(), 1u);
  EXPECT_EQ(win::MessageBoxLog()[0].text, "違う種類のファイルです");
  EXPECT_EQ(win::MessageBoxLog()[0].caption, "エラー");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(LoadWeaponExplanation(0), 0);
  EXPECT_EQ(win::MessageBoxLog().size(), 1u);
  EXPECT_FALSE(IsExplanationFileLoaded());
  // A short file is no explanation file either.
  ResetWeaponMessages();
  PutMessages({'S', 'C', '.'});
  EXPECT_EQ(LoadWeaponExplanation(0), 0);
  EXPECT_EQ(win::MessageBoxLog().size(), 2u);
}

TEST_F(ExplanationFiles, AMissingFileIsReportedOncePerRun) {
  EXPECT_EQ(LoadWeaponExplanation(0), 0);
  ASSERT_EQ(win::MessageBoxLog().size(), 1u);
  EXPECT_EQ(win::MessageBoxLog()[0].caption, "デイスクエラー");
  EXPECT_EQ(LoadWeaponExplanation(0), 0);
  EXPECT_EQ(win::MessageBoxLog().size(), 1u);
  // Once the file is there, the messages come.
  PutMessages(BuildFile({{1, "A"}}));
  EXPECT_EQ(LoadWeaponExplanation(0), 1);
  EXPECT_EQ(win::MessageBoxLog().size(), 1u);
}

TEST_F(ExplanationFiles, ReaderWalksRecordsAndCopiesAPlainRecord) {
  ASSERT_EQ(LoadExplanationFile(nullptr, true), 0);
  folder_.Put("x.dat", "");
  EXPECT_EQ(LoadExplanationFile(Path("x.dat").c_str()), 0);  // empty: no box of its own
  const std::vector<uint8_t> file = BuildFile({{1, "A"}, {2, "B\r\nC"}});
  folder_.Put("x.dat", std::string(file.begin(), file.end()));
  ASSERT_EQ(LoadExplanationFile(Path("x.dat").c_str()), 1);
  uint8_t record[42];
  EXPECT_EQ(CopyExplanationRecord(record), 0);  // no cursor yet
  ASSERT_NE(ExplanationRecordAt(1), nullptr);
  ASSERT_EQ(CopyExplanationRecord(record), 1);
  EXPECT_EQ(model::GetU16(record, 4), 2);
  EXPECT_EQ(NextExplanationRecord(), 1);  // the end record
  EXPECT_EQ(NextExplanationRecord(), 0);  // nothing follows: it stays
  EXPECT_EQ(ExplanationRecordAt(3), nullptr);
  EXPECT_EQ(CountExplanationLines(2), 2);
  EXPECT_EQ(CopyExplanationText(2), 1);
  EXPECT_STREQ(ExplanationTextLine(1), "C");
  EXPECT_EQ(ExplanationTextLine(2), nullptr);
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

// The sample files: every sample weapon has a short message of one to three lines of at most 40
// bytes, and a long one of one to twelve lines of at most 56 bytes (four for the tank, five for
// the fighter, none for the enemy anti-air gun).
TEST(SampleExplanations, FitTheScreensThatShowThem) {
  win::headless::Init();
  GameBlocks blocks;
  using namespace sample_explanations;
  const std::string data = std::string(TZ2_BINARY_DIR) + "/bin/DATA1/";
  for (const char* name : {"unitmsg.dat", "unitpara.dat"}) {
    const bool short_messages = std::strcmp(name, "unitmsg.dat") == 0;
    ASSERT_EQ(LoadExplanationFile((data + name).c_str()), 1) << name;
    for (int weapon = 0; weapon < SAMPLE_WEAPON_COUNT; ++weapon) {
      const int lines = FindExplanation(static_cast<uint16_t>(weapon + 1));
      EXPECT_EQ(lines, short_messages ? ShortLineCount(weapon) : LongLineCount(weapon))
          << name << " " << weapon;
      for (int n = 0; n < lines; ++n)
        EXPECT_LE(std::strlen(ExplanationTextLine(n)),
                  size_t(short_messages ? kShortLineBytes : kLongLineBytes))
            << name << " " << weapon << " " << n;
    }
    FreeExplanationReader();
  }
  EXPECT_EQ(LongLineCount(kFourLineWeapon), 4);
  EXPECT_EQ(LongLineCount(kFiveLineWeapon), 5);
  EXPECT_EQ(LongLineCount(kNoLongWeapon), 0);
}

// Ten thousand mutations of the sample files, seeded: truncations, every 16- and 32-bit field at
// 0, 1 and its largest value, text offsets past the end, texts without their zero byte. Each is
// read as the short messages and the long explanation are; the sanitizer build sees any read
// outside the file.
TEST_F(ExplanationFiles, TenThousandMutationsAreReadInsideTheFile) {
  const std::string data = std::string(TZ2_BINARY_DIR) + "/bin/DATA1/";
  const std::vector<uint8_t> samples[2] = {ReadBytes(data + "unitmsg.dat"),
                                           ReadBytes(data + "unitpara.dat")};
  ASSERT_GT(samples[0].size(), 100u);
  ASSERT_GT(samples[1].size(), 100u);
  std::mt19937 random(20240601);
  int found = 0;
  for (int run = 0; run < 10000; ++run) {
    std::vector<uint8_t> file = samples[run % 2];
    const size_t records = model::GetU16(file.data(), 16);
    const size_t record = 20 + 42 * (random() % records);
    switch (random() % 6) {
      case 0:
        file.resize(random() % file.size());
        break;
      case 1: {
        const size_t offsets[] = {16, 18, record, record + 2, record + 4};
        const uint16_t values[] = {0, 1, 0xFFFF};
        model::SetU16(file.data(), offsets[random() % 5], values[random() % 3]);
        break;
      }
      case 2: {
        const uint32_t values[] = {0, 1, 0xFFFFFFFF, static_cast<uint32_t>(file.size())};
        model::SetU32(file.data(), record + 38, values[random() % 4]);
        break;
      }
      case 3:
        while (!file.empty() && file.back() == 0)
          file.pop_back();  // the last text loses its zero byte
        break;
      case 4:
        file[random() % file.size()] = static_cast<uint8_t>(random());
        break;
      default:
        model::SetU16(file.data(), record + 2, static_cast<uint16_t>(random() % 64));
        break;
    }
    PutMessages(file);
    found += LoadWeaponExplanation(0) > 0;
    for (int n = 0; n < 3; ++n) ASSERT_NE(WeaponExplanationLine(n), nullptr);
    for (int key : {2, 5, 7, 14, 26, static_cast<int>(random() % 40)}) {
      const int lines = FindExplanation(static_cast<uint16_t>(key));
      for (int n = 0; n < lines; ++n) ASSERT_NE(ExplanationTextLine(n), nullptr);
      for (int n = 0; n < 3; ++n) ASSERT_NE(WeaponExplanationLine(n), nullptr);
    }
    FreeExplanationFile();
  }
  EXPECT_GT(found, 1000);  // most mutations leave most records readable
}

}  // namespace explanation_reader_test_cases
