#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

#include "platform/os/file.h"
#include "platform/os/path.h"
#include "tests/support/os_test_folder.h"

namespace os_path_test_cases {

using os_test::TempFolder;

class OsPathTest : public ::testing::Test {
 protected:
  TempFolder dir_;
};

TEST_F(OsPathTest, BackslashesAndOtherCaseFindTheFileOnDisk) {
  dir_.Put("Data1/Map101.MAP", "abc");
  struct Case {
    const char* game_path;
  } cases[] = {
      {"Data1\\Map101.MAP"}, {"DATA1\\map101.map"}, {"data1/MAP101.map"}, {"DaTa1\\\\Map101.mAp"}};
  for (const Case& c : cases) {
    std::string path = dir_.Path() + c.game_path;
    std::optional<std::string> host = os::ResolvePath(path);
    ASSERT_TRUE(host) << c.game_path;
    EXPECT_EQ(*host, dir_.Path() + "Data1/Map101.MAP") << c.game_path;
    os::FileHandle h = os::CreateFile(path, os::FileOpen::kReadExisting);
    ASSERT_NE(h, os::kInvalidFile) << c.game_path;
    EXPECT_EQ(os::GetFileSize(h), 3u);
    os::CloseHandle(h);
  }
}

TEST_F(OsPathTest, DoubleByteCharacterEndingInBackslashIsNotASeparator) {
  // "ソ" is 0x83 0x5C in CP932: its second byte is the backslash.
  std::string name =
      "\x83\x5C"
      "file.txt";
  dir_.Put(name, "x");
  std::optional<std::string> mapped = os::MapPath(dir_.Path() + name);
  ASSERT_TRUE(mapped);
  EXPECT_EQ(*mapped, dir_.Path() + name);
  EXPECT_NE(os::CreateFile(dir_.Path() + name, os::FileOpen::kReadExisting), os::kInvalidFile);
  // Letters inside double-byte characters are not folded: 0x82 0x61 and 0x82 0x41 differ.
  EXPECT_FALSE(os::NamesEqualIgnoreCase("\x82\x61", "\x82\x41"));
  EXPECT_TRUE(
      os::NamesEqualIgnoreCase("\x82\x61"
                               "a",
                               "\x82\x61"
                               "A"));
}

TEST_F(OsPathTest, CreateKeepsTheGivenCaseOrReusesAnExistingName) {
  dir_.Put("GData/Save.VKG", "old");
  os::FileHandle h = os::CreateFile(dir_.Path() + "GDATA\\save.vkg", os::FileOpen::kCreateTruncate);
  ASSERT_NE(h, os::kInvalidFile);
  uint32_t done = 0;
  EXPECT_TRUE(os::WriteFile(h, "new!", 4, &done));
  os::CloseHandle(h);
  EXPECT_EQ(dir_.Get("GData/Save.VKG"), "new!");

  h = os::CreateFile(dir_.Path() + "gdata\\AutoSave.VKG", os::FileOpen::kCreateTruncate);
  ASSERT_NE(h, os::kInvalidFile);
  os::CloseHandle(h);
  EXPECT_TRUE(dir_.Has("GData/AutoSave.VKG"));
  // A missing folder is not made.
  EXPECT_EQ(os::CreateFile(dir_.Path() + "NoSuch\\x.vkg", os::FileOpen::kCreateTruncate),
            os::kInvalidFile);
}

TEST_F(OsPathTest, DriveTableMapsLettersAndUnmappedDrivesDoNotExist) {
  dir_.Put("cd/SETUP/VKTZ2.EXE", "");
  EXPECT_FALSE(os::ResolvePath("E:\\SETUP\\VKTZ2.EXE"));
  EXPECT_EQ(os::CreateFile("E:\\SETUP\\VKTZ2.EXE", os::FileOpen::kReadExisting), os::kInvalidFile);
  os::SetDriveMapping('e', dir_.Path() + "cd/");
  std::optional<std::string> host = os::ResolvePath("E:\\setup\\vktz2.exe");
  ASSERT_TRUE(host);
  EXPECT_EQ(*host, dir_.Path() + "cd/SETUP/VKTZ2.EXE");
  os::FileHandle h = os::CreateFile("e:\\SETUP\\VKTZ2.EXE", os::FileOpen::kReadExisting);
  EXPECT_NE(h, os::kInvalidFile);
  os::CloseHandle(h);
  EXPECT_FALSE(os::ResolvePath("F:\\SETUP\\VKTZ2.EXE"));
}

// A path found once is found again from what was kept, but a lookup in another case follows
// every change of the folder it was made in: a file renamed, a file of the exact name added
// beside it, the file removed. A folder changed in the last two seconds is never trusted, as a
// file system that keeps whole seconds would give it the same time after a change.
void SetFolderTime(const std::string& folder, time_t seconds) {
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0) << folder;
}

