// The announcement after a deployment: only once no troop of the corps waits any more.
#include <gtest/gtest.h>

#include "info/game_message.h"
#include "map/deployment_dialog.h"
#include "model/troop.h"
#include "tests/map/map_world.h"
#include "tests/support/dialog_log.h"

namespace {

class DeploymentAnnounceTest : public map_test::MapWorld {};

TEST_F(DeploymentAnnounceTest, TheCorpsIsAnnouncedDeployedOnceNothingOfItWaits) {
  Troop::ClearAll();
  Troop t;
  ASSERT_EQ(t.Create(10, 1, 2, W_TANK), 1);  // undeployed as created
  ASSERT_EQ(t.Create(11, 2, 2, W_TANK), 1);  // another country's corps 2 does not count
  // The commander's face message box is clicked away as a player would.
  win::headless::SetIdleScript([] { return dialog_log::ClickAwayANotice(); });
  AnnounceCorpsDeployed(1, 2);
  EXPECT_EQ(dialog_log::Count(GameMessageDialogProc), 0) << "a troop still waits";
  t.Attach(10);
  t.RemoveStatus(TROOP_UNDEPLOYED);
  AnnounceCorpsDeployed(1, 2);
  EXPECT_EQ(dialog_log::Count(GameMessageDialogProc), 1);
  EXPECT_STREQ(GetGameMessageText(), "全ての所属部隊を配置しました");
  win::headless::SetIdleScript(nullptr);
}

}  // namespace
