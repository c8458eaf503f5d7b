// The title played by clicks: the three modes of the opening, a click during the first wipe,
// the two-second pause between the opening's first pictures, the title menu's hot areas (load
// and exit answer from x 192, four pixels left of their sprites), the disabled load, a press
// released elsewhere, and the title colour table's refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "campaign/title/title_parts.h"
#include "campaign/title/title_parts_probe.h"
#include "campaign/title/title_screen.h"
#include "core/app_instance.h"
#include "core/messages.h"
#include "core/settings.h"
#include "media/dib_picture.h"
#include "resources/game_colors.h"
#include "resources/title_report_templates.h"
#include "tests/campaign/campaign_screen_world.h"
#include "tools/sampledata/campaign_sheets.h"

namespace campaign_test {
namespace title_screen_test_cases {

constexpr int kOpeningSound = 63;
constexpr int kPressSound = 41;

class TitleTest : public CampaignScreenWorld {
 protected:
  // Once the title picture comes in, a click on it whenever it is on show, until its menu opens.
  void ThenClickTitleUntilMenu() {
    ThenWhen([] {
      if (Shown(TitleMenuDlgProc)) return true;
      if (Shown(TitleDlgProc) && EffectAt(kTitlePictureSound) >= 0)
        ClickIn(DialogOf(TitleDlgProc), 320, 240);
      return false;
    });
  }
  void ThenChoose(int command) {
    ThenIn(TitleMenuDlgProc, [command](win::Hwnd menu) {
      for (const TitleMenuButton& b : kTitleMenuButtons)
        if (b.result == command)
          ClickIn(menu, (b.hot.left + b.hot.right) / 2, (b.hot.top + b.hot.bottom) / 2);
    });
  }
  int Run(int mode) { return ShowTitle(GetBkWindow(), mode); }
};

TEST_F(TitleTest, TheWholeOpeningPlaysWithItsPauseThenTheTitleWaitsForAClick) {
  const uint64_t start = os::NowMilliseconds();
  // No click until the title picture has come in.
  ThenWhen([] { return EffectAt(kTitlePictureSound) >= 0; });
  ThenClickTitleUntilMenu();
  ThenChoose(IDM_TITLE_EXIT);
  EXPECT_EQ(Run(0), IDM_TITLE_EXIT);
  EXPECT_TRUE(StepsDone());
  // Two lattice wipes of six 200-ms ticks with the two-second pause between them, then step 2 of
  // the opening: its sound.
  const int64_t opening = EffectAt(kOpeningSound) - static_cast<int64_t>(start);
  EXPECT_GE(opening, 1200 + 2000 + 1200 + 600) << "the pause is kept";
  EXPECT_LE(opening, 1200 + 2000 + 1200 + 800);
  // 361 steps of 200 ms, then the title wipe and the title picture.
  EXPECT_GE(EffectAt(kTitleWipeSound), EffectAt(kOpeningSound) + 358 * 200);
  EXPECT_GT(EffectAt(kTitlePictureSound), EffectAt(kTitleWipeSound));
  EXPECT_EQ(EffectPlayed(kPressSound), 1);
}

TEST_F(TitleTest, AClickDuringTheFirstWipeGoesStraightToTheTitle) {
  const uint64_t start = os::NowMilliseconds();
  ThenIn(TitleDlgProc, [](win::Hwnd title) { ClickIn(title, 10, 10); });
  ThenClickTitleUntilMenu();
  ThenChoose(IDM_TITLE_START);
  EXPECT_EQ(Run(0), IDM_TITLE_START);
  EXPECT_EQ(EffectPlayed(kOpeningSound), 0) << "no demo";
  // The first wipe ends (1.2 s), one tick of the opening, the title wipe and the picture.
  EXPECT_LT(EffectAt(kTitleWipeSound) - static_cast<int64_t>(start), 1200 + 2000)
      << "no second wipe, no pause";
  EXPECT_GE(EffectAt(kTitlePictureSound), EffectAt(kTitleWipeSound));
}

TEST_F(TitleTest, ModeOneSkipsTheDemoAndModeTwoAlsoTheWipeAndOpensTheMenuItself) {
  struct Case {
    int mode;
    bool wipe;
    bool click;
  };
  for (const Case c : {Case{1, true, true}, Case{2, false, false}}) {
    SCOPED_TRACE(c.mode);
    av::ClearSoundPlayLog();
    bool clicked = false;
    ThenWhen([&] {
      if (Shown(TitleMenuDlgProc)) return true;
      if (Shown(TitleDlgProc) && EffectAt(kTitlePictureSound) >= 0 && c.click) {
        ClickIn(DialogOf(TitleDlgProc), 320, 240);
        clicked = true;
      }
      return false;
    });
    ThenChoose(IDM_TITLE_EXIT);
    EXPECT_EQ(Run(c.mode), IDM_TITLE_EXIT);
    EXPECT_TRUE(StepsDone());
    EXPECT_EQ(EffectPlayed(kOpeningSound), 0);
    EXPECT_EQ(EffectPlayed(kTitleWipeSound), c.wipe ? 1 : 0);
    EXPECT_EQ(EffectPlayed(kTitlePictureSound), 1);
    EXPECT_EQ(clicked, c.click) << "mode 2 opens the menu without a click";
  }
}

class TitleMenuTest : public CampaignScreenWorld {
 protected:
  int RunMenu() {
    return static_cast<int>(
        win::DialogBoxParam(GetAppInstance(), IDD_TITLE_MENU, GetBkWindow(), TitleMenuDlgProc, 0));
  }
};

// Clicks that choose nothing first, then the one that ends the menu.
struct MenuCase {
  const char* what;
  bool campaign_ran;
  std::vector<win::Point> nothing;  // clicks that choose nothing
  win::Point chooses;
  int result;
};

TEST_F(TitleMenuTest, EachButtonAnswersInItsHotAreaAndLoadOnlyAfterACampaign) {
  const MenuCase cases[] = {
      {"start's corners", true, {{15, 12}, {184, 40}}, {16, 12}, IDM_TITLE_START},
      {"start's far corner", true, {{183, 63}}, {183, 62}, IDM_TITLE_START},
      {"load from x 192, left of its sprite", true, {{191, 30}}, {192, 30}, IDM_TITLE_LOAD},
      {"load's far corner", true, {{360, 62}}, {359, 62}, IDM_TITLE_LOAD},
      {"settings", true, {{100, 71}, {100, 123}}, {16, 122}, static_cast<int>(UM_BK_SYSTEM_MENU)},
      {"exit from x 192", true, {{191, 100}}, {192, 72}, IDM_TITLE_EXIT},
      {"load disabled before a campaign",
       false,
       {{250, 30}, {192, 12}},
       {250, 100},
       IDM_TITLE_EXIT},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetRunningCamp(c.campaign_ran ? 1 : 0);
    for (win::Point p : c.nothing) {
      ThenIn(TitleMenuDlgProc, [p](win::Hwnd menu) { ClickIn(menu, p.x, p.y); });
    }
    bool still_open = false;
    ThenIn(TitleMenuDlgProc, [&](win::Hwnd menu) {
      still_open = true;
      ClickIn(menu, c.chooses.x, c.chooses.y);
    });
    EXPECT_EQ(RunMenu(), c.result);
    EXPECT_TRUE(still_open) << "the clicks before chose nothing";
    EXPECT_TRUE(StepsDone());
  }
}

// The colour a look of the sample's title buttons shows in the middle of a button's face.
gdi::ColorRef FaceOf(int r, int g, int b) {
  const gdi::RgbQuad c = DesignedGameColors()[CubeColor(r, g, b)];
  return gdi::Rgb(c.red, c.green, c.blue);
}

TEST_F(TitleMenuTest, ThePressedLookTheLightUnderTheMouseAndAPressReleasedElsewhere) {
  SetRunningCamp(1);
  // A point of each button's face away from its label.
  auto face = [](win::Hwnd menu, int button) {
    const TitleMenuButton& b = kTitleMenuButtons[button];
    const win::Point p = OnScreen(menu, b.x + 8, b.y + 8);
    return gdi::ReadPixel(win::CaptureDesktop(), p.x, p.y);
  };
  const gdi::ColorRef normal = FaceOf(51, 102, 153), pressed = FaceOf(0, 51, 102),
                      lit = FaceOf(102, 153, 204);
  std::vector<gdi::ColorRef> seen;
  ThenIn(TitleMenuDlgProc, [&](win::Hwnd menu) {
    seen.push_back(face(menu, 0));
    MoveIn(menu, 300, 100);  // over exit
  });
  ThenIn(TitleMenuDlgProc, [&](win::Hwnd menu) {
    seen.push_back(face(menu, 3));
    PressIn(menu, 100, 40);  // start
  });
  ThenIn(TitleMenuDlgProc, [&](win::Hwnd menu) {
    seen.push_back(face(menu, 0));
    ReleaseIn(menu, 300, 124 + 40);  // below the menu
  });
  ThenIn(TitleMenuDlgProc, [&](win::Hwnd menu) {
    seen.push_back(face(menu, 0));
    ClickIn(menu, 250, 100);
  });
  EXPECT_EQ(RunMenu(), IDM_TITLE_EXIT);
  EXPECT_EQ(seen, (std::vector<gdi::ColorRef>{normal, lit, pressed, normal}));
  EXPECT_EQ(EffectPlayed(kPressSound), 2) << "the abandoned press and the exit";
}

// The title colour table is taken only from an 8-bit picture with all 256 colours.
TEST(TitlePaletteTest, OnlyAnEightBitPictureWithAFullTableGivesTheTitleColours) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("tz2_openpal_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string good = std::string(TZ2_BINARY_DIR) + "/bin/openpal.mbm";
  std::ifstream in(good, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 1082u);
  auto variant = [&](const char* name, auto change) {
    std::string b = bytes;
    change(b);
    std::ofstream(folder / name, std::ios::binary)
        .write(b.data(), static_cast<std::streamsize>(b.size()));
    return (folder / name).string();
  };
  struct Case {
    std::string path;
    int answer;
  };
  const Case cases[] = {
      {good, 1},
      {variant("truecolour.mbm", [](std::string& b) { b[14 + 14] = 24; }), 0},
      {variant("sixteen.mbm", [](std::string& b) { b[14 + 32] = 16; }), 0},
      {variant("short.mbm", [](std::string& b) { b.resize(600); }), 0},
      {variant("core.mbm", [](std::string& b) { b[14] = 12; }), 0},
      {(folder / "missing.mbm").string(), 0},
  };
  ResetTitlePalette();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(LoadBmpPalette(nullptr, c.path.c_str()), c.answer);
  }
  ASSERT_NE(GetTitleColorTable(), nullptr);
  // The opening's key and black stay black, its white white.
  const gdi::RgbQuad* t = GetTitleColorTable();
  EXPECT_EQ(t[255].red + t[255].green + t[255].blue, 0);
  EXPECT_EQ(t[sample_campaign::kOpeningWhite].red, 255);
  fs::remove_all(folder);
}

}  // namespace title_screen_test_cases
}  // namespace campaign_test
