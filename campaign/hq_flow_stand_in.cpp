#include "campaign/hq_flow_stand_in.h"

#include "core/stand_in_log.h"
#include "platform/win/dialog.h"

intptr_t ModificationDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam) {
  if (msg != win::WM_INITDIALOG) return 0;
  RecordStandInCall("ModificationDlgProc");
  win::EndDialog(dialog, 0);
  return 1;
}

void ResetHqFlowStandIns() {}
