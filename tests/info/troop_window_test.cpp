// The troop window on the loaded exercise: empty when toggled on, filled by the map's selection;
// the hints of its hot spots and their highlights; the armament sets cycled by clicks; the fuel
// colours at 29 and 30 percent; the bars of damaged records; the arm list; the window dragged
// anywhere and silent while the computer plays; its clicks opening the detail sheets.
#include <gtest/gtest.h>

#include <string>

#include "ai/computer_player.h"
#include "campaign/commanders/commander_detail.h"
#include "core/debug_flags.h"
#include "core/window_registry.h"
#include "info/troop_details.h"
#include "map/comment_window.h"
#include "model/map_hex.h"
#include "model/weapon.h"
#include "rules/experience.h"
#include "tests/info/info_world.h"
#include "tests/support/dialog_log.h"
#include "tests/support/golden.h"
#include "info/troop_window_probe.h"

namespace info_test {
namespace troop_window_test_cases {

using namespace troop_window;

// The comment window of these tests: it keeps the last text it was sent.
std::string& LastComment() {
  static std::string text;
  return text;
}
win::LResult CommentRecorderProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  if (msg == UM_COMMENT_TEXT && wp == COMMENT_TYPE_TEXT)
    LastComment() = lp != 0 ? reinterpret_cast<const char*>(lp) : "";
  return win::DefWindowProc(hwnd, msg, wp, lp);
}
const std::string& GetLastCommentText() { return LastComment(); }

class TroopWindowTest : public InfoWorld {
 protected:
  void SetUp() override {
    InfoWorld::SetUp();
    win::WndClass wc;
    wc.lpfnWndProc = CommentRecorderProc;
    wc.lpszClassName = "CommentRecorder";
    win::RegisterClass(wc);
    LastComment().clear();
    SetCommentWindow(win::CreateWindow("CommentRecorder", "", win::WS_POPUP, 0, 0, 10, 10, nullptr,
                                       nullptr, nullptr, nullptr));
    window_ = GetTroopWindow();
    ASSERT_NE(window_, nullptr);
    if (!win::IsWindowVisible(window_)) ToggleTroopWindow();
    win::headless::RunUntilIdle();
  }
  gdi::ColorRef Pixel(int x, int y) const {
    const win::Point p = OnScreen(window_, x, y);
    return gdi::ReadPixel(win::CaptureDesktop(), p.x, p.y);
  }
  ::testing::AssertionResult Ink(win::Rect r, gdi::ColorRef ink) const {
    const win::Point p = OnScreen(window_, r.left, r.top);
    return golden::HasInk(win::CaptureDesktop(), {p.x, p.y, p.x + r.Width(), p.y + r.Height()},
                          ink);
  }
  void Hover(const win::Rect& spot) {
    MoveIn(window_, spot.left + 5, spot.top + 5);
    win::headless::RunUntilIdle();
  }
  void Click(const win::Rect& spot) {
    ClickIn(window_, spot.left + 5, spot.top + 5);
    win::headless::RunUntilIdle();
  }
  win::Hwnd window_ = nullptr;
};

// The loaded exercise is seen from the player's side: every troop of the player on the map
// stands on a hex its side sees, so that a click on the map can reach it.
TEST_F(TroopWindowTest, TheLoadedExerciseShowsThePlayersTroopsOnTheMap) {
  int on_map = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    Troop t;
    if (!t.Attach(i) || t.GetWeaponId() == TROOP_NONE || t.GetCountry() != 1) continue;
    if ((t.GetStatus() & (TROOP_UNDEPLOYED | TROOP_ABOARD)) != 0) continue;
    MapHex hex;
    ASSERT_TRUE(hex.AttachPos(t.GetPosition()));
    EXPECT_NE(hex.GetSightBits() & 1, 0) << "troop " << i;
    ++on_map;
  }
  EXPECT_GE(on_map, 15);
}

