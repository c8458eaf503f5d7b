// The system menu in the exercise, answered by a player's clicks: the operator's greeting once
// an opening, not after a save; the save's prompt and finished lines; a cancelled save back in
// the menu; the close button's result; the operator of each advisor corps and the silent one;
// and a save run straight from its mode closing the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/commanders/sortie_commanders.h"
#include "campaign/system/system_menu.h"
#include "core/game_blocks.h"
#include "info/info_launchers.h"
#include "model/campaign_progress.h"
#include "model/country.h"
#include "model/game_image.h"
#include "platform/av/sound.h"
#include "platform/headless/file_dialog_player.h"
#include "platform/win/file_dialog.h"
#include "platform/win/file_dialog_log_probe.h"
#include "shell/game_flow.h"
#include "tests/shell/flow_world.h"

namespace flow_test {
namespace system_menu_test_cases {

using win::headless::FileDialogAction;

// The advisor corps, whose operator greets in the menu.
void SetAdvisor(int corps) {
  GetGameImageBlock()[GameImageLayout::kAdvisorCorps] = static_cast<uint8_t>(corps);
}

class SystemMenuTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    StartFrameWithoutTitle();
    Country player;
    player.Attach(1);
    for (int s = 0; s < 3; ++s) SetSortieCommander(s, player.GetCorpsSlot(s));
    CampaignProgress().SetMode(2);
    ASSERT_EQ(StartOperationFromStage(0), 1);
    win::headless::RunUntilIdle();
    av::ClearSoundPlayLog();
  }
  // The operator's voices heard since the log was cleared, by number.
  static std::vector<int> VoicesHeard() {
    std::vector<int> out;
    for (const av::SoundPlayRecord& r : av::SoundPlayLog())
      for (int v : {780, 781, 782, 783, 784, 790, 791, 792, 793, 794, 800, 801, 802, 803, 804})
        if (r.label.find(std::to_string(v) + ".wav") != std::string::npos) out.push_back(v);
    return out;
  }
  static win::Hwnd Menu() {
    win::Hwnd d = ShownDialog();
    return d != nullptr && win::GetWindowLong(d, win::DWL_DLGPROC) ==
                               reinterpret_cast<intptr_t>(SystemMenuDlgProc)
               ? d
               : nullptr;
  }
  static void Press(win::Hwnd menu, int x, int y) {
    win::Point p{x, y};
    win::ClientToScreen(menu, &p);
    win::headless::Click(p.x, p.y);
  }
  // The menu's buttons.
  static constexpr win::Point kSave{16 + 54, 16 + 18};
  static constexpr win::Point kClose{512 + 54, 424 + 18};
  // A step that waits until the menu is back in its menu, nothing left for the file dialog.
  void ThenInTheMenu(std::function<void(win::Hwnd)> then) {
    ThenWhen([then] {
      win::Hwnd m = Menu();
      if (m == nullptr || win::headless::PendingFileDialogActions() != 0) return false;
      then(m);
      return true;
    });
  }
};

TEST_F(SystemMenuTest, TheGreetingPlaysOnceAnOpeningAndASaveGoesBackToTheMenuWithoutIt) {
  SetAdvisor(0);
  size_t saves = 0;
  ThenInTheMenu([](win::Hwnd m) {
    win::headless::PlayFileDialog({FileDialogAction::Ok()});
    Press(m, kSave.x, kSave.y);
  });
  // The save's steps run on their 200-ms pauses and the menu comes back.
  ThenWhen([&] {
    win::Hwnd m = Menu();
    if (m == nullptr || win::headless::PendingFileDialogActions() != 0 || GetSavePath()[0] == 0)
      return false;
    saves = win::FileDialogLog().size();
    const std::vector<int> heard = VoicesHeard();
    if (heard.empty() || heard.back() != 802) return false;  // "保存が終了しました。"
    // A second save, cancelled: the menu again, after its pause.
    win::headless::PlayFileDialog({FileDialogAction::Cancel()});
    Press(m, kSave.x, kSave.y);
    return true;
  });
  ThenInTheMenu([](win::Hwnd m) { Press(m, kClose.x, kClose.y); });
  EXPECT_EQ(ShowSystemMenu(frame_, SYSTEM_MENU_MENU), 4) << "the close button";
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(VoicesHeard(), (std::vector<int>{800, 801, 802, 801}))
      << "one greeting; each save its prompt";
  EXPECT_EQ(win::FileDialogLog().size(), saves + 1);
  EXPECT_EQ(GetSystemMenuWindow(), nullptr);
}

TEST_F(SystemMenuTest, EachAdvisorHasItsOperatorsVoiceAndTheOthersNone) {
  struct Case {
    int advisor, greeting;
  } cases[] = {{0, 800}, {17, 780}, {19, 790}, {18, 0}, {3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.advisor);
    SetAdvisor(c.advisor);
    av::ClearSoundPlayLog();
    ThenInTheMenu([](win::Hwnd m) { Press(m, kClose.x, kClose.y); });
    EXPECT_EQ(ShowSystemMenu(frame_, SYSTEM_MENU_MENU), 4);
    EXPECT_TRUE(StepsDone());
    EXPECT_EQ(VoicesHeard(), c.greeting ? std::vector<int>{c.greeting} : std::vector<int>{});
  }
}

TEST_F(SystemMenuTest, ASaveRunStraightFromItsModeClosesTheMenuWithOne) {
  SetAdvisor(0);
  win::headless::PlayFileDialog({FileDialogAction::Ok()});
  EXPECT_EQ(ShowSystemMenu(frame_, SYSTEM_MENU_SAVE), 1);
  EXPECT_NE(GetSavePath()[0], 0) << "the save was written";
  EXPECT_EQ(VoicesHeard(), (std::vector<int>{801, 802})) << "no greeting in a straight run";
  SetSystemMenuMode(SYSTEM_MENU_MENU);
}

}  // namespace system_menu_test_cases
}  // namespace flow_test
