// The corps organisation and its corps picker on a new campaign (corps 0 to 2 the player's):
// the move and exchange rules and the corps search as tables, then the screen played by clicks
// at its places: moves, an exchange and execute; cancel after moves and a deletion bringing back
// the troops and the money; the switch through the picker; the refusal with one user corps.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "campaign/flow/bk_window.h"
#include "campaign/hq/corps_organization.h"
#include "campaign/hq/corps_picker.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "info/troop_details.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/corps.h"
#include "model/game_image.h"
#include "model/troop.h"
#include "rules/troop_queries.h"
#include "tests/campaign/campaign_screen_world.h"
#include "tests/support/campaign_answers.h"
#include "tests/support/dialog_log.h"
#include "tests/support/golden.h"
#include "ui/confirmation_box.h"
#include "ui/message_box_dialog.h"
#include "ui/screen_pictures.h"
#include "ui/troop_collection.h"

namespace campaign_test {
namespace corps_organization_test_cases {

using namespace corps_org;

constexpr int kStoredArmy = 7;

class CorpsOrganizationTest : public CampaignScreenWorld {
 protected:
  // A stored troop of the corps in the first free row: its index.
  static uint16_t MakeStoredTroop(int corps) {
    Troop t, model;
    for (int i = 0; i < kTroopCount; ++i) {
      if (!t.Attach(i) || t.GetWeaponId() != 0xFFFF) continue;
      for (int m = 0; m < kTroopCount; ++m)
        if (model.Attach(m) && model.GetWeaponId() != 0xFFFF) break;
      t.SetWeaponId(model.GetWeaponId());
      t.SetCountry(kStoredArmy);
      t.SetCorps(corps);
      t.ClearStatus();
      t.AddStatus(TROOP_UNDEPLOYED);
      return static_cast<uint16_t>(i);
    }
    return kNoOrgTroop;
  }
  static void FillCorps(int corps, int count) {
    while (CountUndeployedTroops(kStoredArmy, corps) < count) MakeStoredTroop(corps);
  }
  static int CorpsOf(uint16_t troop) {
    Troop t;
    return t.Attach(troop) ? t.GetCorps() : -1;
  }
  // Every troop row's weapon and corps.
  static std::vector<std::pair<int, int>> TroopTable() {
    std::vector<std::pair<int, int>> rows;
    Troop t;
    for (int i = 0; i < kTroopCount; ++i)
      if (t.Attach(i)) rows.emplace_back(t.GetWeaponId(), t.GetCorps());
    return rows;
  }
  // The troops of the corps in table order.
  static std::vector<uint16_t> TroopsOf(int corps) {
    std::vector<uint16_t> out;
    Troop t;
    for (int i = 0; i < kTroopCount; ++i)
      if (t.Attach(i) && t.GetWeaponId() != 0xFFFF && t.GetCorps() == corps)
        out.push_back(static_cast<uint16_t>(i));
    return out;
  }
  // Yes in the organisation's own confirmation.
  void ThenConfirm() {
    ThenWhen([] {
      win::Hwnd box = DialogOf(ConfirmDialogProc);
      if (box == nullptr || ShownDialog() != box) return false;
      win::headless::PressKey(win::VK_RETURN);
      return true;
    });
  }
  void ThenClick(int x, int y) {
    ThenIn(CorpsOrganizationDlgProc, [x, y](win::Hwnd d) { ClickIn(d, x, y); });
  }
  static win::Point Cell(int side, int i) {
    const win::Point at = CellAt(side, i);
    return {at.x + 20, at.y + 20};
  }
};

struct MoveCase {
  const char* name;
  bool left, right;  // which panels have a troop selected
  int left_count, right_count;
  int result, message;
};

TEST_F(CorpsOrganizationTest, MovesAndExchangesFollowTheTwentyTroopLimit) {
  const MoveCase cases[] = {
      {"nothing selected", false, false, 7, 4, 0, ORG_MESSAGE_NONE_CHOSEN},
      {"right into a corps of 19", false, true, 19, 4, 1, ORG_MESSAGE_MOVED},
      {"right into a full corps", false, true, 20, 4, 0, ORG_MESSAGE_CORPS_FULL},
      {"left into a full corps", true, false, 7, 20, 0, ORG_MESSAGE_CORPS_FULL},
      {"left into a corps of 19", true, false, 7, 19, 1, ORG_MESSAGE_MOVED},
      {"an exchange between two full corps", true, true, 20, 20, 1, ORG_MESSAGE_EXCHANGED},
  };
  GameImage().StoreTroops();
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameImage().RestoreTroops();
    FillCorps(0, c.left_count);
    FillCorps(1, c.right_count);
    const uint16_t left = c.left ? TroopsOf(0).front() : kNoOrgTroop;
    const uint16_t right = c.right ? TroopsOf(1).front() : kNoOrgTroop;
    int message = -1;
    EXPECT_EQ(MoveOrExchangeTroops(nullptr, left, right, 0, 1, &message), c.result);
    EXPECT_EQ(message, c.message);
    const bool moved = c.result == 1;
    if (c.left) { EXPECT_EQ(CorpsOf(left), moved ? 1 : 0); }
    if (c.right) { EXPECT_EQ(CorpsOf(right), moved ? 0 : 1); }
    // An exchange leaves the counts as they were.
    if (c.left && c.right) {
      EXPECT_EQ(CountUndeployedTroops(kStoredArmy, 0), 20);
      EXPECT_EQ(CountUndeployedTroops(kStoredArmy, 1), 20);
    }
  }
}

struct SearchCase {
  int start, skipped, mode, found;
};

TEST_F(CorpsOrganizationTest, FindUserCorpsSearchesOnFromTheStartAndWrapsRound) {
  const SearchCase cases[] = {
      {0, kNoCorps, 2, 0}, {0, 0, 0, 1},        {0, 1, 2, 0},
      {1, 1, 0, 2},        {2, kNoCorps, 0, 0}, {2, 0, 0, 1},
      {5, kNoCorps, 2, 0}, {5, kNoCorps, 0, 0}, {59, kNoCorps, 0, 0},
  };
  for (const SearchCase& c : cases)
    EXPECT_EQ(FindUserCorps(nullptr, c.start, c.skipped, c.mode), c.found)
        << c.start << " " << c.skipped << " " << c.mode;
  // With corps 0 alone the player's, a search past it comes back to the start.
  Corps corps;
  for (int i : {1, 2}) {
    corps.Attach(i);
    corps.SetState(0);
  }
  EXPECT_EQ(FindUserCorps(nullptr, 0, 0, 0), 0);
  EXPECT_EQ(FindUserCorps(nullptr, 3, kNoCorps, 0), 0);
  EXPECT_EQ(FindUserCorps(nullptr, 4, 0, 2), 4);
}

struct HitCase {
  int x, y, excluded, corps;
};

TEST_F(CorpsOrganizationTest, ThePickerChoosesOnlyUserRowsThatAreNotExcluded) {
  const HitCase cases[] = {
      {0, 0, kNoCorps, 0},           {183, 47, kNoCorps, 1},        {10, 48, kNoCorps, 2},
      {10, 48, 2, kNoCorps},         {10, 30, 1, kNoCorps},         {10, 30, 0, 1},
      {10, 80, kNoCorps, kNoCorps},  // corps 3 is not the player's
      {184, 10, kNoCorps, kNoCorps}, {-1, 10, kNoCorps, kNoCorps},  {10, -1, kNoCorps, kNoCorps},
      {10, 216, kNoCorps, kNoCorps}, {10, 215, kNoCorps, kNoCorps},
  };
  for (const HitCase& c : cases)
    EXPECT_EQ(CorpsPickerHitTest({c.x, c.y}, c.excluded), c.corps)
        << c.x << "," << c.y << " excluding " << c.excluded;
}

TEST_F(CorpsOrganizationTest, WithOneUserCorpsItSaysSoAndOpensNothing) {
  Corps corps;
  for (int i : {1, 2}) {
    corps.Attach(i);
    corps.SetState(0);
  }
  GameImage().Pack();
  ASSERT_EQ(CampaignCarryOver().CountStoredCorps(), 1);
  const auto before = TroopTable();
  ThenIn(MessageBoxDialogProc,
         [](win::Hwnd box) { ClickIn(box, kMessageButtonX + 20, kMessageButtonY + 10); });
  EXPECT_EQ(ShowCorpsOrganization(frame_), 0);
  EXPECT_TRUE(StepsDone());
  const auto boxes = dialog_log::Of(MessageBoxDialogProc);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_STREQ(reinterpret_cast<const char*>(boxes[0].param),
               "ユーザに登録されている軍団長の数が１人以下です。");
  EXPECT_EQ(dialog_log::Count(CorpsOrganizationDlgProc), 0);
  EXPECT_EQ(TroopTable(), before);
}

TEST_F(CorpsOrganizationTest, MovesAndAnExchangeAreKeptByExecute) {
  const std::vector<uint16_t> left = TroopsOf(0), right = TroopsOf(1);
  ASSERT_GE(left.size(), 2u);
  ASSERT_GE(right.size(), 1u);
  // The panel lists its troops by unit class: the first is selected on opening.
  CollectCorpsTroops(0, COLLECT_CLASS_ASCENDING);
  const uint16_t first = static_cast<uint16_t>(CollectedTroopAt(0));
  const uint16_t second = static_cast<uint16_t>(CollectedTroopAt(1));
  ThenIn(CorpsOrganizationDlgProc,
         [](win::Hwnd d) { ClickIn(d, kToRight.left + 10, kToRight.top + 30); });
  ThenIn(CorpsOrganizationDlgProc, [first](win::Hwnd) { EXPECT_EQ(CorpsOf(first), 1); });
  // Now the moved troop is the right panel's selection and the left one selects its new first
  // troop: an exchange swaps those two.
  ThenClick(kExchange.left + 40, kExchange.top + 20);
  ThenClick(kExecute.left + 30, kExecute.top + 20);
  ThenConfirm();
  av::ClearSoundPlayLog();
  EXPECT_EQ(ShowCorpsOrganization(frame_), 1);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(EffectPlayed(35), 2);
  EXPECT_EQ(EffectPlayed(4), 1);
  // The moved troop was exchanged back against the left panel's next troop.
  EXPECT_EQ(TroopsOf(0).size(), left.size() - 1);
  EXPECT_EQ(TroopsOf(1).size(), right.size() + 1);
  EXPECT_EQ(CorpsOf(first), 0);
  EXPECT_EQ(CorpsOf(second), 1);
  for (uint16_t t : right) EXPECT_EQ(CorpsOf(t), 1);
}

TEST_F(CorpsOrganizationTest, CancelAfterMovesAndADeletionBringsBackTheTroopsAndTheMoney) {
  const auto before = TroopTable();
  const int32_t money = GetCampaignMoney();
  ThenClick(kToRight.left + 10, kToRight.top + 30);
  ThenClick(kToLeft.left + 10, kToLeft.top + 30);
  ThenClick(kToRight.left + 10, kToRight.top + 30);
  // The left panel's selected troop clicked again: its detail with the delete button.
  ThenClick(Cell(0, 0).x, Cell(0, 0).y);
  ThenIn(TroopDetailDialogProc, [](win::Hwnd d) { ClickIn(d, 384 + 20, 400 + 20); });
  ThenConfirm();
  // Deleted, its trade-in paid, while the screen is still open.
  ThenIn(CorpsOrganizationDlgProc, [money, &before](win::Hwnd d) {
    EXPECT_GT(GetCampaignMoney(), money);
    EXPECT_NE(TroopTable(), before);
    ClickIn(d, kCancel.left + 30, kCancel.top + 20);
  });
  ThenConfirm();
  EXPECT_EQ(ShowCorpsOrganization(frame_), 0);
  EXPECT_TRUE(StepsDone());
  ASSERT_EQ(dialog_log::Count(TroopDetailDialogProc), 1);
  EXPECT_EQ(dialog_log::Of(TroopDetailDialogProc)[0].result & 0xFF, 1);
  EXPECT_EQ(TroopTable(), before);
  EXPECT_EQ(GetCampaignMoney(), money);
}

TEST_F(CorpsOrganizationTest, ExecuteKeepsADeletionAndItsTradeIn) {
  const size_t troops = TroopsOf(0).size();
  const int32_t money = GetCampaignMoney();
  ThenClick(Cell(0, 0).x, Cell(0, 0).y);
  ThenIn(TroopDetailDialogProc, [](win::Hwnd d) { ClickIn(d, 384 + 20, 400 + 20); });
  ThenConfirm();
  ThenClick(kExecute.left + 30, kExecute.top + 20);
  ThenConfirm();
  EXPECT_EQ(ShowCorpsOrganization(frame_), 1);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(TroopsOf(0).size(), troops - 1);
  EXPECT_GT(GetCampaignMoney(), money);
}

TEST_F(CorpsOrganizationTest, TheSwitchOpensThePickerAndTheChosenCorpsFillsThePanel) {
  win::Point picker_at{-1, -1};
  win::Hwnd held_by = nullptr;
  ThenClick(kRightSwitch.left + 20, kRightSwitch.top + 10);
  ThenIn(CorpsPickerDlgProc, [&](win::Hwnd picker) {
    win::Hwnd org = DialogOf(CorpsOrganizationDlgProc);
    picker_at = OnScreen(org, kRightPickerAt.x, kRightPickerAt.y);
    win::Rect r;
    win::GetWindowRect(picker, &r);
    EXPECT_EQ(r.left, picker_at.x);
    EXPECT_EQ(r.top, picker_at.y);
    EXPECT_EQ(r.right - r.left, kCorpsPickerWidth);
    EXPECT_EQ(r.bottom - r.top, kCorpsPickerHeight);
    // Another window taking the mouse loses it to the picker again.
    win::SetCapture(org);
    held_by = win::GetCapture();
    // The left panel's corps 0 is excluded: a click on its row chooses nothing.
    ClickIn(picker, 20, 10);
  });
  ThenClick(kRightSwitch.left + 20, kRightSwitch.top + 10);
  ThenIn(CorpsPickerDlgProc,
         [](win::Hwnd picker) { ClickIn(picker, 20, 2 * kCorpsPickerRowHeight + 10); });
  // The right panel now shows corps 2: its first troop goes left.
  std::vector<uint16_t> corps2;
  ThenIn(CorpsOrganizationDlgProc, [&corps2](win::Hwnd d) {
    corps2 = TroopsOf(2);
    ClickIn(d, kToLeft.left + 10, kToLeft.top + 30);
  });
  ThenClick(kExecute.left + 30, kExecute.top + 20);
  ThenConfirm();
  EXPECT_EQ(ShowCorpsOrganization(frame_), 1);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(dialog_log::Count(CorpsPickerDlgProc), 2);
  EXPECT_EQ(dialog_log::Of(CorpsPickerDlgProc)[0].result, kNoCorps);
  EXPECT_EQ(dialog_log::Of(CorpsPickerDlgProc)[1].result, 2);
  EXPECT_EQ(held_by, dialog_log::Of(CorpsPickerDlgProc)[0].dialog);
  ASSERT_FALSE(corps2.empty());
  int went_left = 0;
  for (uint16_t t : corps2) went_left += CorpsOf(t) == 0;
  EXPECT_EQ(went_left, 1);
}

TEST_F(CorpsOrganizationTest, AMoveButtonIsInactiveWhileItsCorpsHasNoTroop) {
  // Corps 1 keeps one troop: moving it left leaves the to-left button inactive.
  std::vector<uint16_t> right = TroopsOf(1);
  ASSERT_GE(right.size(), 1u);
  for (size_t i = 1; i < right.size(); ++i) {
    Troop t;
    t.Attach(right[i]);
    t.SetCorps(2);
  }
  const uint16_t last = right.front();
  ThenClick(kToLeft.left + 10, kToLeft.top + 30);
  ThenIn(CorpsOrganizationDlgProc, [last](win::Hwnd d) {
    EXPECT_EQ(CorpsOf(last), 0);
    EXPECT_EQ(EffectPlayed(35), 1);
    ClickIn(d, kToLeft.left + 10, kToLeft.top + 30);  // inactive: no press, nothing moves
  });
  ThenIn(CorpsOrganizationDlgProc, [](win::Hwnd d) {
    EXPECT_EQ(EffectPlayed(35), 1);
    ClickIn(d, kToRight.left + 10, kToRight.top + 30);  // one troop back to the right
  });
  ThenIn(CorpsOrganizationDlgProc, [last](win::Hwnd d) {
    EXPECT_EQ(TroopsOf(1).size(), 1u);
    ClickIn(d, kToLeft.left + 10, kToLeft.top + 30);  // active again
  });
  ThenClick(kExecute.left + 30, kExecute.top + 20);
  ThenConfirm();
  av::ClearSoundPlayLog();
  EXPECT_EQ(ShowCorpsOrganization(frame_), 1);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(EffectPlayed(35), 3);
  EXPECT_TRUE(TroopsOf(1).empty());
}

TEST_F(CorpsOrganizationTest, ClickingTheSelectedTroopRefillsItEvenWhenItsDetailIsJustClosed) {
  CollectCorpsTroops(0, COLLECT_CLASS_ASCENDING);
  const uint16_t first = static_cast<uint16_t>(CollectedTroopAt(0));
  Troop t;
  ASSERT_TRUE(t.Attach(first));
  t.SetFuel(0);
  ASSERT_GT(t.GetMaxFuel(), 0);
  ThenClick(Cell(0, 0).x, Cell(0, 0).y);
  ThenIn(TroopDetailDialogProc, [](win::Hwnd d) {
    ClickIn(d, troop_details::kCloseButtonArea.left + 20, troop_details::kCloseButtonArea.top + 20);
  });
  ThenClick(kExecute.left + 30, kExecute.top + 20);
  ThenConfirm();
  av::ClearSoundPlayLog();
  EXPECT_EQ(ShowCorpsOrganization(frame_), 1);
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(EffectPlayed(48), 1);
  ASSERT_TRUE(t.Attach(first));
  EXPECT_EQ(t.GetFuel(), t.GetMaxFuel());
  EXPECT_NE(t.GetWeaponId(), 0xFFFF);
}

TEST_F(CorpsOrganizationTest, WithoutItsBackgroundTheScreenTakesTheFullSizeAndNamesTheFileOnce) {
  namespace fs = std::filesystem;
  fs::rename(InSet("DATA1/op1_6.mbm"), InSet("DATA1/op1_6.away"));
  ResetScreenPictures();
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0)
      ThenIn(MessageBoxDialogProc, [](win::Hwnd box) {
        // The text lives while its box is up.
        EXPECT_STREQ(
            reinterpret_cast<const char*>(dialog_log::Of(MessageBoxDialogProc).at(0).param),
            "op1_6.mbm が読めません。");
        ClickIn(box, kMessageButtonX + 20, kMessageButtonY + 10);
      });
    ThenIn(CorpsOrganizationDlgProc, [](win::Hwnd d) {
      const gdi::Rect r = RectOf(d);
      EXPECT_EQ(r.right - r.left, 640);
      EXPECT_EQ(r.bottom - r.top, 480);
      ClickIn(d, kCancel.left + 30, kCancel.top + 20);
    });
    ThenConfirm();
    EXPECT_EQ(ShowCorpsOrganization(frame_), 0);
    EXPECT_TRUE(StepsDone());
  }
  fs::rename(InSet("DATA1/op1_6.away"), InSet("DATA1/op1_6.mbm"));
  const auto boxes = dialog_log::Of(MessageBoxDialogProc);
  EXPECT_EQ(boxes.size(), 1u);
}

