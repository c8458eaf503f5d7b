// The deployment dialog as a player meets it: a click beside an own HQ opens the corps choice,
// then the grid of waiting troops, then a troop's details with the deploy button, and the troop
// stands on the hex with its cost paid (down to -10000 of funds), done for the turn, and the
// commander announces the corps deployed; a right click anywhere cancels while the dialog holds
// the mouse; the automatic deployment after its confirmation; without its pictures the dialog
// ends at once. And the announcement, which comes only once nothing of the corps waits.
#include "map/deployment_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "core/game_flow_calls.h"
#include "core/settings.h"
#include "info/game_message.h"
#include "info/troop_details.h"
#include "info/troop_details_probe.h"
#include "map/troop_deployment.h"
#include "model/building.h"
#include "model/country.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/win/dialog.h"
#include "rules/computer_turn.h"
#include "rules/hex_info.h"
#include "rules/upper_calls.h"
#include "tests/map/dialog_script.h"
#include "tests/map/map_world.h"
#include "tests/support/dialog_log.h"
#include "tests/support/golden.h"
#include "ui/confirmation_box.h"

namespace deployment_dialog_test_cases {

using namespace deployment;
using dialog_script::ChangedPixels;
using dialog_script::ClickIn;
using dialog_script::On;
using dialog_script::Play;
using dialog_script::PointAt;
using dialog_script::Step;

constexpr int kHqX = 14, kHqY = 9, kHqIndex = 190;
constexpr int kCorps =
    44;  // corps no country of the exercise uses; their commanders change no cost

// Shared ground for the dialog tests: an own headquarters with two corps, a free land hex beside
// it as the target, and helpers that create waiting troops, set the funds and build the input
// steps.
class DeploymentWorld : public map_test::MapWorld {
 protected:
  // Not SetUp itself, because the derived fixtures choose the desktop size: one takes it from the
  // test parameter, the other fixes it.
  void Begin(const win::Size& desktop) {
    Start(desktop);
    if (HasFatalFailure()) return;
    OpenMap();
    FillClient();
    kept_calls_ = GetShellCalls();
    ShellCalls calls = kept_calls_;
    // Answers yes for any corps and place, so which corps and troops are offered does not hang on
    // the exercise's own rule here. The full set of calls was kept before, as TearDown puts it
    // back.
    calls.CanCorpsDeployAround = [](int, int, uint16_t) { return true; };
    InstallSeam(calls);
    ClearHexTroop(kHqX, kHqY);
    PlaceBuilding(kHqIndex, 0, 1, kHqX, kHqY);
    Building hq;
    ASSERT_TRUE(hq.Attach(kHqIndex));
    hq.SetCommanderSlot(0, kCorps);
    hq.SetCommanderSlot(1, kCorps + 1);
    // 255 marks a commander slot without a corps.
    hq.SetCommanderSlot(2, 255);
    // The hex beside the HQ: the first land neighbour.
    HexInfo around[6];
    GetHexNeighbours(kHqX, kHqY, around);
    // A neighbour with x 255 is off the map. target_x_ starts at 255 as well, meaning nothing
    // found yet, so the first neighbour with a terrain class below 13 is taken and later ones are
    // passed over.
    for (const HexInfo& n : around)
      if (n.x != 255 && target_x_ == 255 && n.terrain_class < 13) target_x_ = n.x, target_y_ = n.y;
    ASSERT_NE(target_x_, 255);
    ClearHexTroop(target_x_, target_y_);
    target_ = static_cast<uint16_t>(target_x_ | target_y_ << 8);
    // A deploy value of 400 makes a tank cost 4000, the figure the tests below reckon with.
    SetDeployValue(W_TANK, 400);
  }
  // The script goes first so that no step runs during the teardown, and the kept calls are
  // installed again before the base class takes the world apart.
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    InstallSeam(kept_calls_);
    MapWorld::TearDown();
  }
  // The value spans two bytes of the weapon record, low byte first: 1200 is 0x04B0, so 0xB0 is
  // written and then 0x04.
  static void SetDeployValue(int weapon, int value) {
    SetWeaponByte(weapon, WeaponRecord::kDeployValue, value & 0xFF);
    SetWeaponByte(weapon, WeaponRecord::kDeployValue + 1, value >> 8);
  }
  // Uses EXPECT because an ASSERT cannot stand in a function that returns a value. The returned
  // index is the troop number that the hit test and the dialog's result are compared with.
  static uint16_t Waiting(int index, int corps, int weapon) {
    Troop t;
    EXPECT_EQ(t.Create(index, 1, corps, weapon), 1);
    t.AddStatus(TROOP_UNDEPLOYED);
    return static_cast<uint16_t>(index);
  }
  static void SetFunds(int32_t funds) {
    Country c;
    c.Attach(1);
    c.SetFunds(funds);
  }
  static int32_t Funds() {
    Country c;
    c.Attach(1);
    return c.GetFunds();
  }
  // A point 20 pixels inside cell i, in the dialog's client coordinates; cells are counted along a
  // row first, then downwards.
  static win::Point Cell(int i) {
    return {kGridX + kCell * (i % kCellsPerRow) + 20, kGridY + kCell * (i / kCellsPerRow) + 20};
  }

