// The settings file's window placements put back: the input as "VKTZ2.INI" read by the game's
// settings reader on each desktop size, and every placement the game restores applied to a
// window in an MDI client below the frame's caption and menu bar, as the game applies it (the
// map window sized, at least its smallest size; the others at their own size). Each window keeps
// some of its caption on the client, and the map window is never smaller than it can be made.
#include <algorithm>
#include <string>

#include "core/settings.h"
#include "core/window_registry.h"
#include "fuzz/fuzz_env.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/win.h"

namespace {
constexpr const char* kTarget = "placement";
constexpr int kClientTop = 44;
constexpr int kMinWidth = 382, kMinHeight = 190;  // the map window's smallest size

win::LResult SmallestSizeProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == win::WM_GETMINMAXINFO) {
    reinterpret_cast<win::MinMaxInfo*>(lp)->ptMinTrackSize = {kMinWidth, kMinHeight};
    return 0;
  }
  return win::DefWindowProc(h, m, wp, lp);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  for (const win::Size d : {win::Size{640, 480}, win::Size{800, 600}, win::Size{1024, 768}}) {
    win::SetDesktopSize(d.cx, d.cy);
    win::headless::Init();
    fuzz::PutInput("VKTZ2.INI", data, size);
    LoadSettings();
    win::WndClass wc;
    wc.lpfnWndProc = win::DefWindowProc;
    wc.lpszClassName = "FuzzPlain";
    win::RegisterClass(wc);
    wc.lpfnWndProc = SmallestSizeProc;
    wc.lpszClassName = "FuzzSmallest";
    win::RegisterClass(wc);
    const win::Hwnd frame =
        win::CreateWindowEx(0, "FuzzPlain", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, d.cx, d.cy,
                            nullptr, nullptr, nullptr, nullptr);
    const win::Hwnd client =
        win::CreateWindowEx(0, "FuzzPlain", "", win::WS_CHILD | win::WS_VISIBLE, 0, kClientTop,
                            d.cx, d.cy - kClientTop, frame, 1, nullptr, nullptr);
    SetMdiClient(client);
    const int cw = d.cx, ch = d.cy - kClientTop;
    // The entries the game restores, and whether it keeps the window's size.
    const struct { int entry, keep; } kRestores[] = {{18, 1}, {19, 1}, {20, 1}, {28, 1}, {31, 0}};
    for (const auto& r : kRestores) {
      const bool map = r.entry == 31;
      const win::Hwnd w =
          win::CreateWindowEx(0, map ? "FuzzSmallest" : "FuzzPlain", "", win::WS_CHILD, 3, 4,
                              map ? 600 : 156, map ? 400 : 144, client, 2, nullptr, nullptr);
      RestoreWindowPlacement(w, r.entry, r.keep);
      win::Rect s{};
      win::GetWindowRect(w, &s);
      win::Point p{s.left, s.top};
      win::ScreenToClient(client, &p);
      const int width = s.right - s.left, height = s.bottom - s.top;
      const std::string where = " (entry " + std::to_string(r.entry) + ", desktop " +
                                std::to_string(d.cx) + " x " + std::to_string(d.cy) + ")";
      fuzz::Check(p.y >= 0 && p.y + std::min(height, 19) <= ch, kTarget,
                  "the caption is off the client down" + where);
      fuzz::Check(p.x + width >= std::min(width, 32) && p.x <= cw - std::min(width, 32), kTarget,
                  "the caption is off the client across" + where);
      if (map)
        fuzz::Check(width >= kMinWidth && height >= kMinHeight, kTarget,
                    "the map window is smaller than it can be made" + where);
      win::DestroyWindow(w);
    }
    SetMdiClient(nullptr);
    win::DestroyWindow(frame);
  }
  return 0;
}
