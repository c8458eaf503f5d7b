#include "resources/popup_menu_template.h"

#include "platform/win/resources.h"

void RegisterPopupMenuTemplate() {
  // 112 x 16 dialog units are 168 x 24 pixels, the width of a menu; the menu sets its own height.
  win::DialogTemplate menu;
  menu.style = win::WS_POPUP;
  menu.cx = 112;
  menu.cy = 16;
  win::RegisterDialogTemplate(IDD_POPUP_MENU, menu);
}

void EnsurePopupMenuTemplate() {
  if (win::FindDialogTemplate(IDD_POPUP_MENU) == nullptr) RegisterPopupMenuTemplate();
}
