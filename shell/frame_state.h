// What the frame window owns besides the window registry: the developer test window, the debug
// information window and the test menu with its first sub-menu.
#pragma once

#include "platform/win/menu.h"
#include "platform/win/win.h"

struct FrameState {
  explicit FrameState(const win::CreateStruct&) {}
  ~FrameState() {
    if (test_menu != nullptr) win::DestroyMenu(test_menu);
  }
  FrameState(const FrameState&) = delete;
  FrameState& operator=(const FrameState&) = delete;

  win::Hwnd test_window = nullptr;
  win::Hwnd debug_info_window = nullptr;
  win::Hmenu test_menu = nullptr;  // menu 140, destroyed at close
  win::Hmenu test_sub_menu = nullptr;
  // While the close tells the player that the settings file could not be written.
  bool telling_settings_not_written = false;
};
