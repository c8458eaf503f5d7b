// Stand-in until the production screen lands.
#include "campaign/hq_dialogs_stand_in.h"

#include "core/stand_in_log.h"
#include "platform/win/dialog.h"

namespace {
// Acts only on WM_INITDIALOG, recording the name and ending the dialog with result 0; any other
// message returns 0, which leaves it to default handling.
intptr_t EndAtOnce(const char* name, win::Hwnd dialog, win::Msg msg) {
  if (msg != win::WM_INITDIALOG) return 0;
  RecordStandInCall(name);
  win::EndDialog(dialog, 0);
  return 1;
}
}  // namespace

intptr_t ProductionDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam) {
  return EndAtOnce("ProductionDlgProc", dialog, msg);
}
