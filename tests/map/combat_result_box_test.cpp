// The combat result box: both sides with their machines, the lost ones marked, closed by its own
// timer one second after the first paint whatever the player does; not shown while the frame is
// minimised or missing.
#include <gtest/gtest.h>

#include <cstring>

#include "map/combat_result_box.h"
#include "platform/os/clock.h"
#include "resources/bitmaps.h"
#include "rules/combat_record.h"
#include "tests/rules/screen_world.h"

namespace combat_result_box_test_cases {

constexpr int kTankWeapon = 6;   // sample picture Unit_007.mbm; unit class 5, map icon 5
constexpr int kShipWeapon = 13;  // unit class 11

// A packed 8-bit DIB of the built-in bitmaps, read pixel by pixel.
struct BuiltInPicture {
  explicit BuiltInPicture(int id) {
    size_t size = 0;
    dib = FindBitmapResource(id, &size);
    std::memcpy(&header, dib, 40);
  }
  gdi::ColorRef At(int x, int y) const {
    const int stride = (header.biWidth + 3) & ~3;
    const uint8_t index = dib[40 + 1024 + (header.biHeight - 1 - y) * stride + x];
    const uint8_t* q = dib + 40 + 4 * index;
    return gdi::Rgb(q[2], q[1], q[0]);
  }
  bool IsBlack(int x, int y) const { return At(x, y) == gdi::Rgb(0, 0, 0); }
  const uint8_t* dib = nullptr;
  gdi::BitmapInfoHeader header;
};

class CombatResultBoxTest : public screen_test::ScreenWorld {
 protected:
  void SetUp() override {
    ScreenWorld::SetUp();
    MakeWeapon(kTankWeapon, CATEGORY_GROUND, 5, 5);
    MakeWeapon(kShipWeapon, CATEGORY_SHIP, 11, 5);
    attacker_ = Place(10, 1, kTankWeapon, 5, 5);
    defender_ = Place(11, 2, kTankWeapon, 6, 5);
    Troop t;
    t.Attach(attacker_);
    t.SetName("ﾃｽﾄ戦車隊");
    t.SetLevel(3);
    t.SetStrength(10);
    t.Attach(defender_);
    t.SetName("ｶﾞﾙﾑ機甲");
    t.SetStrength(6);
    record_.SetAttacker(attacker_);
    record_.SetDefender(0, defender_);
  }

  // Shows the box and keeps what the desktop showed the last time the box waited (for its
  // closing timer, after the paint and the animation).
  int ShowAndWatch() {
    shown_ = false;
    win::headless::SetIdleScript([this]() {
      win::Hwnd box = win::GetActiveWindow();
      if (box != nullptr && box != frame_ && win::IsWindowVisible(box)) {
        if (!shown_ && on_shown_) on_shown_(box);
        if (!shown_) shown_at_ = os::NowMilliseconds();
        shown_ = true;
        win::GetWindowRect(box, &box_rect_);
        last_wait_at_ = os::NowMilliseconds();
        shot_ = win::CaptureDesktop();
      }
      return false;
    });
    const int result = ShowCombatResult(frame_, &record_);
    closed_at_ = os::NowMilliseconds();
    win::headless::SetIdleScript(nullptr);
    if (shown_) gdi::WritePng(shot_, screen_test::ShotPath("combat_result_box.png"));
    return result;
  }
  gdi::ColorRef Shot(int x, int y) const {
    return gdi::ReadPixel(shot_, box_rect_.left + x, box_rect_.top + y);
  }
  // True when the box shows the machine icon cell at (x, y), columns 4 to 27 (the neighbours
  // overlap the outer columns), the sheet's black left out.
  bool ShowsIcon(int x, int y, int country, int side, int alive) const {
    int sx = 0, sy = 0;
    CombatIconCell(5, country, side, alive, &sx, &sy);
    for (int dy = 0; dy < 32; ++dy)
      for (int dx = 4; dx < 28; ++dx)
        if (!icons_.IsBlack(sx + dx, sy + dy) &&
            Shot(x + dx, y + dy) != icons_.At(sx + dx, sy + dy))
          return false;
    return true;
  }
  bool ShowsBackground(int x, int y, int w, int h) const {
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx)
        if (Shot(x + dx, y + dy) != background_.At(x + dx, y + dy)) return false;
    return true;
  }
  // The state of each machine place of a row: 1 alive, 0 lost, -1 empty.
  std::vector<int> Row(int x0, int country, int side) const {
    std::vector<int> row;
    for (int i = 0; i < 10; ++i) {
      const int x = x0 + 28 * i;
      if (ShowsIcon(x, 72, country, side, 0))
        row.push_back(0);
      else if (ShowsIcon(x, 72, country, side, 1))
        row.push_back(1);
      else if (ShowsBackground(x + 4, 72, 24, 32))
        row.push_back(-1);
      else
        row.push_back(9);
    }
    return row;
  }