  // Waits until the grid dialog is visible and active, so a step written after a notice or a
  // detail dialog runs once that one has closed.
  static Step OnGrid(std::function<void(win::Hwnd)> act) {
    return On(DeploymentDialogProc, std::move(act));
  }
  static Step OnDialog(win::DlgProc proc, int x, int y) {
    return On(proc, [x, y](win::Hwnd d) { ClickIn(d, x, y); });
  }
  // Names the corps directly and so goes straight to the grid. The corps choice comes up when a
  // test enters through DeployTroopAtHex instead.
  uint16_t Show() { return ShowDeployment(view_, 100, 100, target_, kCorps); }

  ShellCalls kept_calls_{};
  int target_x_ = 255, target_y_ = 255;
  uint16_t target_ = 0xFFFF;
};

class DeploymentDialogTest : public DeploymentWorld,
                             public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override { Begin(GetParam()); }
};

// The flows need one desktop.
class DeploymentFlowTest : public DeploymentWorld {
 protected:
  void SetUp() override { Begin({1024, 768}); }
};

TEST_P(DeploymentDialogTest, AHoveredTroopShowsItsDetailsInTheStyleOfItsCost) {
  const std::string size = screens_test::SizeName(GetParam());
  // Costs are ten times the deploy value. With funds of 4000 and credit of 10000, up to 14000 can
  // be spent: infantry at 12000 needs the credit, anti-air at 20000 is beyond it, and the tank at
  // 4000 is just covered.
  SetDeployValue(W_INFANTRY, 1200);
  SetDeployValue(W_ANTI_AIR, 2000);
  Waiting(1150, kCorps, W_TANK);
  Waiting(1151, kCorps, W_INFANTRY);
  Waiting(1152, kCorps, W_ANTI_AIR);
  // Which cell holds which troop the grid tells; each is hovered in turn.
  struct Look {
    uint16_t troop;
    int style;
  } looks[] = {{1151, 13}, {1150, 2}, {1152, 5}};
  SetFunds(4000);  // tank 4000 affordable, infantry 12000 on credit, anti-air 20000 not
  std::vector<Step> steps;
  for (const Look& look : looks) {
    // look is captured by value, since the steps run inside Play, after this loop is over. The
    // locals taken by reference are still alive then.
    steps.push_back(OnGrid([&, look](win::Hwnd d) {
      int cell = -1;
      // The order of the troops in the grid is not assumed: the dialog's own hit test is asked for
      // each cell until the wanted troop turns up.
      for (int i = 0; i < kCells; ++i) {
        const win::Point c = Cell(i);
        if (DeploymentListHitTest(d, win::Point{c.x, c.y}) == look.troop) cell = i;
      }
      ASSERT_GE(cell, 0) << "the troop has a cell";
      Troop t;
      t.Attach(look.troop);
      EXPECT_EQ(DeploymentCostStyle(Funds(), t.GetDeployCost()), look.style);
      PointAt(d, Cell(cell).x, Cell(cell).y);
      win::Rect r;
      win::GetWindowRect(d, &r);
      EXPECT_EQ(r.right - r.left, 496) << "the dialog takes its picture's size";
      const gdi::Surface shot = win::CaptureDesktop();
      const std::string name = "deployment_style" + std::to_string(look.style);
      gdi::WritePng(shot, std::string(TZ2_BINARY_DIR) + "/" + name + "_" + size + ".png");
      // The country's, the commander's and the troop's texts are skipped.
      const std::vector<gdi::Rect> text = {{56, 12, 300, 36},
                                           {310, 12, 488, 36},
                                           {120, 56, 424, 76},
                                           {424, 56, 488, 80},
                                           {288, 92, 488, 156}};
      EXPECT_TRUE(
          golden::MatchesGolden(shot, gdi::Rect{r.left, r.top, r.right, r.bottom}, name, text));
      // The troop's texts in the colour of the style.
      const gdi::ColorRef ink = look.style == 2    ? gdi::Rgb(255, 255, 255)
                                : look.style == 13 ? gdi::Rgb(255, 255, 0)
                                                   : gdi::Rgb(255, 0, 0);
      EXPECT_TRUE(golden::HasInk(
          shot, gdi::Rect{r.left + 288, r.top + 92, r.left + 488, r.top + 156}, ink, 40, 40));
    }));
  }
  // Closing the dialog after the hovering must leave the funds as they were and report no troop:
  // looking costs nothing.
  steps.push_back(
      OnGrid([](win::Hwnd d) { ClickIn(d, kCloseButton.left + 20, kCloseButton.top + 20); }));
  uint16_t result = 0;
  Play(steps, [&] { result = Show(); });
  EXPECT_EQ(result, DEPLOY_RESULT_NONE);
  EXPECT_EQ(Funds(), 4000);
}

