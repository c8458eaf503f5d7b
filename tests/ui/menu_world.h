// The world of the pop-up menu and hint tests: the scripted headless desktop
// (tests/support/scripted_desktop.h) with a plain host window over it that stands for the frame,
// the sample set as the program folder, and steps that answer the modal menus the way a player
// does, with the mouse at the places the menus show on the desktop. The host records the
// commands it receives and whether a menu was still open when each arrived.
#pragma once

#include <vector>

#include "core/game_blocks.h"
#include "core/window_registry.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/headless.h"
#include "platform/win/win.h"
#include "tests/support/scripted_desktop.h"
#include "ui/popup_menu.h"

namespace menu_test {

// No modal test may run the virtual clock past this.
constexpr uint64_t kVirtualTimeLimitMs = 60 * 1000;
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

class MenuWorld : public scripted_desktop::ScriptedDesktop {
 protected:
  void SetUp() override {
    StartDesktop(kVirtualTimeLimitMs, SampleSetFolder());
    Log() = HostLog{};
    ClearPopupMenu();
    host_ =
        CreateDesktopWindow("MenuTestHost", "host", HostProc, gdi::CreateSolidBrush(kHostColor));
    SetFrameWindow(host_);
    LoadProgramPalette(host_);
    StartScript();
  }
  void TearDown() override {
    StopScript();
    ForgetAllWindows();
    ClearPopupMenu();
    StopDesktop();
  }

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
  // A point of the menu on show, on the desktop.
  static win::Point InMenu(int x, int y) { return OnDesktop(ShownMenu(), x, y); }
  static void ClickInMenu(int x, int y, win::input::Button button = win::input::Button::kLeft) {
    const win::Point p = InMenu(x, y);
    win::headless::Click(p.x, p.y, button);
  }
  static void MoveInMenu(int x, int y) {
    const win::Point p = InMenu(x, y);
    win::headless::MoveMouse(p.x, p.y);
  }
  // The one command the host received, after the menu closed.
  static void ExpectCommand(win::WParam id) {
    ASSERT_EQ(Log().commands.size(), 1u);
    EXPECT_EQ(Log().commands[0].id, id);
    EXPECT_EQ(Log().commands[0].lp, 0);
    EXPECT_FALSE(Log().commands[0].while_menu_open)
        << "the command arrived while the menu was open";
  }

  GameBlocks blocks_;
  win::Hwnd host_ = nullptr;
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
