#include "platform/win/resources.h"
#include "resources/list_templates.h"

// 86 x 48 dialog units are 129 x 72 pixels: room for three buttons of 128 x 24.
void RegisterListLauncherTemplate() {
  win::DialogTemplate launcher;
  launcher.style = win::WS_POPUP | win::WS_BORDER;
  launcher.cx = 86;
  launcher.cy = 48;
  win::RegisterDialogTemplate(IDD_LIST_LAUNCHER, launcher);
}
