// One game on a 640 x 480 screen, then the next on 1024 x 768 in the same program folder: the
// small game's window places, written to the settings file as it closes, must not shrink the
// large game's map window, hide its terrain and HQ windows (hidden at first only on the small
// screen) or leave the map window too narrow for its turn counter and country name.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "campaign/title/title_parts.h"
#include "core/settings.h"
#include "platform/gdi/surface.h"
#include "platform/headless/file_dialog_player.h"
#include "platform/os/profile.h"
#include "shell/app_main.h"
#include "shell/game_flow.h"
#include "tests/shell/flow_world.h"
#include "tests/support/campaign_player.h"
#include "tests/support/golden.h"
#include "tools/sampledata/data_hotseat_save.h"

namespace flow_test {
namespace screen_size_layout_test_cases {

namespace fs = std::filesystem;
using win::headless::FileDialogAction;

class ScreenSizeLayoutTest : public FlowWorld {
 protected:
  // What the map showed once the hot-seat game had loaded.
  struct Layout {
    bool seen = false;
    win::Rect view{};      // the map window on the desktop
    int client_width = 0;  // its inside, where the title bar's texts are placed
    int turn_ink = 0;      // white pixels of the turn counter in the title bar
    int country_ink = 0;   // white pixels of the country's name in the bottom bar
    bool terrain_shown = false, hq_shown = false;
  };

  // The hot-seat game loaded from the title, its map looked at (a PNG kept as NAME in the
  // build folder), the operation given up, and the game left through the title's exit, which
  // writes the settings file as the frame closes.
  Layout PlayOnce(const std::string& name) {
    auto layout = std::make_shared<Layout>();
    QueueTitleAnswer(IDM_TITLE_LOAD);
    ThenWhen([] {
      win::Hwnd d = ShownDialog();
      if (d == nullptr ||
          win::GetWindowLong(d, win::DWL_DLGPROC) != reinterpret_cast<intptr_t>(TitleMenuDlgProc))
        return false;
      win::headless::PlayFileDialog(
          {FileDialogAction::Select(hotseat::kFileName), FileDialogAction::Ok()});
      return true;
    });
    ThenWhen([layout, name] {
      const win::Hwnd view = GetMapViewWindow();
      if (view == nullptr || ShownDialog() != nullptr || GetBkWindow() != nullptr) return false;
      layout->seen = true;
      win::GetWindowRect(view, &layout->view);
      win::Rect client{};
      win::GetClientRect(view, &client);
      layout->client_width = client.right;
      win::Point origin{0, 0};
      win::ClientToScreen(view, &origin);
      const gdi::Surface shot = win::CaptureDesktop();
      gdi::WritePng(shot, std::string(TZ2_BINARY_DIR) + "/" + name + ".png");
      const gdi::ColorRef white = gdi::Rgb(255, 255, 255);
      // The turn counter stands at (372, 28) of the title bar, the country's name at 492 from
      // the right edge, 24 above the bottom; each is drawn only where the window is wide enough.
      layout->turn_ink = golden::CountInk(
          shot, gdi::Rect{origin.x + 372, origin.y + 28, origin.x + 404, origin.y + 46}, white);
      layout->country_ink =
          golden::CountInk(shot,
                           gdi::Rect{origin.x + client.right - 492, origin.y + client.bottom - 24,
                                     origin.x + client.right - 340, origin.y + client.bottom - 8},
                           white);
      layout->terrain_shown =
          GetLandFormWindow() != nullptr && win::IsWindowVisible(GetLandFormWindow());
      layout->hq_shown = GetHqWindow() != nullptr && win::IsWindowVisible(GetHqWindow());
      QueueTitleAnswer(IDM_TITLE_EXIT);
      win::headless::PressKeyWith(win::VK_CONTROL, 'C');
      return true;
    });
    ThenAnswerFrameBox(win::VK_RETURN);
    EXPECT_EQ(WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL), 0);
    EXPECT_TRUE(StepsDone());
    return *layout;
  }
};

TEST_F(ScreenSizeLayoutTest, ASmallScreensGameLeavesTheLargeScreensLayoutAlone) {
  os::WritePrivateProfileString(GetSettingsSection(), "RunningCamp", "1",
                                InSet("VKTZ2.INI").string());
  fs::copy_file(std::string(TZ2_BINARY_DIR) + "/bin/GData/" + hotseat::kFileName,
                root_ / "GData" / hotseat::kFileName, fs::copy_options::overwrite_existing);
  StartOn(640, 480);
  const Layout small = PlayOnce("screen_size_layout_640");
  ASSERT_TRUE(small.seen);
  EXPECT_FALSE(small.terrain_shown) << "hidden at first on the small screen";
  EXPECT_FALSE(small.hq_shown) << "hidden at first on the small screen";
  const std::string settings = ReadFile(InSet("VKTZ2.INI"));
  ASSERT_NE(settings.find("WndScreen="), std::string::npos)
      << "the close wrote the small screen's places";

  StartOn(1024, 768);
  const Layout large = PlayOnce("screen_size_layout_1024");
  ASSERT_TRUE(large.seen);
  EXPECT_EQ(large.view.right - large.view.left, FullScreenWidth() - 256)
      << "the map window at full size";
  EXPECT_EQ(large.view.bottom - large.view.top, FullScreenHeight() - 50);
  EXPECT_TRUE(large.terrain_shown) << "the terrain window shows";
  EXPECT_TRUE(large.hq_shown) << "the HQ window shows";
  EXPECT_GT(large.turn_ink, 10) << "the turn counter is drawn (map window " << large.client_width
                                << " wide)";
  EXPECT_GT(large.country_ink, 10)
      << "the country's name is drawn (map window " << large.client_width << " wide)";
}

}  // namespace screen_size_layout_test_cases
}  // namespace flow_test
