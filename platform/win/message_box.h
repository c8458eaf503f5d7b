// System message boxes. Every box shown is logged; in the headless backend a box is answered by
// the policy a test sets, so no test can hang on its modal loop.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/win_types.h"

namespace win {

// One box as the program asked for it. Texts are CP932 bytes.
struct MessageBoxCall {
  Hwnd owner = nullptr;
  std::string text;
  std::string caption;
  uint32_t type = MB_OK;
  int answer = 0;
};

// Shows a box with the buttons of `type` (MB_OK, MB_ABORTRETRYIGNORE, ...) and answers the
// button chosen (IDOK, IDABORT, IDRETRY, IDIGNORE, ...).
int MessageBox(Hwnd owner, std::string_view text, std::string_view caption, uint32_t type);

// The answer of a box in the headless backend; a test sets it. Without a policy the headless
// backend refuses to guess: the box is logged and the program stops loudly.
using MessageBoxPolicy = std::function<int(const MessageBoxCall&)>;
void SetMessageBoxPolicy(MessageBoxPolicy policy);
// A policy that answers every box with the same button.
MessageBoxPolicy AnswerAlways(int answer);
// A policy that gives the answers in turn, repeating the last one.
MessageBoxPolicy AnswerInTurn(std::vector<int> answers);

// Empties the log of boxes shown, which the window system keeps only while a script drives it
// (the tests read it through platform/win/message_box_log_probe.h).
void ClearMessageBoxLog();

// The interactive backend shows boxes as real modal windows; it installs this presenter.
// While a policy is set the policy answers instead.
using MessageBoxPresenter = std::function<int(const MessageBoxCall&)>;
void SetMessageBoxPresenter(MessageBoxPresenter presenter);

}  // namespace win
