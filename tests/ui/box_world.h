// The world of the box tests: the headless desktop on virtual time with a plain host window over
// it, the sample set as the program folder (its pictures, palette and sounds), the resources
// registered, fresh game blocks, and a script of steps that answers the modal boxes the way a
// player does: clicks and keys at the places the boxes show on the desktop.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data_paths.h"
#include "core/debug_flags.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/desktop.h"
#include "platform/win/message_box.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"
#include "tests/support/os_test_folder.h"

namespace box_test {

// No modal test may run the virtual clock past this.
constexpr uint64_t kVirtualTimeLimitMs = 60 * 1000;
constexpr uint64_t kDefaultTimeLimitMs = 24ull * 3600 * 1000;
constexpr gdi::ColorRef kHostColor = gdi::Rgb(0, 0, 128);

inline win::LResult HostProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(h, m, wp, lp);
}

// Steps run one at a time, each when the modal loop has nothing left to do.
class Steps {
 public:
  void Add(std::function<void()> step) { steps_.push_back(std::move(step)); }
  bool RunNext() {
    if (next_ >= steps_.size()) return false;
    steps_[next_++]();
    return true;
  }
  size_t Done() const { return next_; }

 private:
  std::vector<std::function<void()>> steps_;
  size_t next_ = 0;
};

class BoxWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    win::headless::Init();
    win::headless::SetVirtualTimeLimit(kVirtualTimeLimitMs);
    win::ClearResources();
    RegisterGameResources();
    os::SetProgramFolderOverride(std::string(TZ2_BINARY_DIR) + "/bin/");
    InitProgramFolder(nullptr);
    LoadSettings();
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    win::ClearMessageBoxLog();
    ClearDebugFlags();
    win::WndClass wc;
    wc.lpfnWndProc = HostProc;
    wc.hbrBackground = gdi::CreateSolidBrush(kHostColor);
    wc.lpszClassName = "BoxTestHost";
    win::RegisterClass(wc);
    const win::Size desktop = win::GetDesktopSize();
    host_ = win::CreateWindow("BoxTestHost", "host", win::WS_POPUP | win::WS_VISIBLE, 0, 0, desktop.cx, desktop.cy,
                              nullptr, nullptr, nullptr, nullptr);
    char palette[kPathBytes];
    LoadGamePalette(host_, MakeProgramPath("palette.mbm", palette));
    win::headless::RunUntilIdle();
    steps_ = std::make_shared<Steps>();
    std::shared_ptr<Steps> steps = steps_;
    win::headless::SetIdleScript([steps] { return steps->RunNext(); });
  }
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    win::headless::SetVirtualTimeLimit(kDefaultTimeLimitMs);
    ClearDebugFlags();
    win::headless::Init();
    win::SetMessageBoxPolicy(nullptr);
    os::SetProgramFolderOverride("");
  }

  // The next step of the script.
  void Then(std::function<void()> step) { steps_->Add(std::move(step)); }
  size_t StepsDone() const { return steps_->Done(); }

  // The box on show: the visible dialog window.
  static win::Hwnd ShownBox() {
    win::Hwnd box = win::FindWindow("#32770", "");
    return box != nullptr && win::IsWindowVisible(box) ? box : nullptr;
  }
  static win::Rect DesktopRectOf(win::Hwnd w) {
    win::Rect r;
    win::GetWindowRect(w, &r);
    return r;
  }
  // A point of the box's client area on the desktop.
  static win::Point OnDesktop(win::Hwnd box, int x, int y) {
    win::Point p{x, y};
    win::ClientToScreen(box, &p);
    return p;
  }
  static void ClickInBox(int x, int y) {
    const win::Point p = OnDesktop(ShownBox(), x, y);
    win::headless::Click(p.x, p.y);
  }
  static void ClickCentreOf(win::Hwnd w) {
    const win::Rect r = DesktopRectOf(w);
    win::headless::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  static gdi::Surface Shot() { return win::CaptureDesktop(); }
  static gdi::ColorRef DesktopPixel(int x, int y) { return gdi::ReadPixel(win::ComposeDesktop(), x, y); }
  static std::string ShotPath(const std::string& name) { return std::string(TZ2_BINARY_DIR) + "/" + name + ".png"; }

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
  std::shared_ptr<Steps> steps_;
};

}  // namespace box_test
