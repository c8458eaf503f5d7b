// The hint window: made hidden in the frame, shown half a second after an owner asks, placed at
// the mouse inside the owner, painted by the owner, the mouse held for the owner meanwhile, and
// taken away again.
#include <gtest/gtest.h>

#include "core/messages.h"
#include "hint_world.h"

namespace menu_test {
namespace tooltip_test_cases {

using ToolTipTest = HintWorld;

TEST_F(ToolTipTest, IsMadeHiddenAsChild6200OfTheFrame) {
  ASSERT_NE(hint_, nullptr);
  EXPECT_EQ(win::GetClassName(hint_), "ToolTipClass");
  EXPECT_EQ(win::GetParent(hint_), host_);
  EXPECT_TRUE(win::IsChild(host_, hint_));
  EXPECT_EQ(win::GetDlgCtrlID(hint_), kToolTipChildId);
  EXPECT_FALSE(HintVisible());
  EXPECT_EQ(IsToolTipShown(), 0);
  win::DestroyWindow(hint_);
  EXPECT_EQ(GetToolTipWindow(), nullptr) << "the registry forgets the destroyed hint";
}

TEST_F(ToolTipTest, ShowsHalfASecondLaterBelowTheMouseAndHasItsOwnerPaintIt) {
  MouseInOwner(40, 30);
  ShowToolTip(owner_, 5, 6, kHintWidth, kHintHeight);
  EXPECT_EQ(IsToolTipShown(), 1);
  win::headless::RunFor(kToolTipDelayMs - 1);
  EXPECT_FALSE(HintVisible()) << "armed, the hint waits";
  EXPECT_EQ(Owner().Count(UM_TOOLTIP_PAINT), 0);
  EXPECT_EQ(win::GetParent(hint_), owner_) << "the hint lives in its owner while it is asked for";
  win::headless::RunFor(1);
  EXPECT_TRUE(HintVisible());
  EXPECT_EQ(HintInOwner(),
            (win::Rect{40, 30 + kToolTipBelowMouse, 40 + kHintWidth, 45 + kHintHeight}));
  ASSERT_EQ(Owner().Count(UM_TOOLTIP_PAINT), 1);
  for (const OwnerMessage& m : Owner().messages) {
    if (m.msg != UM_TOOLTIP_PAINT) continue;
    EXPECT_EQ(m.wp, 1u);
    EXPECT_NE(m.lp, 0) << "the owner gets the hint's device context";
  }
  // The first paint stopped the timer: the hint is not shown again.
  win::headless::RunFor(5 * kToolTipDelayMs);
  EXPECT_EQ(Owner().Count(UM_TOOLTIP_PAINT), 1);
}

// The owner holds the mouse while its hint is asked for, so that it sees the move that leaves
// its button, wherever the mouse goes; taking the hint away gives the mouse back.
TEST_F(ToolTipTest, TheTooltipCapturesTheMouseForItsOwner) {
  MouseInOwner(40, 30);
  ShowToolTip(owner_, 0, 0, kHintWidth, kHintHeight);
  EXPECT_EQ(win::GetCapture(), owner_);
  win::headless::RunFor(kToolTipDelayMs);
  ASSERT_TRUE(HintVisible());
  Owner().messages.clear();
  const win::Size desk = win::GetDesktopSize();
  win::headless::MoveMouse(desk.cx - 5, desk.cy - 5);  // far outside the owner, over the host
  win::headless::RunUntilIdle();
  ASSERT_EQ(Owner().Count(win::WM_MOUSEMOVE), 1) << "the move reached the owner";
  win::Point at{desk.cx - 5, desk.cy - 5};
  win::ScreenToClient(owner_, &at);
  EXPECT_EQ(win::GetXParam(Owner().messages[0].lp), at.x);
  EXPECT_EQ(win::GetYParam(Owner().messages[0].lp), at.y);
  HideToolTip(owner_);
  EXPECT_EQ(win::GetCapture(), nullptr);
  EXPECT_EQ(Owner().Count(win::WM_CAPTURECHANGED), 1) << "the owner learns it lost the mouse";
}

struct PlaceCase {
  const char* name;
  int mouse_x, mouse_y;  // in the owner (300 x 200)
  int width, height;
  int x, y;  // where the hint goes in the owner
};

TEST_F(ToolTipTest, IsPlacedAtTheMouseInsideItsOwner) {
  const PlaceCase cases[] = {
      {"room right and below", 10, 10, 120, 38, 10, 25},
      {"10 pixels from the right edge", 290, 10, 120, 38, 180, 25},
      {"wider than the owner", 290, 10, 400, 38, 0, 25},
      {"near the bottom", 10, 190, 120, 38, 10, 162},
      {"higher than the owner", 10, 190, 120, 250, 10, 0},
      {"at the bottom-right corner", 299, 199, 120, 38, 180, 162},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    MouseInOwner(c.mouse_x, c.mouse_y);
    ShowToolTip(owner_, c.mouse_x, c.mouse_y, c.width, c.height);
    EXPECT_EQ(HintInOwner(), (win::Rect{c.x, c.y, c.x + c.width, c.y + c.height}));
    HideToolTip(owner_);
  }
}

TEST_F(ToolTipTest, ASecondAskWhileAHintIsShownDoesNothingAfterHidingANewOneIsShown) {
  MouseInOwner(40, 30);
  ShowToolTip(owner_, 0, 0, 120, 38);
  win::headless::RunFor(kToolTipDelayMs);
  MouseInOwner(60, 50);
  ShowToolTip(owner_, 0, 0, 200, 20);
  EXPECT_EQ(HintInOwner(), (win::Rect{40, 45, 160, 83})) << "the second ask changed the hint";
  HideToolTip(owner_);
  ShowToolTip(owner_, 0, 0, 200, 20);
  EXPECT_EQ(HintInOwner(), (win::Rect{60, 65, 260, 85}));
  EXPECT_EQ(IsToolTipShown(), 1);
}

struct ActiveCase {
  const char* name;
  bool owner_is_top_level;  // a pop-up of its own instead of the host's child
  bool activate_other;      // another top-level window is made active
  bool shown;
};

TEST_F(ToolTipTest, IsAskedForOnlyWhileTheOwnerOrTheFrameIsActive) {
  win::Hwnd popup_owner = win::CreateWindow("HintTestOwner", "", win::WS_POPUP | win::WS_VISIBLE,
                                            600, 400, 200, 100, host_, nullptr, nullptr, nullptr);
  win::Hwnd other = win::CreateWindow("MenuTestHost", "other", win::WS_POPUP | win::WS_VISIBLE, 0,
                                      0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  const ActiveCase cases[] = {
      {"the frame is active", false, false, true},
      {"another window is active", false, true, false},
      {"the owner itself is active", true, false, true},
      {"neither the owner nor the frame is active", true, true, false},
  };
  for (const ActiveCase& c : cases) {
    SCOPED_TRACE(c.name);
    const win::Hwnd owner = c.owner_is_top_level ? popup_owner : owner_;
    win::SetActiveWindow(c.activate_other ? other : c.owner_is_top_level ? popup_owner : host_);
    Owner().messages.clear();
    ShowToolTip(owner, 0, 0, 120, 38);
    EXPECT_EQ(IsToolTipShown(), c.shown ? 1 : 0);
    EXPECT_EQ(win::GetCapture(), c.shown ? owner : nullptr);
    win::headless::RunFor(kToolTipDelayMs);
    EXPECT_EQ(HintVisible(), c.shown);
    EXPECT_EQ(Owner().Count(UM_TOOLTIP_PAINT), c.shown ? 1 : 0);
    HideToolTip(owner);
  }
}

TEST_F(ToolTipTest, TakenAwayWithinHalfASecondTheHintIsNeverShown) {
  MouseInOwner(40, 30);
  ShowToolTip(owner_, 0, 0, 120, 38);
  win::headless::RunFor(kToolTipDelayMs - 100);
  HideToolTip(owner_);
  win::headless::RunFor(10 * kToolTipDelayMs);
  EXPECT_FALSE(HintVisible());
  EXPECT_EQ(Owner().Count(UM_TOOLTIP_PAINT), 0);
}

TEST_F(ToolTipTest, TakenAwayTheHintGoesBackToTheFrameHidden) {
  MouseInOwner(40, 30);
  ShowToolTip(owner_, 0, 0, 120, 38);
  win::headless::RunFor(kToolTipDelayMs);
  ASSERT_TRUE(HintVisible());
  HideToolTip(owner_);
  EXPECT_EQ(IsToolTipShown(), 0);
  EXPECT_FALSE(HintVisible());
  EXPECT_EQ(win::GetParent(hint_), host_);
  EXPECT_EQ(win::GetCapture(), nullptr);
  // A second HideToolTip has nothing to take away and leaves another window's capture alone.
  win::SetCapture(owner_);
  HideToolTip(owner_);
  EXPECT_EQ(win::GetCapture(), owner_);
}

// The resize code, which no part of the game sends: the hint takes the new size at the mouse.
TEST_F(ToolTipTest, ANewSizeIsPlacedAgainAtTheMouse) {
  MouseInOwner(40, 30);
  ShowToolTip(owner_, 0, 0, 120, 38);
  MouseInOwner(250, 20);
  const int32_t size[2] = {100, 30};
  win::SendMessage(hint_, UM_TOOLTIP, TOOLTIP_RESIZE, reinterpret_cast<win::LParam>(size));
  EXPECT_EQ(HintInOwner(), (win::Rect{200, 35, 300, 65}));
  EXPECT_EQ(win::GetCapture(), owner_);
}

}  // namespace tooltip_test_cases
}  // namespace menu_test