// Runs the whole path from the map: corps choice, grid, details, deployment, announcement. The
// second troop belongs to the other corps; it makes the choice necessary and must neither appear
// in this grid nor hold back the announcement for the first corps.
TEST_F(DeploymentFlowTest, ATroopChosenFromTheGridStandsBesideTheHqWithItsCostPaidOnCredit) {
  const uint16_t tank = Waiting(1150, kCorps, W_TANK);
  Waiting(1153, kCorps + 1, W_TANK);
  Troop t;
  t.Attach(tank);
  ASSERT_EQ(t.GetDeployCost(), 4000);
  // -5000 less 4000 is -9000, still above the floor of -10000, so the purchase goes through on
  // credit.
  SetFunds(-5000);
  EXPECT_EQ(DeploymentCostStyle(-5000, 4000), 13);
  // A point inside the first portrait, which stands for commander slot 0 and so for kCorps.
  const int choice_portrait_x = 50 + 40, choice_portrait_y = 90 + 48;
  Play({OnDialog(CommanderSelectDialogProc, choice_portrait_x, choice_portrait_y),  // corps 20
        OnGrid([](win::Hwnd d) {
          EXPECT_EQ(DeploymentListHitTest(d, Cell(1)), 0xFFFF) << "one waiting troop, one cell";
          ClickIn(d, Cell(0).x, Cell(0).y);
        }),
        OnDialog(TroopDetailDialogProc, troop_details::kDeployButtonArea.left + 20,
                 troop_details::kDeployButtonArea.top + 20),
        [] {
          // Answering false leaves the step in place to be asked again, so the script waits here
          // until the announcement is up.
          if (dialog_log::Count(GameMessageDialogProc) != 1) return false;
          EXPECT_STREQ(GetGameMessageText(), "全ての所属部隊を配置しました");
          return dialog_log::ClickAwayANotice();
        }},
       [&] {
         HexInfo h;
         GetHexInfo(target_x_, target_y_, &h);
         EXPECT_EQ(DeployTroopAtHex(h), 1);
       });
  t.Attach(tank);
  EXPECT_EQ(t.GetPosition(), target_);
  EXPECT_EQ(t.GetStatus() & TROOP_UNDEPLOYED, 0u);
  EXPECT_NE(t.GetStatus() & TROOP_DONE, 0u) << "done for the turn";
  // Position and occupation are recorded on both sides, the troop's and the hex's, and the two
  // must agree.
  EXPECT_EQ(Hex(target_x_, target_y_).GetTroop(), tank);
  EXPECT_EQ(Funds(), -9000);
  EXPECT_EQ(dialog_log::Count(CommanderSelectDialogProc), 1)
      << "two corps wait: the choice came first";
}

