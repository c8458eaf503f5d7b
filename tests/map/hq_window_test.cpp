// The HQ overview map: which piece each hex shows by the display settings, the blink phases and
// the troop filter; the thumbnails of the saved-game screens; the background scaled from the map
// picture; the window steering the view, and the display settings dialog answered by clicks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "map/dialog_pictures.h"
#include "map/hq_cells.h"
#include "map/hq_cells_probe.h"
#include "map/hq_display_dialog.h"
#include "map/hq_display_dialog_probe.h"
#include "map/hq_display_menu.h"
#include "map/hq_thumbnail.h"
#include "map/hq_thumbnail_probe.h"
#include "map/hq_window.h"
#include "map/hq_window_probe.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "rules/troop_queries.h"
#include "tests/map/map_world.h"
#include "tests/support/golden.h"

namespace hq_window_test_cases {

constexpr int kSeen = 0x01;  // country 1's sight bit

class HqCellTest : public map_test::MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    if (HasFatalFailure()) return;
    ResetHqBlinkPhases();
    sheet_ = LoadMapPicture("hqtip.mbm");
    ASSERT_TRUE(IsUsable(sheet_));
    image_ = MakeBlankMapPicture(frame_, kHqMapSize, kHqMapSize);
    ASSERT_NE(image_, nullptr);
    Options options;
    options.SetLandForm(0, 0);
    options.SetSite(0, 0);
    options.SetTroop(0, 0);
    options.SetCondition(0, 0);
  }
  void TearDown() override {
    ResetHqBlinkPhases();
    FreeHqThumbnail();
    MapWorld::TearDown();
  }
  // A clear hex of plain terrain with a troop of `country` that country 1 sees (or not).
  uint16_t TroopHex(int x, int y, int country, bool seen) {
    ClearHexTroop(x, y);
    MapHex hex = Hex(x, y);
    hex.SetBuildingIndex(0xFF);
    hex.ClearSightBits();
    if (seen) hex.AddSightBits(kSeen);
    Place(kFirstTroop, country, W_TANK, x, y);
    return static_cast<uint16_t>(x | y << 8);
  }
  // The colour of the sheet's piece at (sx, sy), and the one drawn at (1, 1) of the cell.
  uint8_t SheetPiece(int sx, int sy) const { return *sheet_->GetPixelAddress(sx + 1, sy + 1); }
  uint8_t Country(int c) const { return SheetPiece(4 * (c - 1), kColourPieceRow); }
  uint8_t Drawn(uint16_t hex) {
    CopyPixels(image_.get(), MakeBlankMapPicture(frame_, kHqMapSize, kHqMapSize).get());
    DrawHqCell(40, 40, hex, image_.get(), sheet_.get());
    return *image_->GetPixelAddress(41, 41);
  }
  std::unique_ptr<DibPicture> sheet_, image_;
};

