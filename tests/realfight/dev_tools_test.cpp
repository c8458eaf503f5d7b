// The developer tools and the model view: the test dialog run from a host window (weapons by
// spin bar, battles, the data check, camera saves that the next battle uses, the run-through to
// weapon 189), the control panel that changes nothing, and the model view's limits and spin.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/win/dialog.h"
#include "platform/win/message_box_log_probe.h"
#include "realfight/battle_tables.h"
#include "realfight/debug_windows.h"
#include "realfight/dev_tools.h"
#include "realfight/dev_tools_probe.h"
#include "realfight/model_view.h"
#include "realfight/model_view_probe.h"
#include "realfight/ppp_model.h"
#include "realfight/scene_building.h"
#include "tests/realfight/viewer_world.h"
#include "tools/sampledata/data_builders.h"

namespace dev_tools_test_cases {

using namespace realfight_test;
namespace fs = std::filesystem;

// A program folder of its own whose ReakBack folder (Data3) is a copy, so that camera saves
// leave the sample set alone; everything else links to the sample set but the settings file a
// played game leaves there, whose absolute folders would lead the saves back to the set.
class OwnFolder {
 public:
  explicit OwnFolder(const fs::path& bin = fs::path(TZ2_BINARY_DIR) / "bin",
                     const std::string& name = "own") {
    path_ = fs::temp_directory_path() / ("tz2_rf_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_);
    for (const auto& entry : fs::directory_iterator(bin)) {
      const fs::path to = path_ / entry.path().filename();
      const std::string ext = entry.path().extension().string();
      if (ext == ".INI" || ext == ".ini") continue;
      if (entry.path().filename() == "Data3")
        fs::copy(entry.path(), to, fs::copy_options::recursive);
      else
        fs::create_symlink(entry.path(), to);
    }
  }
  ~OwnFolder() { fs::remove_all(path_); }
  std::string Path() const { return path_.string() + "/"; }

 private:
  fs::path path_;
};

class DevToolsTest : public ViewerWorld {
 protected:
  // Runs the test dialog over the host; `steps` act on it one by one each time the queue is
  // empty (a step answers false to wait for the clock); the last closes it.
  void RunDialog(std::vector<std::function<bool(win::Hwnd)>> steps) {
    size_t next = 0;
    win::headless::SetIdleScript([&]() {
      win::Hwnd d = win::FindWindow("", "リアルファイトテストver1.2");
      if (d == nullptr || next >= steps.size()) return false;
      if (!steps[next](d)) return false;
      ++next;
      return true;
    });
    RunRealFightTestDialog(host_);
    win::headless::SetIdleScript(nullptr);
    EXPECT_EQ(next, steps.size()) << "steps left undone";
  }
  static bool Set(win::Hwnd d, int id, const char* text) {
    win::SetDlgItemText(d, id, text);
    win::SendMessage(d, win::WM_COMMAND, win::MakeWParam(id, win::EN_CHANGE),
                     reinterpret_cast<win::LParam>(win::GetDlgItem(d, id)));
    return true;
  }
  static bool Press(win::Hwnd d, int id) {
    win::SendMessage(d, win::WM_COMMAND, win::MakeWParam(id, win::BN_CLICKED),
                     reinterpret_cast<win::LParam>(win::GetDlgItem(d, id)));
    return true;
  }
  static std::string Text(win::Hwnd d, int id) {
    return win::GetWindowTextString(win::GetDlgItem(d, id));
  }
  // The camera test from a program folder of its own made from `bin`: the saved camera is the next
  // battle's, and it lies in the test's own folder.
  void CameraSaveFromOwnFolder(const fs::path& bin) {
    OwnFolder own(bin);
    os::SetProgramFolderOverride(own.Path());
    InitProgramFolder(nullptr);
    LoadSettings();
    RunDialog({
        // The ground route 1: its camera file comes up in the fields.
        [](win::Hwnd d) {
          return Set(d, IDC_RF_WEAPON_A, "6") && Set(d, IDC_RF_WEAPON_B, "20") &&
                 Set(d, IDC_RF_ROUTE_A, "1");
        },
        [](win::Hwnd d) {
          CameraTable file;
          char path[260];
          BuildCameraPath(1, path);
          EXPECT_EQ(ReadCameraFile(path, &file), 1);
          EXPECT_EQ(Text(d, IDC_RF_CAM_X_A), std::to_string(file.rows[0].x));
          return Set(d, IDC_RF_CAM_X_A, "123") && Set(d, IDC_RF_CAM_Z_A, "-45") &&
                 Press(d, IDC_RF_SAVE_CAMERA);
        },
        // The next battle chooses its route itself: route 1 for tanks, and the saved camera.
        [](win::Hwnd d) { return Set(d, IDC_RF_ROUTE_A, "-1") && Press(d, win::IDOK); },
        [](win::Hwnd) {
          EXPECT_EQ(GetTestSideA()->route_number, 1);
          EXPECT_EQ(GetTestSideA()->camera[0], 123);
          EXPECT_EQ(GetTestSideA()->camera[2], -45);
          return true;
        },
        [](win::Hwnd d) { return Press(d, win::IDCANCEL); },
    });
    CameraTable saved;
    char path[260];
    BuildCameraPath(1, path);
    ASSERT_EQ(ReadCameraFile(path, &saved), 1);
    EXPECT_EQ(saved.rows[0].x, 123);
    EXPECT_NE(std::string(path).find(own.Path()), std::string::npos);
  }
  static bool BattleOver() { return GetViewerState() == kViewerClosed; }
};

TEST_F(DevToolsTest, TheDialogFillsItsWeaponsAndRunsABattle) {
  bool ran = false;
  RunDialog({
      [](win::Hwnd d) {
        EXPECT_EQ(Text(d, IDC_RF_WEAPON_A), "147");
        EXPECT_EQ(Text(d, IDC_RF_WIDTH), "600");
        EXPECT_EQ(Text(d, IDC_RF_ROUTE_A), "-1");
        EXPECT_EQ(win::SendDlgItemMessage(d, IDC_RF_TERRAIN_A, win::CB_GETCOUNT, 0, 0), 26);
        EXPECT_EQ(win::SendDlgItemMessage(d, IDC_RF_VIEW_A, win::CB_GETCOUNT, 0, 0), 4);
        EXPECT_EQ(win::SendDlgItemMessage(d, IDC_RF_FORMATION_A, win::CB_GETCOUNT, 0, 0), 3);
        win::Rect r;
        win::GetWindowRect(d, &r);
        EXPECT_EQ(r, (win::Rect{0, 0, 660, 600}));
        return Set(d, IDC_RF_WEAPON_A, "5");
      },
      [](win::Hwnd d) {
        // The spin bar: line down 5 -> 6 (the tank), line up from 0 stays 0.
        win::SendMessage(d, win::WM_VSCROLL, win::MakeWParam(win::SB_LINEDOWN, 0),
                         reinterpret_cast<win::LParam>(win::GetDlgItem(d, IDC_RF_SPIN_A)));
        EXPECT_EQ(Text(d, IDC_RF_WEAPON_A), "6");
        EXPECT_EQ(Text(d, IDC_RF_TYPE_A), "12");  // the tank gun
        Weapon w;
        w.Attach(6);
        EXPECT_EQ(Text(d, IDC_RF_NAME_A), w.GetName());
        win::SendMessage(d, win::WM_VSCROLL, win::MakeWParam(win::SB_LINEUP, 0),
                         reinterpret_cast<win::LParam>(win::GetDlgItem(d, IDC_RF_SPIN_B)));
        EXPECT_EQ(Text(d, IDC_RF_WEAPON_B), "0");
        return Set(d, IDC_RF_WEAPON_B, "20");
      },
      [&ran](win::Hwnd d) {
        Press(d, win::IDOK);
        ran = GetViewerState() == kViewerBattle;
        EXPECT_EQ(GetTestSideA()->model_number, 6);
        EXPECT_EQ(GetTestSideA()->destroyed, 5);  // 10 machines, 5 after the battle
        EXPECT_EQ(GetTestSideA()->range_class, 0);
        win::Rect r;
        win::GetWindowRect(GetViewerContext().viewer_window, &r);
        win::Point at{0, 160};
        win::ClientToScreen(d, &at);
        EXPECT_EQ(r.left, at.x);
        EXPECT_EQ(r.top, at.y);
        return true;
      },
      [](win::Hwnd) { return BattleOver(); },
      [](win::Hwnd d) { return Press(d, win::IDCANCEL); },
  });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_F(DevToolsTest, AViewerOfSevenHundredPixelsOrAWeaponWithoutClassIsADataError) {
  RunDialog({
      [](win::Hwnd d) {
        return Set(d, IDC_RF_WEAPON_A, "6") && Set(d, IDC_RF_WIDTH, "700") && Press(d, win::IDOK);
      },
      [](win::Hwnd d) {
        return Set(d, IDC_RF_WIDTH, "600") && Set(d, IDC_RF_HEIGHT, "500") && Press(d, win::IDOK);
      },
      [](win::Hwnd d) {
        return Set(d, IDC_RF_HEIGHT, "400") && Set(d, IDC_RF_WEAPON_A, "147") &&
               Press(d, win::IDOK);
      },
      [](win::Hwnd d) { return Press(d, win::IDCANCEL); },
  });
  ASSERT_EQ(win::MessageBoxLog().size(), 3u);
  for (const auto& box : win::MessageBoxLog()) {
    EXPECT_EQ(box.text, "データのｾｯﾄに誤りがあります");
    EXPECT_EQ(box.caption, "リアルファイトチェック");
  }
  EXPECT_EQ(GetViewerState(), kViewerClosed);
}

TEST_F(DevToolsTest, ACameraSavedInTheDialogIsTheCameraOfTheNextBattle) {
  CameraSaveFromOwnFolder(fs::path(TZ2_BINARY_DIR) / "bin");
}

// A game played from the program folder leaves its settings file there, naming every folder
// absolutely: the test's own folder does not take it, so the camera is still saved there.
TEST_F(DevToolsTest, ACameraSaveKeepsToTheTestsFolderWhereAGameWasPlayed) {
  // The played folder: the sample set through links, and the settings the game writes at its close.
  OwnFolder played(fs::path(TZ2_BINARY_DIR) / "bin", "played");
  os::SetProgramFolderOverride(played.Path());
  InitProgramFolder(nullptr);
  LoadSettings();
  ASSERT_EQ(SaveSettings(), 1);
  ASSERT_TRUE(fs::exists(played.Path() + "VKTZ2.INI"));
  char path[260];
  BuildCameraPath(1, path);
  ASSERT_NE(std::string(path).find(played.Path()), std::string::npos)
      << "the settings name the played folder";
  CameraSaveFromOwnFolder(played.Path());
}

TEST_F(DevToolsTest, TheRunThroughGoesToWeapon189PassingTheGapsQuietly) {
  std::vector<int> weapons;
  RunDialog({
      [](win::Hwnd d) {
        return Set(d, IDC_RF_WEAPON_A, "21") && Set(d, IDC_RF_WEAPON_B, "6") &&
               Press(d, IDC_RF_RUN_THROUGH);
      },
      [&weapons](win::Hwnd d) {
        if (GetViewerState() == kViewerBattle &&
            (weapons.empty() || weapons.back() != GetTestSideA()->model_number))
          weapons.push_back(GetTestSideA()->model_number);
        if (IsRunThroughActive()) return false;
        return Press(d, win::IDCANCEL);
      },
  });
  std::vector<int> expected;  // weapon 21 to the last sample weapon, past the gaps
  for (int w = 21; w < SAMPLE_WEAPON_COUNT; ++w) expected.push_back(w);
  EXPECT_EQ(weapons, expected);
  EXPECT_FALSE(IsRunThroughActive());
  EXPECT_GT(GetRunThroughWeapon(), kRunThroughLastWeapon);
  EXPECT_TRUE(win::MessageBoxLog().empty());
  // Closing the dialog ends a run-through under way.
  RunDialog({
      [](win::Hwnd d) { return Set(d, IDC_RF_WEAPON_A, "0") && Press(d, IDC_RF_RUN_THROUGH); },
      [](win::Hwnd d) {
        if (GetViewerState() != kViewerBattle) return false;
        EXPECT_TRUE(IsRunThroughActive());
        return Press(d, win::IDCANCEL);
      },
  });
  EXPECT_FALSE(IsRunThroughActive());
  EXPECT_EQ(GetViewerState(), kViewerClosed);
  win::headless::RunFor(3000);
  EXPECT_EQ(GetViewerState(), kViewerClosed);
}

TEST_F(DevToolsTest, TheControlPanelsButtonsChangeNothing) {
  win::headless::KeyDown(win::VK_LCONTROL);
  BattleSide a = Side(kTank, 3, 0, kTankGun, 2), b = Side(kEnemyTank, 3, 0, kTankGun, 2);
  ASSERT_TRUE(Open(&a, &b));
  win::headless::KeyUp(win::VK_LCONTROL);
  ASSERT_NE(GetControlPanel(), nullptr);
  ASSERT_TRUE(RunToFrame(3));
  const KeyFrame camera = GetCameraKeys()[10];
  for (int id = 6024; id <= 6041; ++id) {
    win::Hwnd button = win::GetDlgItem(GetControlPanel(), id);
    if (button == nullptr) continue;
    win::Rect r;
    win::GetWindowRect(button, &r);
    win::headless::Click(r.left + 5, r.top + 5);
  }
  win::headless::PressKey(win::VK_LEFT);
  ASSERT_TRUE(RunToFrame(11));
  EXPECT_EQ(GetCameraKeys()[10].x, camera.x);
  EXPECT_EQ(GetCameraKeys()[10].a2, camera.a2);
  EXPECT_EQ(GetViewerState(), kViewerBattle);
  CloseRealFight();
}

TEST_F(DevToolsTest, TheModelViewKeepsItsModelNumberWithinTheWeaponTypesAndSpins) {
  ASSERT_EQ(OpenModelView(host_), 1);
  EXPECT_EQ(GetViewerRect().width, 640);
  ShowModelNumber(600);
  EXPECT_EQ(GetShownModelNumber(), 499);  // the last weapon type (its model falls back)
  EXPECT_GE(BoxCount("PPPﾌｧｲﾙ Error!!"), 1);
  ShowModelNumber(-3);
  EXPECT_EQ(GetShownModelNumber(), 0);
  ShowModelNumber(kTank);
  EXPECT_EQ(GetModelSlot(0).header.part_count, 4);  // root, hull, turret, barrel
  const int32_t before = GetModelPose()[5];
  RunViewerTimers(1);
  win::headless::RunFor(500);
  RunViewerTimers(0);
  EXPECT_EQ(GetModelPose()[5],
            (before + 5 * 90) & 0xFFFF);  // 90 units a frame about the third axis
  EXPECT_EQ(OpenModelView(host_), 0);
  EXPECT_EQ(CloseViewer(), 1);
  EXPECT_EQ(GetViewerState(), kViewerClosed);
}

}  // namespace dev_tools_test_cases
