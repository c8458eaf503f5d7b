// The re-equipment tab played by clicks: a troop selected, a weapon picked and the weapon detail
// dialog's re-equip button; the all-troops mode as far as the money reaches (never down to 0),
// its refusal overlays and the one-troop button after them; the refusals; the press cells one
// row lower than the frame's; the tab at three desktop sizes against its reviewed picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "campaign/talks/talk_dialogs.h"
#include "tests/campaign/reequip_world.h"
#include "tests/support/campaign_answers.h"
#include "tests/support/golden.h"
#include "campaign/hq/reequip_tab_probe.h"
#include "campaign/hq/strengthen_frame_probe.h"
#include "campaign/hq/weapon_list_probe.h"

namespace campaign_test {
namespace reequip_tab_test_cases {

// Plays the re-equipment tab as a queue of clicks and checks troops, money, marks and pixels. A
// test first sets up troops and money, then queues steps with the Then helpers, and only
// afterwards calls ShowReequip, during which the steps run in their order. ThenEnd has to be
// queued last, because its confirmed end button is what lets the call return. StepsDone then tells
// whether the queue was played out, without which expectations inside a step that was not reached
// would go unnoticed. The amounts rest on the world's prices: a change from kOld to kNew costs
// 1500 - 500 = 1000.
class ReequipTabTest : public ReequipWorld {};

TEST_F(ReequipTabTest, OneTroopTakesTheNewWeaponThroughTheDetailDialog) {
  const std::vector<int> rows = AddTroops({kOld, kOld, kOld});
  SetCampaignMoney(2500);
  // The tab opens with cell 0 selected, so cell 1 is used to show that the change follows the
  // selection and leaves both neighbours alone.
  ThenClickCell(ReequipDlgProc, 1);
  ThenHoverWeapon(ReequipDlgProc, kNew);
  ThenClickWeapon(ReequipDlgProc, kNew);
  ThenPressReequipButton();
  // Runs once the detail dialog's button has been pressed and the tab has control again: the
  // selection outlives the change, and the new weapon is stored before the visit ends.
  ThenIn(ReequipDlgProc, [this, rows](win::Hwnd) {
    EXPECT_EQ(GetReequipSelectedTroop(), rows[1]);
    EXPECT_EQ(WeaponOf(rows[1]), kNew);
  });
  ThenEnd(ReequipDlgProc);
  ShowReequip(GetBkWindow());
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(GetCampaignMoney(), 2500 - 1000);
  EXPECT_EQ(WeaponOf(rows[0]), kOld);
  EXPECT_EQ(WeaponOf(rows[1]), kNew);
  EXPECT_EQ(WeaponOf(rows[2]), kOld);
  Troop t;
  t.Attach(rows[1]);
  // AddTroops leaves each troop with fuel 1, so a full tank can only come from the change of
  // weapon.
  EXPECT_EQ(t.GetFuel(), t.GetMaxFuel()) << "full fuel";
  EXPECT_EQ(t.GetArmamentSet(), t.GetDefaultArmamentSet());
  EXPECT_GE(EffectPlayed(60), 1);
}

// The trade-in counts before the price is judged: 10 alone is far below the price of 400, yet with
// the 500 for the old weapon the change goes through and leaves 110.
TEST_F(ReequipTabTest, ACheaperWeaponAddsMoney) {
  const std::vector<int> rows = AddTroops({kOld});
  SetCampaignMoney(10);
  ThenHoverWeapon(ReequipDlgProc, kCheap);
  ThenClickWeapon(ReequipDlgProc, kCheap);
  ThenPressReequipButton();
  ThenEnd(ReequipDlgProc);
  ShowReequip(GetBkWindow());
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(WeaponOf(rows[0]), kCheap);
  EXPECT_EQ(GetCampaignMoney(), 10 + 500 - 400);
}

// All-troops mode over three troops of the old weapon: the money decides how many change.
struct AllTroopsCase {
  // Label printed with a failed expectation, to tell the cases apart.
  const char* what;
  int money;
  // How many of the three kOld troops take the new weapon, counted from the first.
  int changed;
  // Money after the run: the starting money less 1000 for each changed troop.
  int left;
};

class AllTroopsTest : public ReequipWorld, public ::testing::WithParamInterface<AllTroopsCase> {};

TEST_P(AllTroopsTest, TheMatchingTroopsChangeWhileTheMoneyLeavesAtLeastOne) {
  const AllTroopsCase c = GetParam();
  const std::vector<int> rows = AddTroops({kOld, kNew, kOld, kOld});
  SetCampaignMoney(c.money);
  // The mode is switched before the hover, since the marks read in the next step belong to the
  // all-troops mode and the weapon under the mouse.
  ThenIn(ReequipDlgProc, [](win::Hwnd d) { ClickIn(d, reequip::kAllTroopsButton.left + 50, 254); });
  ThenHoverWeapon(ReequipDlgProc, kNew);
  // A mark's index counts matching troops, not grid cells, and an entry out of reach is -1. With
  // money for two, entries 0 and 1 are set and entry 2 is not.
  ThenIn(ReequipDlgProc, [c](win::Hwnd) {
    EXPECT_EQ(GetReequipMode(), REEQUIP_ALL_TROOPS);
    // The grid holds the three old troops in cells 0, 2 and 3 (row order within the class).
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(GetReequipMatch(i) >= 0, i < c.changed) << c.what << " entry " << i;
  });
  ThenClickWeapon(ReequipDlgProc, kNew);
  ThenPressReequipButton();
  ThenEnd(ReequipDlgProc);
  ShowReequip(GetBkWindow());
  EXPECT_TRUE(StepsDone());
  int changed = 0;
  // rows[1] is left out because it held kNew from the start and would be counted as a change.
  for (int row : {rows[0], rows[2], rows[3]}) changed += WeaponOf(row) == kNew;
  EXPECT_EQ(changed, c.changed) << c.what;
  EXPECT_EQ(GetCampaignMoney(), c.left) << c.what;
}

// Each change must leave at least 1. From 2500 the money goes to 1500 and 500; from 3000 to 2000
// and 1000, where a third change would leave 0; from 3001 to 2001, 1001 and 1.
INSTANTIATE_TEST_SUITE_P(Money, AllTroopsTest,
                         ::testing::Values(AllTroopsCase{"money for two", 2500, 2, 500},
                                           AllTroopsCase{"the third would leave exactly 0", 3000, 2,
                                                         1000},
                                           AllTroopsCase{"the third leaves 1", 3001, 3, 1}));

TEST_F(ReequipTabTest, MarksOfACheaperWeaponDoNotLetTheMoneyReachZero) {
  // The cheap weapon is hovered (every troop within reach), then the dear one is pressed on the
  // row of its cell that the hover leaves out: the marks are the cheap weapon's, and the money
  // still stops the run before it reaches 0.
  const std::vector<int> rows = AddTroops({kOld, kOld, kOld});
  SetCampaignMoney(3000);
  ThenIn(ReequipDlgProc, [](win::Hwnd d) { ClickIn(d, reequip::kAllTroopsButton.left + 50, 254); });
  ThenHoverWeapon(ReequipDlgProc, kCheap);
  // Each change to the cheap weapon adds 100, so the money never limits the run and all three
  // entries are marked.
  ThenIn(ReequipDlgProc, [](win::Hwnd) {
    for (int i = 0; i < 3; ++i) EXPECT_GE(GetReequipMatch(i), 0) << i;
  });
  // Offset 59 is the row that a press accepts and the hover ignores. With the default offset of 30
  // the marks would be worked out again for kNew, only two troops would be marked, and the stop by
  // money would go untested.
  ThenIn(ReequipDlgProc, [](win::Hwnd d) {
    const win::Point p = WeaponCentre(kNew, 59);
    MoveIn(d, p.x, p.y);
  });
  ThenClickWeapon(ReequipDlgProc, kNew, 59);
  ThenPressReequipButton();
  ThenEnd(ReequipDlgProc);
  ShowReequip(GetBkWindow());
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(WeaponOf(rows[0]), kNew);
  EXPECT_EQ(WeaponOf(rows[1]), kNew);
  EXPECT_EQ(WeaponOf(rows[2]), kOld);
  // Two changes take 3000 to 1000; the third was marked but would have left 0.
  EXPECT_EQ(GetCampaignMoney(), 1000);
}

// With 500 against a cost of 1000 no entry is marked, so the one-troop button has no troop to move
// to and the earlier selection stands.
TEST_F(ReequipTabTest, TheOneTroopButtonAfterMarksThatReachNoneKeepsTheSelectedTroop) {
  const std::vector<int> rows = AddTroops({kOld, kOld, kOld});
  SetCampaignMoney(500);
  // Cell 2 rather than 0, so that a kept selection cannot be mistaken for the one the tab opens
  // with.
  ThenClickCell(ReequipDlgProc, 2);
  ThenIn(ReequipDlgProc, [](win::Hwnd d) { ClickIn(d, reequip::kAllTroopsButton.left + 50, 254); });
  ThenHoverWeapon(ReequipDlgProc, kNew);
  ThenIn(ReequipDlgProc, [](win::Hwnd d) {
    EXPECT_EQ(GetReequipMatch(0), -1) << "the money reaches none";
    ClickIn(d, reequip::kOneTroopButton.left + 50, 234);
  });
  ThenIn(ReequipDlgProc, [rows](win::Hwnd) {
    EXPECT_EQ(GetReequipMode(), REEQUIP_ONE_TROOP);
    EXPECT_EQ(GetReequipSelectedCell(), 2);
    EXPECT_EQ(GetReequipSelectedTroop(), rows[2]);
  });
  ThenEnd(ReequipDlgProc);
  ShowReequip(GetBkWindow());
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(GetCampaignMoney(), 500);
}

// The counterpart with enough money: the selection moves from cell 2 to cell 0, although both
// troops carry the same weapon. No weapon is hovered between the two mode buttons.
TEST_F(ReequipTabTest, TheOneTroopButtonSelectsTheFirstTroopTheMoneyReaches) {
  const std::vector<int> rows = AddTroops({kOld, kNew, kOld});
  SetCampaignMoney(5000);
  ThenClickCell(ReequipDlgProc, 2);
  ThenIn(ReequipDlgProc, [](win::Hwnd d) { ClickIn(d, reequip::kAllTroopsButton.left + 50, 254); });
  ThenIn(ReequipDlgProc, [](win::Hwnd d) { ClickIn(d, reequip::kOneTroopButton.left + 50, 234); });
  ThenIn(ReequipDlgProc, [rows](win::Hwnd) {
    EXPECT_EQ(GetReequipSelectedCell(), 0);
    EXPECT_EQ(GetReequipSelectedTroop(), rows[0]);
  });
  ThenEnd(ReequipDlgProc);
  ShowReequip(GetBkWindow());
  EXPECT_TRUE(StepsDone());
}

struct RefusalCase {
  const char* what;
  int weapon;
  int money;
  // The exact message expected, compared as a whole string.
  const char* text;
};

class RefusalTest : public ReequipWorld, public ::testing::WithParamInterface<RefusalCase> {};

// A refusal has two stages: the message must be clicked away before the detail dialog appears, and
// that dialog opens in its plain mode. Neither the weapon nor the money may change.
TEST_P(RefusalTest, TheFaceMessageThenThePlainDetailDialog) {
  const RefusalCase c = GetParam();
  const std::vector<int> rows = AddTroops({kOld});
  SetCampaignMoney(c.money);
  // Filled through a pointer by a queued step, so it must outlive ShowReequip and has no useful
  // value before that call.
  std::string text;
  ThenHoverWeapon(ReequipDlgProc, c.weapon);
  ThenClickWeapon(ReequipDlgProc, c.weapon);
  ThenReadMessage(&text);
  ThenIn(WeaponDetailDialogProc,
         [](win::Hwnd) { EXPECT_EQ(GetWeaponDetailMode(), WEAPON_DETAIL_PLAIN); });
  ThenCloseWeaponDetail();
  ThenEnd(ReequipDlgProc);
  ShowReequip(GetBkWindow());
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(text, c.text) << c.what;
  EXPECT_EQ(WeaponOf(rows[0]), kOld);
  EXPECT_EQ(GetCampaignMoney(), c.money);
}

// The first case has money to spare, so only the sameness of the weapon can refuse it. The other
// two sit on the limit: 1000 would leave exactly 0 and is refused just like 999.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(RefusalCase{"the same weapon", kOld, 99999,
                                  "同じ兵器です。乗り換えはできません。"},
                      RefusalCase{"money exactly the cost", kNew, 1000, "資金が足りません。"},
                      RefusalCase{"money below the cost", kNew, 999, "資金が足りません。"}));

