#include "core/app_instance.h"
#include "core/stand_in_log.h"
#include "core/window_registry.h"
#include "platform/win/win.h"
#include "shell/frame_menu_bar.h"

// Stand-in until the menu bar lands: a plain child of its class and the refresh it is sent.
win::Hwnd CreateFrameMenuWindow(win::Hwnd frame) {
  RecordStandInCall("CreateFrameMenuWindow");
  return win::CreateWindowEx(0, "FrameMenuWindow", "フレームメニュー", win::WS_CHILD | win::WS_VISIBLE,
                             win::CW_USEDEFAULT, win::CW_USEDEFAULT, win::CW_USEDEFAULT, win::CW_USEDEFAULT, frame,
                             nullptr, GetAppInstance(), nullptr);
}

void RefreshFrameMenuBar() {
  RecordStandInCall("RefreshFrameMenuBar");
  if (win::Hwnd bar = GetMenuBarWindow()) {
    win::SendMessage(bar, win::WM_DISPLAYCHANGE, 0, 0);
    win::InvalidateRect(bar, nullptr, false);
    win::UpdateWindow(bar);
  }
}
