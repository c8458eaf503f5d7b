// Where the player's own files go: a program folder the player can write keeps the settings
// file and the saves as it always has; one the player cannot write (an installed game, a copy
// marked read-only) sends them to the player's folders under the home, with the variables that
// name those folders set or unset, and the settings are kept over a restart there. Every folder
// is refused when the longest path built on it would not fit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/data_paths.h"
#include "core/options.h"
#include "core/settings.h"
#include "platform/win/message_box_log_probe.h"
#include "settings_test_env.h"
#include "tests/support/scoped_variables.h"

namespace player_folders_test_cases {

using test_support::ScopedVariables;

int Entries(const std::string& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

// A program folder holding a sample save and the player's folders beside it (under the test's
// own folder, never the home of whoever runs the tests).
class PlayerFoldersTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    dir_.Put("GData/HOTSEAT.VKG", "a sample save");
    vars_.Set("HOME", Home());
    vars_.Set("XDG_CONFIG_HOME", Home() + "config");
    vars_.Set("XDG_DATA_HOME", Home() + "data");
    ProgramFolderTest::SetUp();
  }
  void TearDown() override { chmod(Program().c_str(), 0755); }
  std::string Home() const { return home_.Path(); }
  void MakeReadOnly() {
    ASSERT_EQ(chmod(Program().c_str(), 0555), 0);
    ASSERT_EQ(InitProgramFolder(nullptr), 1);
  }

  os_test::TempFolder home_;
  ScopedVariables vars_;
};

TEST_F(PlayerFoldersTest, EachProgramFolderKeepsThePlayersFilesWhereThePlayerCanWrite) {
  struct Case {
    const char* what;
    bool read_only;
    std::optional<std::string> config, data;  // beneath Home(); nullopt: unset
    std::string settings, saves;              // beneath Home(); "" for the program folder's
  };
  const Case cases[] = {
      {"a folder the player can write, the variables set", false, "config", "data", "", ""},
      {"a folder the player can write, nothing set", false, std::nullopt, std::nullopt, "", ""},
      {"a read-only folder, the variables set", true, "config", "data", "config/tz2/",
       "data/tz2/GData/"},
      {"a read-only folder, HOME only", true, std::nullopt, std::nullopt, ".config/tz2/",
       ".local/share/tz2/GData/"},
      {"a read-only folder, the data folder set", true, std::nullopt, "data", ".config/tz2/",
       "data/tz2/GData/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(Home());
    std::filesystem::create_directory(Home());
    vars_.Set("XDG_CONFIG_HOME", c.config ? std::optional(Home() + *c.config) : std::nullopt);
    vars_.Set("XDG_DATA_HOME", c.data ? std::optional(Home() + *c.data) : std::nullopt);
    ASSERT_EQ(chmod(Program().c_str(), c.read_only ? 0555 : 0755), 0);
    ASSERT_EQ(InitProgramFolder(nullptr), 1);
    const std::string settings = c.read_only ? Home() + c.settings : Program();
    const std::string saves = c.read_only ? Home() + c.saves : Program() + "GData\\";
    EXPECT_EQ(GetProgramFolder(), Program());
    EXPECT_EQ(GetSettingsFolder(), settings);
    EXPECT_EQ(GetDefaultSavesFolder(), saves);
    ASSERT_EQ(LoadSettings(), 1);
    EXPECT_EQ(GetCGameFolder(), saves);
    EXPECT_EQ(std::string(GetBDataFolder()),
              Program() + "DATA1\\");  // the data stay where they are
    Options().SetBgm(0);
    ASSERT_EQ(SaveSettings(), 1);
    EXPECT_TRUE(std::filesystem::exists(settings + "VKTZ2.INI"));
    EXPECT_EQ(std::filesystem::exists(Program() + "VKTZ2.INI"), !c.read_only);
    // Nothing of the player's is made for a folder the player can write.
    if (!c.read_only) { EXPECT_EQ(Entries(Home()), 0); }
    if (c.read_only) {
      EXPECT_EQ(dir_.Get("GData/HOTSEAT.VKG"), "a sample save");
      std::ifstream copy(saves + "HOTSEAT.VKG");
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "a sample save");
      EXPECT_FALSE(std::filesystem::exists(Program() + "VKTZ2.INI"));
    }
    std::filesystem::remove(Program() + "VKTZ2.INI");
  }
}