TEST_F(ReequipTabTest, APressFindsATroopCellOneRowLowerThanTheFrame) {
  const std::vector<int> rows = AddTroops({kOld, kOld});
  SetCampaignMoney(5000);
  const win::Point o = TroopCellOrigin(1);
  // Right of the cell (x + 39) nothing; on its row y + 39 the cell is selected.
  ThenIn(ReequipDlgProc, [o](win::Hwnd d) { ClickIn(d, o.x + 39, o.y + 20); });
  // rows[0] is the opening selection; finding it unchanged shows that the press beside cell 1 hit
  // nothing.
  ThenIn(ReequipDlgProc, [rows](win::Hwnd) { EXPECT_EQ(GetReequipSelectedTroop(), rows[0]); });
  ThenIn(ReequipDlgProc, [o](win::Hwnd d) { ClickIn(d, o.x + 20, o.y + 39); });
  ThenIn(ReequipDlgProc, [rows](win::Hwnd) {
    EXPECT_EQ(GetReequipSelectedTroop(), rows[1]);
    EXPECT_EQ(GetReequipSelectedCell(), 1);
  });
  ThenEnd(ReequipDlgProc);
  ShowReequip(GetBkWindow());
  EXPECT_TRUE(StepsDone());
}

TEST_F(ReequipTabTest, AnEmptyCorpsListsNothingAndTheHintComesOnTheFirstVisit) {
  // StartAt clears every hint, so the message comes only in tests that set its flag again.
  SetStrengthenHint(STRENGTHEN_HINT_REEQUIP, 1);
  std::string text;
  ThenReadMessage(&text);
  ThenIn(ReequipDlgProc, [](win::Hwnd) {
    // StartAt made three tank weapons available, yet without a troop the list stays empty.
    EXPECT_EQ(GetWeaponListCount(), 0);
    for (int k = 0; k < kWeaponListClasses; ++k) EXPECT_EQ(GetUnitClassCount(k), 0) << k;
    EXPECT_EQ(GetReequipSelectedTroop(), -1);
  });
  ThenEnd(ReequipDlgProc);
  ShowReequip(GetBkWindow());
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(text, "乗り換えた部隊の前の兵器は、生産費の半額で下取りされます。");
  // Showing the hint clears its flag, so the next visit opens without it.
  EXPECT_EQ(GetStrengthenHint(STRENGTHEN_HINT_REEQUIP), 0);
}

