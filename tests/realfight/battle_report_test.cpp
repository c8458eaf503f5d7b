// The battle report above the viewer: its loss marks, never more than a side's machines, the
// shading of the side that is not acting (the attacker's in an ambush's first half), no report
// without a combat record, its reviewed picture at every desktop size, and in an attack's battle
// scene the report above the viewer in both halves.
#include <gtest/gtest.h>

#include "platform/win/message_box_log_probe.h"
#include "realfight/battle_report.h"
#include "realfight/battle_report_probe.h"
#include "realfight/battle_scene.h"
#include "rules/combat_record.h"
#include "tests/realfight/viewer_world.h"
#include "tests/screens/sized_screen_world.h"
#include "tests/support/golden.h"

namespace battle_report_test_cases {

using namespace realfight_test;

// The report's text lines, in report coordinates: left out of the comparison, probed for ink.
constexpr gdi::Rect kTextLines[] = {
    {100, 8, 328, 32}, {100, 36, 328, 60}, {328, 8, 546, 32}, {328, 36, 546, 60}};

class BattleReportTest : public ViewerWorld {
 protected:
  void SetUp() override {
    ViewerWorld::SetUp();
    attacker_ = PlaceTroop(0, 1, kTank, 10, 10, 10);
    defender_ = PlaceTroop(1, 2, kEnemyTank, 11, 10, 7);
    Troop t;
    t.Attach(attacker_);
    t.SetName("ｱﾙﾌｧ機甲隊");
    t.Attach(defender_);
    t.SetName("ﾍﾞｰﾀ戦車隊");
    RecordOneOnOne(&record_, attacker_, defender_);
  }
  // The mean brightness of a part of the report on the desktop.
  static int Brightness(const gdi::Surface& shot, const win::Rect& r) {
    long sum = 0, n = 0;
    for (int y = r.top; y < r.bottom; y += 2)
      for (int x = r.left; x < r.right; x += 2) {
        const gdi::ColorRef c = gdi::ReadPixel(shot, x, y);
        sum += gdi::RedOf(c) + gdi::GreenOf(c) + gdi::BlueOf(c);
        ++n;
      }
    return n ? static_cast<int>(sum / n) : 0;
  }
  uint16_t attacker_ = 0, defender_ = 0;
  CombatRecord record_;
};

TEST_F(BattleReportTest, TenLossesGiveTenMarksAndNoMore) {
  BattleSide a = Side(kTank, 10, 10, kTankGun, 2), b = Side(kEnemyTank, 7, 0, kTankGun, 2);
  ASSERT_TRUE(Open(&a, &b, kOpenNormal, &record_));
  ASSERT_NE(GetBattleReportWindow(), nullptr);
  win::Rect r;
  win::GetWindowRect(GetBattleReportWindow(), &r);
  EXPECT_EQ(r.Width(), 640);
  EXPECT_EQ(r.Height(), 108);
  // The machines explode in the first half: each marks a loss on the attacker's row.
  ASSERT_TRUE(RunToFrame(0, 1));
  EXPECT_EQ(GetBattleReportLosses(0), 10);
  for (int i = 0; i < 5; ++i) AddBattleReportLoss(0);
  EXPECT_EQ(GetBattleReportLosses(0), 10);
  EXPECT_EQ(GetBattleReportLosses(1), 0);
  CloseRealFight();
  EXPECT_EQ(GetBattleReportWindow(), nullptr);
}

TEST_F(BattleReportTest, TheSideNotActingIsShadedTheAttackersFirstInAnAmbush) {
  for (int mode : {kOpenNormal, kOpenSwapped}) {
    SCOPED_TRACE(mode);
    BattleSide a = Side(kTank, 3, 0, kTankGun, 2), b = Side(kEnemyTank, 3, 0, kTankGun, 2);
    ASSERT_TRUE(Open(&a, &b, mode, &record_));
    ASSERT_TRUE(RunToFrame(2));
    win::Rect r;
    win::GetWindowRect(GetBattleReportWindow(), &r);
    const gdi::Surface shot = win::CaptureDesktop();
    const win::Rect left{r.left, r.top, r.left + 320, r.bottom},
        right{r.left + 320, r.top, r.right, r.bottom};
    if (mode == kOpenNormal)
      EXPECT_LT(Brightness(shot, right), Brightness(shot, left) * 3 / 4);
    else
      EXPECT_LT(Brightness(shot, left), Brightness(shot, right) * 3 / 4);
    ASSERT_TRUE(RunToFrame(2, 1));
    const gdi::Surface second = win::CaptureDesktop();
    if (mode == kOpenNormal)
      EXPECT_LT(Brightness(second, left), Brightness(second, right) * 3 / 4);
    else
      EXPECT_LT(Brightness(second, right), Brightness(second, left) * 3 / 4);
    CloseRealFight();
  }
}

TEST_F(BattleReportTest, ABattleWithoutACombatRecordHasNoReport) {
  BattleSide a = Side(kTank, 3, 0, kTankGun, 2), b = Side(kEnemyTank, 3, 0, kTankGun, 2);
  ASSERT_TRUE(Open(&a, &b));
  ASSERT_TRUE(RunToFrame(2));
  EXPECT_EQ(GetBattleReportWindow(), nullptr);
  CloseRealFight();
}

class BattleReportGoldenTest : public BattleReportTest,
                               public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    win::SetDesktopSize(GetParam().cx, GetParam().cy);
    BattleReportTest::SetUp();
  }
};

