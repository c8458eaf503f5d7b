// A hand-made or damaged settings file naming its folders in a program folder that is gone (the
// game was moved): folder texts climbing out of the old folder with "..", a value the file
// cannot hold again, folders too long for the settings' fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/data_paths.h"
#include "core/field.h"
#include "core/options.h"
#include "core/settings.h"
#include "model/data_file_io.h"
#include "platform/os/path.h"
#include "settings_test_env.h"

namespace settings_damaged_folders_test_cases {

class SettingsDamagedFoldersTest : public ProgramFolderTest {
 protected:
  static std::string Ini(const std::string& lines) { return "[ヴァルコン Terzane2]\r\n" + lines; }
  // Runs the game from `rel`, a folder below the test's folder.
  void RunFrom(const std::string& rel) {
    std::filesystem::create_directories(dir_.Path() + rel);
    os::SetProgramFolderOverride(dir_.Path() + rel);
    ASSERT_TRUE(InitProgramFolder(nullptr));
  }
  static std::string Folder(int f) {
    return std::string(
        model::GetText(GetAppSettings(), SettingsFolderOffset(f), kSettingsTextBytes));
  }
};

// Whether a folder lies in the gone program folder is decided on the folder the text leads to:
// one that climbs out of it with ".." is no folder of the old place, and is not looked for in
// the new one (there it would climb out of the program folder, and the start would clear the
// saves' temporary files of a stranger's folder).
TEST_F(SettingsDamagedFoldersTest, FoldersClimbingOutOfTheGoneProgramFolderAreNotMovedWithIt) {
  RunFrom("a/b/");
  const std::string p = dir_.Path() + "a/b/";
  dir_.Put("a/b/GData/keep.vkg", "");
  dir_.Put("x/half.vkg.tmp", "a stranger's file");  // what a/b/..\..\x\ would lead to
  struct Case {
    const char* what;
    std::string cgame;  // under Exepath=C:\Old\, a drive there is none of
    std::string want;
  } cases[] = {
      {"climbs out", "C:\\Old\\..\\..\\x\\", "C:\\Old\\..\\..\\x\\"},
      {"climbs out, other letter case and separators", "c:/OLD/../../x/", "c:/OLD/../../x/"},
      {"climbs out of the old folder to its side", "C:\\Old\\..\\x\\", "C:\\Old\\..\\x\\"},
      {"climbs out and back in", "C:\\Old\\sub\\..\\GData\\", p + "GData\\"},
      {"stays in through \".\"", "C:\\Old\\.\\GData\\", p + "GData\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir_.Put("a/b/VKTZ2.INI", Ini("Exepath=C:\\Old\\\r\nCGame=" + c.cgame + "\r\n"));
    ASSERT_EQ(LoadSettings(), 1);
    EXPECT_EQ(Folder(FOLDER_CGAME), c.want);
    RemoveStaleTemporaryFiles(GetCGameFolder());
    EXPECT_TRUE(dir_.Has("x/half.vkg.tmp"));
  }
}

// A folder value holding a lone CR (which no line of the file can hold again) is not taken in:
// it is its default, as a missing key is, so that the close still writes the player's other
// settings, and never a program path rewritten without the folders the next start maps on it.
TEST_F(SettingsDamagedFoldersTest, AValueTheFileCannotHoldIsItsDefaultAndTheSettingsAreWritten) {
  os_test::TempFolder gone;
  const std::string old = gone.Path() + "old/";
  struct Case {
    std::string text;
    int folder;
    std::string want;
  } cases[] = {
      {Ini("Exepath=" + old + "\r\nCGame=/nowhere\r/GData\\\r\nGame=" + old + "\r\nBgm=0\r\n"),
       FOLDER_CGAME, Program() + "GData\\"},
      {Ini("Exepath=" + old + "\r\nMidi=\r" + old + "Midi\\\r\nGame=" + old + "\r\nBgm=0\r\n"),
       FOLDER_MIDI, Program() + "Midi\\"},
  };
  for (const Case& c : cases) {
    dir_.Put("VKTZ2.INI", c.text);
    ASSERT_EQ(LoadSettings(), 1);
    EXPECT_EQ(Folder(c.folder), c.want);
    SetDispHex(1);
    ASSERT_EQ(SaveSettings(), 1);
    const std::string written = dir_.Get("VKTZ2.INI");
    EXPECT_EQ(written.find("\r\r"), std::string::npos);
    ASSERT_EQ(LoadSettings(), 1);
    EXPECT_EQ(Folder(c.folder), c.want);
    EXPECT_EQ(GetDispHex(), 1);
    EXPECT_EQ(Options().GetBgm(), 0) << "the player's other settings were kept";
  }
}

// A folder that cannot be used (too long for its field, which cut short would name another
// folder) is its default, never an empty text, which would mean the current folder.
TEST_F(SettingsDamagedFoldersTest, AFolderThatCannotBeUsedIsItsDefault) {
  // A program folder of 200 bytes, moved; a folder the file names inside the old one is found
  // again in the new one, at a path of 260 bytes or more.
  std::string rel;
  while (dir_.Path().size() + rel.size() < 200) rel += "nest/";
  RunFrom(rel);
  const std::string p = dir_.Path() + rel;
  const std::string deep(60, 'd');
  dir_.Put(rel + "GData/" + deep + "/a.vkg", "");
  dir_.Put(rel + "Samap/" + deep + "/a.map", "");
  os_test::TempFolder gone;
  const std::string old = gone.Path() + "old/";
  // A CD root so long that the data folders below it do not fit.
  const std::string cd = "/" + std::string(253, 'c') + "/";
  struct Case {
    const char* what;
    std::string lines;
    int folder;
    std::string want;
  } cases[] = {
      {"saves found again too deep",
       "Exepath=" + old + "\r\nCGame=" + old + "GData\\" + deep + "\\\r\n", FOLDER_CGAME,
       p + "GData\\"},
      {"free maps found again too deep",
       "Exepath=" + old + "\r\nSolo=" + old + "Samap\\" + deep + "\\\r\n", FOLDER_SOLO,
       p + "Samap\\"},
      {"a CD root its folders do not fit under", "CDdrive=" + cd + "\r\n", FOLDER_BDATA,
       p + "DATA1\\"},
      {"the same, named in the file", "CDdrive=" + cd + "\r\nTerrain=" + cd + "\r\n",
       FOLDER_TERRAIN, cd},
      {"a value too long for its field", "Avi=/" + std::string(300, 'v') + "/\r\n", FOLDER_AVI,
       p + "Avi\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir_.Put(rel + "VKTZ2.INI", Ini(c.lines));
    ASSERT_EQ(LoadSettings(), 1);
    EXPECT_EQ(Folder(c.folder), c.want);
    for (int f = 0; f < SETTINGS_FOLDER_COUNT; ++f) EXPECT_NE(Folder(f), "") << "folder " << f;
  }
}

}  // namespace settings_damaged_folders_test_cases
