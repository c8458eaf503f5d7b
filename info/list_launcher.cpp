// The developer list launcher: three buttons that open the unit list, the weapon list, or close
// the box, which is dragged by any point.
#include "core/app_instance.h"
#include "info/info_classes.h"
#include "info/list_helpers.h"
#include "info/list_windows.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"

namespace {

constexpr int kUnitList = 40082;
constexpr int kWeaponList = 40083;

}  // namespace

intptr_t ListLauncherDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp,
                                win::LParam /*lp*/) {
  switch (msg) {
    case win::WM_INITDIALOG:
      RegisterListWindowClasses();
      CreatePlainButton(dialog, kUnitList, 0, 0, 128, 24, "部隊一覧");
      CreatePlainButton(dialog, kWeaponList, 0, 24, 128, 24, "兵器一覧");
      CreatePlainButton(dialog, win::IDCANCEL, 0, 48, 128, 24, "ｷｬﾝｾﾙ");
      return 1;
    case win::WM_NCHITTEST:
      win::SetWindowLong(dialog, win::DWL_MSGRESULT, win::HTCAPTION);
      return 1;
    case win::WM_COMMAND:
      switch (win::LoWord(wp)) {
        case kUnitList:
          OpenUnitListWindow(GetAppInstance());
          return 1;
        case kWeaponList:
          OpenWeaponListWindow(GetAppInstance());
          return 1;
        case win::IDCANCEL:
          win::EndDialog(dialog, win::IDCANCEL);
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}