TEST_F(HqCellTest, TroopNeedsServiceBySupplyAndStrength) {
  struct Case {
    const char* name;
    int fuel_less, ammo_slot, strength, bits;
  };
  const Case cases[] = {
      {"full", 0, -1, 10, 0},
      {"fuel below half", 1, -1, 10, SERVICE_SUPPLY},
      {"one slot below half", 0, 0, 10, SERVICE_SUPPLY},
      {"strength 4", 0, -1, 4, SERVICE_REPLENISH},
      {"strength 5 is enough", 0, -1, 5, 0},
      {"both", 1, 0, 3, SERVICE_SUPPLY | SERVICE_REPLENISH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const uint16_t t = Place(kFirstTroop, 1, W_TANK, 20, 20);
    Troop troop;
    troop.Attach(t);
    troop.SetFuel(
        static_cast<uint16_t>(c.fuel_less ? troop.GetMaxFuel() / 2 - 1 : troop.GetMaxFuel()));
    const int set = troop.GetArmamentSet();
    for (int slot = 0; slot < 4; ++slot)
      troop.SetAmmo(slot, slot == c.ammo_slot ? troop.GetMaxAmmo(set, slot) / 2 - 1
                                              : troop.GetMaxAmmo(set, slot));
    if (c.ammo_slot >= 0) {
      ASSERT_GT(troop.GetMaxAmmo(set, c.ammo_slot), 1)
          << "the tank has ammunition in its first slot";
    }
    troop.SetStrength(c.strength);
    EXPECT_EQ(TroopNeedsService(t), c.bits);
  }
  EXPECT_EQ(TroopNeedsService(0xFFFF), 0);
}

TEST_F(HqCellTest, TheTroopPieceFollowsShowingBlinkingAndTheFilter) {
  const uint16_t hex = TroopHex(20, 20, 2, true);
  const uint8_t troop = Country(2);
  const uint8_t terrain = Drawn(static_cast<uint16_t>(21 | 20 << 8));
  ASSERT_NE(troop, terrain);
  struct Case {
    const char* name;
    int shown, condition, flips;
    bool drawn;
  };
  const Case cases[] = {
      {"shown", 0, 0, 0, true},
      {"hidden", 2, 0, 0, false},
      {"blinking, troop phase 0", 1, 0, 0, false},
      {"blinking, troop phase 1", 1, 0, 1, true},
      {"needs supply: full tank", 0, 1, 0, false},
      {"needs replenishment: strength 4", 0, 2, 0, true},
      {"not acted", 0, 3, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetHqBlinkPhases();
    for (int i = 0; i < c.flips; ++i) FlipHqBlinkPhases();
    Options options;
    options.SetTroop(c.shown, 0);
    options.SetCondition(c.condition, 0);
    Troop t;
    t.Attach(kFirstTroop);
    t.SetStrength(4);
    EXPECT_EQ(Drawn(hex) == troop, c.drawn);
  }
  // Acted troops leave the "not acted" filter; a troop country 1 does not see never shows.
  Troop t;
  t.Attach(kFirstTroop);
  t.AddStatus(TROOP_DONE);
  EXPECT_NE(Drawn(hex), troop);
  Options().SetCondition(0, 0);
  const uint16_t unseen = TroopHex(22, 20, 2, false);
  EXPECT_NE(Drawn(unseen), troop);
  Hex(22, 20).AddSightBits(kSeen | 0x20);
  EXPECT_NE(Drawn(unseen), troop) << "a stealthy troop";
}

TEST_F(HqCellTest, BuildingsAndTroopsBlinkInTurnAndTheTerrainSetting) {
  EXPECT_EQ(GetHqTroopBlinkPhase(), 0);
  EXPECT_EQ(GetHqBuildingBlinkPhase(), 1);
  PlaceBuilding(0, 1, 3, 24, 20);
  const uint16_t building = static_cast<uint16_t>(24 | 20 << 8);
  const uint16_t troop = TroopHex(20, 20, 2, true);
  Options options;
  options.SetSite(1, 0);
  options.SetTroop(1, 0);
  for (int second = 0; second < 4; ++second) {
    SCOPED_TRACE(second);
    const bool buildings_shown = second % 2 == 0;
    EXPECT_EQ(Drawn(building) == Country(3), buildings_shown);
    EXPECT_EQ(Drawn(troop) == Country(2), !buildings_shown);
    FlipHqBlinkPhases();
  }
  // Land and sea: sea classes 13 to 15 give piece 37, every other piece 36; hidden: 39.
  ClearHexTroop(20, 20);
  options.SetLandForm(1, 0);
  const int terrain = Hex(20, 20).GetTerrainClass();
  const bool sea = terrain >= 13 && terrain <= 15;
  EXPECT_EQ(Drawn(troop), SheetPiece(sea ? 28 : 24, 12));
  options.SetLandForm(2, 0);
  EXPECT_EQ(Drawn(troop), SheetPiece(36, 12));
}

TEST_F(HqCellTest, ThumbnailsShowWhatTheCurrentCountrySeesAndNothingForABadCountry) {
  const uint16_t hex = TroopHex(20, 20, 4, false);
  Hex(20, 20).AddSightBits(1 << 3);  // country 4 sees it, country 1 does not
  int u = 0, v = 0;
  HqPiecePlace(20, 20, &u, &v);
  for (int country : {1, 4, 0, 6, 200}) {
    SCOPED_TRACE(country);
    Scenario().SetCurrentCountry(country);
    MakeMapThumbnail(frame_);
    ASSERT_TRUE(HasHqThumbnail());
    EXPECT_EQ(*GetHqThumbnail()->GetPixelAddress(u + 1, v + 1) == Country(4), country == 4);
    FreeHqThumbnail();
  }
  EXPECT_FALSE(HasHqThumbnail());
  (void)hex;
  // The headquarters thumbnail needs no map: a copy of "op_hq.mbm".
  MakeHqThumbnail(frame_, kHeadquartersThumbnailFlag);
  std::unique_ptr<DibPicture> hq = LoadMapPicture("op_hq.mbm");
  for (int p : {0, 37, 60, 119})
    EXPECT_EQ(*GetHqThumbnail()->GetPixelAddress(p, p), *hq->GetPixelAddress(p, p));
}

TEST_F(HqCellTest, TheBackgroundStretchesTheMapFrom32By32AndNeverReadsOutsideThePicture) {
  // Map pictures whose pixel holds its column (or its row) mod 256: the background pixel tells
  // which picture pixel it was taken from. The background starts at 0xEE, so a pixel the
  // picture does not reach shows it still.
  constexpr uint8_t kUntouched = 0xEE;
  struct Case {
    int size;    // hex size: picture side 1680 at 32, 840 at 16
    int at;      // u (a column) or v (a row) of the background
    int source;  // the picture column or row it shows, -1 beyond the picture
  } cases[] = {
      {32, 0, 32}, {32, 1, 47}, {32, 60, 960}, {32, 106, 1671}, {32, 107, -1}, {32, 119, -1},
      {16, 0, 16}, {16, 1, 23}, {16, 60, 480}, {16, 106, 835},  {16, 107, -1},
  };
  for (bool by_row : {false, true}) {
    for (int size : {32, 16}) {
      const int side = size == 32 ? 1680 : 840;
      auto map = MakeBlankMapPicture(frame_, side, side);
      ASSERT_NE(map, nullptr);
      for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
          *map->GetPixelAddress(x, y) = static_cast<uint8_t>(by_row ? y : x);
      auto background = MakeBlankMapPicture(frame_, kHqMapSize, kHqMapSize);
      for (int v = 0; v < kHqMapSize; ++v)
        for (int u = 0; u < kHqMapSize; ++u) *background->GetPixelAddress(u, v) = kUntouched;
      ScaleHqBackground(map.get(), background.get(), size);
      for (const Case& c : cases) {
        if (c.size != size) continue;
        SCOPED_TRACE(testing::Message()
                     << "size " << size << (by_row ? " row " : " column ") << c.at);
        // Along the other axis a place the picture reaches (10).
        const uint8_t got = *background->GetPixelAddress(by_row ? 10 : c.at, by_row ? c.at : 10);
        EXPECT_EQ(got, c.source < 0 ? kUntouched : static_cast<uint8_t>(c.source));
      }
    }
  }
}

// The HQ window itself, with the sample's frame, on each desktop size.
class HqWindowTest : public HqCellTest, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    Start(GetParam());
    if (HasFatalFailure()) return;
    ResetHqBlinkPhases();
    sheet_ = LoadMapPicture("hqtip.mbm");
    BuildScene();
    OpenMap();
    FillClient();
    window_ = CreateHqWindow(client_);
    ASSERT_NE(window_, nullptr);
    SetHqWindow(window_);
    win::SetWindowPos(window_, win::HWND_TOP, 40, 40, 0, 0, win::SWP_NOSIZE);
    win::ShowWindow(window_, win::SW_SHOW);
    win::headless::RunUntilIdle();
  }
  win::Point At(int x, int y) const { return OnScreen(window_, x, y); }
  uint8_t MapPixel(int u, int v) const { return *GetHqMapImage(window_)->GetPixelAddress(u, v); }
  gdi::Rect Area() const {
    win::Rect r;
    win::GetWindowRect(window_, &r);
    return gdi::Rect{r.left, r.top, r.right, r.bottom};
  }
  // Runs the settings dialog with one step at each idle moment; how many steps ran.
  size_t RunSettingsDialog(const std::vector<std::function<void()>>& steps) {
    size_t next = 0;
    win::headless::SetIdleScript([&] {
      if (next >= steps.size()) return false;
      steps[next++]();
      return true;
    });
    EXPECT_EQ(ShowHqDisplayDialog(window_), 1);
    win::headless::SetIdleScript(nullptr);
    return next;
  }
  win::Hwnd window_ = nullptr;
};