// Two refusals with different causes, each made certain: the tank fails on money alone, the ship
// on the place alone.
TEST_F(DeploymentFlowTest, TroopsTheFundsOrTheHexDoNotAllowAreRefusedWithTheirReasons) {
  Waiting(1150, kCorps, W_TANK);  // 4000
  Waiting(1151, kCorps, W_TRANSPORT_SHIP);
  // A cost of 0 rules out the money as a reason for refusing the ship, which leaves the land hex.
  SetDeployValue(W_TRANSPORT_SHIP, 0);
  // The credit leaves 3999, one short of the tank's cost.
  SetFunds(-6001);  // -6001 + 10000 < 4000
  // Builds a step that waits for the notice, compares its text and clicks it away. The grid's next
  // step cannot run before that, because the grid is not the active window while the notice is up.
  auto refused = [](const char* text) -> Step {
    return [text] {
      if (dialog_log::Open(GameMessageDialogProc) == nullptr) return false;
      EXPECT_STREQ(GetGameMessageText(), text);
      return dialog_log::ClickAwayANotice();
    };
  };
  uint16_t result = 0;
  Play({OnGrid([](win::Hwnd d) {
          ASSERT_EQ(DeploymentListHitTest(d, Cell(0)), 1150) << "the tank's class comes first";
          ClickIn(d, Cell(0).x, Cell(0).y);
        }),
        refused("資金が足りないため、配備できません。"),
        OnGrid([](win::Hwnd d) { ClickIn(d, Cell(1).x, Cell(1).y); }),
        refused("選択された部隊は、この位置に配備できません。"), OnGrid([](win::Hwnd d) {
          EXPECT_EQ(dialog_log::Count(TroopDetailDialogProc), 0)
              << "no detail dialog for a refused troop";
          ClickIn(d, kCloseButton.left + 20, kCloseButton.top + 20);
        })},
       [&] { result = Show(); });
  EXPECT_EQ(result, DEPLOY_RESULT_NONE);
  EXPECT_EQ(Funds(), -6001);
}

TEST_F(DeploymentFlowTest, ThePortraitAndTheShownTroopsPictureAreMarkedWhilePointedAt) {
  Waiting(1150, kCorps, W_TANK);
  SetFunds(50000);
  uint16_t result = 0;
  Play({OnGrid([&](win::Hwnd d) {
          // Taken before any troop has been pointed at, so it shows the picture area empty.
          const gdi::Surface empty = win::CaptureDesktop();
          PointAt(d, kUnitPicture.left + 20, kUnitPicture.top + 20);
          EXPECT_EQ(ChangedPixels(d, empty, kUnitPicture), 0) << "no troop shown yet, no mark";
          PointAt(d, Cell(0).x, Cell(0).y);
          // The baseline for the marks: the troop is shown and nothing is marked. The later
          // comparisons need the troop to stay shown after the mouse has left its cell.
          const gdi::Surface shown = win::CaptureDesktop();
          PointAt(d, kUnitPicture.left + 20, kUnitPicture.top + 20);
          EXPECT_GT(ChangedPixels(d, shown, kUnitPicture), 100) << "the shown troop's picture";
          PointAt(d, kPortrait.left + 20, kPortrait.top + 20);
          EXPECT_GT(ChangedPixels(d, shown, kPortrait), 100) << "the commander's portrait";
          // Pointing at the same cell again must bring back the baseline pixel for pixel over the
          // whole dialog, which proves that both marks were erased.
          PointAt(d, Cell(0).x, Cell(0).y);
          EXPECT_EQ(ChangedPixels(d, shown, win::Rect{0, 0, 496, 344}), 0)
              << "the marks go when the mouse leaves";
        }),
        OnGrid([](win::Hwnd d) { ClickIn(d, kCloseButton.left + 20, kCloseButton.top + 20); })},
       [&] { result = Show(); });
  EXPECT_EQ(result, DEPLOY_RESULT_NONE);
}