TEST_P(BattleReportGoldenTest, ShowsItsReviewedPictureAboveTheViewer) {
  BattleSide a = Side(kTank, 10, 3, kTankGun, 2), b = Side(kEnemyTank, 7, 2, kTankGun, 2);
  ASSERT_TRUE(Open(&a, &b, kOpenNormal, &record_));
  ASSERT_TRUE(RunToFrame(70));
  win::Rect r;
  win::GetWindowRect(GetBattleReportWindow(), &r);
  const win::Size d = GetParam();
  EXPECT_EQ(r.left, (d.cx - 640) / 2);
  EXPECT_EQ(r.top, std::max(0, (d.cy - 400) / 2 - 108));
  const gdi::Surface shot = win::CaptureDesktop();
  EXPECT_EQ(GetBattleReportLosses(0), 3);
  EXPECT_TRUE(
      golden::MatchesGolden(shot, r, "realfight_report",
                            std::vector<gdi::Rect>(std::begin(kTextLines), std::end(kTextLines))));
  for (int line : {0, 2})
    EXPECT_TRUE(
        golden::HasInk(shot, kTextLines[line].Offset(r.left, r.top), gdi::Rgb(255, 255, 255), 20))
        << line;
  CloseRealFight();
}

// An attack's battle scene: the report is owned by the viewer, so it stays above the scene where
// they overlap (at 640 x 480 it covers the viewer's top), and its shading moves to the other side
// when the second half starts.
TEST_P(BattleReportGoldenTest, TheSceneOfAnAttackKeepsItsReportAboveInBothHalves) {
  record_.SetDefenderKills(0, 2);
  record_.SetDefenderLosses(0, 3);
  struct Half {
    bool seen = false;
    bool report_on_top = false;
    int left = 0, right = 0;
  } halves[2];
  win::headless::SetIdleScript([&]() {
    if (GetViewerState() != kViewerBattle || GetFrameCounter() != 40) return false;
    Half& h = halves[IsSecondHalf()];
    if (h.seen || GetBattleReportWindow() == nullptr) return false;
    h.seen = true;
    win::Rect r;
    win::GetWindowRect(GetBattleReportWindow(), &r);
    h.report_on_top =
        win::WindowFromPoint(win::Point{r.left + 320, r.bottom - 1}) == GetBattleReportWindow();
    const gdi::Surface shot = win::CaptureDesktop();
    h.left = Brightness(shot, win::Rect{r.left, r.top, r.left + 320, r.bottom});
    h.right = Brightness(shot, win::Rect{r.left + 320, r.top, r.right, r.bottom});
    return false;
  });
  ASSERT_EQ(ShowBattleScene(frame_, &record_, 4), 1);
  for (int half = 0; half < 2; ++half) {
    SCOPED_TRACE(half);
    ASSERT_TRUE(halves[half].seen);
    EXPECT_TRUE(halves[half].report_on_top);
  }
  EXPECT_LT(halves[0].right, halves[0].left * 3 / 4) << "the defender waits in the first half";
  EXPECT_LT(halves[1].left, halves[1].right * 3 / 4) << "the attacker waits in the second";
  EXPECT_EQ(GetViewerState(), kViewerClosed);
  EXPECT_EQ(GetBattleReportWindow(), nullptr);
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

INSTANTIATE_TEST_SUITE_P(Desktops, BattleReportGoldenTest,
                         ::testing::ValuesIn(screens_test::kDesktopSizes),
                         screens_test::SizeParamName());

}  // namespace battle_report_test_cases
