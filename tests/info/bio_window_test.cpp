// The commander biorhythm window: placed hidden in its owner, its background and the three
// cycles drawn from the game date on, the picture handed to the detail dialog on request.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/field.h"
#include "info/bio_window.h"
#include "model/biorhythm.h"
#include "model/campaign_progress.h"
#include "model/commander.h"
#include "tests/rules/screen_world.h"

namespace bio_window_test_cases {

constexpr gdi::ColorRef kCycleColor[3] = {gdi::Rgb(255, 0, 0), gdi::Rgb(255, 255, 0),
                                          gdi::Rgb(0, 0, 255)};
constexpr int kOwnerX = 100, kOwnerY = 60;

class BioWindowTest : public screen_test::ScreenWorld {
 protected:
  void SetUp() override {
    ScreenWorld::SetUp();
    ASSERT_NE(RegisterBioClass(), 0);
    owner_ = win::CreateWindow("ScreenTestFrame", "detail", win::WS_POPUP | win::WS_VISIBLE,
                               kOwnerX, kOwnerY, 640, 480, frame_, nullptr, nullptr, nullptr);
  }
  static void SetBirth(int commander, int year, int month, int day) {
    uint8_t* row = GetCommanderBlock() + commander * CommanderRecord::kSize;
    model::SetU16(row, CommanderRecord::kBirthYear, static_cast<uint16_t>(year));
    model::SetU16(row, CommanderRecord::kBirthMonth, static_cast<uint16_t>(month));
    model::SetU16(row, CommanderRecord::kBirthDay, static_cast<uint16_t>(day));
  }
  // Where point i of cycle j lies in the window, as the graph computes it.
  static win::Point GraphPoint(int day_count, int j, int i) {
    double theta = kBiorhythmStep[j] * (day_count % 21252);
    for (int k = 0; k < i; ++k) theta += kBiorhythmStep[j];
    const int y = 5 - static_cast<int>(
                          std::trunc(42.0 * std::sin(theta * kBiorhythmRadiansPerDegree) - 42.0));
    return {16 + 4 * i, y};
  }
  // Shows the window and keeps what the desktop shows.
  void ShowAndSnap(win::Hwnd bio) {
    win::ShowWindow(bio, win::SW_SHOW);
    win::headless::RunUntilIdle();
    shot_ = win::CaptureDesktop();
  }
  // Colour of a pixel of the bio window at window coordinates, as last snapped.
  gdi::ColorRef At(int x, int y) const {
    return gdi::ReadPixel(shot_, kOwnerX + kBioWindowX + x, kOwnerY + kBioWindowY + y);
  }
  // How many of the drawn points 0 to 28 of cycle j show its colour.
  int PointsInColour(int day_count, int j) const {
    int n = 0;
    for (int i = 0; i < 29; ++i) {
      const win::Point p = GraphPoint(day_count, j, i);
      if (At(p.x, p.y) == kCycleColor[j]) ++n;
    }
    return n;
  }

