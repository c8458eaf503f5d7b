/*
 * Answers message boxes through an installed callback and can keep a record of each one.
 * MessageBox asks the policy first and the presenter second; with neither it prints the caption
 * and text and aborts. The answer is stored in the record before the record is logged, which
 * happens only while keep_call_logs is set.
 */
#include "platform/win/message_box.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/win/window_state.h"

namespace win {
namespace {

struct MessageBoxState {
  MessageBoxPolicy policy;
  MessageBoxPresenter presenter;
  std::vector<MessageBoxCall> log;
};

MessageBoxState& State() {
  static MessageBoxState state;
  return state;
}

}  // namespace

int MessageBox(Hwnd owner, std::string_view text, std::string_view caption, uint32_t type) {
  MessageBoxState& s = State();
  MessageBoxCall call{owner, std::string(text), std::string(caption), type, 0};
  if (s.policy) {
    call.answer = s.policy(call);
  } else if (s.presenter) {
    call.answer = s.presenter(call);
  } else {
    std::fprintf(stderr, "message box without a policy or a presenter: caption '%s' text '%s'\n",
                 call.caption.c_str(), call.text.c_str());
    std::abort();
  }
  if (detail::S().keep_call_logs) s.log.push_back(call);
  return call.answer;
}

void SetMessageBoxPolicy(MessageBoxPolicy policy) { State().policy = std::move(policy); }

MessageBoxPolicy AnswerAlways(int answer) {
  return [answer](const MessageBoxCall&) { return answer; };
}

// Given IDYES and IDNO, the boxes get yes, no, no and so on; an empty list answers IDOK. The
// position lives inside the function object, so a copy counts on by itself from where it was
// copied.
MessageBoxPolicy AnswerInTurn(std::vector<int> answers) {
  size_t next = 0;
  return [answers = std::move(answers), next](const MessageBoxCall&) mutable {
    if (answers.empty()) return IDOK;
    int a = answers[next < answers.size() ? next : answers.size() - 1];
    ++next;
    return a;
  };
}

const std::vector<MessageBoxCall>& MessageBoxLog() { return State().log; }
void ClearMessageBoxLog() { State().log.clear(); }

void SetMessageBoxPresenter(MessageBoxPresenter presenter) {
  State().presenter = std::move(presenter);
}

}  // namespace win