// A read-only program folder over a restart: the options, the campaign under way, a placement,
// a list window's own settings and the saves' folder come back from the player's settings
// file; a sample the player deleted stays deleted, and the program folder is as it was.
TEST_F(PlayerFoldersTest, TheSettingsOfAReadOnlyFolderAreKeptOverARestart) {
  MakeReadOnly();
  const int program_entries = Entries(Program());
  ASSERT_EQ(LoadSettings(), 1);
  Options().SetBgm(0);
  SetRunningCamp(1);
  SetWindowPlacementEntry(28, WindowPlacement{1, 40, 300, 0, 0, 3});
  ASSERT_EQ(SaveSettings(), 1);
  const std::string saves = GetDefaultSavesFolder();
  std::filesystem::remove(saves + "HOTSEAT.VKG");

  ResetProgramFolder();
  Options().SetBgm(1);
  SetRunningCamp(0);
  ASSERT_EQ(InitProgramFolder(nullptr), 1);
  ASSERT_EQ(LoadSettings(), 1);
  EXPECT_EQ(Options().GetBgm(), 0);
  EXPECT_FALSE(IsCampaignNotRunning());
  EXPECT_EQ(GetWindowPlacementEntry(28).y, 300);
  EXPECT_EQ(GetCGameFolder(), saves);
  EXPECT_FALSE(std::filesystem::exists(saves + "HOTSEAT.VKG"));
  EXPECT_EQ(Entries(Program()), program_entries);
  char path[kPathBytes];
  EXPECT_EQ(std::string(MakeSettingsPath("blist.ini", path)), Home() + "config/tz2/blist.ini");
}

// Every path the game builds must fit a path buffer: the program folder at the limit holds the
// longest name built on it whole, and a folder a byte longer (or one of 245 to 251 bytes, which
// used to pass) is refused with the box that names it; so are the player's own folders.
TEST_F(PlayerFoldersTest, AFolderTooLongForTheLongestPathIsRefusedWithABox) {
  struct Case {
    size_t bytes;
    int taken;
  };
  for (const Case& c : {Case{kMaxProgramFolderBytes, 1}, Case{kMaxProgramFolderBytes + 1, 0},
                        Case{245, 0}, Case{251, 0}}) {
    std::string folder = "/t/" + std::string(c.bytes - 4, 'p') + "/";
    os::SetProgramFolderOverride(folder);
    win::ClearMessageBoxLog();
    EXPECT_EQ(InitProgramFolder(nullptr), c.taken) << c.bytes;
    ASSERT_EQ(win::MessageBoxLog().size(), c.taken ? 0u : 1u) << c.bytes;
    if (!c.taken) {
      EXPECT_NE(win::MessageBoxLog()[0].text.find("ゲームのフォルダの名前が長すぎます（" +
                                                  std::to_string(c.bytes) + " バイト）"),
                std::string::npos);
      continue;
    }
    ASSERT_EQ(LoadSettings(), 1);
    char path[kPathBytes];
    EXPECT_EQ(std::string(JoinPath(GetRealFolder(), "back\\back_r\\BACK09r.bmp", path)),
              folder + kLongestNameInProgramFolder);
    EXPECT_NE(std::string(MakeSettingsPath("VKTZ2.INI", path)), "");
  }

  // The player's folders of a read-only program folder, each at its limit and a byte past it.
  os::SetProgramFolderOverride(Program());
  ASSERT_EQ(chmod(Program().c_str(), 0555), 0);
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
    for (size_t bytes : {kMaxProgramFolderBytes, kMaxProgramFolderBytes + 1}) {
      SCOPED_TRACE(std::string(variable) + " " + std::to_string(bytes));
      const std::string base = Home() + std::string(bytes - Home().size() - 5, 'q');
      vars_.Set(variable, base);  // the folder is base + "/tz2/"
      win::ClearMessageBoxLog();
      const int taken = bytes <= kMaxProgramFolderBytes;
      EXPECT_EQ(InitProgramFolder(nullptr), taken);
      ASSERT_EQ(win::MessageBoxLog().size(), taken ? 0u : 1u);
      if (taken) {
        const bool config = std::string(variable) == "XDG_CONFIG_HOME";
        EXPECT_EQ(config ? GetSettingsFolder() : GetDefaultSavesFolder(),
                  base + (config ? "/tz2/" : "/tz2/GData/"));
      } else {
        EXPECT_NE(win::MessageBoxLog()[0].text.find(variable), std::string::npos);
        EXPECT_STREQ(GetProgramFolder(), "");
      }
      vars_.Set(variable, Home() + "x");
    }
  }
}

}  // namespace player_folders_test_cases