  uint16_t attacker_ = 0, defender_ = 0;
  CombatRecord record_;
  bool shown_ = false;
  win::Rect box_rect_;
  uint64_t shown_at_ = 0, last_wait_at_ = 0, closed_at_ = 0;
  gdi::Surface shot_;
  std::function<void(win::Hwnd)> on_shown_;
  BuiltInPicture icons_{kCombatIconSheet};
  BuiltInPicture background_{kCombatResultBackground};
};

TEST_F(CombatResultBoxTest, BothSidesWithTheirMachinesAndTheLostOnesMarked) {
  record_.SetDefenderKills(0, 3);   // the attacker loses 3
  record_.SetDefenderLosses(0, 2);  // the defender loses 2
  ASSERT_EQ(ShowAndWatch(), 1);
  ASSERT_TRUE(shown_);
  // 640 x 108, centred on the 1024 x 768 frame.
  EXPECT_EQ(box_rect_.right - box_rect_.left, 640);
  EXPECT_EQ(box_rect_.bottom - box_rect_.top, 108);
  EXPECT_EQ(box_rect_.left, 192);
  EXPECT_EQ(box_rect_.top, 330);
  EXPECT_EQ(Row(4, 1, 1), (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Row(352, 2, 0), (std::vector<int>{0, 0, 1, 1, 1, 1, -1, -1, -1, -1}));
  // Names, levels, classes and unit pictures are drawn over the background.
  EXPECT_FALSE(ShowsBackground(104, 12, 120, 14));  // attacker's name
  EXPECT_FALSE(ShowsBackground(262, 12, 40, 14));   // "Lv.３"
  EXPECT_FALSE(ShowsBackground(332, 12, 120, 14));  // defender's name
  EXPECT_FALSE(ShowsBackground(104, 40, 50, 14));   // unit class
  EXPECT_FALSE(ShowsBackground(12, 8, 80, 60));     // unit pictures
  EXPECT_FALSE(ShowsBackground(548, 8, 80, 60));
  EXPECT_TRUE(ShowsBackground(200, 30, 100, 8));  // between the texts
}

TEST_F(CombatResultBoxTest, AttackerLossesAreThoseOfTheFirstDefenderThatDestroyedAny) {
  struct Case {
    int kills[3];
    int lost;
  } cases[] = {{{0, 4, 2}, 4}, {{1, 4, 0}, 1}, {{0, 0, 0}, 0}, {{0, 0, 7}, 7}};
  for (const auto& c : cases) {
    record_ = CombatRecord();
    record_.SetAttacker(attacker_);
    record_.SetDefender(0, defender_);
    record_.SetDefender(1, Place(12, 2, kShipWeapon, 7, 5));
    record_.SetDefender(2, Place(13, 2, kShipWeapon, 8, 5));
    for (int d = 0; d < 3; ++d) record_.SetDefenderKills(d, c.kills[d]);
    ASSERT_EQ(ShowAndWatch(), 1);
    std::vector<int> row = Row(4, 1, 1);
    std::vector<int> expected(10, 1);
    for (int i = 0; i < c.lost; ++i) expected[i] = 0;
    EXPECT_EQ(row, expected) << c.kills[0] << " " << c.kills[1] << " " << c.kills[2];
  }
}

TEST_F(CombatResultBoxTest, ClosesOneSecondAfterItsFirstPaintWhateverThePlayerDoes) {
  record_.SetDefenderLosses(0, 6);
  on_shown_ = [](win::Hwnd box) {
    win::Rect r;
    win::GetWindowRect(box, &r);
    win::headless::Click(r.left + 300, r.top + 50);
    win::headless::PressKey(win::VK_RETURN);
  };
  const uint64_t start = os::NowMilliseconds();
  ASSERT_EQ(ShowAndWatch(), 1);
  ASSERT_TRUE(shown_);
  // The animation steps through the ten machine places (3 ticks each), then the timer runs.
  EXPECT_GE(last_wait_at_ - shown_at_, 9u * 3 * 16);
  EXPECT_GE(closed_at_ - last_wait_at_, 990u);
  EXPECT_LE(closed_at_ - last_wait_at_, 1002u);
  EXPECT_LT(shown_at_ - start, 20u);
  EXPECT_EQ(win::GetActiveWindow() == nullptr || win::GetActiveWindow() == frame_, true);
  EXPECT_TRUE(win::IsWindowEnabled(frame_));
}

TEST_F(CombatResultBoxTest, CloseMessageEndsItAtOnce) {
  on_shown_ = [](win::Hwnd box) { win::PostMessage(box, win::WM_CLOSE, 0, 0); };
  ASSERT_EQ(ShowAndWatch(), 1);
  EXPECT_LT(closed_at_ - last_wait_at_, 1000u);
}

TEST_F(CombatResultBoxTest, ClosedBoxGivesBackItsPicturesItsFontAndTheIcons) {
  // The window system makes the desktop's DC and the dialogs' standard font on their first use
  // and keeps them: counted from the second box on.
  ASSERT_EQ(ShowAndWatch(), 1);
  const int objects = gdi::CountLiveObjects();
  const int dcs = gdi::CountLiveDcs();
  int objects_shown = 0;
  on_shown_ = [&objects_shown](win::Hwnd) { objects_shown = gdi::CountLiveObjects(); };
  ASSERT_EQ(ShowAndWatch(), 1);
  ASSERT_TRUE(shown_);
  // While shown: the icon sheet, the background, the composed picture and the font.
  EXPECT_EQ(objects_shown, objects + 4);
  EXPECT_EQ(gdi::CountLiveObjects(), objects);
  EXPECT_EQ(gdi::CountLiveDcs(), dcs);
  // The same when the box ends at once for want of its picture.
  win::ClearResources();
  EXPECT_EQ(ShowAndWatch(), 0);
  EXPECT_EQ(gdi::CountLiveObjects(), objects);
  EXPECT_EQ(gdi::CountLiveDcs(), dcs);
}

TEST_F(CombatResultBoxTest, NotShownWhileTheFrameIsMinimisedOrMissing) {
  win::ShowWindow(frame_, win::SW_MINIMIZE);
  ASSERT_TRUE(win::IsIconic(frame_));
  EXPECT_EQ(ShowAndWatch(), 0);
  EXPECT_FALSE(shown_);
  SetFrameWindow(nullptr);
  EXPECT_EQ(ShowAndWatch(), 0);
  EXPECT_FALSE(shown_);
}

TEST_F(CombatResultBoxTest, WithoutItsBackgroundPictureItEndsAtOnce) {
  win::ClearResources();
  EXPECT_EQ(ShowAndWatch(), 0);
  EXPECT_FALSE(shown_);
}

TEST(CombatIconCellTest, ColumnByMapIconRowByCountrySideAndLoss) {
  struct Case {
    int icon, country, side, alive, sx, sy;
  } cases[] = {
      {5, 1, 1, 1, 160, 192}, {0, 2, 0, 0, 0, 320}, {19, 5, 1, 0, 608, 608}, {3, 3, 0, 1, 96, 96},
      {7, 4, 0, 1, 224, 64},  {2, 0, 0, 1, 64, 32}, {2, 6, 1, 1, 64, 192},   {2, 7, 0, 0, 64, 352},
  };
  for (const auto& c : cases) {
    int sx = -1, sy = -1;
    CombatIconCell(c.icon, c.country, c.side, c.alive, &sx, &sy);
    EXPECT_EQ(sx, c.sx) << c.icon << "/" << c.country;
    EXPECT_EQ(sy, c.sy) << c.icon << "/" << c.country << "/" << c.side << "/" << c.alive;
  }
}

}  // namespace combat_result_box_test_cases
