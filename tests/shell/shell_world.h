// The world of the shell's screen tests: the box tests' headless desktop on the sample set, with
// a frame of our own built as the game's frame builds its top (its MDI client subclassed with the
// wallpaper's procedure and the drawn menu bar above it, laid out as the frame lays them out).
// The frame records every command that reaches it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/options.h"
#include "core/window_registry.h"
#include "media/dib_picture.h"
#include "platform/win/mdi.h"
#include "shell/debug_window.h"
#include "shell/frame_menu_bar.h"
#include "shell/wallpaper.h"
#include "tests/support/golden.h"
#include "tests/ui/box_world.h"

namespace shell_test {

inline std::vector<win::WParam>& FrameCommands() {
  static std::vector<win::WParam> commands;
  return commands;
}

// The top of the game's frame: MDI client (subclassed, wallpaper loaded when the option is on),
// menu bar when its picture is there, the layout of the frame's size message.
inline win::LResult TestFrameProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE: {
      SetFrameWindow(hwnd);
      win::ClientCreateStruct ccs;
      ccs.idFirstChild = 6100;
      win::Hwnd client = win::CreateWindowEx(
          0, "MDICLIENT", "",
          win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPSIBLINGS | win::WS_CLIPCHILDREN, 0, 0, 0, 0,
          hwnd, 6000, nullptr, &ccs);
      if (client == nullptr) return -1;
      SetMdiClient(client);
      SetWallpaperNumber(0);
      Options options;
      if (options.GetWallPaper()) {
        SetWallpaperNumber(options.GetPaperNum());
        LoadWallpaper(0);
      }
      win::SetWindowLong(client, win::GWL_WNDPROC, reinterpret_cast<intptr_t>(&MdiClientProc));
      SetMenuBarWindow(CreateFrameMenuWindow(hwnd));
      return 0;
    }
    case win::WM_SIZE: {
      const int w = win::LoWord(static_cast<uintptr_t>(lp));
      const int h = win::HiWord(static_cast<uintptr_t>(lp));
      int top = 0;
      if (win::Hwnd bar = GetMenuBarWindow(); bar && win::IsWindowVisible(bar)) {
        win::MoveWindow(bar, 0, 0, w, kMenuBarHeight, true);
        win::Rect rc;
        win::GetClientRect(bar, &rc);
        top = rc.Height();
      }
      if (win::Hwnd client = GetMdiClient()) win::MoveWindow(client, 0, top, w, h - top, true);
      return 0;
    }
    case win::WM_COMMAND:
      FrameCommands().push_back(wp);
      return 0;
    default:
      return win::DefFrameProc(hwnd, GetMdiClient(), msg, wp, lp);
  }
}

// A picture of the sample set, for the colours the screens copy from it.
inline std::unique_ptr<DibPicture> SamplePicture(const std::string& relative) {
  return std::make_unique<DibPicture>((std::string(TZ2_BINARY_DIR) + "/bin/" + relative).c_str());
}
inline gdi::ColorRef ColorOf(DibPicture* p, int x, int y) {
  return p->GetPixelColor(x, y) & 0x00FFFFFF;
}

// The desktop rectangle of a window's client area.
inline gdi::Rect ClientOnDesktop(win::Hwnd w) {
  win::Rect c;
  win::GetClientRect(w, &c);
  win::Point p{0, 0};
  win::ClientToScreen(w, &p);
  return gdi::Rect{p.x, p.y, p.x + c.Width(), p.y + c.Height()};
}

class ShellWorld : public box_test::BoxWorld {
 protected:
  void SetUp() override {
    BoxWorld::SetUp();
    FrameCommands().clear();
    ASSERT_NE(RegisterFrameMenuWindowClass(), 0);
    ASSERT_NE(RegisterDebugWinClass(), 0);
    win::WndClass wc;
    wc.lpfnWndProc = TestFrameProc;
    wc.lpszClassName = "ShellTestFrame";
    ASSERT_NE(win::RegisterClass(wc), 0);
  }

  // The frame, maximised, with the wallpaper option as given.
  win::Hwnd MakeFrame(int wallpaper = 0, int paper = 0) {
    Options options;
    options.SetWallPaper(wallpaper);
    options.SetPaperNum(paper);
    frame_ = win::CreateWindowEx(win::WS_EX_WINDOWEDGE, "ShellTestFrame", "frame",
                                 win::WS_OVERLAPPEDWINDOW | win::WS_CLIPCHILDREN,
                                 win::CW_USEDEFAULT, win::CW_USEDEFAULT, win::CW_USEDEFAULT,
                                 win::CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    win::ShowWindow(frame_, win::SW_SHOWMAXIMIZED);
    win::headless::RunUntilIdle();
    return frame_;
  }

  // A point of a window's client area on the desktop.
  static win::Point At(win::Hwnd w, int x, int y) { return OnDesktop(w, x, y); }
  static std::string SizeName() {
    const win::Size d = win::GetDesktopSize();
    return std::to_string(d.cx) + "x" + std::to_string(d.cy);
  }

  win::Hwnd frame_ = nullptr;
};

}  // namespace shell_test
