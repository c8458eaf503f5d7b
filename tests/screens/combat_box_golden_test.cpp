// The combat result box against its reviewed picture: a tank troop of ten machines attacks one
// of six, three machines lost on the attacking side and two on the defending side, as the box
// shows them after its animation, at every desktop size. The texts are left out of the
// comparison and probed for their ink instead.
#include <gtest/gtest.h>

#include <functional>

#include "map/combat_result_box.h"
#include "rules/combat_record.h"
#include "tests/screens/sized_screen_world.h"
#include "tests/support/golden.h"

namespace combat_box_golden_test_cases {

constexpr int kTankWeapon = 6;  // sample picture Unit_007.mbm; unit class 5, map icon 5

// The text lines of the box, in box coordinates: name and level above, unit class and corps
// below, for the attacker (left) and the defender (right).
constexpr gdi::Rect kTextLines[] = {
    {102, 10, 314, 30}, {102, 38, 314, 58}, {328, 10, 546, 30}, {328, 38, 546, 58}};

// The box's texts are drawn in the pale green of the game's styled text.
constexpr gdi::ColorRef kTextInk = gdi::Rgb(192, 220, 192);

class CombatBoxGoldenTest : public screens_test::SizedScreenWorld,
                            public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    StartAt(GetParam());
    if (HasFatalFailure()) return;
    MakeWeapon(kTankWeapon, CATEGORY_GROUND, 5, 5);
    const uint16_t attacker = Place(10, 1, kTankWeapon, 5, 5);
    const uint16_t defender = Place(11, 2, kTankWeapon, 6, 5);
    Troop t;
    t.Attach(attacker);
    t.SetName("ｱﾙﾌｧ機甲隊");
    t.SetLevel(3);
    t.SetStrength(10);
    t.Attach(defender);
    t.SetName("ﾍﾞｰﾀ戦車隊");
    t.SetStrength(6);
    record_.SetAttacker(attacker);
    record_.SetDefender(0, defender);
    record_.SetDefenderKills(0, 3);
    record_.SetDefenderLosses(0, 2);
  }
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    ScreenWorld::TearDown();
  }
  // Shows the box and keeps what the desktop showed the last time the box waited: for its
  // closing timer, after the paint and the animation.
  void ShowAndWatch() {
    win::headless::SetIdleScript([this]() {
      win::Hwnd box = win::GetActiveWindow();
      if (box != nullptr && box != frame_ && win::IsWindowVisible(box)) {
        win::GetWindowRect(box, &box_rect_);
        shot_ = win::CaptureDesktop();
      }
      return false;
    });
    ASSERT_EQ(ShowCombatResult(frame_, &record_), 1);
    win::headless::SetIdleScript(nullptr);
  }

  CombatRecord record_;
  win::Rect box_rect_;
  gdi::Surface shot_;
};

TEST_P(CombatBoxGoldenTest, ShowsItsReviewedPictureCentredOnTheFrame) {
  ShowAndWatch();
  ASSERT_FALSE(shot_.empty()) << "the box was never shown";
  const win::Size desk = GetParam();
  EXPECT_EQ(box_rect_.Width(), 640);
  EXPECT_EQ(box_rect_.Height(), 108);
  EXPECT_EQ(box_rect_.left, (desk.cx - 640) / 2);
  EXPECT_EQ(box_rect_.top, (desk.cy - 108) / 2);
  EXPECT_TRUE(
      golden::MatchesGolden(shot_, box_rect_, "combat_result_box",
                            std::vector<gdi::Rect>(std::begin(kTextLines), std::end(kTextLines))));
  int ink_in_lines = 0;
  for (const gdi::Rect& line : kTextLines) {
    const gdi::Rect on_desktop = line.Offset(box_rect_.left, box_rect_.top);
    EXPECT_TRUE(golden::HasInk(shot_, on_desktop, kTextInk, 20))
        << "text line at (" << line.left << ", " << line.top << ")";
    ink_in_lines += golden::CountInk(shot_, on_desktop, kTextInk);
  }
  // No text strays outside its lines.
  EXPECT_EQ(golden::CountInk(shot_, box_rect_, kTextInk), ink_in_lines);
}

INSTANTIATE_TEST_SUITE_P(Desktops, CombatBoxGoldenTest,
                         ::testing::ValuesIn(screens_test::kDesktopSizes),
                         screens_test::SizeParamName());

}  // namespace combat_box_golden_test_cases
