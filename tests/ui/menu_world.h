// The world of the pop-up menu and hint tests: the headless desktop on virtual time with a plain
// host window over it that stands for the frame, the sample set as the program folder, the
// resources registered, and a script of steps that answers the modal menus the way a player
// does, with the mouse at the places the menus show on the desktop. The host records the
// commands it receives and whether a menu was still open when each arrived.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "core/settings.h"
#include "core/window_registry.h"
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
#include "ui/popup_menu.h"

namespace menu_test {

// No modal test may run the virtual clock past this.
constexpr uint64_t kVirtualTimeLimitMs = 60 * 1000;
constexpr uint64_t kDefaultTimeLimitMs = 24ull * 3600 * 1000;
constexpr gdi::ColorRef kHostColor = gdi::Rgb(0, 0, 128);

// The styled-text inks of the menu items: normal, lit and greyed.
constexpr gdi::ColorRef kNormalInk = gdi::Rgb(0, 255, 0);
constexpr gdi::ColorRef kLitInk = gdi::Rgb(192, 220, 192);
constexpr gdi::ColorRef kGreyedInk = gdi::Rgb(0, 128, 0);

struct Command {
  win::WParam id;
  win::LParam lp;
  bool while_menu_open;
};

// What the host saw.
struct HostLog {
  std::vector<Command> commands;
  bool menu_open = false;
};
inline HostLog& Log() {
  static HostLog log;
  return log;
}

inline win::LResult HostProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == win::WM_COMMAND) Log().commands.push_back({wp, lp, Log().menu_open});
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

class MenuWorld : public ::testing::Test {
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
    Log() = HostLog{};
    ClearPopupMenu();
    win::WndClass wc;
    wc.lpfnWndProc = HostProc;
    wc.hbrBackground = gdi::CreateSolidBrush(kHostColor);
    wc.lpszClassName = "MenuTestHost";
    win::RegisterClass(wc);
    const win::Size desktop = win::GetDesktopSize();
    host_ = win::CreateWindow("MenuTestHost", "host", win::WS_POPUP | win::WS_VISIBLE, 0, 0, desktop.cx, desktop.cy,
                              nullptr, nullptr, nullptr, nullptr);
    SetFrameWindow(host_);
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
    ForgetAllWindows();
    ClearPopupMenu();
    win::headless::Init();
    win::SetMessageBoxPolicy(nullptr);
    os::SetProgramFolderOverride("");
  }

  // The next step of the script.
  void Then(std::function<void()> step) { steps_->Add(std::move(step)); }
  size_t StepsDone() const { return steps_->Done(); }

  // Shows the menu of the items added at (x, y) of the host and lets the command it posted
  // arrive.
  void Track(int x, int y, const char* picture, int look) {
    Log().menu_open = true;
    EXPECT_EQ(TrackPopupMenuAt(host_, x, y, picture, look), 0);
    Log().menu_open = false;
    win::headless::RunUntilIdle();
  }

  // The menu on show: the visible dialog window.
  static win::Hwnd ShownMenu() {
    win::Hwnd menu = win::FindWindow("#32770", "");
    return menu != nullptr && win::IsWindowVisible(menu) ? menu : nullptr;
  }
  static win::Rect DesktopRectOf(win::Hwnd w) {
    win::Rect r;
    win::GetWindowRect(w, &r);
    return r;
  }
  // A point of the menu on show, on the desktop.
  static win::Point InMenu(int x, int y) {
    win::Point p{x, y};
    win::ClientToScreen(ShownMenu(), &p);
    return p;
  }
  static void ClickInMenu(int x, int y, win::input::Button button = win::input::Button::kLeft) {
    const win::Point p = InMenu(x, y);
    win::headless::Click(p.x, p.y, button);
  }
  static void MoveInMenu(int x, int y) {
    const win::Point p = InMenu(x, y);
    win::headless::MoveMouse(p.x, p.y);
  }
  static gdi::Surface Shot() { return win::CaptureDesktop(); }
  static gdi::ColorRef DesktopPixel(int x, int y) { return gdi::ReadPixel(win::ComposeDesktop(), x, y); }

  // The one command the host received, after the menu closed.
  static void ExpectCommand(win::WParam id) {
    ASSERT_EQ(Log().commands.size(), 1u);
    EXPECT_EQ(Log().commands[0].id, id);
    EXPECT_EQ(Log().commands[0].lp, 0);
    EXPECT_FALSE(Log().commands[0].while_menu_open) << "the command arrived while the menu was open";
  }

  GameBlocks blocks_;
  win::Hwnd host_ = nullptr;
  std::shared_ptr<Steps> steps_;
};

// The rows of item i of a menu laid out from the top, in menu coordinates: framed items start
// below the 8-row top edge and take 24 rows, separators 12; plain items take 20.
struct Layout {
  bool framed;
  std::vector<bool> separators;
  int Top(int item) const {
    int y = framed ? 8 : 0;
    for (int i = 0; i < item; ++i) y += separators[i] ? 12 : framed ? 24 : 20;
    return y;
  }
  // The rectangle of an item's text in menu coordinates: as wide as `chars` full-width
  // characters of 14 pixels drawn doubled, or to the right edge.
  gdi::Rect TextRect(int item, int chars = -1) const {
    const int y = Top(item);
    const int left = framed ? 16 : 6;
    const int right = chars < 0 ? 168 : left + 15 * chars + 4;
    return framed ? gdi::Rect{left, y + 8, right, y + 23} : gdi::Rect{left, y + 3, right, y + 18};
  }
};

}  // namespace menu_test
