// The player's own folders (the XDG base directories) and whether a folder is the player's to
// write: the folders each variable gives, set, unset, empty or relative, with only HOME; the
// folders made for the player alone; the copy of a folder's files that keeps the player's own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/os/user_folders.h"
#include "tests/support/os_test_folder.h"
#include "tests/support/scoped_variables.h"

namespace os_user_folders_test_cases {

using test_support::ScopedVariables;

TEST(OsUserFolders, EachVariableGivesItsFolderAndHomeTheDefaults) {
  struct Case {
    const char* what;
    std::optional<std::string> home, config, data, runtime;
    std::string want_config, want_data, want_runtime;
  };
  const Case cases[] = {
      {"every variable set", "/home/ann", "/cfg", "/dat/", "/run/user/1000", "/cfg/tz2/",
       "/dat/tz2/", "/run/user/1000/"},
      {"only HOME", "/home/ann", std::nullopt, std::nullopt, std::nullopt, "/home/ann/.config/tz2/",
       "/home/ann/.local/share/tz2/", ""},
      {"HOME with its slash", "/home/ann/", std::nullopt, std::nullopt, std::nullopt,
       "/home/ann/.config/tz2/", "/home/ann/.local/share/tz2/", ""},
      // Empty or relative values are not folders of the player's: the defaults stand.
      {"empty values", "/home/ann", "", "", "", "/home/ann/.config/tz2/",
       "/home/ann/.local/share/tz2/", ""},
      {"relative values", "/home/ann", "cfg", "./dat", "run", "/home/ann/.config/tz2/",
       "/home/ann/.local/share/tz2/", ""},
      {"the variables without HOME", std::nullopt, "/cfg", "/dat", std::nullopt, "/cfg/tz2/",
       "/dat/tz2/", ""},
  };
  for (const Case& c : cases) {
    ScopedVariables vars;
    vars.Set("HOME", c.home);
    vars.Set("XDG_CONFIG_HOME", c.config);
    vars.Set("XDG_DATA_HOME", c.data);
    vars.Set("XDG_RUNTIME_DIR", c.runtime);
    EXPECT_EQ(os::UserConfigFolder("tz2"), c.want_config) << c.what;
    EXPECT_EQ(os::UserDataFolder("tz2"), c.want_data) << c.what;
    EXPECT_EQ(os::UserRuntimeFolder(), c.want_runtime) << c.what;
  }
}

// Without HOME the user database's home is taken.
TEST(OsUserFolders, WithoutHomeTheUserDatabaseSays) {
  ScopedVariables vars;
  vars.Set("HOME", std::nullopt);
  vars.Set("XDG_CONFIG_HOME", std::nullopt);
  vars.Set("XDG_DATA_HOME", std::nullopt);
  const std::string config = os::UserConfigFolder("tz2");
  if (config.empty()) GTEST_SKIP() << "this user has no home in the user database";
  EXPECT_EQ(config.front(), '/');
  EXPECT_EQ(config.substr(config.size() - 13), "/.config/tz2/");
}

// A folder marked read-only is not the player's to write, even for the administrator (whom the
// file system would let write it); a folder that is not there says nothing against writing.
TEST(OsUserFolders, AFolderMarkedReadOnlyIsNotWritable) {
  os_test::TempFolder dir;
  const std::string folder = dir.Path() + "game/";
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  EXPECT_TRUE(os::IsFolderWritable(folder));
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  EXPECT_FALSE(os::IsFolderWritable(folder));
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
  EXPECT_TRUE(os::IsFolderWritable(dir.Path() + "not-there/"));
  EXPECT_TRUE(os::IsFolderWritable(folder));
}

TEST(OsUserFolders, FoldersAreMadeForThePlayerAlone) {
  os_test::TempFolder dir;
  const std::string folder = dir.Path() + "home/.local/share/tz2/GData/";
  ASSERT_TRUE(os::MakeUserFolders(folder));
  for (const char* part : {"home", "home/.local", "home/.local/share/tz2/GData"}) {
    struct stat st;
    ASSERT_EQ(stat((dir.Path() + part).c_str(), &st), 0) << part;
    EXPECT_TRUE(S_ISDIR(st.st_mode)) << part;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << part;
  }
  EXPECT_TRUE(os::MakeUserFolders(folder));  // there already
  dir.Put("file", "x");
  EXPECT_FALSE(os::MakeUserFolders(dir.Path() + "file/tz2/"));  // a file in the way
  EXPECT_FALSE(os::MakeUserFolders("relative/tz2/"));
}

// The copy takes every regular file, keeps the player's own file of the same name, leaves no
// twin behind, and leaves folders and links alone.
TEST(OsUserFolders, TheCopyKeepsThePlayersOwnFiles) {
  os_test::TempFolder dir;
  dir.Put("from/HOTSEAT.VKG", "hot-seat");
  dir.Put("from/INFO.VKG", "info");
  dir.Put("from/「作戦」.vkg", "named in Japanese");
  dir.Put("from/inner/DEEP.VKG", "deep");
  ASSERT_EQ(symlink("/etc/passwd", (dir.Path() + "from/link.vkg").c_str()), 0);
  dir.Put("to/INFO.VKG", "the player's own");
  EXPECT_EQ(os::CopyFolderFiles(dir.Path() + "from", dir.Path() + "to/"), 2);
  EXPECT_EQ(dir.Get("to/HOTSEAT.VKG"), "hot-seat");
  EXPECT_EQ(dir.Get("to/「作戦」.vkg"), "named in Japanese");
  EXPECT_EQ(dir.Get("to/INFO.VKG"), "the player's own");
  EXPECT_FALSE(dir.Has("to/inner"));
  EXPECT_FALSE(dir.Has("to/link.vkg"));
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path() + "to"))
    ++entries;
  EXPECT_EQ(entries, 3);
  EXPECT_EQ(os::CopyFolderFiles(dir.Path() + "missing/", dir.Path() + "to/"), 0);
}

}  // namespace os_user_folders_test_cases
