/*
 * Registers the window classes and creates the frame, its BkWindow and the MDI children. The
 * creators refer to the classes by name only, so the registration must have succeeded before any
 * of them is called. The three MDI children share one helper, which asks the MDI client to make
 * them.
 */
#include "shell/window_classes.h"

#include "campaign/campaign_classes.h"
#include "campaign/flow/bk_window.h"
#include "core/app_instance.h"
#include "core/app_timer_slot.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "info/bio_window.h"
#include "info/info_classes.h"
#include "info/test_frame_window.h"
#include "map/comment_window.h"
#include "map/hq_window.h"
#include "map/map_view_window.h"
#include "map/view_frame_window.h"
#include "platform/gdi/gdi.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "shell/app_main.h"
#include "shell/app_timer.h"
#include "shell/debug_switch_window.h"
#include "shell/debug_window.h"
#include "shell/frame_menu_bar.h"
#include "shell/frame_window.h"
#include "ui/tooltip.h"

// The first failure ends the function with 0. Classes registered up to then are not taken back,
// and the later ones are never tried.
int RegisterMainWindowClasses() {
  // The windows of the areas start their timers with the shell's timer procedure.
  SetAppTimerProc(AppTimerProc);
  constexpr int kFrameIcon = 147;
  constexpr int kViewIcon = 148;
  // CS_OWNDC gives the frame a device context of its own, so what is selected into it persists
  // between uses.
  if (!RegisterGameClass("Zel2MainFrameWindow", Zel2MainFrameWindowProc, kFrameIcon, true, nullptr,
                         win::CS_OWNDC)) {
    return 0;
  }
  if (!RegisterGameClass("ViewWindow", ViewWindowProc, kViewIcon)) return 0;
  if (!RegisterGameClass("ViewChildWindow", ViewChildWindowProc, kViewIcon)) return 0;
  if (!RegisterGameClass("HQWindow", HQWindowProc, 0, true)) return 0;
  if (!RegisterToolTipClass()) return 0;
  // A stock brush needs no deletion.
  if (!RegisterGameClass("BkWindow", BkWndProc, 0, false, gdi::GetStockObject(gdi::BLACK_BRUSH)))
    return 0;
  if (!RegisterBioClass()) return 0;
  if (!RegisterIventClass()) return 0;
  if (!RegisterEndWindowClass()) return 0;
  if (!RegisterGameClass("CommentWindow", CommentWindowProc)) return 0;
  if (!RegisterChildWindowClass()) return 0;
  if (!RegisterFrameMenuWindowClass()) return 0;
  if (!RegisterListWindowClasses()) return 0;
  if (!RegisterInfoWindowClasses()) return 0;
  SetTestFrameDebugOpener(ShowDebugWindow);
  if (!RegisterDebugWinClass()) return 0;
  return 1;
}

// The popup is owned by the given window, so it stays above it and is destroyed with it. For a
// popup Win32 takes CW_USEDEFAULT as 0: it starts without any size.
win::Hwnd CreateBkWindow(win::Hwnd owner) {
  return win::CreateWindowEx(0, "BkWindow", "Bk", win::WS_POPUP | win::WS_VISIBLE,
                             win::CW_USEDEFAULT, win::CW_USEDEFAULT, win::CW_USEDEFAULT,
                             win::CW_USEDEFAULT, owner, nullptr, GetAppInstance(), nullptr);
}

win::Hwnd CreateMainFrame() {
  win::Hwnd frame = win::CreateWindowEx(
      win::WS_EX_WINDOWEDGE, "Zel2MainFrameWindow", GetProgramTitle(),
      win::WS_OVERLAPPEDWINDOW | win::WS_CLIPCHILDREN, win::CW_USEDEFAULT, win::CW_USEDEFAULT,
      win::CW_USEDEFAULT, win::CW_USEDEFAULT, nullptr, nullptr, GetAppInstance(), nullptr);
  if (frame == nullptr) return nullptr;
  // A BkWindow made earlier is kept rather than replaced.
  if (GetBkWindow() == nullptr) SetBkWindow(CreateBkWindow(frame));
  win::ShowWindow(GetBkWindow(), win::SW_SHOWNORMAL);
  win::ShowWindow(frame, win::SW_SHOWMAXIMIZED);
  // Posted, so the title starts from the message loop, after the caller has received the frame's
  // handle.
  win::PostMessage(frame, UM_GAME_FLOW, GAME_FLOW_RUN_TITLE, 0);
  return frame;
}

namespace {
// The structure lives on this stack frame. That is enough because SendMessage returns only after
// the client has read it; a posted message would carry a dangling pointer.
win::Hwnd CreateMdiChild(win::Hwnd client, std::string_view cls, std::string_view title,
                         uint32_t style) {
  win::MdiCreateStruct mcs;
  mcs.szClass = cls;
  mcs.szTitle = title;
  mcs.hOwner = GetAppInstance();
  mcs.x = mcs.y = mcs.cx = mcs.cy = win::CW_USEDEFAULT;
  mcs.style = style;
  return reinterpret_cast<win::Hwnd>(
      win::SendMessage(client, win::WM_MDICREATE, 0, reinterpret_cast<win::LParam>(&mcs)));
}
}  // namespace

win::Hwnd CreateMapViewWindow(win::Hwnd mdi_client) {
  return CreateMdiChild(mdi_client, "ViewWindow", "地図", win::WS_VISIBLE | win::WS_CLIPCHILDREN);
}

// The style leaves out WS_VISIBLE, which the map view's includes.
win::Hwnd CreateCommentWindow(win::Hwnd mdi_client) {
  return CreateMdiChild(mdi_client, "CommentWindow", "COMMENT", win::WS_CLIPCHILDREN);
}

win::Hwnd CreateHqWindow(win::Hwnd mdi_client) {
  return CreateMdiChild(mdi_client, "HQWindow", "HQ", win::WS_CLIPCHILDREN);
}