TEST_P(HqWindowTest, ItBlinksEverySecondSteersTheViewAndFollowsIt) {
  Options options;
  options.SetSite(0, 0);
  options.SetTroop(1, 0);
  options.SetCondition(0, 0);
  int u = 0, v = 0;
  HqPiecePlace(14, 9, &u, &v);  // the selected tank of country 1
  const std::string size = screens_test::SizeName(GetParam());
  win::SendMessage(window_, UM_HQ_UPDATE, HQ_FOLLOW_VIEW, 0);
  for (int phase = 0; phase < 2; ++phase) {
    SCOPED_TRACE(phase);
    ToggleHqBlink();
    win::headless::RunUntilIdle();
    EXPECT_EQ(GetHqTroopBlinkPhase(), phase == 0 ? 1 : 0);
    EXPECT_EQ(MapPixel(u + 1, v + 1) == Country(1), phase == 0);
    const gdi::Surface shot = win::CaptureDesktop();
    gdi::WritePng(shot, std::string(TZ2_BINARY_DIR) + "/hq_window_" + std::to_string(phase) + "_" +
                            size + ".png");
    EXPECT_TRUE(
        golden::MatchesGolden(shot, Area(), "hq_window_" + std::to_string(phase) + "_" + size));
  }
  // A click on the map image centres the view there; the view's scroll moves the outline.
  const win::Rect before = GetHqViewRect(window_);
  win::headless::Click(At(13 + 100, 11 + 90).x, At(13 + 100, 11 + 90).y);
  win::headless::RunUntilIdle();
  win::SendMessage(window_, UM_HQ_UPDATE, HQ_FOLLOW_VIEW, 0);
  const win::Rect after = GetHqViewRect(window_);
  EXPECT_GT(after.left, before.left);
  EXPECT_GT(after.top, before.top);
  EXPECT_LE(after.right, kHqMapSize);
  EXPECT_LE(after.bottom, kHqMapSize);
  EXPECT_LT(after.left, 100);
  EXPECT_GT(after.right, 100) << "the point clicked is inside the outline";
  // A drag from the map out of the window keeps steering only while on the map.
  win::headless::Drag(At(13 + 20, 11 + 20), At(13 + 30, 11 + 30));
  win::headless::RunUntilIdle();
  win::SendMessage(window_, UM_HQ_UPDATE, HQ_FOLLOW_VIEW, 0);
  EXPECT_LT(GetHqViewRect(window_).left, after.left);
}