TEST_F(OsPathTest, AKeptLookupFollowsEveryChangeOfItsFolder) {
  const std::string data = dir_.Path() + "Data1";
  const std::string game = dir_.Path() + "data1\\wave\\SE01.WAV";
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* found;  // under Data1/Wave/
  };
  const time_t old = time(nullptr) - 60;
  dir_.Put("Data1/Wave/se01.wav", "1");
  SetFolderTime(data + "/Wave", old);
  SetFolderTime(data, old);
  SetFolderTime(dir_.Path(), old);
  const Step steps[] = {
      {"first lookup", [] {}, "se01.wav"},
      {"again, unchanged", [] {}, "se01.wav"},
      {"renamed to another case",
       [&] {
         ASSERT_EQ(rename((data + "/Wave/se01.wav").c_str(), (data + "/Wave/Se01.Wav").c_str()), 0);
         SetFolderTime(data + "/Wave", old + 1);
       },
       "Se01.Wav"},
      {"the exact name added beside it",
       [&] {
         dir_.Put("Data1/Wave/SE01.WAV", "2");
         SetFolderTime(data + "/Wave", old + 2);
       },
       "SE01.WAV"},
      {"the exact one removed",
       [&] {
         ASSERT_EQ(unlink((data + "/Wave/SE01.WAV").c_str()), 0);
         SetFolderTime(data + "/Wave", old + 3);
       },
       "Se01.Wav"},
      {"the folder renamed to another case",
       [&] {
         ASSERT_EQ(rename((data + "/Wave").c_str(), (data + "/WAVE").c_str()), 0);
         SetFolderTime(data, old + 4);
       },
       nullptr},
  };
  for (const Step& step : steps) {
    step.change();
    std::optional<std::string> host = os::ResolvePath(game);
    ASSERT_TRUE(host) << step.what;
    if (step.found != nullptr)
      EXPECT_EQ(*host, data + "/Wave/" + step.found) << step.what;
    else
      EXPECT_EQ(*host, data + "/WAVE/Se01.Wav") << step.what;
  }
}

TEST_F(OsPathTest, AFolderChangedWithinTwoSecondsIsLookedUpAgain) {
  const std::string folder = dir_.Path() + "Wave";
  dir_.Put("Wave/se02.wav", "1");
  const time_t now = time(nullptr);
  SetFolderTime(folder, now);
  SetFolderTime(dir_.Path(), now - 60);
  const std::string game = dir_.Path() + "Wave\\SE02.WAV";
  ASSERT_EQ(os::ResolvePath(game), folder + "/se02.wav");
  // A change the folder's time does not show, as on a file system of whole seconds.
  dir_.Put("Wave/SE02.WAV", "2");
  SetFolderTime(folder, now);
  EXPECT_EQ(os::ResolvePath(game), folder + "/SE02.WAV");
}

TEST(OsSplitPath, SplitsLikeTheSystemSplitter) {
  struct Case {
    const char* path;
    const char* drive;
    const char* dir;
    const char* fname;
    const char* ext;
  } cases[] = {
      {"C:\\Games\\TZ2\\VKTZ2.EXE", "C:", "\\Games\\TZ2\\", "VKTZ2", ".EXE"},
      {"/opt/tz2/bin/tz2", "", "/opt/tz2/bin/", "tz2", ""},
      {"/opt/a.b/c", "", "/opt/a.b/", "c", ""},
      {"map101.map", "", "", "map101", ".map"},
      {"x.tar.gz", "", "", "x.tar", ".gz"},
      {"E:\\TZ2\\", "E:", "\\TZ2\\", "", ""},
  };
  for (const Case& c : cases) {
    os::SplitPathParts p = os::SplitPath(c.path);
    EXPECT_EQ(p.drive, c.drive) << c.path;
    EXPECT_EQ(p.dir, c.dir) << c.path;
    EXPECT_EQ(p.fname, c.fname) << c.path;
    EXPECT_EQ(p.ext, c.ext) << c.path;
  }
}

