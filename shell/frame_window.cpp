#include "shell/frame_window.h"

#include "core/messages.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"

namespace {
constexpr int kMdiClientId = 6000;
constexpr int kFirstMdiChildId = 6100;
}  // namespace

// The frame's set-up, game flow and teardown come with the frame's own work; until then the
// frame keeps its MDI client laid out, writes the settings back when it closes and ends the
// program when it is destroyed.
win::LResult Zel2MainFrameWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE: {
      SetFrameWindow(hwnd);
      win::InitCommonControls();
      win::ClientCreateStruct ccs;
      ccs.hWindowMenu = nullptr;
      ccs.idFirstChild = kFirstMdiChildId;
      win::Hwnd client = win::CreateWindowEx(
          0, "MDICLIENT", "",
          win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPSIBLINGS | win::WS_CLIPCHILDREN, 0, 0, 0, 0,
          hwnd, kMdiClientId, nullptr, &ccs);
      if (client == nullptr) return -1;
      SetMdiClient(client);
      return 0;
    }
    case win::WM_SIZE: {
      int w = win::LoWord(static_cast<uintptr_t>(lp));
      int h = win::HiWord(static_cast<uintptr_t>(lp));
      int top = 0;
      if (win::Hwnd bar = GetMenuBarWindow(); bar && win::IsWindowVisible(bar)) {
        win::MoveWindow(bar, 0, 0, w, 24, true);
        win::Rect rc;
        win::GetClientRect(bar, &rc);
        top = rc.Height();
      }
      if (win::Hwnd client = GetMdiClient()) win::MoveWindow(client, 0, top, w, h - top, true);
      return 0;
    }
    case UM_GAME_FLOW:
      return 0;
    case win::WM_CLOSE:
      SaveSettings();
      if (win::Hwnd bk = GetBkWindow()) {
        win::DestroyWindow(bk);
        SetBkWindow(nullptr);
      }
      win::DestroyWindow(hwnd);
      return 0;
    case win::WM_DESTROY:
      SetMdiClient(nullptr);
      SetFrameWindow(nullptr);
      win::PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return win::DefFrameProc(hwnd, GetMdiClient(), msg, wp, lp);
}
