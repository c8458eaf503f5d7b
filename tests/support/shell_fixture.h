// A headless window system, fresh game-data blocks and a message-recording window class for
// the shell's tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/game_blocks.h"
#include "core/window_registry.h"
#include "platform/headless/headless.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"

// Windows of the class registered in SetUp hand their messages to one window procedure, which
// appends the commands and those numbered WM_USER and above to a single log. A test makes such
// windows, runs the shell's code against them and reads the log back by window and message number.
// The log is static and outlives a test, so SetUp empties it before each one.
struct RecordedMessage {
  win::Hwnd hwnd;
  win::Msg msg;
  win::WParam wp;
  win::LParam lp;
};

inline std::vector<RecordedMessage>& Recorded() {
  static std::vector<RecordedMessage> messages;
  return messages;
}

inline win::LResult RecordingProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  // The rest, such as creation and painting, stay out of the log; logged or not, a message still
  // goes on to the default procedure.
  if (msg >= win::WM_USER || msg == win::WM_COMMAND) Recorded().push_back({hwnd, msg, wp, lp});
  return win::DefWindowProc(hwnd, msg, wp, lp);
}

// The messages of one number a window received, in order.
inline std::vector<RecordedMessage> RecordedFor(win::Hwnd hwnd, win::Msg msg) {
  std::vector<RecordedMessage> out;
  for (const RecordedMessage& m : Recorded())
    if (m.hwnd == hwnd && m.msg == msg) out.push_back(m);
  return out;
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    Recorded().clear();
    win::WndClass wc;
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "RecordingWindow";
    ASSERT_NE(win::RegisterClass(wc), 0);
  }
  win::Hwnd MakeRecordingWindow() {
    // Without WS_VISIBLE the window starts hidden.
    return win::CreateWindowEx(0, "RecordingWindow", "", win::WS_POPUP, 0, 0, 10, 10, nullptr,
                               nullptr, nullptr, nullptr);
  }
};
