// The world of the list tests: the scripted headless desktop (tests/support/scripted_desktop.h)
// with a plain frame window and an MDI client that takes its children's own styles (as the
// game's), a program folder of the test's own that reaches the sample set's data folders (so the
// lists' settings files are the test's), the list classes registered, the sample weapon types
// and commanders, and an operation in progress built in code:
//   country 1 with corps 0, 1 and 2 of 22 troops each (66 in all, more than the list's 64 rows)
//   at strengths 2, 4 and 10, fuel below a third, below a half and full, levels 1 to 10 and
//   every status; country 3 its ally; country 2 its enemy with troops of its own; weapon type
//   30 at price 0 and weapon type 31 without a unit class, never listed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/window_registry.h"
#include "info/info_classes.h"
#include "info/troop_details.h"
#include "info/weapon_details.h"
#include "platform/win/dialog.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/data_file.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog_log_probe.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "realfight/realfight_classes.h"
#include "tests/support/os_test_folder.h"
#include "tests/support/scripted_desktop.h"

namespace list_test {

constexpr int kTroopsPerCorps = 22;
constexpr int kPlayerTroops = 3 * kTroopsPerCorps;
constexpr int kEnemyTroops = 5;
constexpr int kFirstEnemyTroop = 100;
constexpr int kPriceZeroWeapon = 40;  // rows past the sample weapons
constexpr int kNoClassWeapon = 41;
constexpr int kMenuBarHeight = 24;
constexpr uint64_t kVirtualTimeLimitMs = 10 * 60 * 1000;

inline win::LResult ListFrameProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefFrameProc(h, GetMdiClient(), m, wp, lp);
}

// The statuses the troops take in turn.
inline constexpr int kStatuses[6] = {
    0, TROOP_UNDEPLOYED, TROOP_DONE, TROOP_ABOARD, TROOP_CARRYING, TROOP_TRANSPORTING};
inline constexpr int kStrengths[3] = {2, 4, 10};
// The sample weapon types the player's troops use, in turn.
inline constexpr int kPlayerWeapons[10] = {0, 2, 4, 5, 6, 8, 9, 11, 13, 18};

// The detail sheets the lists open, each noted with its subject and ended as soon as it is up.
struct DetailSheets {
  std::vector<int> weapons, troops;
  std::vector<win::Hwnd> ended;
};
inline DetailSheets& Sheets() {
  static DetailSheets sheets;
  return sheets;
}
inline bool EndADetailSheet() {
  const std::vector<win::DialogCall>& log = win::DialogLog();
  for (const win::DialogCall& d : log) {
    if (!d.open || d.dialog == nullptr) continue;
    if (d.proc != WeaponDetailDialogProc && d.proc != TroopDetailDialogProc) continue;
    std::vector<win::Hwnd>& ended = Sheets().ended;
    if (std::find(ended.begin(), ended.end(), d.dialog) != ended.end()) continue;
    ended.push_back(d.dialog);
    if (d.proc == WeaponDetailDialogProc)
      Sheets().weapons.push_back(GetWeaponDetailsSubject());
    else
      Sheets().troops.push_back(GetTroopDetailsSubject());
    win::EndDialog(d.dialog, 0);
    return true;
  }
  return false;
}
inline void ClearWeaponDetails() { Sheets().weapons.clear(); }
inline int GetWeaponDetailCount() { return static_cast<int>(Sheets().weapons.size()); }
inline int GetWeaponDetail(int i) { return Sheets().weapons.at(static_cast<size_t>(i)); }
inline void ClearTroopDetails() { Sheets().troops.clear(); }
inline int GetTroopDetailCount() { return static_cast<int>(Sheets().troops.size()); }
inline int GetTroopDetail(int i) { return Sheets().troops.at(static_cast<size_t>(i)); }

class ListWorld : public scripted_desktop::ScriptedDesktop {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override {
    StopScript();
    StopDesktop();
  }

  // Starts the window system (again), keeping the program folder and the game blocks: a second
  // start of the game finds the settings files the first one wrote.
  void Start() {
    if (!folder_ready_) MakeProgramFolder();
    StartDesktop(kVirtualTimeLimitMs, folder_.Path());
    ASSERT_EQ(RegisterListWindowClasses(), 1);
    ASSERT_NE(RegisterRealFightClasses(GetAppInstance()), 0);  // the explanation's model view
    frame_ = CreateDesktopWindow("ListTestFrame", "frame", ListFrameProc,
                                 gdi::GetStockObject(gdi::BLACK_BRUSH));
    SetFrameWindow(frame_);
    const win::Size desktop = win::GetDesktopSize();
    win::ClientCreateStruct ccs;
    ccs.idFirstChild = 6100;
    client_ = win::CreateWindowEx(
        0, "MDICLIENT", "",
        win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPCHILDREN | win::MDIS_ALLCHILDSTYLES, 0,
        kMenuBarHeight, desktop.cx, desktop.cy - kMenuBarHeight, frame_, 6000, nullptr, &ccs);
    SetMdiClient(client_);
    LoadProgramPalette(frame_);
    if (!content_ready_) BuildContent();
    StartScript(EndADetailSheet);
  }