TEST_F(ReequipTabTest, TheClassTabsCannotBeClicked) {
  AddTroops({kOld});
  SetCampaignMoney(5000);
  // Class 0 is pressed while class 5 is selected, so a press that took effect would show in the
  // next step.
  ThenIn(ReequipDlgProc, [](win::Hwnd d) {
    EXPECT_EQ(GetSelectedUnitClass(), kTankClass);
    ClickIn(d, weapon_list::kClassX + 10, weapon_list::kClassY + 10);  // class 0
  });
  ThenIn(ReequipDlgProc, [](win::Hwnd) { EXPECT_EQ(GetSelectedUnitClass(), kTankClass); });
  ThenEnd(ReequipDlgProc);
  ShowReequip(GetBkWindow());
  EXPECT_TRUE(StepsDone());
}

// Paging with money below 12000 draws the prices again by money and trade-in value together; from
// 12000 on the list's own red (price above the money) stays.
struct PagingCase {
  int money;
  // Whether the price is still red after paging; otherwise it must be in the normal colour.
  bool red;
};

class PagingTest : public ReequipWorld, public ::testing::WithParamInterface<PagingCase> {};

// The price of 12200 is above both amounts of money but within reach once the trade-in of 500 is
// added. At 11999 the redraw compares with 12499 and the red goes; at 12000 there is no such
// redraw, and 12200 stays red.
TEST_P(PagingTest, ThePageArrowRecoloursThePricesOnlyBelow12000) {
  const PagingCase c = GetParam();
  // Every tank of the sample set listed: more than one page.
  std::vector<int> tanks;
  Weapon w;
  CampaignCarryOver carry;
  // StartAt left only three tanks available, so the priced ones are opened again here. Their ids
  // are gathered in ascending order, which the list is later checked to share.
  for (int id = 0; id < 500; ++id)
    if (w.Attach(id) && w.GetUnitClass() == kTankClass && w.GetPrice() != 0) {
      carry.SetWeaponState(id, 1);
      tanks.push_back(id);
    }
  // Must stop the test here, as tanks[8] is read next. A page holds eight weapons, so the ninth is
  // the first one on page two.
  ASSERT_GE(tanks.size(), 9u);
  const int ninth = tanks[8];
  Price(ninth, 12200);  // above the money, within money + 500
  AddTroops({kOld});
  SetCampaignMoney(c.money);
  bool red = false, normal = false;
  ThenIn(ReequipDlgProc,
         [](win::Hwnd d) { ClickIn(d, weapon_list::kArrowX + 12, weapon_list::kDownArrowY + 24); });
  ThenIn(ReequipDlgProc, [&red, &normal, ninth](win::Hwnd d) {
    ASSERT_EQ(GetWeaponListPageTop(), 8);
    ASSERT_EQ(GetWeaponListEntry(8), ninth);
    const win::Rect p = WeaponPriceRect(0);
    // The price's place is in client coordinates while the capture covers the whole desktop, so it
    // is moved to screen coordinates first.
    const win::Point o = OnScreen(d, p.left, p.top);
    const gdi::Rect area{o.x, o.y, o.x + p.Width(), o.y + p.Height()};
    const gdi::Surface shot = win::CaptureDesktop();
    red = golden::CountInk(shot, area, gdi::Rgb(255, 0, 0), 40) > 0;
    // Looked for separately from the red, so that a price not drawn at all fails in either case.
    normal = golden::CountInk(shot, area, gdi::Rgb(192, 220, 192), 24) > 0;
  });
  ThenEnd(ReequipDlgProc);
  ShowReequip(GetBkWindow());
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(red, c.red) << c.money;
  EXPECT_EQ(normal, !c.red) << c.money;
}