TEST_F(DeploymentFlowTest, OnceTheMouseIsFreeTheDialogDragsByItsBorderButNotByItsGrid) {
  Waiting(1150, kCorps, W_TANK);
  SetFunds(50000);
  win::Rect start{}, after_grid{}, after_border{};
  // Drags by 30 to the right and 20 down. The start is turned into desktop coordinates once, so
  // the distance is not affected when the dialog moves.
  auto drag = [](win::Hwnd d, int x, int y) {
    win::Point p{x, y};
    win::ClientToScreen(d, &p);
    win::headless::Drag(p, {p.x + 30, p.y + 20});
  };
  uint16_t result = 0;
  Play({OnGrid([&](win::Hwnd d) {
          win::GetWindowRect(d, &start);
          // Has to come first: until a button is released once, the dialog holds the mouse and a
          // press on its border would not start a move.
          ClickIn(d, 250, 170);  // the first release frees the mouse
        }),
        OnGrid([&](win::Hwnd d) { drag(d, Cell(15).x, Cell(15).y); }),  // an empty cell of the grid
        OnGrid([&](win::Hwnd d) {
          // Read in the step after the drag, when the move, if there was one, has been carried
          // out.
          win::GetWindowRect(d, &after_grid);
          drag(d, 6, 120);  // the border outside the inner rectangle
        }),
        OnGrid([&](win::Hwnd d) {
          win::GetWindowRect(d, &after_border);
          ClickIn(d, kCloseButton.left + 20, kCloseButton.top + 20);
        })},
       [&] { result = Show(); });
  EXPECT_EQ(result, DEPLOY_RESULT_NONE);
  EXPECT_EQ(after_grid.left, start.left) << "the grid is client area";
  EXPECT_EQ(after_border.left, start.left + 30);
  EXPECT_EQ(after_border.top, start.top + 20);
}

TEST_F(DeploymentFlowTest,
       TheShownTroopsPictureOpensItsDetailsWithTheDeployButtonWhenItMayStandThere) {
  // The same picture is clicked twice with different funds: first the details come without a
  // deploy button, then with one.
  const uint16_t tank = Waiting(1150, kCorps, W_TANK);
  // The credit leaves 3000, less than the 4000 needed.
  SetFunds(-7000);  // 4000 is more than the credit leaves
  int mode_refused = -1, mode_allowed = -1;
  auto details = [](int* mode, bool deploy) -> Step {
    // Reads the mode while the detail dialog is open, then clicks the button that this mode is
    // expected to offer.
    return On(TroopDetailDialogProc, [mode, deploy](win::Hwnd d) {
      *mode = GetTroopDetailMode();
      const win::Rect& b =
          deploy ? troop_details::kDeployButtonArea : troop_details::kCloseButtonArea;
      ClickIn(d, b.left + 20, b.top + 20);
    });
  };
  uint16_t result = 0;
  Play({OnGrid([](win::Hwnd d) {
          PointAt(d, Cell(0).x, Cell(0).y);
          ClickIn(d, kUnitPicture.left + 20, kUnitPicture.top + 20);
        }),
        [] {  // the funds are short: said first, then the details without the deploy button
          if (dialog_log::Open(GameMessageDialogProc) == nullptr) return false;
          EXPECT_STREQ(GetGameMessageText(), "資金が足りないため、配備できません。");
          return dialog_log::ClickAwayANotice();
        },
        details(&mode_refused, false), OnGrid([](win::Hwnd d) {
          // The funds change while the dialog stays open, so the troop is pointed at and its
          // picture clicked anew to have the decision made with the new sum.
          SetFunds(10000);
          PointAt(d, Cell(0).x, Cell(0).y);
          ClickIn(d, kUnitPicture.left + 20, kUnitPicture.top + 20);
        }),
        details(&mode_allowed, true)},
       [&] { result = Show(); });
  EXPECT_EQ(mode_refused, TROOP_DETAIL_CLOSE_ONLY);
  EXPECT_EQ(mode_allowed, TROOP_DETAIL_DEPLOY);
  EXPECT_EQ(result, tank) << "the deploy button ends the dialog with the troop";
  // 10000 less the cost of 4000: the tank is paid for once, although its details were opened
  // twice.
  EXPECT_EQ(Funds(), 6000);
}

