#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/av/soundfont.h"
#include "tests/support/os_test_folder.h"

namespace av_soundfont_test_cases {

using os_test::TempFolder;

// The soundfont is the first place that holds a readable file: a place with nothing, or with a
// link its removed package left dangling, is passed over; the order of the list decides between
// two that are there.
TEST(SoundFontSearch, TakesTheFirstReadableFileInTheListsOrder) {
  TempFolder dir;
  dir.Put("TimGM6mb.sf2", "sfbk");
  dir.Put("FluidR3_GM.sf2", "sfbk");
  ASSERT_EQ(symlink((dir.Path() + "removed.sf2").c_str(), (dir.Path() + "default-GM.sf2").c_str()),
            0);
  const std::string missing = dir.Path() + "none.sf2";
  const std::string dangling = dir.Path() + "default-GM.sf2";
  const std::string small = dir.Path() + "TimGM6mb.sf2";
  const std::string large = dir.Path() + "FluidR3_GM.sf2";
  struct Case {
    std::vector<std::string> paths;
    std::string found;
  } cases[] = {
      {{dangling, small, large}, small},
      {{missing, large, small}, large},
      {{small, large}, small},
      {{dangling, missing}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    std::vector<const char*> paths;
    for (const std::string& p : c.paths) paths.push_back(p.c_str());
    EXPECT_EQ(av::FindSoundFont(paths), c.found) << (c.paths.empty() ? "(none)" : c.paths[0]);
  }
}

// Without any, the line on stderr names every place looked at and the packages that fill one.
TEST(SoundFontSearch, TheMissingSoundFontsLineNamesThePlacesAndThePackages) {
  const std::string message = av::MissingSoundFontMessage();
  for (const char* path : av::kSoundFontPaths) EXPECT_NE(message.find(path), std::string::npos);
  EXPECT_NE(message.find("timgm6mb-soundfont"), std::string::npos) << message;
  EXPECT_NE(message.find("fluid-soundfont-gm"), std::string::npos) << message;
}

}  // namespace av_soundfont_test_cases
