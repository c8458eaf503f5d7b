// The HQ map of the hot-seat game loaded from the title, on each desktop size: shown at once on
// the wider screens, and opened from WINDOWS' ＨＱマップ on 640 x 480 (where it starts hidden),
// it lies on the screen, within the frame's MDI client, at its first place where that fits.
// The shots are kept in the build folder as hq_window_on_screen_<size>.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/messages.h"
#include "campaign/title/title_parts.h"
#include "core/settings.h"
#include "platform/gdi/surface.h"
#include "platform/headless/file_dialog_player.h"
#include "platform/os/profile.h"
#include "shell/app_main.h"
#include "shell/game_flow.h"
#include "tests/shell/flow_world.h"
#include "tests/support/campaign_player.h"
#include "tests/support/desktop_sizes.h"
#include "tools/sampledata/data_hotseat_save.h"

namespace flow_test {
namespace hq_window_on_screen_test_cases {

namespace fs = std::filesystem;
using win::headless::FileDialogAction;

class HqWindowOnScreenTest : public FlowWorld, public ::testing::WithParamInterface<win::Size> {};

TEST_P(HqWindowOnScreenTest, TheHqMapOpensWithinTheClient) {
  const win::Size d = GetParam();
  os::WritePrivateProfileString(GetSettingsSection(), "RunningCamp", "1",
                                InSet("VKTZ2.INI").string());
  fs::copy_file(std::string(TZ2_BINARY_DIR) + "/bin/GData/" + hotseat::kFileName,
                root_ / "GData" / hotseat::kFileName, fs::copy_options::overwrite_existing);
  StartOn(d.cx, d.cy);
  bool seen = false, shown_at_first = false;
  win::Rect hq{}, client{};
  QueueTitleAnswer(IDM_TITLE_LOAD);
  ThenWhen([] {
    win::Hwnd dlg = ShownDialog();
    if (dlg == nullptr ||
        win::GetWindowLong(dlg, win::DWL_DLGPROC) != reinterpret_cast<intptr_t>(TitleMenuDlgProc))
      return false;
    win::headless::PlayFileDialog(
        {FileDialogAction::Select(hotseat::kFileName), FileDialogAction::Ok()});
    return true;
  });
  ThenWhen([&] {
    if (GetMapViewWindow() == nullptr || GetHqWindow() == nullptr || ShownDialog() != nullptr ||
        GetBkWindow() != nullptr)
      return false;
    shown_at_first = win::IsWindowVisible(GetHqWindow());
    // WINDOWS > ＨＱマップ, as the menu sends it, on the screen where it starts hidden.
    if (!shown_at_first) win::SendMessage(PeekFrameWindow(), win::WM_COMMAND, IDM_HQ_WINDOW, 0);
    return true;
  });
  ThenWhen([&] {
    const win::Hwnd window = GetHqWindow();
    if (window == nullptr || !win::IsWindowVisible(window)) return false;
    seen = true;
    win::GetWindowRect(window, &hq);
    win::GetClientRect(GetMdiClient(), &client);
    win::Point origin{0, 0};
    win::ClientToScreen(GetMdiClient(), &origin);
    client = {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    gdi::WritePng(win::CaptureDesktop(), std::string(TZ2_BINARY_DIR) + "/hq_window_on_screen_" +
                                             test_sizes::SizeName(d) + ".png");
    QueueTitleAnswer(IDM_TITLE_EXIT);
    win::headless::PressKeyWith(win::VK_CONTROL, 'C');
    return true;
  });
  ThenAnswerFrameBox(win::VK_RETURN);
  EXPECT_EQ(WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL), 0);
  EXPECT_TRUE(StepsDone());
  ASSERT_TRUE(seen);
  EXPECT_EQ(shown_at_first, d.cx > 640) << "hidden at first only on the narrow screen";
  // Wholly within the client where it fits below the map window's first place, else at its
  // first x and as low as the client lets it lie whole.
  EXPECT_EQ(hq.left, client.left);
  const int first_top = client.top + 436;
  if (first_top + 19 <= client.bottom) {
    EXPECT_EQ(hq.top, first_top);
  } else {
    EXPECT_EQ(hq.bottom, client.bottom) << "client " << client.top << ".." << client.bottom;
    EXPECT_GE(hq.top, client.top);
  }
  EXPECT_LE(hq.top + 19, client.bottom) << "its caption on the client";
}

INSTANTIATE_TEST_SUITE_P(Desktops, HqWindowOnScreenTest,
                         ::testing::ValuesIn(test_sizes::kDesktopSizes),
                         test_sizes::SizeParamName());

}  // namespace hq_window_on_screen_test_cases
}  // namespace flow_test