// The blink comes from timer 16000 on the frame, once a second while the frame is the active
// window, from the window's creation to its destruction.
TEST_P(HqWindowTest, ItsSecondTimerBlinksFromCreationToDestruction) {
  win::SetActiveWindow(frame_);
  const int phase = GetHqTroopBlinkPhase();
  win::headless::RunFor(1000);
  EXPECT_NE(GetHqTroopBlinkPhase(), phase) << "a tick within a second";
  win::headless::RunFor(1000);
  EXPECT_EQ(GetHqTroopBlinkPhase(), phase) << "and one in the next";
  win::DestroyWindow(window_);
  window_ = nullptr;
  SetHqWindow(nullptr);
  const int left = GetHqTroopBlinkPhase();
  win::headless::RunFor(3000);
  EXPECT_EQ(GetHqTroopBlinkPhase(), left) << "no tick once the window is gone";
}

// The display settings, answered by clicks: the terrain row's menu, "陸海表示" (third in the
// menu, value 1), then OK or cancel; a press on OK released elsewhere ends nothing.
TEST_P(HqWindowTest, TheSettingsDialogWritesTheChoiceOnOkOnly) {
  const std::string size = screens_test::SizeName(GetParam());
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "cancel");
    Options().SetLandForm(0, 0);
    std::vector<std::function<void()>> steps;
    win::Hwnd dialog = nullptr;
    auto click = [&](int x, int y) {
      win::Point p{x, y};
      win::ClientToScreen(dialog, &p);
      win::headless::Click(p.x, p.y);
    };
    steps.push_back([&] {
      dialog = win::GetActiveWindow();
      click(110, 40);  // the terrain row: its menu opens under it
    });
    steps.push_back([&] { click(140, 52 + 20 * 2 + 10); });
    steps.push_back([&] {
      EXPECT_EQ(GetHqDisplayChoice(0), 1);
      const gdi::Surface shot = win::CaptureDesktop();
      gdi::WritePng(shot, std::string(TZ2_BINARY_DIR) + "/hq_settings_" + size + ".png");
      win::Rect r;
      win::GetWindowRect(dialog, &r);
      EXPECT_GE(r.left, 0);
      EXPECT_LE(r.right, GetParam().cx) << "beside the HQ window, on the desktop";
      EXPECT_TRUE(golden::HasInk(shot,
                                 gdi::Rect{r.left + 108, r.top + 36, r.left + 200, r.top + 50},
                                 gdi::Rgb(0, 255, 0), 10))
          << "the terrain choice's text";
      // OK pressed and released on cancel: nothing ends.
      win::Point down{140, 144}, up{20, 100};
      win::ClientToScreen(dialog, &down);
      win::ClientToScreen(dialog, &up);
      win::headless::MouseDown(down.x, down.y);
      win::headless::MouseUp(up.x, up.y);
    });
    steps.push_back([&] {
      EXPECT_TRUE(win::IsWindow(dialog)) << "a release off the button ends nothing";
      click(ok ? 190 : 220, 156);  // away from the first press, which a double click would take
    });
    EXPECT_EQ(RunSettingsDialog(steps), steps.size());
    EXPECT_EQ(Options().GetLandForm(0), ok ? 1 : 0);
  }
}