TEST(OsProgramFolder, OverrideNamesTheFolderOfTheModule) {
  std::string real = os::GetModuleFileName();
  ASSERT_FALSE(real.empty());
  os::SetProgramFolderOverride("/tmp/some-folder");
  std::string name = os::GetModuleFileName();
  EXPECT_EQ(name.rfind("/tmp/some-folder/", 0), 0u) << name;
  EXPECT_EQ(os::GetModuleFolder(), "/tmp/some-folder/");
  os::SetProgramFolderOverride("");
  EXPECT_EQ(os::GetModuleFileName(), real);
}

// An installed game: the executable in games/, the data set in share/games/tz2/ under the same
// prefix (reached through a link to the prefix too); the data folder is the program folder. A
// build's program folder (no such folder beside it, or a file of that name) is its own.
TEST_F(OsPathTest, InstalledGameTakesTheDataFolderAsItsProgramFolder) {
  const std::string relative = "../share/games/tz2";
  dir_.Put("usr/games/tz2", "a program");
  dir_.Put("usr/share/games/tz2/unit.prm", "set");
  dir_.Put("build/bin/tz2", "a program");
  dir_.Put("odd/games/tz2", "a program");
  dir_.Put("odd/share/games/tz2", "a file, not the data folder");
  ASSERT_EQ(symlink((dir_.Path() + "usr").c_str(), (dir_.Path() + "prefix").c_str()), 0);
  char* real_root = realpath(dir_.Path().c_str(), nullptr);
  ASSERT_NE(real_root, nullptr);
  const std::string root = std::string(real_root) + "/";
  std::free(real_root);
  struct Case {
    std::string executable;
    std::string data_folder;
    std::string program_folder;
  } cases[] = {
      {dir_.Path() + "usr/games/tz2", relative, root + "usr/share/games/tz2/"},
      {dir_.Path() + "prefix/games/tz2", relative, root + "usr/share/games/tz2/"},
      {dir_.Path() + "build/bin/tz2", relative, ""},
      {dir_.Path() + "odd/games/tz2", relative, ""},
      {dir_.Path() + "build/bin/tz2", root + "usr/share/games/tz2", root + "usr/share/games/tz2/"},
      {dir_.Path() + "usr/games/tz2", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(os::InstalledProgramFolder(c.executable, c.data_folder), c.program_folder)
        << c.executable << " with " << c.data_folder;
  }
}

// A path as the player reads it: the names stored in UTF-8 on disk (the program folder, a
// folder named in Japanese) in the CP932 of the game's texts, the names the game spells in
// CP932 kept, a character CP932 lacks shown as '?', and the separators of a host folder as '/'.
// The bytes used to open files are not touched (the other cases above).
TEST(PathForDisplayTest, EachNameShowsAsThePlayerReadsIt) {
  struct Case {
    const char* name;
    std::string path;
    std::string shown;
  };
  const std::string folder_utf8 =
      "/home/player/\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0/";  // ゲーム in UTF-8
  const std::string folder_cp932 = "/home/player/ゲーム/";
  const Case cases[] = {
      // The game joins its names with '\\': a folder of the host shows one separator throughout.
      {"ascii", "/home/player/tz2/GData\\save1.vkg", "/home/player/tz2/GData/save1.vkg"},
      {"a Japanese program folder", folder_utf8, folder_cp932},
      {"the game's CP932 name after it", folder_utf8 + "GData\\北部戦線.vkg",
       folder_cp932 + "GData/北部戦線.vkg"},
      {"a CP932 name with 0x5C inside", "/g/GData\\表示.vkg", "/g/GData/表示.vkg"},
      {"a drive's path as the game spells it", "E:\\TZ2\\Midi\\", "E:\\TZ2\\Midi\\"},
      {"a CP932 name ending in 0x5C", folder_utf8 + "表", folder_cp932 + "表"},
      {"a character CP932 lacks", "/home/\xC3\xA9t\xC3\xA9/", "/home/?t?/"},
      {"bytes that are neither", "/home/\xFF\xFE/x",
       "/home/?"
       "?/x"},
  };
  for (const Case& c : cases) EXPECT_EQ(os::PathForDisplay(c.path), c.shown) << c.name;
}

}  // namespace os_path_test_cases