  // A program folder of the test's own: the sample set's files and folders reached through
  // links, without its settings files.
  void MakeProgramFolder() {
    namespace fs = std::filesystem;
    const fs::path set = std::string(TZ2_BINARY_DIR) + "/bin";
    for (const auto& entry : fs::directory_iterator(set)) {
      const std::string name = entry.path().filename().string();
      const std::string ext = entry.path().extension().string();
      const bool data = entry.is_directory() || ext == ".prm" || ext == ".PRM" || ext == ".frc" ||
                        ext == ".prt" || ext == ".civ" || ext == ".map" || ext == ".mbm";
      if (!data) continue;
      std::error_code ec;
      fs::create_symlink(entry.path(), fs::path(folder_.Path()) / name, ec);
    }
    folder_ready_ = true;
  }

  // The operation in progress (see the head of this file).
  void BuildContent() {
    char path[kPathBytes];
    ASSERT_EQ(ReadDataFile(DATA_KIND_WEAPONS, MakeProgramPath("unit.prm", path)), 1);
    ASSERT_EQ(ReadDataFile(DATA_KIND_FORCES, MakeProgramPath("forces.frc", path)), 1);
    Troop::ClearAll();
    Country::InitAll();
    Scenario scenario;
    scenario.SetCurrentCountry(1);
    Country player;
    player.Attach(1);
    player.AddAllies(1 | 4);
    Corps corps;
    for (int c = 0; c < 3; ++c) {
      player.SetCorpsSlot(c, c);
      corps.AssignCommander(c, c + 1);
    }
    Country enemy;
    enemy.Attach(2);
    enemy.SetCorpsSlot(0, 20);
    enemy.SetCorpsSlot(1, 255);
    enemy.SetCorpsSlot(2, 255);
    corps.AssignCommander(20, 21);
    Troop t;
    for (int i = 0; i < kPlayerTroops; ++i) {
      ASSERT_EQ(t.Create(i, 1, i / kTroopsPerCorps, kPlayerWeapons[i % 10]), 1) << i;
      t.SetStrength(kStrengths[i % 3]);
      t.SetLevel(i % 10 + 1);
      const int max = t.GetMaxFuel();
      t.SetFuel(static_cast<uint16_t>(i % 3 == 0 ? max / 3 - 1 : i % 3 == 1 ? max / 2 - 1 : max));
      t.ClearStatus();
      t.AddStatus(kStatuses[i % 6]);
    }
    for (int i = 0; i < kEnemyTroops; ++i)
      ASSERT_EQ(t.Create(kFirstEnemyTroop + i, 2, 20, 20 + i), 1);
    uint8_t* price_zero = GetWeaponBlock() + WeaponRecord::kSize * kPriceZeroWeapon;
    std::memcpy(price_zero, GetWeaponBlock() + WeaponRecord::kSize * 6, WeaponRecord::kSize);
    price_zero[WeaponRecord::kPrice] = price_zero[WeaponRecord::kPrice + 1] = 0;
    uint8_t* no_class = GetWeaponBlock() + WeaponRecord::kSize * kNoClassWeapon;
    std::memcpy(no_class, GetWeaponBlock() + WeaponRecord::kSize * 6, WeaponRecord::kSize);
    no_class[WeaponRecord::kUnitClass] = 255;
    content_ready_ = true;
  }
  // A click on the middle of a child control.
  static void ClickControl(win::Hwnd parent, int id) {
    const win::Rect r = DesktopRectOf(win::GetDlgItem(parent, id));
    win::headless::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    win::headless::RunUntilIdle();
  }
  // A click (or two) on row `row` of a list control of 24-pixel rows.
  static void ClickRow(win::Hwnd list, int row, bool twice = false) {
    const win::Point p = OnDesktop(list, 60, 24 * row + 12);
    win::headless::Click(p.x, p.y);
    if (twice) win::headless::Click(p.x, p.y);
    win::headless::RunUntilIdle();
  }
  std::string SettingsText(const std::string& file) const { return folder_.Get(file); }
  void PutSettings(const std::string& file, const std::string& text) const {
    folder_.Put(file, text);
  }

  os_test::TempFolder folder_;
  bool folder_ready_ = false;
  bool content_ready_ = false;
  GameBlocks blocks_;
  win::Hwnd frame_ = nullptr;
  win::Hwnd client_ = nullptr;
};

}  // namespace list_test
