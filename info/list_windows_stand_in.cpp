// Stand-ins until the list windows and the developer list launcher land: each list is a plain
// MDI child in its registry slot, so that the frame's commands and teardown see a real window;
// every call is recorded. The launcher closes as soon as it opens.
#include "core/app_instance.h"
#include "core/stand_in_log.h"
#include "core/window_registry.h"
#include "info/info_windows.h"
#include "platform/win/dialog.h"
#include "platform/win/mdi.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"

namespace {

constexpr int kListLauncherTemplate = 155;

win::Hwnd MakeList(const char* title) {
  win::Hwnd client = GetMdiClient();
  if (client == nullptr) return nullptr;
  return win::CreateMDIWindow("ListWindowStandIn", title, win::WS_VISIBLE | win::WS_CLIPCHILDREN,
                              win::CW_USEDEFAULT, win::CW_USEDEFAULT, 240, 160, client, GetAppInstance(), 0);
}

}  // namespace

win::LResult ListWindowStandInProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  if (msg == win::WM_DESTROY) {
    if (GetUnitListWindow() == hwnd) SetUnitListWindow(nullptr);
    if (GetWeaponListWindow() == hwnd) SetWeaponListWindow(nullptr);
  }
  return win::DefMDIChildProc(hwnd, msg, wp, lp);
}

void OpenUnitListWindow(win::Hinstance) {
  RecordStandInCall("OpenUnitListWindow");
  SetUnitListWindow(MakeList("部隊一覧表"));
}

void OpenWeaponListWindow(win::Hinstance) {
  RecordStandInCall("OpenWeaponListWindow");
  SetWeaponListWindow(MakeList("兵器一覧表"));
}

intptr_t ListLauncherDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam) {
  if (msg == win::WM_INITDIALOG) {
    RecordStandInCall("ListLauncherDialogProc");
    win::PostMessage(dialog, win::WM_COMMAND, win::IDCANCEL, 0);
    return 1;
  }
  if (msg == win::WM_COMMAND && (win::LoWord(wp) == win::IDOK || win::LoWord(wp) == win::IDCANCEL)) {
    win::EndDialog(dialog, win::LoWord(wp));
    return 1;
  }
  return 0;
}

void RegisterListLauncherTemplate() {
  win::DialogTemplate t;
  t.style = win::WS_POPUP;
  t.cx = 214;
  t.cy = 80;
  win::RegisterDialogTemplate(kListLauncherTemplate, t);
}
