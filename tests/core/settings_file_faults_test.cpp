// The settings file and the program folder when they are not what the game expects: values
// written with quotes, a read-only settings file, a FIFO in its place, a program folder too long
// for the game's records.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/data_paths.h"
#include "core/options.h"
#include "core/settings.h"
#include "platform/win/message_box_log_probe.h"
#include "settings_test_env.h"

namespace settings_file_faults_test_cases {

class SettingsFileFaultsTest : public ProgramFolderTest {
 protected:
  std::string Ini() const { return Program() + "VKTZ2.INI"; }
  int FolderEntries() const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Program())) ++n;
    return n;
  }
};

// The reader takes one pair of quotes off; what is written back reads as the same value, so a
// quoted folder keeps its quotes however often the settings are saved.
TEST_F(SettingsFileFaultsTest, QuotedValuesKeepTheirQuotesAcrossSaves) {
  dir_.Put("VKTZ2.INI",
           "[ヴァルコン Terzane2]\r\nBData=\"'/x/'\"\r\nMidi=\" /m/ \"\r\nReal='\"q\"'\r\n");
  ASSERT_EQ(LoadSettings(), 1);
  for (int save = 0; save < 3; ++save) {
    EXPECT_STREQ(GetBDataFolder(), "'/x/'") << "save " << save;
    EXPECT_STREQ(GetMidiFolder(), " /m/ ") << "save " << save;
    EXPECT_STREQ(GetRealFolder(), "\"q\"") << "save " << save;
    ASSERT_EQ(SaveSettings(), 1);
    ASSERT_EQ(LoadSettings(), 1);
  }
}

// A settings file the user may not write is left as it is at close, and no file is left beside
// it; the write says that it failed, for the close to tell the player.
TEST_F(SettingsFileFaultsTest, AReadOnlySettingsFileIsLeftAsItIs) {
  const std::string text = "[ヴァルコン Terzane2]\r\nBgm=0\r\n";
  dir_.Put("VKTZ2.INI", text);
  ASSERT_EQ(chmod(Ini().c_str(), 0444), 0);
  const int entries = FolderEntries();
  ASSERT_EQ(LoadSettings(), 1);
  EXPECT_EQ(Options().GetBgm(), 0);
  Options().SetBgm(1);
  SetDispHex(1);
  EXPECT_EQ(SaveSettings(), 0);
  WriteSettingInt(62, 5);
  EXPECT_EQ(dir_.Get("VKTZ2.INI"), text);
  EXPECT_EQ(FolderEntries(), entries);
  struct stat st;
  ASSERT_EQ(stat(Ini().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
}

// A FIFO in place of the settings file is no settings file: the defaults, at once, and it stays.
TEST_F(SettingsFileFaultsTest, AFifoInPlaceOfTheSettingsFileGivesTheDefaults) {
  ASSERT_EQ(mkfifo(Ini().c_str(), 0644), 0);
  ASSERT_EQ(LoadSettings(), 1);
  EXPECT_EQ(Options().GetBgm(), 1);
  EXPECT_EQ(std::string(GetBDataFolder()), Program() + "DATA1\\");
  EXPECT_EQ(SaveSettings(), 0);
  struct stat st;
  ASSERT_EQ(lstat(Ini().c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The settings keep the program's data folders in records of 260 bytes: a program folder that
// leaves no room for them is refused with a box (the game does not start), never cut or dropped.
TEST_F(SettingsFileFaultsTest, AProgramFolderTooLongForTheRecordsIsRefusedWithABox) {
  struct Case {
    size_t bytes;
    int taken;
  };
  for (const Case& c :
       {Case{kMaxProgramFolderBytes, 1}, Case{kMaxProgramFolderBytes + 1, 0}, Case{300, 0}}) {
    std::string folder = "/t/" + std::string(c.bytes - 4, 'p') + "/";
    ASSERT_EQ(folder.size(), c.bytes);
    os::SetProgramFolderOverride(folder);
    win::ClearMessageBoxLog();
    EXPECT_EQ(InitProgramFolder(nullptr), c.taken) << c.bytes;
    EXPECT_EQ(std::string(GetProgramFolder()), c.taken ? folder : "") << c.bytes;
    EXPECT_EQ(win::MessageBoxLog().size(), c.taken ? 0u : 1u) << c.bytes;
  }
  os::SetProgramFolderOverride(Program());
  EXPECT_EQ(InitProgramFolder(nullptr), 1);
  // The longest folder still holds every data folder whole.
  os::SetProgramFolderOverride("/t/" + std::string(kMaxProgramFolderBytes - 4, 'p') + "/");
  ASSERT_EQ(InitProgramFolder(nullptr), 1);
  ASSERT_EQ(LoadSettings(), 1);
  EXPECT_EQ(std::string(GetBDataFolder()), std::string(GetProgramFolder()) + "DATA1\\");
  os::SetProgramFolderOverride(Program());
  InitProgramFolder(nullptr);
}

}  // namespace settings_file_faults_test_cases
