// The real window's kept size and full-screen state: read back as written; a missing file is no
// state and says nothing; a damaged, oversized or unreadable file is no state with a message on
// stderr and the file left as it was (its five lines each damaged in turn); writing makes the
// player's state folders and replaces the file whole; the folder is $XDG_STATE_HOME/tz2, else
// ~/.local/state/tz2.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/sdl/window_keep.h"
#include "tests/support/os_test_folder.h"
#include "tests/support/scoped_variables.h"

namespace sdl_window_keep_test_cases {

using win::sdl_window::KeptRead;
using win::sdl_window::KeptWindow;
using win::sdl_window::ReadKeptWindow;
using win::sdl_window::WriteKeptWindow;

// Each row sets both variables and compares the whole path. An absolute XDG_STATE_HOME wins; a
// relative, empty or unset one falls back to HOME with .local/state added. The last row's HOME
// ends in a slash, and the path must still have just one there.
TEST(WindowKeep, TheFolderIsThePlayersStateFolder) {
  const struct {
    // nullopt stands for an unset variable, which is a different case from one set to the empty
    // string; both must lead to the fallback.
    std::optional<std::string> state, home;
    std::string path;
  } kCases[] = {
      {"/x/state", "/home/p", "/x/state/tz2/window"},
      {"relative/state", "/home/p", "/home/p/.local/state/tz2/window"},  // not a folder to take
      {"", "/home/p", "/home/p/.local/state/tz2/window"},
      {std::nullopt, "/home/q/", "/home/q/.local/state/tz2/window"},
  };
  for (const auto& c : kCases) {
    test_support::ScopedVariables vars;
    vars.Set("XDG_STATE_HOME", c.state);
    vars.Set("HOME", c.home);
    EXPECT_EQ(win::sdl_window::KeptWindowPath(), c.path) << c.state.value_or("(unset)");
  }
}

TEST(WindowKeep, WrittenThenReadBackInFoldersItMakes) {
  os_test::TempFolder folder;
  // Path() is joined to the name with nothing between, so it has to end in a slash. Neither state
  // nor tz2 exists yet, so the write must make both levels.
  const std::string path = folder.Path() + "state/tz2/window";
  const KeptWindow kept{{1366, 700}, true, {640, 480}};
  ASSERT_TRUE(WriteKeptWindow(path, kept));
  // The exact text is checked before it is read back, since a writer and a reader that share a
  // mistake would still agree with each other.
  EXPECT_EQ(folder.Get("state/tz2/window"),
            "width=1366\nheight=700\nfullscreen=1\ndesktop_width=640\ndesktop_height=480\n");
  struct stat st {};
  ASSERT_EQ(stat((folder.Path() + "state/tz2").c_str(), &st), 0);
  // The mask drops the file type bits from st_mode and leaves the permissions: all for the owner,
  // none for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0700u) << "the player's own folder";
  EXPECT_FALSE(folder.Has("state/tz2/window.new")) << "the new file renamed over the old";
  KeptWindow read;
  ASSERT_EQ(ReadKeptWindow(path, &read), KeptRead::kRead);
  EXPECT_EQ(read, kept);
  // Written again: replaced.
  ASSERT_TRUE(WriteKeptWindow(path, KeptWindow{{800, 600}, false, {1024, 768}}));
  ASSERT_EQ(ReadKeptWindow(path, &read), KeptRead::kRead);
  // The second state differs from the first in every field, and read still held the first, so a
  // value left over from the old file or the earlier read would show here.
  EXPECT_EQ(read, (KeptWindow{{800, 600}, false, {1024, 768}}));
}

TEST(WindowKeep, AMissingFileIsNoStateAndSaysNothing) {
  os_test::TempFolder folder;
  // Filled with values beforehand, so that a read that clears or half fills its output on the way
  // to kMissing is caught.
  KeptWindow kept{{1, 2}, true, {3, 4}};
  testing::internal::CaptureStderr();
  EXPECT_EQ(ReadKeptWindow(folder.Path() + "tz2/window", &kept), KeptRead::kMissing);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(kept, (KeptWindow{{1, 2}, true, {3, 4}})) << "unchanged";
}

TEST(WindowKeep, ADamagedFileIsIgnoredWithAMessageAndLeftAsItWas) {
  // The lines of a sound file, each one in turn replaced by a damaged one.
  const std::string desktop = "desktop_width=1024\ndesktop_height=768\n";
  // The rows that append to this text have all five keys in good order, so the added part alone
  // must get them refused.
  const std::string sound = "width=800\nheight=600\nfullscreen=0\n" + desktop;
  const struct {
    const char* what;
    std::string text;
  } kCases[] = {
      {"empty", ""},
      {"garbled", "\x01\x02\xff binary"},
      {"no height", "width=800\nfullscreen=0\n" + desktop},
      {"no full-screen line", "width=800\nheight=600\n" + desktop},
      {"no desktop", "width=800\nheight=600\nfullscreen=0\n"},
      {"no desktop height", "width=800\nheight=600\nfullscreen=0\ndesktop_width=1024\n"},
      {"a key twice", sound + "width=900\n"},
      {"an unknown key", sound + "colour=3\n"},
      {"a line without =", sound + "window\n"},
      {"a zero width", "width=0\nheight=600\nfullscreen=0\n" + desktop},
      {"a zero desktop",
       "width=800\nheight=600\nfullscreen=0\ndesktop_width=0\ndesktop_height=768\n"},
      {"a negative width", "width=-800\nheight=600\nfullscreen=0\n" + desktop},
      {"a side past 16384", "width=16385\nheight=600\nfullscreen=0\n" + desktop},
      {"a huge number", "width=99999999999999999999\nheight=600\nfullscreen=0\n" + desktop},
      {"a number with more after it", "width=800px\nheight=600\nfullscreen=0\n" + desktop},
      {"full screen neither 0 nor 1", "width=800\nheight=600\nfullscreen=2\n" + desktop},
      {"a space in the line", "width = 800\nheight=600\nfullscreen=0\n" + desktop},
      {"oversized", sound + std::string(5000, '\n')},
  };
  for (const auto& c : kCases) {
    // A folder for each row, so no file from an earlier row is there to be read.
    os_test::TempFolder folder;
    folder.Put("tz2/window", c.text);
    // No row's text holds these values. Rows such as the zero desktop begin with good lines, so
    // this also shows that nothing is handed over before the whole file has passed.
    KeptWindow kept{{3, 4}, true, {5, 6}};
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadKeptWindow(folder.Path() + "tz2/window", &kept), KeptRead::kDamaged) << c.what;
    const std::string said = testing::internal::GetCapturedStderr();
    // Only the end of the path is matched, because the folder before it is a temporary one.
    EXPECT_NE(said.find("tz2/window is ignored"), std::string::npos) << c.what << ": " << said;
    EXPECT_EQ(kept, (KeptWindow{{3, 4}, true, {5, 6}})) << c.what;
    EXPECT_EQ(folder.Get("tz2/window"), c.text) << c.what << ": the file stays as it was";
  }
}