TEST_F(DeploymentFlowTest, ARightClickAnywhereCancelsWhileTheDialogHoldsTheMouse) {
  Waiting(1150, kCorps, W_TANK);
  SetFunds(50000);
  uint16_t result = 0;
  // Click takes desktop coordinates, unlike ClickIn, so this point lies near the desktop's corner
  // and not at a place in the dialog. The dialog gets the click because it holds the mouse.
  Play({OnGrid([](win::Hwnd) { win::headless::Click(2, 2, win::input::Button::kRight); })},
       [&] { result = Show(); });
  EXPECT_EQ(result, DEPLOY_RESULT_NONE);
  EXPECT_EQ(Funds(), 50000);
}

TEST_F(DeploymentFlowTest, TheAutomaticDeploymentIsConfirmedAndLeftToTheIdleSteps) {
  Waiting(1150, kCorps, W_TANK);
  SetFunds(50000);
  uint16_t result = 0;
  Play({OnGrid([](win::Hwnd d) { ClickIn(d, kAutoButton.left + 20, kAutoButton.top + 20); }),
        OnDialog(ConfirmDialogProc, kConfirmOkX + 20, kConfirmButtonY + 20)},
       [&] { result = Show(); });
  // Confirming merely sets the flag: the dialog returns no troop and no money is spent yet.
  EXPECT_EQ(result, DEPLOY_RESULT_NONE);
  EXPECT_TRUE(IsAutoDeploying());
  EXPECT_EQ(Funds(), 50000);
  // The flag outlives the dialog, so it is put back for the tests that follow.
  SetAutoDeploying(0);
}

// The dialog hands the deployment to the computer player above the map: it stops any automatic
// deployment when it opens and starts one when the player confirms it, each through the calls
// the shell installs, so that the computer's deployment plan is built afresh.
TEST_F(DeploymentFlowTest, TheAutomaticDeploymentIsAskedOfTheComputerPlayer) {
  // Static, because the replacement call below captures nothing and could not reach an ordinary
  // local. It is cleared at the start since it keeps its contents if the test is repeated in one
  // process.
  static std::vector<int> asked;
  asked.clear();
  UpperCalls calls = GetUpperCalls();
  calls.SetAutoDeploying = [](int on) {
    asked.push_back(on);
    SetAutoDeployingFlag(on != 0);
  };
  InstallSeam(calls);
  Waiting(1150, kCorps, W_TANK);
  SetFunds(50000);
  Play({OnGrid([](win::Hwnd d) { ClickIn(d, kAutoButton.left + 20, kAutoButton.top + 20); }),
        OnDialog(ConfirmDialogProc, kConfirmOkX + 20, kConfirmButtonY + 20)},
       [&] { Show(); });
  // The order matters: 0 from the opening of the dialog, then 1 from the confirmation.
  EXPECT_EQ(asked, (std::vector<int>{0, 1}));
  EXPECT_TRUE(IsAutoDeploying());
  // Cancelled at once: the dialog only stops the deployment.
  asked.clear();
  // The flag is still set from the first round, so this round shows that merely opening the dialog
  // ends a running automatic deployment, even when the player then cancels.
  Play({OnGrid([](win::Hwnd) { win::headless::Click(2, 2, win::input::Button::kRight); })},
       [&] { Show(); });
  EXPECT_EQ(asked, (std::vector<int>{0}));
  EXPECT_FALSE(IsAutoDeploying());
}