INSTANTIATE_TEST_SUITE_P(Money, PagingTest,
                         ::testing::Values(PagingCase{11999, false}, PagingCase{12000, true}));

TEST_F(ReequipTabTest, TheCampaignAnswersLeaveBothTabsByTheEndButton) {
  AddTroops({kOld});
  SetStrengthenHint(STRENGTHEN_HINT_REEQUIP, 1);
  SetStrengthenHint(STRENGTHEN_HINT_ROSTER, 1);
  // Shared, because the step keeps its own copy of the pointer and the answers' state has to last
  // through both tabs.
  auto answers = std::make_shared<talk_test::CampaignAnswers>();
  // Returning false keeps the step from completing, so it goes on answering across both visits;
  // that is why StepsDone is not expected here.
  ThenWhen([answers] {
    answers->Step();
    return false;
  });
  EXPECT_EQ(ShowReequip(GetBkWindow()), 1);
  EXPECT_EQ(GetRequestedStrengthenTab(), STRENGTHEN_END);
  EXPECT_EQ(ShowRoster(GetBkWindow()), 1);
  EXPECT_EQ(GetRequestedStrengthenTab(), STRENGTHEN_END);
  EXPECT_EQ(dialog_log::Count(GameMessageDialogProc), 2) << "both hints";
  // One confirmation for each tab's end button.
  EXPECT_EQ(dialog_log::Count(ConfirmDialogProc), 2);
}

