// The world of the box tests: the scripted headless desktop (tests/support/scripted_desktop.h)
// with a plain host window over it, the sample set as the program folder (its pictures, palette
// and sounds), fresh game blocks, and steps that answer the modal boxes the way a player does:
// clicks and keys at the places the boxes show on the desktop.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/debug_flags.h"
#include "core/game_blocks.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/headless.h"
#include "platform/win/win.h"
#include "tests/support/os_test_folder.h"
#include "tests/support/scripted_desktop.h"

namespace box_test {

// No modal test may run the virtual clock past this.
constexpr uint64_t kVirtualTimeLimitMs = 60 * 1000;
constexpr gdi::ColorRef kHostColor = gdi::Rgb(0, 0, 128);

inline win::LResult HostProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(h, m, wp, lp);
}

class BoxWorld : public scripted_desktop::ScriptedDesktop {
 protected:
  void SetUp() override {
    StartDesktop(kVirtualTimeLimitMs, SampleSetFolder());
    ClearDebugFlags();
    host_ = CreateDesktopWindow("BoxTestHost", "host", HostProc, gdi::CreateSolidBrush(kHostColor));
    LoadProgramPalette(host_);
    StartScript();
  }
  void TearDown() override {
    StopScript();
    ClearDebugFlags();
    StopDesktop();
  }

  // The box on show: the visible dialog window.
  static win::Hwnd ShownBox() {
    win::Hwnd box = win::FindWindow("#32770", "");
    return box != nullptr && win::IsWindowVisible(box) ? box : nullptr;
  }
  static void ClickInBox(int x, int y) {
    const win::Point p = OnDesktop(ShownBox(), x, y);
    win::headless::Click(p.x, p.y);
  }
  static void ClickCentreOf(win::Hwnd w) {
    const win::Rect r = DesktopRectOf(w);
    win::headless::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

  // A program folder of its own holding only the given files of the sample set (paths under it,
  // "DATA1/Err.mbm"): the boxes then miss every other picture.
  void UseProgramFolderWith(const std::vector<std::string>& files) {
    const std::filesystem::path set = std::string(TZ2_BINARY_DIR) + "/bin";
    own_folder_.Put("DATA1/Data1.dir", "");
    for (const std::string& f : files) {
      const std::filesystem::path to = std::filesystem::path(own_folder_.Path()) / f;
      std::filesystem::create_directories(to.parent_path());
      std::filesystem::copy_file(set / f, to, std::filesystem::copy_options::overwrite_existing);
    }
    os::SetProgramFolderOverride(own_folder_.Path());
    InitProgramFolder(nullptr);
    LoadSettings();
  }

  os_test::TempFolder own_folder_;
  GameBlocks blocks_;
  win::Hwnd host_ = nullptr;
};

}  // namespace box_test