// The portrait's area of the screen on the desktop, as 32-bit pixels.
std::vector<uint8_t> PortraitPixels(win::Hwnd org) {
  win::Point at{kLeftPortraitHover.left, kLeftPortraitHover.top};
  win::ClientToScreen(org, &at);
  const gdi::Surface shot = win::CaptureDesktop();
  const gdi::Surface area = golden::Crop(shot, {at.x, at.y, at.x + 84, at.y + 96});
  const size_t bytes = static_cast<size_t>(area.stride()) * static_cast<size_t>(area.height());
  return std::vector<uint8_t>(area.bits(), area.bits() + bytes);
}

TEST_F(CorpsOrganizationTest, TheDetailMarkShowsOverAPortraitAndGoesWhenTheMouseLeaves) {
  auto plain = std::make_shared<std::vector<uint8_t>>();
  ThenIn(CorpsOrganizationDlgProc, [plain](win::Hwnd d) {
    *plain = PortraitPixels(d);
    MoveIn(d, kLeftPortraitHover.left + 40, kLeftPortraitHover.top + 40);
  });
  ThenIn(CorpsOrganizationDlgProc, [plain](win::Hwnd d) {
    EXPECT_NE(PortraitPixels(d), *plain);
    MoveIn(d, kLeftPortraitHover.right + 2, kLeftPortraitHover.top + 40);  // off the mark's area
  });
  ThenIn(CorpsOrganizationDlgProc, [plain](win::Hwnd d) {
    EXPECT_EQ(PortraitPixels(d), *plain);
    ClickIn(d, kCancel.left + 30, kCancel.top + 20);
  });
  ThenConfirm();
  EXPECT_EQ(ShowCorpsOrganization(frame_), 0);
  EXPECT_TRUE(StepsDone());
}

