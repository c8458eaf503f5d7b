// The MDI client's wallpaper: the picture of the screen's size class and the chosen number, the
// dark grey area when the option is off or the picture cannot be read, and the stretch of a
// picture smaller than the client.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/messages.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/window_dc.h"
#include "tests/shell/shell_world.h"

namespace shell_test {
namespace wallpaper_test_cases {

// The tests build the shell's frame with the wallpaper option on or off and a picture number, then
// compare what the MDI client shows with the sample bitmap or with a plain grey area. The
// desktop's size decides which set of pictures is read, so fixtures that need a certain size set
// it before the shared set-up runs. A changed option reaches the client through
// UM_RELOAD_WALLPAPER. The stretch test has no window of the size it needs and draws into a
// picture in memory instead.
struct WallSize {
  win::Size screen;
  const char* letter;
};

class WallpaperAtEachSize : public ShellWorld, public ::testing::WithParamInterface<WallSize> {
 protected:
  void SetUp() override {
    win::SetDesktopSize(GetParam().screen.cx, GetParam().screen.cy);
    ShellWorld::SetUp();
  }
};

// The client is smaller than the screen: it shows the top-left part of the picture 1:1.
TEST_P(WallpaperAtEachSize, TheChosenPictureOfTheScreensSizeFillsTheClient) {
  MakeFrame(1, 3);
  ASSERT_TRUE(HasWallpaper());
  EXPECT_EQ(GetWallpaperNumber(), 3);
  // The 03 here goes with the 3 given to MakeFrame; on the 800 x 600 screen the name is
  // Wall/Wall_m03.bmp.
  char name[32];
  std::snprintf(name, sizeof name, "Wall/Wall_%s03.bmp", GetParam().letter);
  auto wall = SamplePicture(name);
  ASSERT_TRUE(wall->HasPixels());
  EXPECT_EQ(wall->GetWidth(), GetParam().screen.cx);
  const gdi::Rect client = ClientOnDesktop(GetMdiClient());
  const gdi::Surface& shot = win::ComposeDesktop();
  // Differences are counted and checked once, so a wrong picture gives one failure and not one for
  // each pixel.
  int mismatches = 0;
  for (int y = 0; y < client.bottom - client.top; ++y)
    for (int x = 0; x < client.right - client.left; ++x)
      mismatches +=
          gdi::ReadPixel(shot, client.left + x, client.top + y) != ColorOf(wall.get(), x, y);
  EXPECT_EQ(mismatches, 0);
  gdi::WritePng(Shot(), ShotPath("wallpaper_" + SizeName()));
  // The frame's caption holds its title in the installed font.
  const gdi::Rect caption{0, 0, GetParam().screen.cx, client.top - kMenuBarHeight};
  EXPECT_TRUE(golden::MatchesGolden(Shot(), "frame_wallpaper_" + SizeName(), {caption}));
}

// The screen's width names each case, so two sizes of the same width would clash.
INSTANTIATE_TEST_SUITE_P(Screens, WallpaperAtEachSize,
                         ::testing::Values(WallSize{{640, 480}, "s"}, WallSize{{800, 600}, "m"},
                                           WallSize{{1024, 768}, "l"}),
                         [](const auto& info) { return std::to_string(info.param.screen.cx); });

class WallpaperTest : public ShellWorld {
 protected:
  // True when the client shows the dark grey area: one grey inside its outline.
  ::testing::AssertionResult ShowsGrey() {
    const gdi::Rect c = ClientOnDesktop(GetMdiClient());
    const gdi::Surface& shot = win::ComposeDesktop();
    // This pixel is the reference for the whole area. It passes as dark grey when its three
    // channels are equal and lie from 32 to 160, so black and white both fail.
    const gdi::ColorRef inside = gdi::ReadPixel(shot, c.left + 5, c.top + 5);
    if (gdi::RedOf(inside) != gdi::GreenOf(inside) || gdi::GreenOf(inside) != gdi::BlueOf(inside) ||
        gdi::RedOf(inside) < 32 || gdi::RedOf(inside) > 160)
      return ::testing::AssertionFailure() << "not dark grey inside: " << std::hex << inside;
    // A sample every 7 pixels, starting one pixel in so that the outline is not read as part of
    // the fill.
    for (int y = c.top + 1; y < c.bottom - 1; y += 7)
      for (int x = c.left + 1; x < c.right - 1; x += 7)
        if (gdi::ReadPixel(shot, x, y) != inside)
          return ::testing::AssertionFailure() << "not one colour at (" << x << ", " << y << ")";
    if (gdi::ReadPixel(shot, c.left, c.top) == inside)
      return ::testing::AssertionFailure() << "no outline: the fill starts at the top edge with it";
    return ::testing::AssertionSuccess();
  }
  // The files go in before the folder and the settings are read again. Call it before MakeFrame,
  // which loads the picture.
  void PutWallFolder(const std::string& file, const std::string& bytes) {
    UseProgramFolderWith({"palette.mbm", "DATA1/menubar.mbm"});
    own_folder_.Put("Wall/Wall.dir", "");
    own_folder_.Put("Wall/" + file, bytes);
    InitProgramFolder(nullptr);
    LoadSettings();
  }
};

TEST_F(WallpaperTest, OffShowsTheDarkGreyArea) {
  // A valid number is given all the same, so the option alone keeps the picture away.
  MakeFrame(0, 3);
  EXPECT_FALSE(HasWallpaper());
  EXPECT_TRUE(ShowsGrey());
}

TEST_F(WallpaperTest, AMissingPictureGivesGreyWithoutAMessage) {
  UseProgramFolderWith({"palette.mbm", "DATA1/menubar.mbm"});
  win::ClearMessageBoxLog();
  MakeFrame(1, 3);
  EXPECT_FALSE(HasWallpaper());
  EXPECT_TRUE(ShowsGrey());
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_F(WallpaperTest, ADamagedPictureCountsAsNoWallpaper) {
  std::ifstream in(std::string(TZ2_BINARY_DIR) + "/bin/Wall/Wall_l03.bmp", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened gives an empty string and stops here; the size also makes sure
  // that the cut to 1000 bytes loses data.
  ASSERT_GT(bytes.size(), 2000u);
  PutWallFolder("Wall_l03.bmp", bytes.substr(0, 1000));  // the header and part of the colours
  win::ClearMessageBoxLog();
  MakeFrame(1, 3);
  EXPECT_FALSE(HasWallpaper());
  EXPECT_TRUE(ShowsGrey());
}

TEST_F(WallpaperTest, TurningTheOptionOffShowsGreyAtOnceAndOnBringsThePictureBack) {
  MakeFrame(1, 2);
  ASSERT_TRUE(HasWallpaper());
  Options options;
  options.SetWallPaper(0);
  // SendMessage returns only after the client has handled the reload, so the checks can follow at
  // once.
  win::SendMessage(GetMdiClient(), UM_RELOAD_WALLPAPER, 0, 0);
  EXPECT_FALSE(HasWallpaper());
  EXPECT_TRUE(ShowsGrey());
  options.SetWallPaper(1);
  // Another number than the first 2, so that a picture kept from before would not pass.
  options.SetPaperNum(5);
  win::SendMessage(GetMdiClient(), UM_RELOAD_WALLPAPER, 0, 0);
  EXPECT_TRUE(HasWallpaper());
  EXPECT_EQ(GetWallpaperNumber(), 5);
  auto wall = SamplePicture("Wall/Wall_l05.bmp");
  const gdi::Rect c = ClientOnDesktop(GetMdiClient());
  EXPECT_EQ(DesktopPixel(c.left + 40, c.top + 40), ColorOf(wall.get(), 40, 40));
}

TEST_F(WallpaperTest, TheRandomNumberIsOneOfTheEight) {
  MakeFrame(0, 0);
  // The argument 1 asks for a random number; 0, as in the stretch test, keeps the number already
  // set.
  ASSERT_TRUE(LoadWallpaper(1));
  EXPECT_GE(GetWallpaperNumber(), 0);
  EXPECT_LT(GetWallpaperNumber(), kWallpaperCount);
}

class WallpaperStretchTest : public ShellWorld {
 protected:
  void SetUp() override {
    win::SetDesktopSize(640, 480);  // the 640 x 480 pictures
    ShellWorld::SetUp();
  }
};

// A 640 x 480 picture in a 1000 x 700 client: stretched over 998 x 698 from (1, 1), the outer
// ring left as it was.
TEST_F(WallpaperStretchTest, ASmallPictureIsStretchedInsideAOnePixelRing) {
  MakeFrame(0, 0);
  SetWallpaperNumber(1);
  ASSERT_TRUE(LoadWallpaper(0));
  auto wall = SamplePicture("Wall/Wall_s01.bmp");
  ASSERT_EQ(wall->GetWidth(), 640);
  DibPicture client(frame_, 1000, 700, GetGameColorTable());
  // One known colour everywhere, so that ring pixels the drawing leaves alone still equal the
  // corner.
  std::memset(client.GetBits(), 0, static_cast<size_t>(client.GetStride()) * 700);
  {
    // The block ends before the pixels are read: the selection goes first, then the memory DC,
    // then the window's DC.
    win::WindowDc dc(frame_);
    gdi::MemoryDc memory(dc.get());
    gdi::Selection picked(memory.get(), client.GetBitmap());
    DrawWallpaper(memory.get(), win::Rect{0, 0, 1000, 700});
  }
  auto at = [&](int x, int y) { return client.GetPixelColor(x, y) & 0xFFFFFF; };
  const gdi::ColorRef blank = at(0, 0);
  EXPECT_EQ(at(999, 350), blank);
  EXPECT_EQ(at(500, 699), blank);
  EXPECT_EQ(at(999, 699), blank);
  EXPECT_EQ(at(1, 1), ColorOf(wall.get(), 0, 0));
  EXPECT_EQ(at(998, 698), ColorOf(wall.get(), 639, 479));
  int mismatches = 0;
  // The expected source pixel is rounded down: (12, 14) comes from 11 * 640 / 998 = 7 and 13 * 480
  // / 698 = 8, and the last inner pixel (998, 698) from (639, 479).
  for (int y = 1; y < 699; y += 13)
    for (int x = 1; x < 999; x += 11)
      mismatches += at(x, y) != ColorOf(wall.get(), (x - 1) * 640 / 998, (y - 1) * 480 / 698);
  EXPECT_EQ(mismatches, 0);
}

}  // namespace wallpaper_test_cases
}  // namespace shell_test