// Escape is the dialog's cancel and Enter its OK: the terrain row set to "通常表示" (first in
// its menu, value 0) over a stored "非表示", then the key; a dialog the key did not end is
// cancelled by a click.
TEST_P(HqWindowTest, TheSettingsDialogTakesEscapeAsCancelAndEnterAsOk) {
  struct Case {
    int vk;
    int stored;  // the terrain option afterwards
  } cases[] = {{win::VK_ESCAPE, 2}, {win::VK_RETURN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vk == win::VK_ESCAPE ? "Escape" : "Enter");
    Options().SetLandForm(2, 0);
    win::Hwnd dialog = nullptr;
    bool left_open = false;
    auto click = [&](int x, int y) {
      win::Point p{x, y};
      win::ClientToScreen(dialog, &p);
      win::headless::Click(p.x, p.y);
    };
    std::vector<std::function<void()>> steps;
    steps.push_back([&] {
      dialog = win::GetActiveWindow();
      click(110, 40);
    });
    steps.push_back([&] { click(140, 52 + 10); });
    steps.push_back([&] {
      EXPECT_EQ(GetHqDisplayChoice(0), 0);
      win::headless::PressKey(c.vk);
    });
    steps.push_back([&] {
      left_open = true;
      click(220, 156);
    });
    RunSettingsDialog(steps);
    EXPECT_FALSE(left_open) << "the key ended the dialog";
    EXPECT_EQ(GetHqDisplayChoice(0), 0) << "the key chose nothing";
    EXPECT_EQ(Options().GetLandForm(0), c.stored);
  }
}

TEST(HqDisplayMenuTest, TheItemsInMenuOrderAndTheirIdentifiers) {
  struct Case {
    int row;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {0, {0, 2, 1}}, {1, {5, 6, 7}}, {2, {10, 11, 12}}, {3, {15, 18, 16, 17}}, {4, {}}};
  for (const Case& c : cases) {
    int count = -1;
    const HqMenuItem* items = HqDisplayMenuItems(c.row, &count);
    ASSERT_EQ(count, static_cast<int>(c.ids.size())) << c.row;
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(items[i].id, c.ids[static_cast<size_t>(i)]);
      EXPECT_STREQ(items[i].text, HqDisplayChoiceText(items[i].id / 5, items[i].id % 5));
    }
  }
  int n = 0;
  EXPECT_STREQ(HqDisplayMenuItems(0, &n)[2].text, "陸海表示") << "listed third, sends 1";
}

INSTANTIATE_TEST_SUITE_P(Desktops, HqWindowTest, ::testing::ValuesIn(screens_test::kDesktopSizes),
                         screens_test::SizeParamName());

}  // namespace hq_window_test_cases
