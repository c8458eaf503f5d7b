// The world of the screen tests: the rules world, the headless window system on virtual time
// with a plain frame window over the whole desktop, the sample set as the program folder (its
// pictures and palette), the built-in bitmaps, and every message box logged (none expected).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/data_paths.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/desktop.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "resources/game_resources.h"
#include "rules_world.h"

namespace screen_test {

inline win::LResult PlainFrameProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(h, m, wp, lp);
}

// Where the tests write the screens they show, for a person to look at.
inline std::string ShotPath(const char* name) { return std::string(TZ2_BINARY_DIR) + "/" + name; }

class ScreenWorld : public rules_test::RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    RegisterGameResources();
    os::SetProgramFolderOverride(std::string(TZ2_BINARY_DIR) + "/bin/");
    InitProgramFolder(nullptr);
    LoadSettings();
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    win::WndClass wc;
    wc.lpfnWndProc = PlainFrameProc;
    wc.hbrBackground = gdi::GetStockObject(gdi::BLACK_BRUSH);
    wc.lpszClassName = "ScreenTestFrame";
    win::RegisterClass(wc);
    const win::Size desktop = win::GetDesktopSize();
    frame_ = win::CreateWindow("ScreenTestFrame", "frame", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                               desktop.cx, desktop.cy, nullptr, nullptr, nullptr, nullptr);
    SetFrameWindow(frame_);
    char palette[kPathBytes];
    LoadGamePalette(frame_, MakeProgramPath("palette.mbm", palette));
    win::headless::RunUntilIdle();
  }
  void TearDown() override {
    EXPECT_TRUE(win::MessageBoxLog().empty())
        << "a box was shown: " << win::MessageBoxLog()[0].text;
    // The windows close while the game blocks they show still exist.
    win::headless::Init();
  }

  // The colour of a desktop pixel as (r, g, b).
  static gdi::ColorRef DesktopPixel(int x, int y) {
    return gdi::ReadPixel(win::ComposeDesktop(), x, y);
  }

  win::Hwnd frame_ = nullptr;
};

}  // namespace screen_test
