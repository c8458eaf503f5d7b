#include "campaign/hq_flow_stand_in.h"

#include <deque>
#include <map>
#include <string>

#include "core/stand_in_log.h"
#include "platform/win/dialog.h"

namespace {

std::map<std::string, std::deque<int>> g_answers;

// The queued answer of the function, or `own` when none is queued.
int Answer(const char* function, int own) {
  auto it = g_answers.find(function);
  if (it == g_answers.end() || it->second.empty()) return own;
  const int answer = it->second.front();
  it->second.pop_front();
  return answer;
}

}  // namespace

int ShowSectionMenu(win::Hwnd /*owner*/, int value) {
  const int answer = Answer("ShowSectionMenu", 0);
  RecordStandInCall("ShowSectionMenu", value, answer);
  return answer;
}

void OpenStrengthenTab(int tab) { RecordStandInCall("OpenStrengthenTab", tab); }

int ShowReequip(win::Hwnd /*owner*/) {
  RecordStandInCall("ShowReequip");
  return 0;
}

intptr_t ModificationDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam) {
  if (msg != win::WM_INITDIALOG) return 0;
  RecordStandInCall("ModificationDlgProc");
  win::EndDialog(dialog, 0);
  return 1;
}

void QueueHqFlowAnswer(const char* function, int answer) { g_answers[function].push_back(answer); }

void ResetHqFlowStandIns() { g_answers.clear(); }