  win::Hwnd owner_ = nullptr;
  gdi::Surface shot_;
};

TEST_F(BioWindowTest, HiddenChildPlacedInItsOwnerWithItsTitle) {
  SetBirth(3, 1970, 1, 1);
  win::Hwnd bio = CreateBioWindow(owner_, 3);
  ASSERT_NE(bio, nullptr);
  EXPECT_EQ(win::GetParent(bio), owner_);
  EXPECT_FALSE(win::IsWindowVisible(bio));
  win::Rect r;
  win::GetWindowRect(bio, &r);
  EXPECT_EQ(r.left, kOwnerX + 20);
  EXPECT_EQ(r.top, kOwnerY + 352);
  EXPECT_EQ(r.right - r.left, 200);
  EXPECT_EQ(r.bottom - r.top, 94);
  EXPECT_EQ(win::GetWindowTextString(bio), "副官バイオリズム");
  EXPECT_EQ(win::GetClassName(bio), "BioClass");
  win::DestroyWindow(bio);
}

TEST_F(BioWindowTest, ThreeCyclesFromTheGameDateOverTheBackground) {
  // The clock reads 1 January 2000 and no operation runs: the game date is today, 10,957 days
  // after the birth date.
  SetBirth(3, 1970, 1, 1);
  win::Hwnd bio = CreateBioWindow(owner_, 3);
  ShowAndSnap(bio);
  ASSERT_TRUE(gdi::WritePng(shot_, screen_test::ShotPath("bio_window.png")));
  const int n = 10957;
  for (int j = 0; j < 3; ++j) EXPECT_GE(PointsInColour(n, j), 26) << "cycle " << j;
  // A graph a day off (or mirrored) would miss most points of the fast physical cycle.
  EXPECT_LT(PointsInColour(n + 3, 0), 20);
  // The background picture, not the class's black brush, fills the rest.
  EXPECT_EQ(At(196, 90), gdi::Rgb(30, 30, 30));
  EXPECT_EQ(At(0, 0), gdi::Rgb(120, 120, 120));
  win::DestroyWindow(bio);
}

TEST_F(BioWindowTest, GameDateMovesOnWithTheTurnsOfTheRunningOperation) {
  SetBirth(3, 1970, 1, 1);
  CampaignProgress progress;
  progress.SetMode(2);
  progress.SetChapter(0);
  Scenario().SetTurn(5);
  win::Hwnd bio = CreateBioWindow(owner_, 3);
  ShowAndSnap(bio);
  for (int j = 0; j < 3; ++j) EXPECT_GE(PointsInColour(10957 + 5, j), 26) << "cycle " << j;
  win::DestroyWindow(bio);
}

TEST_F(BioWindowTest, UpdateMessageCopiesThePictureIntoTheGivenContext) {
  SetBirth(3, 1975, 6, 20);
  win::Hwnd bio = CreateBioWindow(owner_, 3);
  ShowAndSnap(bio);
  gdi::Hdc screen = win::GetDC(owner_);
  gdi::Hdc memory = gdi::CreateCompatibleDC(screen);
  gdi::Hbitmap target = gdi::CreateCompatibleBitmap(screen, 200, 94);
  gdi::Hgdiobj old = gdi::SelectObject(memory, target);
  win::ReleaseDC(owner_, screen);
  win::SendMessage(bio, UM_BIO_UPDATE, reinterpret_cast<win::WParam>(memory), 0);
  int same = 0;
  for (int y = 0; y < 94; y += 3)
    for (int x = 0; x < 200; x += 3) same += gdi::GetPixel(memory, x, y) == At(x, y);
  EXPECT_EQ(same, 32 * 67);
  gdi::SelectObject(memory, old);
  gdi::DeleteObject(target);
  gdi::DeleteDC(memory);
  win::DestroyWindow(bio);
}

TEST_F(BioWindowTest, DestroyedWindowGivesBackItsPictureItsFontAndEveryContext) {
  SetBirth(3, 1970, 1, 1);
  const int objects = gdi::CountLiveObjects();
  const int dcs = gdi::CountLiveDcs();
  win::Hwnd bio = CreateBioWindow(owner_, 3);
  ShowAndSnap(bio);
  // Its picture and its font live as long as the window; the background it loaded and the DCs
  // it drew through are given back at once.
  EXPECT_EQ(gdi::CountLiveObjects(), objects + 2);
  EXPECT_EQ(gdi::CountLiveDcs(), dcs);
  win::DestroyWindow(bio);
  EXPECT_EQ(gdi::CountLiveObjects(), objects);
  EXPECT_EQ(gdi::CountLiveDcs(), dcs);
}

TEST_F(BioWindowTest, NoCommanderRowDrawsNoCycles) {
  win::Hwnd bio = CreateBioWindow(owner_, 255);
  ASSERT_NE(bio, nullptr);
  ShowAndSnap(bio);
  int coloured = 0;
  for (int y = 0; y < 94; ++y)
    for (int x = 16; x < 133; ++x)
      for (gdi::ColorRef c : kCycleColor) coloured += At(x, y) == c;
  EXPECT_EQ(coloured, 0);
  win::DestroyWindow(bio);
}

}  // namespace bio_window_test_cases
