// The world of the map tests: the screen world (headless window system on virtual time, a frame
// over the whole desktop, the sample set as the program folder) with the sample data read, the
// exercise map loaded, an MDI client that takes its children's styles as they come, and the
// operation's windows opened as the game flow opens them: the creators in their order, then the
// registry slots.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/messages.h"
#include "realfight/realfight_classes.h"
#include "core/options.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "map/hex_geometry.h"
#include "map/map_graphics.h"
#include "map/order_context.h"
#include "map/map_view_state.h"
#include "map/view_commands.h"
#include "model/data_file.h"
#include "model/scenario.h"
#include "platform/headless/headless.h"
#include "platform/win/mdi.h"
#include "rules/hex_neighbour.h"
#include "rules/sight.h"
#include "shell/window_classes.h"
#include "tests/rules/screen_world.h"
#include "tests/screens/sized_screen_world.h"
#include "tools/sampledata/data_builders.h"

namespace map_test {

// The registry's HQ slot is given a window of this class, which keeps what it receives.
struct Received {
  win::Msg msg;
  win::WParam wp;
  win::LParam lp;
};
inline std::vector<Received>& HqMessages() {
  static std::vector<Received> messages;
  return messages;
}
inline win::LResult HqRecorderProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m >= win::WM_USER) HqMessages().push_back({m, wp, lp});
  return win::DefWindowProc(h, m, wp, lp);
}

class MapWorld : public screens_test::SizedScreenWorld {
 protected:
  void SetUp() override { Start({1024, 768}); }

  // Starts the world on a desktop of the size, with the exercise map read into the blocks.
  void Start(const win::Size& desktop) {
    StartAt(desktop);
    if (HasFatalFailure()) return;
    SetAppInstance(reinterpret_cast<win::Hinstance>(uintptr_t{0x400000}));
    ASSERT_EQ(RegisterMainWindowClasses(), 1);
    ASSERT_NE(RegisterRealFightClasses(GetAppInstance()),
              0);  // as WinMain does: attacks may show a battle
    ASSERT_EQ(LoadScenarioDataFiles(), 1);
    char path[kPathBytes];
    ASSERT_EQ(ReadDataFile(DATA_KIND_MAP, MakeProgramPath("map000.map", path)), 1);
    Scenario scenario;
    scenario.SetCurrentCountry(1);
    scenario.SetTurn(1);
    HqMessages().clear();
    win::WndClass wc;
    wc.lpfnWndProc = HqRecorderProc;
    wc.lpszClassName = "HqRecorder";
    win::RegisterClass(wc);
    win::ClientCreateStruct ccs;
    ccs.idFirstChild = 6100;
    win::Rect rc;
    win::GetClientRect(frame_, &rc);
    client_ = win::CreateWindowEx(
        0, "MDICLIENT", "",
        win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPCHILDREN | win::MDIS_ALLCHILDSTYLES, 0, 0,
        rc.Width(), rc.Height(), frame_, 6000, nullptr, &ccs);
    ASSERT_NE(client_, nullptr);
    SetMdiClient(client_);
  }

  // Opens the operation's windows in the game flow's order, the map view filling the client.
  void OpenMap() {
    view_ = CreateMapViewWindow(client_);
    ASSERT_NE(view_, nullptr);
    win::Hwnd comment = CreateCommentWindow(client_);
    // The real HQ window opens as its stored placement left it; the map's pictures leave it out.
    if (win::Hwnd hq = CreateHqWindow(client_)) win::ShowWindow(hq, win::SW_HIDE);
    SetMapViewWindow(view_);
    SetCommentWindow(comment);
    hq_ = win::CreateWindow("HqRecorder", "", win::WS_POPUP, 0, 0, 10, 10, frame_, nullptr, nullptr,
                            nullptr);
    SetHqWindow(hq_);
    win::SetActiveWindow(frame_);
    win::headless::RunUntilIdle();
    child_ = win::GetDlgItem(view_, 5000);
    ASSERT_NE(child_, nullptr);
    ASSERT_NE(Graphics(), nullptr);
  }
  void FillClient() {
    win::Rect rc;
    win::GetClientRect(client_, &rc);
    win::MoveWindow(view_, 0, 0, rc.Width(), rc.Height(), true);
    win::headless::RunUntilIdle();
  }