TEST(WindowKeep, AFileAtTheLargestSizeAndWithLineEndsOfItsOwnIsRead) {
  os_test::TempFolder folder;
  // Any order, empty lines, no last line end.
  std::string text = "desktop_height=480\nfullscreen=0\n\nheight=600\ndesktop_width=640\nwidth=800";
  // The text is 71 bytes, so the padding brings the file to exactly kLargestKeptFile. The first
  // added line end closes the width line and the rest are empty lines, which the reader skips. The
  // oversized row above is padded the same way, so its size is what gets it refused.
  text += std::string(win::sdl_window::kLargestKeptFile - text.size(), '\n');
  folder.Put("tz2/window", text);
  KeptWindow kept;
  EXPECT_EQ(ReadKeptWindow(folder.Path() + "tz2/window", &kept), KeptRead::kRead);
  EXPECT_EQ(kept, (KeptWindow{{800, 600}, false, {640, 480}}));
}

TEST(WindowKeep, AFolderInTheWayOfTheFileIsDamagedNotMissing) {
  os_test::TempFolder folder;
  // Putting a file below this name makes tz2/window itself a folder: the name exists, so the
  // answer can't be kMissing, yet there is no text to read.
  folder.Put("tz2/window/inside", "x");  // the file's name is a folder
  KeptWindow kept;
  testing::internal::CaptureStderr();
  EXPECT_EQ(ReadKeptWindow(folder.Path() + "tz2/window", &kept), KeptRead::kDamaged);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  // The earlier capture ended when its text was fetched, so the write needs one of its own, and
  // its message can't be confused with the reader's.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(
      WriteKeptWindow(folder.Path() + "tz2/window", KeptWindow{{800, 600}, false, {1024, 768}}));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot keep"), std::string::npos);
  // A file can't be renamed over a folder, so the write fails after its new file may already be
  // there; that file must not stay behind.
  EXPECT_FALSE(folder.Has("tz2/window.new"));
}

}  // namespace sdl_window_keep_test_cases
