#include "resources/box_templates.h"

#include "platform/win/resources.h"

namespace {

// An empty pop-up without border or caption; 214 x 80 dialog units are 321 x 120 pixels.
win::DialogTemplate EmptyPopup() {
  win::DialogTemplate box;
  box.style = win::WS_POPUP;
  box.cx = 214;
  box.cy = 80;
  return box;
}

static_assert(win::DialogUnitsToPixelsX(214) == kBoxTemplateWidth);
static_assert(win::DialogUnitsToPixelsY(80) == kBoxTemplateHeight);

}  // namespace

void RegisterBoxTemplates() {
  win::RegisterDialogTemplate(IDD_MESSAGE_BOX, EmptyPopup());
  win::RegisterDialogTemplate(IDD_PICTURE_BOX, EmptyPopup());
}

void EnsureBoxTemplates() {
  if (win::FindDialogTemplate(IDD_MESSAGE_BOX) == nullptr ||
      win::FindDialogTemplate(IDD_PICTURE_BOX) == nullptr)
    RegisterBoxTemplates();
}

void RegisterCombatResultTemplate() {
  win::DialogTemplate box;
  box.style = 0x90000040;  // pop-up, visible, dialog font
  win::RegisterDialogTemplate(IDD_COMBAT_RESULT, box);
}
