// The world of the battle viewer's tests: the headless window system on virtual time, the sample
// set as the program folder (its weapons, models, tables and pictures), the viewer's classes, a
// frame window over the desktop and a host window for the viewer, and every box answered OK and
// logged.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "media/game_palette.h"
#include "model/data_file.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/headless.h"
#include "platform/os/clock.h"
#include "platform/os/path.h"
#include "platform/win/desktop.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/win.h"
#include "realfight/battle_side.h"
#include "realfight/frame_step.h"
#include "realfight/realfight_classes.h"
#include "realfight/realfight_report.h"
#include "realfight/viewer.h"
#include "realfight/viewer_context.h"
#include "resources/game_resources.h"
#include "rules/combat_record.h"

namespace realfight_test {

// Sample weapons (tools/sampledata/data_builders.h).
constexpr int kFighter = 0;
constexpr int kAttackHeli = 4;
constexpr int kTank = 6;
constexpr int kRecon = 10;
constexpr int kInfantry = 11;
constexpr int kWarship = 13;
constexpr int kSubmarine = 18;
constexpr int kEnemyTank = 20;
constexpr int kEnemyShip = 22;
constexpr int kEnemyGun = 23;
// Arm types: a tank gun, an air-to-air missile, a torpedo.
constexpr int kTankGun = 12;
constexpr int kMissile = 1;
constexpr int kTorpedo = 25;

// The messages UM_REALFIGHT_CLOSED the host windows of a test got.
inline std::vector<win::Hwnd>& ClosedNotices() {
  static std::vector<win::Hwnd> notices;
  return notices;
}

inline win::LResult NoticeProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == UM_REALFIGHT_CLOSED) ClosedNotices().push_back(h);
  return win::DefWindowProc(h, m, wp, lp);
}

// A side of a battle as the battle scene fills it from a troop.
inline BattleSide Side(int weapon, int machines, int destroyed, int type, int altitude,
                       int terrain = 1) {
  BattleSide s;
  s.model_number = weapon;
  s.machines = machines;
  s.destroyed = destroyed;
  s.projectile_type = type;
  s.altitude_class = altitude;
  s.terrain = terrain;
  s.route_number = -1;
  return s;
}

class ViewerWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    os::UseVirtualClock(0, 946684800);
    RegisterGameResources();
    os::SetProgramFolderOverride(std::string(TZ2_BINARY_DIR) + "/bin/");
    InitProgramFolder(nullptr);
    LoadSettings();
    ASSERT_EQ(LoadScenarioDataFiles(), 1);
    MapHex::ClearAll();
    Troop::ClearAll();
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    ASSERT_NE(RegisterRealFightClasses(GetAppInstance()), 0);
    win::WndClass wc;
    wc.lpfnWndProc = NoticeProc;
    wc.hbrBackground = gdi::GetStockObject(gdi::BLACK_BRUSH);
    wc.lpszClassName = "ViewerTestHost";
    win::RegisterClass(wc);
    const win::Size desktop = win::GetDesktopSize();
    frame_ = win::CreateWindow("ViewerTestHost", "frame", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                               desktop.cx, desktop.cy, nullptr, nullptr, nullptr, nullptr);
    SetFrameWindow(frame_);
    char palette[kPathBytes];
    LoadGamePalette(frame_, MakeProgramPath("palette.mbm", palette));
    host_ = win::CreateWindow("ViewerTestHost", "host", win::WS_POPUP | win::WS_VISIBLE,
                              (desktop.cx - 600) / 2, (desktop.cy - 400) / 2, 600, 400, frame_,
                              nullptr, nullptr, nullptr);
    ClosedNotices().clear();
    win::ClearMessageBoxLog();
    win::headless::RunUntilIdle();
  }
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    win::headless::Init();
  }

  // Opens a battle in the host window and starts it.
  bool Open(BattleSide* a, BattleSide* b, int mode = kOpenNormal, CombatRecord* record = nullptr) {
    if (!ZRealFightOpen(host_, ViewerRect{0, 0, 600, 400}, a, b, mode, record)) return false;
    return ResumeRealFight() == 1;
  }
  // Runs the viewer's timers until the frame counter of the current half reaches `frame` (or
  // the viewer closes); false when it never does.
  bool RunToFrame(int frame, int half = 0) {
    for (int guard = 0; guard < 2000; ++guard) {
      if (GetViewerState() == kViewerClosed) return false;
      if (IsSecondHalf() == half && GetFrameCounter() >= frame) return true;
      win::headless::RunFor(20);
    }
    return false;
  }
  // Runs until the viewer has closed; false when it never does.
  bool RunToEnd(uint64_t limit_ms = 120000) {
    for (uint64_t t = 0; t < limit_ms; t += 100) {
      if (GetViewerState() == kViewerClosed) return true;
      win::headless::RunFor(100);
    }
    return GetViewerState() == kViewerClosed;
  }
  // The viewer's area of the desktop as it shows now.
  gdi::Surface ViewerShot() {
    win::Rect r;
    win::GetWindowRect(GetViewerContext().viewer_window, &r);
    viewer_rect_ = r;
    return win::CaptureDesktop();
  }
  // A troop of the sample weapon on hex (x, y) with `strength` machines, its first set armed.
  static uint16_t PlaceTroop(int index, int country, int weapon, int x, int y, int strength,
                             int terrain = 1) {
    Troop t;
    EXPECT_EQ(t.Create(index, country, 255, weapon), 1);
    t.SelectArmamentSet(0);
    t.SetStrength(strength);
    t.SetPosition(static_cast<uint16_t>(x | (y << 8)));
    MapHex hex;
    hex.Attach(y * 48 + x);
    hex.SetTerrain(terrain);
    hex.SetTroop(static_cast<uint16_t>(index));
    return static_cast<uint16_t>(index);
  }
  static uint16_t Hex(int x, int y) { return static_cast<uint16_t>(x | (y << 8)); }
  // A record of the attacker on (10, 10) firing its first slot at the defender on (11, 10).
  static void RecordOneOnOne(CombatRecord* r, uint16_t attacker, uint16_t defender) {
    r->SetAttacker(attacker);
    r->SetAttackerHex(Hex(10, 10));
    r->SetAttackerSlot(0);
    r->SetDefender(0, defender);
    r->SetDefenderHex(0, Hex(11, 10));
    r->SetDefenderSlot(0, 0);
  }
  static int BoxCount(const std::string& text) {
    int n = 0;
    for (const win::MessageBoxCall& b : win::MessageBoxLog())
      n += b.text.find(text) != std::string::npos;
    return n;
  }

  GameBlocks blocks_;
  win::Hwnd frame_ = nullptr;
  win::Hwnd host_ = nullptr;
  win::Rect viewer_rect_;
};

}  // namespace realfight_test