TEST_F(DeploymentFlowTest, WithoutItsPicturesTheDialogEndsAtOnceDeployingNothing) {
  Waiting(1150, kCorps, W_TANK);
  // The pointer leads straight into the settings block, so writing through it changes the folder
  // for the whole program. The old path is copied first and written back after the call.
  char* folder = reinterpret_cast<char*>(GetSettingsBlock() + SettingsFolderOffset(FOLDER_BDATA));
  const std::string kept = folder;
  std::snprintf(folder, kSettingsTextBytes, "%s", "/nonexistent/tz2/");
  // An EXPECT, so that a failure does not skip the line that restores the folder.
  EXPECT_EQ(Show(), DEPLOY_RESULT_NONE);
  std::snprintf(folder, kSettingsTextBytes, "%s", kept.c_str());
  // The dialog procedure did run once: the dialog was opened and ended itself, and was not merely
  // skipped.
  EXPECT_EQ(dialog_log::Count(DeploymentDialogProc), 1);
}

// Runs the parameterised tests once for each desktop size and names each run after it.
INSTANTIATE_TEST_SUITE_P(Desktops, DeploymentDialogTest,
                         ::testing::ValuesIn(screens_test::kDesktopSizes),
                         screens_test::SizeParamName());

// The style of a troop's texts: affordable, on credit down to -10000, beyond.
TEST(DeploymentCost, TheStyleFollowsTheFundsAndTheCredit) {
  // The rows sit on the edges. Funds equal to the cost still give style 2; 0 less 10000 lands
  // exactly on the floor and gives 13, while one more gives 5. At -10000 even a free troop gives
  // 13, because the funds are below its cost of 0.
  struct Case {
    int32_t funds, cost;
    int style;
  } cases[] = {{5000, 4000, 2}, {4000, 4000, 2}, {-5000, 4000, 13}, {0, 10000, 13},
               {0, 10001, 5},   {-10000, 0, 13}, {-10000, 1, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(DeploymentCostStyle(c.funds, c.cost), c.style) << c.funds << " " << c.cost;
}

class DeploymentAnnounceTest : public map_test::MapWorld {};

TEST_F(DeploymentAnnounceTest, TheCorpsIsAnnouncedDeployedOnceNothingOfItWaits) {
  // Clears the exercise's troops, so the two created below are the ones that can hold back the
  // announcement.
  Troop::ClearAll();
  Troop t;
  ASSERT_EQ(t.Create(10, 1, 2, W_TANK), 1);  // undeployed as created
  ASSERT_EQ(t.Create(11, 2, 2, W_TANK), 1);  // another country's corps 2 does not count
  // The commander's face message box is clicked away as a player would.
  win::headless::SetIdleScript([] { return dialog_log::ClickAwayANotice(); });
  // Troop 10 still waits, so the call must return without a message.
  AnnounceCorpsDeployed(1, 2);
  EXPECT_EQ(dialog_log::Count(GameMessageDialogProc), 0) << "a troop still waits";
  t.Attach(10);
  // From here troop 11 of country 2 is the one still waiting. Its corps number is also 2, so the
  // second call shows that the country is compared as well as the corps.
  t.RemoveStatus(TROOP_UNDEPLOYED);
  AnnounceCorpsDeployed(1, 2);
  EXPECT_EQ(dialog_log::Count(GameMessageDialogProc), 1);
  EXPECT_STREQ(GetGameMessageText(), "全ての所属部隊を配置しました");
  win::headless::SetIdleScript(nullptr);
}

}  // namespace deployment_dialog_test_cases