  // The exercise map as a player sees it in the middle of an order, for the screenshots: fog of
  // war for country 1, troops of countries 1, 2 and 3 (one of them having acted, a carrier
  // with cargo), the enemy's headquarters out of sight, the marks of a selected troop and the
  // trail of a committed move, with the hex lines on.
  void BuildScene() {
    SetFog(1);
    SetDispHex(1);
    Options options;
    options.SetMoveEf(1);
    options.SetUnitAnime(0);
    options.SetBlinkEf(0);
    struct Piece {
      int country, weapon, x, y, facing;
    };
    const Piece pieces[] = {
        {1, W_TANK, 14, 9, 0},           {1, W_TANK, 15, 10, 1},      {1, W_INFANTRY, 13, 11, 0},
        {1, W_ATTACK_HELI, 17, 9, 2},    {1, W_FIGHTER, 12, 7, 3},    {1, W_SUPPLY, 16, 12, 0},
        {3, W_ENEMY_TANK, 19, 12, 2},    {3, W_ENEMY_GUN, 18, 13, 3}, {2, W_ENEMY_TANK, 18, 10, 2},
        {2, W_ENEMY_INFANTRY, 19, 9, 3}, {1, W_CARRIER, 27, 9, 1},    {1, W_WARSHIP, 27, 7, 2},
    };
    for (int i = 0; i < static_cast<int>(std::size(pieces)); ++i) {
      const Piece& p = pieces[i];
      // The ships are in open sea, off the exercise map's coast.
      if (p.weapon == W_CARRIER || p.weapon == W_WARSHIP) {
        EXPECT_EQ(Hex(p.x, p.y).GetTerrain(), T_SEA);
      }
      ClearHexTroop(p.x, p.y);
      Place(kFirstTroop + i, p.country, p.weapon, p.x, p.y);
      Hex(p.x, p.y).SetTroopFacing(p.facing);
    }
    Troop acted;
    acted.Attach(kFirstTroop + 1);
    acted.AddStatus(TROOP_DONE);
    Troop strength;
    strength.Attach(kFirstTroop + 2);
    strength.SetStrength(6);
    Troop carrier;
    carrier.Attach(kFirstTroop + 10);
    carrier.SetCarried(0, kFirstTroop + 4);
    carrier.SetCarriedCount(1);
    RebuildSight();
    // The tank at (14, 9) is selected: its reach, the blocked hexes and the targets around it.
    OrderContext* order = GetOrderContext();
    order->troop = kFirstTroop;
    order->orderState = ORDER_SELECTED;
    Hex(15, 8).SetReachMark();
    Hex(14, 8).SetReachMark();
    Hex(13, 9).SetReachMark();
    Hex(13, 8).SetBlockedMark();
    Hex(12, 9).SetBlockedMark();
    Hex(16, 10).SetBoardMark();
    Hex(15, 9).SetCaptureMark();
    Hex(16, 9).SetSupplyMark();
    Hex(18, 10).SetAttackMark();
    Hex(18, 10).SetTargetCode(0x80);
    Hex(19, 9).SetAttackMark();
    Hex(19, 9).SetTargetCode(0x40);
    Hex(19, 12).SetAttackMark();
    Hex(19, 12).SetTargetCode(0x20);
    Hex(11, 10).SetHighlightMark();
    Hex(10, 10).SetHighlightMark();
    // A committed move of the supply vehicle: three hexes down to the right, and its end.
    int x = 13, y = 12;
    Hex(x, y).AddTrail(kFirstTroop + 5, 0x40 | 0x08);
    for (int step = 0; step < 3; ++step) {
      int nx = 0, ny = 0;
      HexNeighbour(x, y, 3, &nx, &ny);
      x = nx;
      y = ny;
      Hex(x, y).AddTrail(kFirstTroop + 5, step == 2 ? 0x80 | 0x01 : 0x09);
    }
  }
  static constexpr int kFirstTroop = 1000;
  static MapHex Hex(int x, int y) {
    MapHex hex;
    hex.AttachPos(static_cast<uint16_t>(x | (y << 8)));
    return hex;
  }
  static void ClearHexTroop(int x, int y) {
    MapHex hex = Hex(x, y);
    hex.SetTroop(0xFFFF);
  }

  static MapGraphics* Graphics() { return GetMapViewState()->graphics; }
  win::LResult Command(win::WParam code, win::LParam lp = 0) {
    return win::SendMessage(view_, UM_VIEW_COMMAND, code, lp);
  }
  static win::LParam Point16(int x, int y) {
    return static_cast<win::LParam>((x & 0xFFFF) | (static_cast<uint32_t>(y & 0xFFFF) << 16));
  }
  // A point of the map child's client area inside the hex (x, y), searched on a 4-pixel grid;
  // (-1, -1) when the hex is not in view.
  win::Point PointOfHex(int x, int y) const {
    win::Rect rc;
    win::GetClientRect(child_, &rc);
    const uint16_t want = static_cast<uint16_t>(x | (y << 8));
    for (int py = 2; py < rc.bottom; py += 4)
      for (int px = 2; px < rc.right; px += 4)
        if (HexUnderPoint(px, py) == want && HexUnderPoint(px + 4, py) == want &&
            HexUnderPoint(px, py + 4) == want)
          return {px + 2, py + 2};
    return {-1, -1};
  }
  // The desktop point of a point of the map view's client area.
  win::Point OnScreen(win::Hwnd w, int x, int y) const {
    win::Point p{x, y};
    win::ClientToScreen(w, &p);
    return p;
  }

  win::Hwnd client_ = nullptr;
  win::Hwnd view_ = nullptr;
  win::Hwnd child_ = nullptr;
  win::Hwnd hq_ = nullptr;
};

}  // namespace map_test