TEST_F(ReequipTabTest, FromTheReequipmentStageTheTabBarLeadsToTheRosterAndTheEnd) {
  AddTroops({kOld});
  ThenIn(ReequipDlgProc,
         [](win::Hwnd d) { ClickIn(d, strengthen::kTabX + strengthen::kTabPitch * 3 + 20, 20); });
  // The tab bar opens the section: the strengthening stage's talks come first.
  ThenWhen([] {
    if (Shown(RosterDlgProc)) return true;
    if (Shown(EventDlgProc)) ClickIn(DialogOf(EventDlgProc), 320, 240);
    return false;
  });
  ThenIn(RosterDlgProc,
         [](win::Hwnd) { EXPECT_EQ(DialogOf(ReequipDlgProc), nullptr) << "one tab on show"; });
  ThenEnd(RosterDlgProc);
  ShowReequip(GetBkWindow());
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(DialogOf(RosterDlgProc), nullptr);
  EXPECT_EQ(GetStrengthenCorps(nullptr), corps_)
      << "the next visit starts on the first user corps again";
}

// The tab in all-troops mode with the dear weapon hovered, the third troop out of reach, at each
// desktop size: centred, inside the desktop, and as reviewed.
class ReequipPictureTest : public ReequipWorld, public ::testing::WithParamInterface<win::Size> {
 protected:
  // Replaces the base start at 1024 by 768 instead of calling it, so the world is built once, at
  // the size of the case.
  void SetUp() override { StartAt(GetParam()); }
};