// From the headquarters menu: the campaign window runs the screen, then asks for the menu again.
TEST_F(CorpsOrganizationTest, TheCampaignWindowRunsTheScreenAndGoesBackToTheHeadquartersMenu) {
  win::Hwnd bk = GetBkWindow();
  ASSERT_NE(bk, nullptr);
  CollectCorpsTroops(0, COLLECT_CLASS_ASCENDING);
  const uint16_t first = static_cast<uint16_t>(CollectedTroopAt(0));
  // A talk of the campaign may come first: clicked away as a player does.
  auto answers = std::make_shared<talk_test::CampaignAnswers>();
  ThenWhen([answers] {
    if (Shown(CorpsOrganizationDlgProc)) return true;
    answers->Step();
    return false;
  });
  ThenClick(kToRight.left + 10, kToRight.top + 30);
  ThenClick(kExecute.left + 30, kExecute.top + 20);
  ThenConfirm();
  win::PostMessage(bk, UM_BK_CORPS, 0, 0);
  // Only the campaign window's own steps run; the menu it asks for next is left waiting.
  win::Message m;
  bool menu_asked = false;
  for (int i = 0; i < 20 && !menu_asked; ++i) {
    if (win::PeekMessage(&m, bk, UM_BK_HQ_MENU, UM_BK_HQ_MENU, win::PM_REMOVE))
      menu_asked = true;
    else if (win::PeekMessage(&m, bk, 0, 0, win::PM_REMOVE))
      win::DispatchMessage(&m);
  }
  EXPECT_TRUE(menu_asked);
  EXPECT_TRUE(StepsDone());
  ASSERT_EQ(dialog_log::Count(CorpsOrganizationDlgProc), 1);
  EXPECT_EQ(dialog_log::Of(CorpsOrganizationDlgProc)[0].result, 1);
  EXPECT_EQ(CorpsOf(first), 1);
}

// The answers the campaign's flows give when no test scripts the screen: a picker left with a
// right click, then the organisation executed as it stands.
TEST_F(CorpsOrganizationTest, ThePlayersDefaultAnswersLeaveThePickerAndExecute) {
  auto answers = std::make_shared<talk_test::CampaignAnswers>();
  const auto before = TroopTable();
  ThenClick(kLeftSwitch.left + 20, kLeftSwitch.top + 10);
  // Done once the answers said yes to the organisation's question.
  ThenWhen([answers] {
    const bool question = ShownDialog() == DialogOf(ConfirmDialogProc);
    return answers->Step() && question;
  });
  EXPECT_EQ(ShowCorpsOrganization(frame_), 1);
  EXPECT_TRUE(StepsDone());
  ASSERT_EQ(dialog_log::Count(CorpsPickerDlgProc), 1);
  EXPECT_EQ(dialog_log::Of(CorpsPickerDlgProc)[0].result, kNoCorps);
  EXPECT_EQ(TroopTable(), before);
}

}  // namespace corps_organization_test_cases
}  // namespace campaign_test
