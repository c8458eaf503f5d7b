// A probe window class for the window-system tests: it records every message it gets and lets
// a test answer chosen messages per window.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"

namespace wintest {

using Handler =
    std::function<std::optional<win::LResult>(win::Hwnd, win::Msg, win::WParam, win::LParam)>;

struct Record {
  win::Hwnd hwnd;
  win::Msg msg;
  win::WParam wp;
  win::LParam lp;
};

inline std::vector<Record>& Received() {
  static std::vector<Record> r;
  return r;
}
inline std::map<win::Hwnd, Handler>& Handlers() {
  static std::map<win::Hwnd, Handler> h;
  return h;
}
// Answers messages of windows that have no handler of their own yet (WM_CREATE ...).
inline Handler& AnyHandler() {
  static Handler h;
  return h;
}

inline win::LResult ProbeProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  Received().push_back({h, m, wp, lp});
  auto it = Handlers().find(h);
  if (it != Handlers().end() && it->second) {
    if (auto r = it->second(h, m, wp, lp)) return *r;
  } else if (AnyHandler()) {
    if (auto r = AnyHandler()(h, m, wp, lp)) return *r;
  }
  return win::DefWindowProc(h, m, wp, lp);
}

inline void RegisterProbe(const char* name = "Probe", uint32_t style = 0,
                          win::Hbrush brush = nullptr) {
  win::WndClass wc;
  wc.style = style;
  wc.lpfnWndProc = ProbeProc;
  wc.cbWndExtra = 8;
  wc.hbrBackground = brush;
  wc.hCursor = win::LoadCursor(nullptr, win::IDC_ARROW);
  wc.lpszClassName = name;
  ASSERT_NE(win::RegisterClass(wc), 0);
}

inline win::Hwnd MakeTop(int x, int y, int w, int h,
                         uint32_t style = win::WS_POPUP | win::WS_VISIBLE,
                         const char* cls = "Probe", win::Hwnd owner = nullptr) {
  return win::CreateWindowEx(0, cls, "top", style, x, y, w, h, owner, nullptr, nullptr, nullptr);
}

inline win::Hwnd MakeChild(win::Hwnd parent, int x, int y, int w, int h, int id,
                           uint32_t style = win::WS_CHILD | win::WS_VISIBLE,
                           const char* cls = "Probe") {
  return win::CreateWindowEx(0, cls, "", style, x, y, w, h, parent, id, nullptr, nullptr);
}

inline int Count(win::Hwnd h, win::Msg m) {
  int n = 0;
  for (auto& r : Received())
    if (r.hwnd == h && r.msg == m) ++n;
  return n;
}

// The probe class and empty handlers for each test, on the fresh window system every test starts
// with (tests/support/game_state_reset.h).
class WinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Received().clear();
    Handlers().clear();
    AnyHandler() = nullptr;
    RegisterProbe();
  }
  void TearDown() override {
    Handlers().clear();
    AnyHandler() = nullptr;
    win::ShutdownPlatform();
  }
  // Takes and dispatches everything queued now.
  void Pump() { win::headless::RunUntilIdle(); }
};

}  // namespace wintest