TEST_F(TroopWindowTest, ToggledOnItIsEmptyAndTheMapsSelectionFillsIt) {
  ToggleTroopWindow();
  ToggleTroopWindow();
  win::headless::RunUntilIdle();
  EXPECT_TRUE(win::IsWindowVisible(window_));
  EXPECT_EQ(troop_window::GetSelectedTroop(), -1);
  EXPECT_FALSE(Ink({16, 8, 176, 24}, gdi::Rgb(255, 255, 255))) << "no name on the empty window";
  SelectOnMap(info_save::kModifiedTroop);
  EXPECT_EQ(troop_window::GetSelectedTroop(), info_save::kModifiedTroop);
  EXPECT_TRUE(Ink({16, 8, 176, 24}, gdi::Rgb(255, 255, 255))) << "the name in white";
  EXPECT_TRUE(Ink({11, 33, 187, 49}, gdi::Rgb(192, 220, 192))) << "the weapon's name";
  // A troop outside the table, or an empty row: the bare background, not the troop before.
  for (int bad : {1300, 1199}) {
    SelectOnMap(bad);
    EXPECT_FALSE(Ink({16, 8, 176, 24}, gdi::Rgb(255, 255, 255))) << bad;
    EXPECT_TRUE(win::IsWindowVisible(window_));
  }
}

