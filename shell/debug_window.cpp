/*
 * Shows the campaign flags as text in an MDI child window. The class must be registered before
 * CreateDebugInfoWindow asks the MDI client for a window of it. Nothing is cached: a paint reads
 * the flags through CampaignProgress and draws them all, and other messages go to the MDI default
 * handling.
 */
#include "shell/debug_window.h"

#include <cstdio>

#include "core/app_instance.h"
#include "core/window_registry.h"
#include "media/styled_text.h"
#include "model/campaign_progress.h"
#include "platform/gdi/gdi.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"

namespace {

constexpr int kFlagCount = 255;
constexpr int kFlagsPerRow = 10;
constexpr int kColumnWidth = 60;
constexpr int kFirstRowY = 20;
constexpr int kRowHeight = 16;
constexpr int kHeadingSize = 16;
constexpr int kFlagSize = 12;
constexpr int kTextStyle = 3;

// The heading, then "No%03d:%1d" for every flag, in Mincho. It is drawn only when the window
// system asks for a paint, so a changed flag shows at the next uncovering or resizing.
void Paint(win::Hwnd hwnd) {
  win::PaintStruct ps;
  gdi::Hdc dc = win::BeginPaint(hwnd, &ps);
  if (dc != nullptr) {
    DrawStyledText(dc, 0, 0, "イベントフラグ", kHeadingSize, 0, 0, kTextStyle);
    CampaignProgress progress;
    for (int i = 0; i < kFlagCount; ++i) {
      char text[32];
      // Numbers are shown from 1: flag 0 appears as No001 and flag 254 as No255, while the event
      // check takes the number from 0.
      std::snprintf(text, sizeof text, "No%03d:%1d", i + 1, progress.GetFlag(i));
      // Flag 254 falls in row 25, column 4, so x = 240 and y = 20 + 16 * 25 = 420.
      DrawStyledText(dc, kColumnWidth * (i % kFlagsPerRow),
                     kFirstRowY + kRowHeight * (i / kFlagsPerRow), text, kFlagSize, 0, 0,
                     kTextStyle);
    }
  }
  win::EndPaint(hwnd, &ps);
}

}  // namespace

win::LResult DebugWinClassProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  if (msg == win::WM_PAINT) {
    Paint(hwnd);
    return 0;
  }
  return win::DefMDIChildProc(hwnd, msg, wp, lp);
}

int RegisterDebugWinClass() {
  return RegisterGameClass("DebugWinClass", DebugWinClassProc, 0, true,
                           gdi::GetStockObject(gdi::WHITE_BRUSH));
}

win::Hwnd CreateDebugInfoWindow(win::Hwnd /*frame*/) {
  win::Hwnd client = GetMdiClient();
  if (client == nullptr) return nullptr;
  win::MdiCreateStruct mcs;
  mcs.szClass = "DebugWinClass";
  mcs.szTitle = "デバッグ情報";
  mcs.hOwner = GetAppInstance();
  mcs.x = mcs.y = mcs.cx = mcs.cy = win::CW_USEDEFAULT;
  mcs.style = win::WS_VISIBLE | win::WS_OVERLAPPEDWINDOW | win::WS_CLIPCHILDREN;
  // WM_MDICREATE is sent, so mcs on the stack lives until the client has answered with the new
  // window's handle.
  return reinterpret_cast<win::Hwnd>(
      win::SendMessage(client, win::WM_MDICREATE, 0, reinterpret_cast<win::LParam>(&mcs)));
}
