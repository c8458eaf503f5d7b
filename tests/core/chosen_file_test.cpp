// The chosen file with its name offset, the extension test and the path splitter.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/chosen_file.h"

namespace chosen_file_test_cases {

class ChosenFileTest : public ::testing::Test {
 protected:
  void TearDown() override { ClearChosenFile(); }
};

TEST_F(ChosenFileTest, SetChosenFileSplitsAtTheLastSeparator) {
  struct Case {
    const char* path;
    const char* name;
    const char* folder;
  } cases[] = {
      {"/game/GData\\save1.vkg", "save1.vkg", "/game/GData\\"},
      {"/game/GData/「北部戦線」7ﾀｰﾝ.vkg", "「北部戦線」7ﾀｰﾝ.vkg", "/game/GData/"},
      {"E:\\map101.map", "map101.map", "E:\\"},
      {"E:map101.map", "map101.map", "E:"},
      {"autosave.vkg", "autosave.vkg", ""},
      {"/game/\x83\x5C.vkg", "\x83\x5C.vkg", "/game/"},  // "ソ" ends in the backslash byte
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SetChosenFile(c.path);
    EXPECT_STREQ(GetChosenFilePath(), c.path);
    EXPECT_STREQ(GetChosenFileName(), c.name) << c.path;
    EXPECT_STREQ(GetChosenFileFolder(), c.folder) << c.path;
  }
}

TEST_F(ChosenFileTest, ANewPathNeverReadsAtTheOffsetOfTheLastDialog) {
  // The dialog's choice keeps the offset it reported.
  SetChosenFileFromDialog("/a/very/long/folder/of/saves/game.vkg", 29);
  EXPECT_STREQ(GetChosenFileName(), "game.vkg");
  EXPECT_STREQ(GetChosenFileFolder(), "/a/very/long/folder/of/saves/");
  // A shorter path set by the program takes its own name's offset.
  SetChosenFile("map1.map");
  EXPECT_STREQ(GetChosenFileName(), "map1.map");
  EXPECT_STREQ(GetChosenFileFolder(), "");
  // An offset past the path is kept inside it.
  SetChosenFileFromDialog("/x/a.vkg", 200);
  EXPECT_STREQ(GetChosenFileName(), "");
  EXPECT_STREQ(GetChosenFileFolder(), "/x/a.vkg");
  // Cleared: nothing of the old path shows through.
  SetChosenFileFromDialog("/a/very/long/folder/of/saves/game.vkg", 29);
  ClearChosenFile();
  EXPECT_STREQ(GetChosenFilePath(), "");
  EXPECT_STREQ(GetChosenFileName(), "");
  EXPECT_STREQ(GetChosenFileFolder(), "");
}

TEST_F(ChosenFileTest, APathThatDoesNotFitIsRefused) {
  std::string fits(kPathBytes - 1, 'a');
  SetChosenFile(fits.c_str());
  EXPECT_EQ(std::strlen(GetChosenFilePath()), kPathBytes - 1);
  std::string too_long(kPathBytes, 'a');
  SetChosenFile(too_long.c_str());
  EXPECT_STREQ(GetChosenFilePath(), "");
  // The chosen path itself may be given back.
  SetChosenFile("/g/save.vkg");
  SetChosenFile(GetChosenFilePath());
  EXPECT_STREQ(GetChosenFilePath(), "/g/save.vkg");
  EXPECT_STREQ(GetChosenFileName(), "save.vkg");
  SetChosenFile(nullptr);
  EXPECT_STREQ(GetChosenFilePath(), "");
}

TEST(CompareFileExtension, LowerCasesThePathsExtensionOnly) {
  struct Case {
    const char* path;
    const char* extension;
    int answer;
  } cases[] = {
      {"a.VKG", ".vkg", 0},
      {"a.VKG", ".VKG", 1},
      {"a", ".vkg", 2},
      {"a", ".VKG", 2},
      {"a.vkg", ".vkg", 0},
      {"a.txt", ".vkg", 1},
      {"a.txt.vkg", ".vkg", 0},
      {"dir.vkg\\a", ".vkg", 2},
      {"a.", ".vkg", 1},
      {"a.v\x83\x41", ".v\x83\x61", 1},  // a double-byte character is no letter
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompareFileExtension(c.path, c.extension), c.answer) << c.path << " " << c.extension;
}

TEST(SplitFilePath, GivesTheFourPartsAndASlashAfterTheDrive) {
  char drive[kPathPartBytes], folder[kPathPartBytes], name[kPathPartBytes], ext[kPathPartBytes];
  SplitFilePath("E:\\GData\\save1.vkg", drive, folder, name, ext);
  EXPECT_STREQ(drive, "E:/");
  EXPECT_STREQ(folder, "\\GData\\");
  EXPECT_STREQ(name, "save1");
  EXPECT_STREQ(ext, ".vkg");
  SplitFilePath("/g/「北部戦線」7ﾀｰﾝ", drive, folder, name, nullptr);
  EXPECT_STREQ(drive, "");
  EXPECT_STREQ(folder, "/g/");
  EXPECT_STREQ(name, "「北部戦線」7ﾀｰﾝ");
  // Each part is cut to its room at a character boundary.
  std::string long_name = std::string(kPathPartBytes - 2, 'a') + "北";
  SplitFilePath(long_name.c_str(), nullptr, nullptr, name, ext);
  EXPECT_EQ(std::string(name), std::string(kPathPartBytes - 2, 'a'));
  EXPECT_STREQ(ext, "");
}

}  // namespace chosen_file_test_cases
