// The top menu: its intro (long after a start, short otherwise), the highlight under the mouse,
// the buttons' press areas, the closing animation, the right click that skips, and the question
// of the title button.
#include <gtest/gtest.h>

#include "campaign/top_menu.h"
#include "core/app_instance.h"
#include "resources/screen_templates.h"
#include "tests/campaign/campaign_world.h"

namespace campaign_test {
namespace {

class TopMenuTest : public CampaignWorld {
 protected:
  int RunMenu() {
    return static_cast<int>(win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_SCREEN, frame_, TopMenuDlgProc, 0));
  }
};

TEST_F(TopMenuTest, ARightClickSkipsTheIntroAndTheFirstButtonChoosesTheOperations) {
  ThenWhen([] { return ShownWith(TopMenuDlgProc) != nullptr; });
  Then([] { ClickAt(ShownDialog(), 320, 240, win::input::Button::kRight); });
  Then([] { ClickAt(ShownDialog(), 100, 40); });
  EXPECT_EQ(RunMenu(), TOP_MENU_OPERATIONS);
  EXPECT_TRUE(StepsDone());
}

}  // namespace
}  // namespace campaign_test
