#include "platform/win/dialog_log_probe.h"

#include <algorithm>

#include "platform/win/window_state.h"

namespace win {
namespace {

// A modal loop that runs now, and where its entry of the log is (when the log was kept as it
// opened, and has not been cleared since).
struct RunningDialog {
  size_t run = 0;
  DialogCall call;
  bool logged = false;
  size_t log_entry = 0;
  uint64_t log_clears = 0;
};

struct DialogRecord {
  std::vector<RunningDialog> running;  // outermost first: as deep as the dialogs nest
  std::vector<DialogCall> log;
  uint64_t clears = 0;  // each clear of the log, so that a running loop's entry is not mistaken
  size_t next_run = 0;
};

DialogRecord& Record() {
  static DialogRecord record;
  return record;
}

RunningDialog* Running(size_t run) {
  auto& running = Record().running;
  auto it = std::find_if(running.rbegin(), running.rend(),
                         [run](const RunningDialog& r) { return r.run == run; });
  return it == running.rend() ? nullptr : &*it;
}

// The loop's entry of the log, while it is there.
DialogCall* Logged(const RunningDialog& r) {
  DialogRecord& record = Record();
  if (!r.logged || r.log_clears != record.clears || r.log_entry >= record.log.size())
    return nullptr;
  return &record.log[r.log_entry];
}

}  // namespace

namespace detail {

size_t ModalDialogOpened(int template_id, std::string_view caption, Hwnd owner, DlgProc proc,
                         LParam param) {
  DialogRecord& record = Record();
  RunningDialog r;
  r.run = ++record.next_run;
  r.call = DialogCall{template_id, std::string(caption), owner, proc, param};
  if (S().keep_call_logs) {
    r.logged = true;
    r.log_entry = record.log.size();
    r.log_clears = record.clears;
    record.log.push_back(r.call);
  }
  record.running.push_back(std::move(r));
  return record.running.back().run;
}

void ModalDialogMade(size_t run, Hwnd dialog) {
  RunningDialog* r = Running(run);
  if (r == nullptr) return;
  r->call.dialog = dialog;
  if (DialogCall* logged = Logged(*r)) logged->dialog = dialog;
}

void ModalDialogEnded(size_t run, const std::string* title, intptr_t result) {
  RunningDialog* r = Running(run);
  if (r == nullptr) return;
  if (DialogCall* logged = Logged(*r)) {
    if (title != nullptr) logged->title = *title;
    logged->open = false;
    logged->result = result;
  }
  auto& running = Record().running;
  running.erase(running.begin() + (r - running.data()));
}

void ClearModalDialogLog() {
  DialogRecord& record = Record();
  record.log.clear();
  ++record.clears;
}

}  // namespace detail

const std::vector<DialogCall>& DialogLog() { return Record().log; }

void ClearDialogLog() { detail::ClearModalDialogLog(); }

std::vector<DialogCall> OpenDialogs() {
  std::vector<DialogCall> open;
  for (const RunningDialog& r : Record().running) open.push_back(r.call);
  return open;
}

void KeepCallLogs(bool keep) { detail::S().keep_call_logs = keep; }
bool CallLogsKept() { return detail::S().keep_call_logs; }

}  // namespace win