TEST_F(TroopWindowTest, EachHotSpotShowsItsHintAndLeavingClearsIt) {
  SelectOnMap(info_save::kTwoSetTroop);  // the attacker on the airport: its sets can change there
  struct Case {
    win::Rect spot;
    int state;
    const char* hint;
  } cases[] = {
      {kUnitPicture, 4, "左クリックで部隊の詳細を開きます"},
      {kCommanderFace, 0, "左クリックで、この部隊の所属している軍団長の詳細を開きます"},
      {kArmamentButton, 1, "左クリックで、装備を変更できます"},
      {kMultiAttackButton, 2, "ＯＮにすると、マルチアタックモードに切り替わります"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    Hover(c.spot);
    EXPECT_EQ(GetHoverState(), c.state);
    EXPECT_EQ(GetLastCommentText(), c.hint);
    EXPECT_EQ(win::GetCapture(), window_);
  }
  // Straight from the unit picture onto the face: the picture's frame goes first.
  Hover(kUnitPicture);
  const gdi::ColorRef framed = Pixel(kUnitPicture.left, kUnitPicture.top);
  Hover(kCommanderFace);
  EXPECT_NE(Pixel(kUnitPicture.left, kUnitPicture.top), framed);
  MoveIn(window_, 120, 200);
  win::headless::RunUntilIdle();
  EXPECT_EQ(GetHoverState(), -1);
  EXPECT_EQ(GetLastCommentText(), " ");
  EXPECT_EQ(win::GetCapture(), nullptr);
}

TEST_F(TroopWindowTest, TheArmamentHints) {
  EXPECT_STREQ(ArmamentHint(1, 1), "この兵器には武装交換できる装備がありません");
  EXPECT_STREQ(ArmamentHint(2, 1), "左クリックで、装備を変更できます");
  EXPECT_STREQ(ArmamentHint(4, 0),
               "補充のできる建物（空母）の上でしか武装交換を行うことはできません");
  SelectOnMap(info_save::kModifiedTroop);  // one armed set
  Hover(kArmamentButton);
  EXPECT_EQ(GetLastCommentText(), "この兵器には武装交換できる装備がありません");
  MoveIn(window_, 120, 200);              // off the hot spots, so that the button is entered again
  SelectOnMap(info_save::kFourSetTroop);  // at sea, far from any base
  Hover(kArmamentButton);
  EXPECT_EQ(GetLastCommentText(),
            "補充のできる建物（空母）の上でしか武装交換を行うことはできません");
}

TEST_F(TroopWindowTest, ClicksCycleThroughTheArmedSets) {
  struct Case {
    int troop;
    bool anywhere;
    std::vector<int> sets;  // the set after each click
  } cases[] = {
      {info_save::kTwoSetTroop, false, {2, 0, 2}},     // sets 0 and 2, on its airport
      {info_save::kFourSetTroop, true, {1, 2, 3, 0}},  // all four, with the debug switch
      {info_save::kFourSetTroop, false, {0}},          // at sea without it: no change
      {info_save::kModifiedTroop, true, {0, 0}},       // one armed set: nothing to cycle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.troop);
    SetDebugFlag(2, c.anywhere ? 1 : 0);
    TroopAt(c.troop).SelectArmamentSet(0);
    SelectOnMap(c.troop);
    for (int want : c.sets) {
      Click(kArmamentButton);
      EXPECT_EQ(TroopAt(c.troop).GetArmamentSet(), want);
    }
    const bool allowed = c.anywhere || c.troop == info_save::kTwoSetTroop;
    EXPECT_EQ(IsTroopWindowButtonPressed(), allowed ? 1 : 0)
        << "the pressed look stays until the next redraw";
    RefreshTroopWindow();
    win::headless::RunUntilIdle();
    EXPECT_EQ(IsTroopWindowButtonPressed(), 0);
  }
  SetDebugFlag(2, 0);
  // With the switch, the fuel is filled up too.
  Troop t = TroopAt(info_save::kFuel29Troop);
  SetDebugFlag(2, 1);
  SelectOnMap(info_save::kFuel29Troop);
  Click(kArmamentButton);
  EXPECT_EQ(TroopAt(info_save::kFuel29Troop).GetFuel(), t.GetMaxFuel());
  SetDebugFlag(2, 0);
}

TEST_F(TroopWindowTest, FuelAtThirtyPercentIsYellowAndBelowItRedWithTheLowStamp) {
  struct Case {
    int troop;
    gdi::ColorRef ink;
    gdi::ColorRef stamp;
  } cases[] = {
      {info_save::kFuel30Troop, gdi::Rgb(255, 255, 0), gdi::Rgb(0, 204, 0)},
      {info_save::kFuel29Troop, gdi::Rgb(255, 0, 0), gdi::Rgb(255, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.troop);
    SelectOnMap(c.troop);
    EXPECT_TRUE(Ink({122, 96, 146, 109}, c.ink));
    EXPECT_FALSE(Ink({122, 96, 146, 109},
                     c.ink == gdi::Rgb(255, 0, 0) ? gdi::Rgb(255, 255, 0) : gdi::Rgb(255, 0, 0)));
    EXPECT_EQ(Pixel(kBarX, kFuelBarY), c.stamp);
  }
  EXPECT_EQ(FuelColor(50, 100), 0);
  EXPECT_EQ(FuelColor(49, 100), 5);
  EXPECT_EQ(FuelColor(0, 100), 2);
  EXPECT_EQ(FuelColor(5, 0), 0);
}

TEST_F(TroopWindowTest, TheBarsOfDamagedRecordsStayInsideTheirPlace) {
  struct FuelCase {
    int fuel, max;
    int stamps;
  } fuel[] = {{0, 100, 0},     {50, 100, 72}, {100, 100, 144},
              {300, 100, 144}, {40, 0, 0},    {-5, 100, 0}};
  for (const FuelCase& c : fuel)
    EXPECT_EQ(FuelBarStamps(c.fuel, c.max), c.stamps) << c.fuel << " of " << c.max;
  const int t1 = GetNextLevelThreshold(1), t2 = GetNextLevelThreshold(2);
  struct ExperienceCase {
    int experience, level;
    int stamps;
  } experience[] = {
      {0, 1, 0},       {t1 / 2, 1, 72}, {t1 + (t2 - t1) / 2, 2, 72},
      {t1, 2, 0},       // nothing gained within the level
      {65535, 10, 0},   // the top level has no next threshold
      {65535, 3, 144},  // a record far past its level's width
      {500, 0, 0},
  };
  for (const ExperienceCase& c : experience)
    EXPECT_EQ(ExperienceBarStamps(c.experience, c.level), c.stamps)
        << c.experience << " at " << c.level;
  for (int machines : {-3, 0, 10, 12}) EXPECT_GE(StrengthShown(machines), 0);
  EXPECT_EQ(StrengthShown(12), 10);
  EXPECT_EQ(StrengthShown(-3), 0);
  // A troop of 12 machines from a damaged save draws its strength icon from the sheet.
  TroopAt(info_save::kModifiedTroop).SetStrength(12);
  TroopAt(info_save::kModifiedTroop).SetFuel(9999);
  SelectOnMap(info_save::kModifiedTroop);
  EXPECT_NE(Pixel(kBarX + kBarMaxStamps - 1, kFuelBarY),
            Pixel(kBarX + kBarMaxStamps + 2, kFuelBarY));
}

TEST_F(TroopWindowTest, TheArmListStopsAtTheFirstEmptySlot) {
  SelectOnMap(info_save::kFourSetTroop);
  EXPECT_TRUE(
      Ink({12, kArmRowY + kArmRowStep, 242, kArmRowY + kArmRowStep + 13}, gdi::Rgb(192, 220, 192)));
  // Slot 1 of its set 0 emptied: slot 2 is no longer listed.
  uint8_t* arm = GetWeaponBlock() +
                 WeaponRecord::kSize * TroopAt(info_save::kFourSetTroop).GetWeaponId() +
                 WeaponRecord::ArmOffset(0, 1);
  arm[WeaponRecord::kArmPicture] = 0xFF;
  SelectOnMap(info_save::kFourSetTroop);
  EXPECT_TRUE(Ink({12, kArmRowY, 242, kArmRowY + 13}, gdi::Rgb(192, 220, 192)));
  for (int slot : {1, 2})
    EXPECT_FALSE(Ink({12, kArmRowY + kArmRowStep * slot, 242, kArmRowY + kArmRowStep * slot + 13},
                     gdi::Rgb(192, 220, 192)))
        << slot;
}

TEST_F(TroopWindowTest, WhileTheComputerPlaysTheWindowDragsAnywhereAndGivesNoHints) {
  SelectOnMap(info_save::kModifiedTroop);
  const win::Point inside = OnScreen(window_, kUnitPicture.left + 5, kUnitPicture.top + 5);
  const win::LParam at = win::MakeLParam(inside.x, inside.y);
  EXPECT_EQ(win::SendMessage(window_, win::WM_NCHITTEST, 0, at), win::HTCLIENT);
  const win::Point outside = OnScreen(window_, 100, 250);
  EXPECT_EQ(win::SendMessage(window_, win::WM_NCHITTEST, 0, win::MakeLParam(outside.x, outside.y)),
            win::HTCAPTION);
  SetComputerTurn(1);
  EXPECT_EQ(win::SendMessage(window_, win::WM_NCHITTEST, 0, at), win::HTCAPTION);
  ShowCommentText("before");
  Hover(kUnitPicture);
  EXPECT_EQ(GetLastCommentText(), "before");
  // The computer's thinking window comes up where the troop window stands; put aside, it
  // leaves the troop window to the mouse.
  win::headless::RunUntilIdle();
  win::Hwnd thinking = win::FindWindow("ThinkingTimeWindow", "");
  ASSERT_NE(thinking, nullptr);
  EXPECT_TRUE(win::IsWindowVisible(thinking));
  win::ShowWindow(thinking, win::SW_HIDE);
  // Dragged by the body.
  const win::Rect before = ScreenRect(window_);
  win::headless::Drag(inside, {inside.x + 40, inside.y + 30});
  win::headless::RunUntilIdle();
  EXPECT_EQ(ScreenRect(window_).left, before.left + 40);
  SetComputerTurn(0);
  // Without a troop the same.
  SelectOnMap(0xFFFF);
  EXPECT_EQ(win::SendMessage(window_, win::WM_NCHITTEST, 0,
                             win::MakeLParam(inside.x + 40, inside.y + 30)),
            win::HTCAPTION);
}

TEST_F(TroopWindowTest, TheUnitPictureOpensTheSheetAndTheFaceTheCommander) {
  SelectOnMap(info_save::kModifiedTroop);
  int shown = -1;
  win::headless::SetIdleScript([&] {
    if (win::Hwnd open = dialog_log::Open(TroopDetailDialogProc); open != nullptr && shown < 0) {
      shown = GetTroopDetailsSubject();
      win::PostMessage(open, win::WM_CLOSE, 0, 0);
      return true;
    }
    return false;
  });
  Click(kUnitPicture);
  EXPECT_EQ(shown, info_save::kModifiedTroop);
  EXPECT_EQ(dialog_log::Count(TroopDetailDialogProc), 1);
  // The commander detail comes up for the troop's corps and country; the player closes it.
  win::LParam detail = -1;
  win::headless::SetIdleScript([&] {
    if (win::Hwnd open = dialog_log::Open(CommanderDetailDlgProc); open != nullptr && detail < 0) {
      for (const win::DialogCall& call : win::DialogLog())
        if (call.dialog == open) detail = call.param;
      win::Point p{kDetailCloseX + 10, kDetailCloseY + 10};
      win::ClientToScreen(open, &p);
      win::headless::Click(p.x, p.y);
      return true;
    }
    return false;
  });
  Click(kCommanderFace);
  ASSERT_GE(detail, 0);
  EXPECT_EQ(detail & 0xFF, TroopAt(info_save::kModifiedTroop).GetCorps());
  EXPECT_EQ((detail >> 8) & 0xFF, 1);
  EXPECT_EQ(GetHoverState(), -1) << "the move to (40, 40) afterwards clears the hover";
}

}  // namespace troop_window_test_cases
}  // namespace info_test