TEST_P(ReequipPictureTest, AllTroopsModeWithRefusalOverlays) {
  // Only the three kOld troops match; 2500 pays for two of them, which leaves the one in cell 3
  // out of reach.
  AddTroops({kOld, kNew, kOld, kOld, kCheap});
  SetCampaignMoney(2500);
  ThenIn(ReequipDlgProc, [](win::Hwnd d) { ClickIn(d, reequip::kAllTroopsButton.left + 50, 254); });
  ThenHoverWeapon(ReequipDlgProc, kNew);
  ThenIn(ReequipDlgProc, [](win::Hwnd d) {
    EXPECT_TRUE(OnDesktop(d));
    const gdi::Rect r = RectOf(d);
    EXPECT_EQ(r.right - r.left, 640);
    EXPECT_EQ(r.bottom - r.top, 480);
    const win::Point at = Centred(640, 480);
    EXPECT_EQ(r.left, at.x);
    EXPECT_EQ(r.top, at.y);
    const gdi::Surface shot = win::CaptureDesktop();
    // Texts: the commander's name, the troop line, the advice, the weapons' names and figures,
    // the money.
    auto at_r = [r](int l, int t, int rr, int b) { return gdi::Rect{l, t, rr, b}; };
    // Given relative to the dialog's corner, so the same numbers hold at every desktop size.
    const std::vector<gdi::Rect> text = {at_r(36, 40, 236, 64),    at_r(28, 80, 188, 100),
                                         at_r(128, 104, 248, 200), at_r(92, 204, 108, 220),
                                         at_r(28, 267, 248, 287),  at_r(270, 86, 625, 136),
                                         at_r(280, 148, 590, 420), at_r(374, 430, 460, 460)};
    // One picture name serves all sizes: the dialog must look the same wherever it is centred.
    EXPECT_TRUE(golden::MatchesGolden(shot, r, "reequip_all_troops", text));
    // The money's area is also among the text areas above, so its ink is checked on its own, in
    // screen coordinates.
    EXPECT_TRUE(golden::HasInk(shot, {r.left + 374, r.top + 430, r.left + 460, r.top + 460},
                               gdi::Rgb(192, 220, 192), 10, 24));
  });
  ThenEnd(ReequipDlgProc);
  ShowReequip(GetBkWindow());
  EXPECT_TRUE(StepsDone());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReequipPictureTest, ::testing::ValuesIn(kDesktopSizes),
                         SizeParamName());

}  // namespace reequip_tab_test_cases
}  // namespace campaign_test
