#include "resources/popup_screen_template.h"

#include "platform/win/resources.h"

void RegisterPopupScreenTemplate() {
  // The screen takes the size of its picture; until then it has the boxes' size.
  win::DialogTemplate screen;
  screen.style = win::WS_POPUP;
  screen.cx = 214;
  screen.cy = 80;
  win::RegisterDialogTemplate(IDD_POPUP_SCREEN, screen);
}

void EnsurePopupScreenTemplate() {
  if (win::FindDialogTemplate(IDD_POPUP_SCREEN) == nullptr) RegisterPopupScreenTemplate();
}
